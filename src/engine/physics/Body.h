#pragma once

#include "engine/base/Enum.h"
#include "engine/math/Math.h"
#include "engine/scene/Component.h"

namespace Tarvo {

/// Forces and accelerations act throughout the next step; an impulse is a change of momentum at its start.
enum class Push { Force, Acceleration, Impulse };
/// Whose axes a vector is given in.
enum class Axes { World, Body };

/// The world axes along or about which a body cannot move. They combine with `|`.
enum class Freeze : std::uint8_t {
    NONE = 0,
    POSITION_X = 1,
    POSITION_Y = 2,
    POSITION_Z = 4,
    POSITION = 7,
    ROTATION_X = 8,
    ROTATION_Y = 16,
    ROTATION_Z = 32,
    ROTATION = 56,
};

constexpr Freeze operator|(Freeze a, Freeze b) {
    return static_cast<Freeze>(static_cast<int>(a) | static_cast<int>(b));
}

constexpr auto EnumEntries(Freeze) {
    using enum Freeze;
    return std::to_array<EnumEntry<Freeze>>({{NONE, "NONE"},
                                             {POSITION_X, "POSITION_X"},
                                             {POSITION_Y, "POSITION_Y"},
                                             {POSITION_Z, "POSITION_Z"},
                                             {POSITION, "POSITION"},
                                             {ROTATION_X, "ROTATION_X"},
                                             {ROTATION_Y, "ROTATION_Y"},
                                             {ROTATION_Z, "ROTATION_Z"},
                                             {ROTATION, "ROTATION"}});
}

/// Lets physics move its object. It holds the colliders on that object and below it, down to the next body.
/// Moving the object teleports the body. Deactivating it stops the body and drops the pushes that wait.
class Body final : public Component {
public:
    /// Ahead of the game's step hooks, which must see the simulated placement and not the drawn one.
    static constexpr int EXECUTION_ORDER = -100'000;

    Vec3 Velocity() const { return velocity; }
    /// Radians a second, about the world's axes.
    Vec3 AngularVelocity() const { return angularVelocity; }
    /// A kinematic body ignores these two, and all pushes.
    void SetVelocity(const Vec3& value);
    void SetAngularVelocity(const Vec3& value);

    /// Both wait for the next step, so they add to a velocity that is set in the meantime.
    void AddForce(const Vec3& force, Push push = Push::Force, Axes axes = Axes::World);
    void AddTorque(const Vec3& torque, Push push = Push::Force, Axes axes = Axes::World);

    float Mass() const { return mass; }
    void SetMass(float value);
    /// Rates: each step takes drag x step of the speed away.
    float Drag() const { return drag; }
    void SetDrag(float value) { drag = value; }
    float AngularDrag() const { return angularDrag; }
    void SetAngularDrag(float value) { angularDrag = value; }
    bool UsesGravity() const { return useGravity; }
    void SetUseGravity(bool value) { useGravity = value; }

    /// A kinematic body goes where its object is put, and nothing moves it aside.
    bool IsKinematic() const { return isKinematic; }
    void SetKinematic(bool value);
    /// While this is off its colliders meet nothing.
    bool DetectsCollisions() const { return detectCollisions; }
    void SetDetectCollisions(bool value) { detectCollisions = value; }
    /// A fast body moves in substeps of at most its radius, so that it cannot jump over a thin wall.
    bool IsFast() const { return isFast; }
    void SetFast(bool value) { isFast = value; }
    /// A swept body that the game moves meets the boxes on the straight path that it took since the last step, not
    /// only those where it stands, so that a fast runner on a long frame cannot pass through a thin box.
    bool IsSwept() const { return isSwept; }
    void SetSwept(bool value) { isSwept = value; }
    /// The next step takes it as put where it is: a swept body that is teleported meets nothing on the way.
    void ForgetPath() { forgetsPath = true; }
    Freeze Constraints() const { return constraints; }
    void SetConstraints(Freeze value) { constraints = value; }

    void Describe(Fields& fields) override;
    void onEnable() override;
    void onPhysicsStep() override;
    void onDisable() override;

private:
    friend class ContactSolver;
    friend class Simulation;

    struct Pose {
        Vec3 position;
        Quat rotation;

        bool operator==(const Pose&) const = default;
    };

    /// What waits for the next step, along the world's axes.
    struct Pushes {
        Vec3 force;
        Vec3 acceleration;
        Vec3 impulse;

        void Add(const Vec3& amount, Push push);
    };

    Vec3 inWorld(const Vec3& vector, Axes axes);
    /// 1 on a free axis, 0 on a frozen one.
    Vec3 linearFreedom() const;
    Vec3 angularFreedom() const;

    void adoptPlacement();
    void followObject();
    void rememberPlacement();
    void show(const Pose& shownPose);
    void showBetweenSteps(float fraction);
    void accelerate(const Vec3& gravity, float seconds);
    void advance(float seconds);
    void halt();

    float mass = 1;
    float drag = 0;
    float angularDrag = 0.05f;
    /// Radians a second.
    float maxAngularSpeed = 7;
    bool useGravity = true;
    bool isKinematic = false;
    bool detectCollisions = true;
    bool isFast = true;
    bool isSwept = false;
    Freeze constraints = Freeze::NONE;

    Vec3 velocity;
    Vec3 angularVelocity;
    Pushes linearPushes;
    Pushes angularPushes;
    /// For a mass of 1, about its own axes: that of its largest solid collider, or 1 without any.
    Vec3 inertia{1};

    /// After the last step, and before it.
    Pose pose;
    Pose previousPose;
    /// By the game, since the last step.
    bool wasMoved = false;
    bool forgetsPath = false;

    /// The object's placement as physics last saw it. Any other was made by the game.
    Pose shown;
    Vec3 shownLocalPosition;
    std::uint32_t shownVersion = 0;
};

} // namespace Tarvo
