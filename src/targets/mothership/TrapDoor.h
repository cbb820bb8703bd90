#pragma once

#include "engine/scene/SceneObject.h"
#include "presentation/interpolation/Interpolators.h"

namespace Tarvo {

/// The hatch under the mothership: its middle part moves out, then its two sides slide apart.
class TrapDoor {
public:
    void Describe(Fields& fields);
    /// Takes the parts' present places for the closed door.
    void Init();
    void Update();

    bool IsOpen() const { return state == State::Open; }
    bool IsOpening() const { return state == State::Opening; }
    bool IsClosing() const { return state == State::Closing; }

    /// Open and Close answer in how many seconds the door will be at rest.
    float Open();
    float Close(float delay);
    /// In half the time, and silently.
    void ForceClose(float delay);

private:
    enum class State { Closed, Opening, Open, Closing };

    struct Part {
        Handle<SceneObject> object;
        Handle<SceneObject> openLocation;
        Vec3 closedPosition;
        Vector3_Interpolator position;

        float DistanceTo(const Vec3& target) const { return Distance(object->LocalPosition(), target); }
        void MoveTo(const Vec3& target, float time, float delay);
    };

    /// Answers when the middle part starts to move, and when it stops.
    std::pair<float, float> moveShut(float delay, float timeFactor);

    Part group;
    Part left;
    Part right;
    /// Units a second.
    float trapDoorGroupSpeed = 0.4f;
    float trapDoorSidesSpeed = 0.2f;
    State state = State::Closed;
};

} // namespace Tarvo
