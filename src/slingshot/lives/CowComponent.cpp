/*
 * Animates a cow procedurally. onWake records the rest pose that the later steps return to, and
 * the callers' switches (RotateBody, ShakeBody, RotateTail) only set state, which onFrame turns
 * into movement. Head, turn, shake, colours and tail are updated independently, so a cow can turn
 * while it shakes.
 */
#include "slingshot/lives/CowComponent.h"

#include "presentation/animation/ColorPingPong.h"

namespace Tarvo {

namespace {

constexpr float TURN_RATE = 5;
constexpr float TURN_TOLERANCE = 0.05f;
constexpr double SHAKE_RATE = 20;
constexpr float SHAKE_AMPLITUDE = 0.02f;
constexpr Vec3 SHAKE_SWELL{1.5f, 2, 2.5f};
constexpr float TAIL_SPIN_SPEED = 800;

Quat rotationFor(BodyRotationDir direction) {
    const float yaw = direction == BodyRotationDir::LEFT ? 90 : direction == BodyRotationDir::RIGHT ? -90 : 0;
    return AngleAxis(yaw, Axis::UP);
}

float wave(double rate) {
    return static_cast<float>(std::sin(Time().now * rate));
}

} // namespace

void CowComponent::Describe(Fields& fields) {
    fields("headTransform", headTransform);
    fields("tailTransform", tailTransform);
    fields("colorPingPongs", colorPingPongs);
}

void CowComponent::onWake() {
    Random& random = SharedRandom();
    tailRotationDir = random.Range(0, 2) == 0 ? 1 : -1;
    tailRotationAmplitude = random.Range(1.0f, 2.5f);
    tailRotationSpeed = random.Range(1.5f, 2.5f);
    initialLocalPosition = Owner().LocalPosition();
    targetFace = Owner().LocalRotation();
    originalLocalScale = Owner().LocalScale();
    initialHeadLocalPosition = headTransform->LocalPosition();
    headPositioninterpolator.setTarget(initialHeadLocalPosition);
}

void CowComponent::onFrame() {
    if (Time().scale != 1)
        return;
    updateHead();
    updateTurn();
    updateShake();
    updateColors();
    updateTail();
}

// Before onWake the rest pose fields still hold their defaults, and applying them would misplace
// the cow.
void CowComponent::Reset() {
    if (!HasWoken())
        return;
    isRotatingTail = isRotatingBody = isShakingBody = false;
    tailTransform->SetLocalEuler(Vec3(0));
    Owner().SetLocalRotation(targetFace);
    updateShake();
    updateColors();
}

void CowComponent::RotateBody(BodyRotationDir direction) {
    bodyRotationDir = direction;
    isRotatingBody = true;
}

void CowComponent::ShakeBody(bool shake) {
    // Only the change from calm to shaking drops the nod under way. ShakeBody may be called with
    // true in each frame, and retargeting each time would keep the head from finishing a nod.
    if (shake && !isShakingBody)
        headPositioninterpolator.setTarget(initialHeadLocalPosition);
    isShakingBody = shake;
}

void CowComponent::updateHead() {
    const auto nod = [this](float height, float time, float delay) {
        headPositioninterpolator.setTarget(initialHeadLocalPosition + Axis::UP * height, time, delay,
                                           AnimatedInterpolationMode::Bounce);
    };
    if (headPositioninterpolator.isAnimated()) {
        headTransform->SetLocalPosition(headPositioninterpolator.value());
    } else if (isShakingBody) {
        nod(0.15f, 0.25f, 0.1f);
    } else {
        const float height = SharedRandom().Range(0.05f, 0.2f);
        nod(height, 1, SharedRandom().Range(0.5f, 2.0f));
    }
}

void CowComponent::updateTurn() {
    if (!isRotatingBody)
        return;
    const Quat target = rotationFor(bodyRotationDir);
    // Covers a share of what remains, about a tenth at a delta of 0.02, so the turn slows towards
    // its end and needs TURN_TOLERANCE to finish.
    Owner().SetLocalRotation(Lerp(Owner().LocalRotation(), target, Time().delta * TURN_RATE));
    isRotatingBody = Angle(Owner().LocalRotation(), target) >= TURN_TOLERANCE;
}

// While calm this writes the rest scale and position in each frame, so nothing else can move the
// cow's own object; move its parent instead.
void CowComponent::updateShake() {
    const float shake = isShakingBody ? wave(SHAKE_RATE) * SHAKE_AMPLITUDE : 0;
    Owner().SetLocalScale(originalLocalScale + SHAKE_SWELL * shake);
    Owner().SetLocalPosition(isShakingBody ? Owner().LocalPosition() + Axis::UP * shake : initialLocalPosition);
}

void CowComponent::updateColors() {
    for (const Handle<ColorPingPong>& pulse : colorPingPongs)
        pulse->enable = isShakingBody;
}

void CowComponent::updateTail() {
    // Rotate adds to the present angle, so the sine is a rate, not an angle. The spin adds 16
    // degrees at a delta of 0.02.
    const float degrees = isRotatingTail ? Time().delta * TAIL_SPIN_SPEED
                                         : wave(tailRotationSpeed) * tailRotationAmplitude * tailRotationDir;
    tailTransform->Rotate({0, 0, degrees});
}

} // namespace Tarvo
