/*
 * Saves and restores local placements, spreads a rotation over frames, sizes a backdrop to the
 * camera's view and switches the grey effect.
 */
#include "presentation/camera/CameraRigParts.h"

#include "engine/render/Camera.h"
#include "engine/scene/Engine.h"

namespace Tarvo {

LocalPlacement LocalPlacement::Of(const SceneObject& object) {
    return {object.LocalPosition(), object.LocalRotation(), object.LocalScale()};
}

void LocalPlacement::ApplyTo(SceneObject& object) const {
    object.SetLocalPosition(position);
    object.SetLocalRotation(rotation);
    object.SetLocalScale(scale);
}

void SteadyRotation::Start(SceneObject& object, float degrees, const Vec3& worldAxis, float time) {
    if (time <= 0) {
        object.RotateAround(object.Position(), worldAxis, degrees);
        return Clear();
    }
    targetAngle = degrees;
    axis = worldAxis;
    // Kept without a sign, which Step takes from targetAngle: -90 degrees in 0.5 s gives 180
    // degrees a second.
    speed = std::abs(degrees / time);
    isRotating = true;
}

void SteadyRotation::Step(SceneObject& object) {
    if (!isRotating)
        return;
    const float left = std::abs(targetAngle) - turned;
    if (left <= 0)
        return Clear();
    // Capped at what is left, so a long frame cannot overshoot. At 180 degrees a second a 0.1 s
    // frame turns 18 degrees, but only 5 if 5 remain.
    const float step = std::min(Time().delta * speed, left);
    turned += step;
    object.RotateAround(object.Position(), axis, step * Sign(targetAngle));
}

void FitBackdrop(SceneObject& backdrop, const Camera& camera) {
    constexpr float MARGIN = 2;
    // Nearer than the far plane, which would otherwise clip the backdrop.
    const float distance = camera.farPlane - MARGIN;
    // Half the view's height at that distance: 60 degrees and a distance of 100 give about 57.7.
    const float halfHeight = distance * std::tan(camera.fieldOfView * DEG_TO_RAD / 2);
    backdrop.SetPosition(camera.Owner().Position() + camera.Owner().Forward() * distance);
    backdrop.SetLocalScale({halfHeight * camera.Aspect(), 0, -2 * halfHeight});
}

void SwitchBlackAndWhite(ColorCorrection* effect, bool enable) {
    if (!effect)
        return;
    effect->SetEnabled(enable);
    effect->saturation = 0;
}

} // namespace Tarvo
