#pragma once

#include "engine/physics/Body.h"
#include "engine/physics/Collider.h"
#include "engine/physics/private/ContactSolver.h"

namespace Tarvo {

/// Steps the live bodies and colliders, and tells the game what has begun and ceased to touch.
///
/// Each step reads the components afresh and calls the game only once it is over, so the game may switch anything at
/// any time. Everything is visited in the order in which it was enabled.
class Simulation final : public virtual Object {
public:
    Simulation();

    void Add(Body& body);
    void Remove(Body& body);
    void Add(Collider& collider);
    void Remove(Collider& collider);

private:
    /// Counts up. A collider gets a new one each time it is enabled, which is what ends its touches silently.
    using Id = std::uint64_t;

    /// A live collider.
    struct Entry {
        Id id = 0;
        Collider* collider = nullptr;

        Body* body = nullptr;
        /// The ancestors that were passed in the search for the body, and the body list's version at the time.
        std::vector<const SceneObject*> ancestors;
        std::uint64_t bodiesVersion = 0;
        /// SceneObject::Moves when the ancestors were last walked.
        std::optional<std::uint64_t> moves;

        // The rest is renewed by each step.
        int layer = 0;
        Shape shape;
        /// Where the last step left the shape.
        std::optional<Vec3> lastPosition;
        /// In the frame of a dynamic body.
        Body::Pose offset;
        /// Around everything that the shape can reach in this step.
        Vec3 min;
        Vec3 max;

        /// The body, if physics moves it.
        Body* Dynamic() const { return body && !body->IsKinematic() ? body : nullptr; }
        /// Where it came from in a straight line since the last step, if it meets what lies on the way.
        std::optional<Vec3> SweptFrom() const {
            if (!body || !body->IsSwept() || body->forgetsPath || (Dynamic() && !body->wasMoved))
                return std::nullopt;
            return lastPosition;
        }
        bool IsFixedBox() const { return !body && shape.kind == Shape::Kind::Box; }
    };

    struct Touch {
        Id first = 0;
        Id second = 0;
        bool isTrigger = false;

        auto operator<=>(const Touch&) const = default;
    };

    /// Two entries that may meet in this step.
    struct Pair {
        Touch touch;
        /// Good until the game is called.
        Entry* first = nullptr;
        Entry* second = nullptr;
        bool wasTouching = false;
        bool isTouching = false;
        /// As the first sees them, when the touch began.
        Vec3 point;
        Vec3 normal;
        Vec3 relativeVelocity;
    };

    void step();
    void showBodies();

    void readColliders();
    void findBody(Entry& entry) const;
    void measureInertia();
    void findPairs(float seconds);
    /// 0, 1 or 2.
    int sweepAxis() const;
    bool canMeet(const Entry& a, const Entry& b) const;
    int countSubsteps(float seconds) const;
    void collide(Pair& pair);
    static void beginTouch(Pair& pair, std::span<const ContactPoint> points);
    /// A swept mover that went through a box that it no longer overlaps.
    static bool crossed(Pair& pair);
    void advance(float seconds);

    void report();
    void reportBegin(const Pair& pair);
    void reportEnd(const Touch& touch);
    Entry* find(Id id);

    Handle<PhysicsSettings> settings;
    ShapeTester tester;
    ContactSolver solver;

    std::vector<Body*> bodies;
    std::uint64_t bodiesVersion = 1;
    /// In order of id.
    std::vector<Entry> entries;
    Id nextId = 0;
    /// Sorted.
    std::vector<Touch> touches;

    // Working space of a step, kept so that steps do not allocate.
    std::vector<Entry*> sweep;
    std::vector<Pair> pairs;
    std::vector<Touch> endedTouches;
};

} // namespace Tarvo
