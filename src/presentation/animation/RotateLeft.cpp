/*
 * Turns the object a little each frame, by an angle proportional to the time the frame took.
 */
#include "presentation/animation/RotateLeft.h"

namespace Tarvo {

void RotateLeft::Describe(Fields& fields) {
    fields("Unscaled", Unscaled);
    fields("Speed", Speed);
    fields("rotateX", rotateX);
    fields("rotateY", rotateY);
    fields("rotateZ", rotateZ);
    fields("rotateLocal", rotateLocal);
}

void RotateLeft::onFrame() {
    constexpr float DEGREES_PER_SECOND = -10;
    // At Speed 1, a frame of 0.02 seconds gives -0.2 degrees.
    const float angle = (Unscaled ? Time().realDelta : Time().delta) * DEGREES_PER_SECOND * Speed;
    const Vec3 angles = Vec3(rotateX, rotateY, rotateZ) * angle;
    // The other branch puts the new turn on the left, so it acts after the existing rotation.
    if (rotateLocal)
        Owner().Rotate(angles);
    else
        Owner().SetRotation(FromEuler(angles) * Owner().Rotation());
}

} // namespace Tarvo
