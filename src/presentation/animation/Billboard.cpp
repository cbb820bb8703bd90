/*
 * Turns the object every frame, and copies the interpolator's scale onto it only while a bounce
 * runs.
 */
#include "presentation/animation/Billboard.h"

namespace Tarvo {

void Billboard::Describe(Fields& fields) {
    fields("rotationSpeed", rotationSpeed);
    fields("initialLocalScale", initialLocalScale);
}

void Billboard::onWake() {
    Owner().SetLocalScale(initialLocalScale);
    scaleInterpolator.setTarget(initialLocalScale);
}

void Billboard::onFrame() {
    constexpr float ROTATION_RATE = 10;
    // Scaled by the frame's time: at `rotationSpeed` 2, half a second turns it 10 degrees.
    Owner().Rotate({0, 0, Time().delta * ROTATION_RATE * rotationSpeed});
    if (scaleInterpolator.isAnimated())
        Owner().SetLocalScale(scaleInterpolator.value());
}

void Billboard::BounceScale(const Vec3& target, float time) {
    // Going back to the initial scale first keeps a repeated bounce from starting at a
    // half-swollen size.
    scaleInterpolator.setTarget(initialLocalScale);
    scaleInterpolator.setTarget(target, time, AnimatedInterpolationMode::Bounce);
}

} // namespace Tarvo
