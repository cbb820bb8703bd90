/*
 * Moves a rigid body and keeps its simulated pose apart from the placement that its scene object
 * shows. Pushes gather until accelerate turns them into velocity, and advance then moves the pose
 * by it. showBetweenSteps writes a blend of the last two poses to the object, while followObject
 * goes the other way and takes in what the game has moved. Both rely on rememberPlacement to tell
 * the body's own writes from the game's. Kinematic bodies take no pushes, and neither direction
 * applies to them.
 */
#include "engine/physics/Body.h"

#include "engine/assets/Fields.h"
#include "engine/physics/private/Simulation.h"
#include "engine/scene/Engine.h"

#include <numeric>

namespace Tarvo {
namespace {

// Keeps the divisions by mass in accelerate finite.
constexpr float MIN_MASS = 1e-6f;
/// Re-parenting and scaling shift a placement by rounding errors, which must not count as the game moving it.
constexpr float PLACEMENT_TOLERANCE = 1e-4f;

bool differ(const Quat& a, const Quat& b) {
    // q and -q are the same rotation, so the nearer of the two counts.
    return std::min(glm::length(a - b), glm::length(a + b)) > PLACEMENT_TOLERANCE;
}

Vec3 freedom(Freeze constraints, Freeze xAxis) {
    // Dividing by the X flag brings the flags of its three axes down to bits 0 to 2, which needs Y
    // and Z to follow X directly. A frozen axis gives 0, a free one 1.
    const int bits = static_cast<int>(constraints) / static_cast<int>(xAxis);
    return Vec3(!(bits & 1), !(bits & 2), !(bits & 4));
}

float leftByDrag(float drag, float seconds) {
    // Stops at 0, or else strong drag would reverse the motion: 60 over 0.02 seconds would leave
    // -0.2.
    return std::max(0.0f, 1 - drag * seconds);
}

} // namespace

void Body::SetVelocity(const Vec3& value) {
    if (!isKinematic)
        velocity = value;
}

void Body::SetAngularVelocity(const Vec3& value) {
    if (!isKinematic)
        angularVelocity = value;
}

void Body::AddForce(const Vec3& force, Push push, Axes axes) {
    // Turned into world axes now, so a later turn of the body does not redirect a waiting push.
    if (!isKinematic)
        linearPushes.Add(inWorld(force, axes), push);
}

void Body::AddTorque(const Vec3& torque, Push push, Axes axes) {
    if (!isKinematic)
        angularPushes.Add(inWorld(torque, axes), push);
}

void Body::SetMass(float value) {
    mass = std::max(MIN_MASS, value);
}

void Body::SetKinematic(bool value) {
    // Setting the same value again must not stop the body.
    if (value == isKinematic)
        return;
    isKinematic = value;
    halt();
    // followObject skips kinematic bodies, so the pose may lag behind the object when the mode
    // changes.
    adoptPlacement();
}

void Body::Describe(Fields& fields) {
    fields("mass", mass);
    fields("drag", drag);
    fields("angularDrag", angularDrag);
    fields("maxAngularSpeed", maxAngularSpeed);
    fields("useGravity", useGravity);
    fields("isKinematic", isKinematic);
    fields("detectCollisions", detectCollisions);
    fields("isFast", isFast);
    fields("isSwept", isSwept);
    std::vector<Freeze> frozen{constraints};
    fields("constraints", frozen);
    // Folds the list back into one set of flags; an empty list gives NONE.
    constraints = std::accumulate(frozen.begin(), frozen.end(), Freeze::NONE, std::bit_or<>());
}

void Body::onEnable() {
    // Applies the minimum to a mass that did not come through SetMass.
    SetMass(mass);
    adoptPlacement();
    The<Simulation>().Add(*this);
}

void Body::onPhysicsStep() {
    // First, or show would overwrite a move that the game has just made.
    followObject();
    show(pose);
}

void Body::onDisable() {
    // Pushes left waiting would otherwise act once the body is enabled again.
    halt();
    The<Simulation>().Remove(*this);
}

void Body::Pushes::Add(const Vec3& amount, Push push) {
    (push == Push::Force ? force : push == Push::Acceleration ? acceleration : impulse) += amount;
}

Vec3 Body::inWorld(const Vec3& vector, Axes axes) {
    if (axes == Axes::World)
        return vector;
    // Until onEnable has run, the pose has not been taken from the object.
    if (!IsLive())
        return Owner().Rotation() * vector;
    followObject();
    return pose.rotation * vector;
}

Vec3 Body::linearFreedom() const {
    return freedom(constraints, Freeze::POSITION_X);
}

Vec3 Body::angularFreedom() const {
    return freedom(constraints, Freeze::ROTATION_X);
}

void Body::adoptPlacement() {
    rememberPlacement();
    // Setting both poses keeps showBetweenSteps from sliding the object over from its old place.
    pose = previousPose = shown;
    wasMoved = false;
}

// The object shows a pose up to a step old. Only the part that the game has changed is taken from it, or else a body
// would lose time whenever it is scaled, turned or carried.
void Body::followObject() {
    if (isKinematic || Owner().PlacementVersion() == shownVersion)
        return;
    const Pose before = shown;
    // An unchanged local position under a changed world position means that a parent moved. Must
    // be read before rememberPlacement overwrites the old value.
    const bool isCarried = Owner().LocalPosition() == shownLocalPosition;
    rememberPlacement();

    if (const Vec3 shift = shown.position - before.position; Length(shift) > PLACEMENT_TOLERANCE) {
        // A carried body keeps its lead over the object: shown at 1 with its pose at 1.2 and
        // carried by 3, it goes to 4.2. Placed at 4 by the game, it goes to 4.
        pose.position = isCarried ? pose.position + shift : shown.position;
        previousPose.position = isCarried ? previousPose.position + shift : shown.position;
        wasMoved = true;
    }
    if (differ(shown.rotation, before.rotation))
        pose.rotation = previousPose.rotation = shown.rotation;
}

void Body::rememberPlacement() {
    shown = {Owner().Position(), Owner().Rotation()};
    shownLocalPosition = Owner().LocalPosition();
    shownVersion = Owner().PlacementVersion();
}

void Body::show(const Pose& shownPose) {
    if (isKinematic || shownPose == shown)
        return;
    if (shownPose.position != shown.position)
        Owner().SetPosition(shownPose.position);
    if (shownPose.rotation != shown.rotation)
        Owner().SetRotation(shownPose.rotation);
    // Without this, followObject would take the body's own write for a move by the game.
    rememberPlacement();
}

void Body::showBetweenSteps(float fraction) {
    followObject();
    // Blending equal rotations would normalise them again, and a change in the last bits would
    // make show write to a resting object.
    const bool isTurning = previousPose.rotation != pose.rotation;
    show({Lerp(previousPose.position, pose.position, fraction),
          isTurning ? Lerp(previousPose.rotation, pose.rotation, fraction) : pose.rotation});
}

void Body::accelerate(const Vec3& gravity, float seconds) {
    // Emptied as they are read, so each push counts in one step only.
    const Pushes linear = std::exchange(linearPushes, {});
    velocity += (linear.acceleration + (useGravity ? gravity : Vec3(0))) * seconds;
    // With a mass of 2 and a step of 0.02, a force of 10 adds 0.1 and an impulse of 10 adds 5.
    velocity += (linear.force * seconds + linear.impulse) / mass;
    // After the pushes, so that they cannot move a frozen axis. The axes are the world's.
    velocity *= linearFreedom() * leftByDrag(drag, seconds);

    const Pushes angular = std::exchange(angularPushes, {});
    angularVelocity += angular.acceleration * seconds;
    // The inertia is per unit of mass and along the body's own axes, so the momentum is turned
    // into them, divided and turned back.
    if (const Vec3 momentum = angular.force * seconds + angular.impulse; momentum != Vec3(0))
        angularVelocity += pose.rotation * (Inverse(pose.rotation) * momentum / (inertia * mass));
    angularVelocity *= angularFreedom() * leftByDrag(angularDrag, seconds);
    angularVelocity = ClampLength(angularVelocity, maxAngularSpeed);
}

void Body::advance(float seconds) {
    pose.position += velocity * seconds;
    // glm::angleAxis takes radians, unlike AngleAxis. The turn stands on the left because the
    // velocity is in world axes, and normalising keeps rounding errors from building up over many
    // steps.
    if (const float speed = Length(angularVelocity); speed > VECTOR_TOLERANCE)
        pose.rotation = glm::normalize(glm::angleAxis(speed * seconds, angularVelocity / speed) * pose.rotation);
}

void Body::halt() {
    velocity = angularVelocity = Vec3(0);
    linearPushes = angularPushes = {};
}

} // namespace Tarvo
