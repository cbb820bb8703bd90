#pragma once

#include "engine/physics/private/ShapeTester.h"

namespace Tarvo {

class Body;

/// Collects the contacts of one substep, and has Bullet's solver turn them into new velocities and positions.
class ContactSolver {
public:
    struct Response {
        float bounciness = 0;
        float friction = 0;
        /// Whether an overlap is undone, besides the approach being stopped.
        bool pushesApart = true;
    };

    ContactSolver();
    ~ContactSolver();

    /// Null stands for whatever cannot be moved.
    void Add(Body* first, Body* second, std::span<const ContactPoint> points, const Response& response);
    /// Changes the bodies, and forgets the contacts.
    void Solve(float seconds, float bounceThreshold);

private:
    struct Bullet;
    struct Participant;

    Participant& participant(Body* body);

    std::unique_ptr<Bullet> bullet;
};

} // namespace Tarvo
