/*
 * Moves a floating object by separate interpolators for depth, local scale and world position,
 * which the methods set up and onFrame applies while they are animated. As a gate element it
 * begins at zero scale, grows to the scale recorded at wake when it leaves a gate, and shrinks
 * again when it enters one. Its collider goes off at each of these steps and comes back when the
 * growth has ended.
 */
#include "targets/formations/AlienClusterFloatingObject.h"

#include "engine/assets/Fields.h"
#include "engine/physics/Collider.h"
#include "targets/formations/AlienClusterGate.h"

namespace Tarvo {

void AlienClusterFloatingObject::Describe(Fields& fields) {
    fields("isPartOfCurve", isPartOfCurve);
}

void AlienClusterFloatingObject::onWake() {
    originalLocalPosition = Owner().LocalPosition();
    originalLocalScale = Owner().LocalScale();
    objectCollider = Owner().Get<Collider>();
}

void AlienClusterFloatingObject::onFrame() {
    if (depthInterpolator.isAnimated())
        Owner().SetLocalPosition({Vec2(Owner().LocalPosition()), depthInterpolator.value()});
    if (localScaleInterpolator.isAnimated())
        Owner().SetLocalScale(localScaleInterpolator.value());
    // Comes last, so a world move overrides the z that the depth animation has just written.
    if (positionInterpolator.isAnimated())
        Owner().SetPosition(positionInterpolator.value());
}

void AlienClusterFloatingObject::Reset() {
    Owner().SetLocalPosition(originalLocalPosition);
    // The interpolator gets the same z, so that an earlier AnimateDepth does not go on pulling the
    // object away.
    depthInterpolator.setTarget(originalLocalPosition.z);
    Owner().SetLocalScale(originalLocalScale);
}

void AlienClusterFloatingObject::GoToPosition(const Vec3& position, float time, float delay) {
    // Makes the present position the start of the move, in place of whatever value an earlier move
    // left.
    positionInterpolator.setTarget(Owner().Position());
    positionInterpolator.setTarget(position, time, delay);
}

void AlienClusterFloatingObject::AnimateDepth(float zValue, float time) {
    depthInterpolator.setTarget(Owner().LocalPosition().z);
    depthInterpolator.setTarget(zValue, time);
}

void AlienClusterFloatingObject::ScaleToZero(float time, float delay) {
    // LeaveFromGate may have left its callback here, which would turn the collider on when the
    // shrinking ends.
    localScaleInterpolator.ResetCallbackBlank();
    localScaleInterpolator.setTarget(originalLocalScale);
    localScaleInterpolator.setTarget(Vec3(0), time, delay);
}

void AlienClusterFloatingObject::SetGates(AlienClusterGate* entry, AlienClusterGate* exit) {
    entryGate = entry;
    exitGate = exit;
}

void AlienClusterFloatingObject::InitializeGateElement(AlienClusterGate* entry, AlienClusterGate* exit) {
    enableCollider(false);
    localScaleInterpolator.setTarget(Vec3(0));
    Owner().SetLocalScale(Vec3(0));
    SetGates(entry, exit);
}

void AlienClusterFloatingObject::LeaveFromGate(float time, float delay, AlienClusterGate* overrideGate) {
    enableCollider(false);
    localScaleInterpolator.setTarget(Vec3(0));
    localScaleInterpolator.setTarget(originalLocalScale, time, delay);
    // With a time of 0.25 and a delay of 1, the collider returns after 1.25 s.
    localScaleInterpolator.interpolationEndedCallbackBlank = {this, [this] { enableCollider(true); }};
    (overrideGate ? Handle(overrideGate) : entryGate)->ExpulseElementAnimation(time, delay);
}

void AlienClusterFloatingObject::EnterGate(float time, float delay, AlienClusterGate* overrideGate) {
    // An overrideGate serves for this call alone and leaves the gates from SetGates as they are.
    enableCollider(false);
    ScaleToZero(time, delay);
    (overrideGate ? Handle(overrideGate) : exitGate)->SwallowElementAnimation(time, delay);
}

void AlienClusterFloatingObject::enableCollider(bool enable) {
    // Objects without a collider are allowed.
    if (objectCollider)
        objectCollider->SetEnabled(enable);
}

} // namespace Tarvo
