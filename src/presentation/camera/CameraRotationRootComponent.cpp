#include "presentation/camera/CameraRotationRootComponent.h"

namespace Tarvo {

namespace {

constexpr float SHAKE_TREMLO_DURATION = 0.2f;
/// The greatest offset along each axis.
constexpr float SHAKE_TREMLO_POWER = 0.05f;

} // namespace

void CameraRotationRootComponent::onWake() {
    UpdateInitialValues();
}

void CameraRotationRootComponent::SetParent(SceneObject* parent, bool resetValues) {
    Owner().SetParent(parent);
    if (resetValues)
        initial.ApplyTo(Owner());
}

void CameraRotationRootComponent::UpdateInitialValues() {
    initial = LocalPlacement::Of(Owner());
}

void CameraRotationRootComponent::Reset() {
    StopShake();
    initial.ApplyTo(Owner());
    rotation.Clear();
}

void CameraRotationRootComponent::MeasuredShake(float ratio) {
    startShake(SHAKE_TREMLO_DURATION * Clamp01(ratio), SHAKE_TREMLO_POWER * Clamp01(ratio));
}

void CameraRotationRootComponent::StartContinuousShake() {
    startShake(std::numeric_limits<float>::infinity(), SHAKE_TREMLO_POWER);
}

void CameraRotationRootComponent::StopShake() {
    shakeRoutine.Stop();
    if (std::exchange(isShaking, false))
        moveBy(Vec3(0));
}

void CameraRotationRootComponent::moveBy(const Vec3& offset) {
    Owner().SetLocalPosition(initial.position + offset);
    // The camera is drawn from where it rests and its picture moved, so that what holds still stays drawn.
    if (!lens)
        lens = Owner().GetInChildren<Camera>();
    if (lens) {
        const SceneObject* parent = Owner().Parent();
        lens->shake = parent ? glm::mat3(parent->LocalToWorld()) * offset : offset;
    }
}

void CameraRotationRootComponent::startShake(float duration, float power) {
    StopShake();
    isShaking = true;
    shakeRoutine = StartRoutine(shake(duration, power));
}

Routine CameraRotationRootComponent::shake(float duration, float power) {
    const double startTime = Time().now;
    while (Time().now - startTime < duration) {
        // A shake that a pause catches lasts as long as the pause, so it holds still until time moves again.
        if (Time().delta > 0) {
            Vec3 offset;
            for (int axis = 0; axis < 3; ++axis)
                offset[axis] = random.Range(-power, power);
            moveBy(offset);
        }
        co_await NextFrame{};
    }
    StopShake();
}

} // namespace Tarvo
