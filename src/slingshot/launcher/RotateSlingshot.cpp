/*
 * Adds up mouse wheel movement in rotationZ and writes it, negated, as the owner's local Z angle
 * each frame.
 */
#include "slingshot/launcher/RotateSlingshot.h"

#include "engine/base/Log.h"
#include "engine/input/Input.h"

namespace Tarvo {

void RotateSlingshot::Describe(Fields& fields) {
    fields("sensitivityZ", sensitivityZ);
}

void RotateSlingshot::onStart() {
    Owner().SetEuler(Vec3(0));
}

void RotateSlingshot::onFrame() {
    constexpr float MAX_TILT_DEGREES = 30;
    Log::Info("{}", Owner().Euler().z);
    // At the default sensitivity one wheel unit adds 20 degrees, so a second one stops at the
    // limit of 30.
    rotationZ = Clamp(rotationZ + The<Input>().Wheel() * sensitivityZ * 10, -MAX_TILT_DEGREES, MAX_TILT_DEGREES);
    const Vec3 angles = Owner().LocalEuler();
    Owner().SetLocalEuler({angles.x, angles.y, -rotationZ});
}

} // namespace Tarvo
