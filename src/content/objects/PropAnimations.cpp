#include "content/objects/PropAnimations.h"

#include "content/objects/SegmentContentProps.h"
#include "engine/scene/Engine.h"
#include "engine/scene/SceneObject.h"
#include "roads/combined/PropsMeshAbstractComponent.h"

namespace Tarvo {

namespace {

/// Degrees of turn on each flagged axis of the object's own space, x first.
void turnOnAxes(SceneObject& object, float degrees, bool x, bool y, bool z) {
    if (x)
        object.Rotate({degrees, 0, 0});
    if (y)
        object.Rotate({0, degrees, 0});
    if (z)
        object.Rotate({0, 0, degrees});
}

float frameTime() {
    return Time().delta;
}

} // namespace

void SegmentPropsAnimationComponent::Describe(Fields& fields) {
    BaseAnimationComponent::Describe(fields);
    fields("props", props);
}

void SegmentPropsAnimationComponent::Play(const Vec3&) {
    setMeshesAnimated(true);
}

void SegmentPropsAnimationComponent::Reset() {
    setMeshesAnimated(false);
}

void SegmentPropsAnimationComponent::setMeshesAnimated(bool animated) {
    if (!props)
        return;
    for (const Handle<PropsMeshAbstractComponent>& mesh : props->Meshes())
        if (mesh)
            mesh->SetIsAnimated(animated);
}

// Rotation

void Rotation::Describe(Fields& fields) {
    SegmentPropsAnimationComponent::Describe(fields);
    fields("resetAtEnd", resetAtEnd);
    fields("obj", obj);
    fields("speed", speed);
    fields("invert", invert);
    fields("rotateX", rotateX);
    fields("rotateY", rotateY);
    fields("rotateZ", rotateZ);
    fields("superSpeed", superSpeed);
    fields("speedAnimationTime", speedAnimationTime);
    fields("speedCurve", speedCurve);
}

void Rotation::onWake() {
    SegmentPropsAnimationComponent::onWake();
    currentSpeed = speed;
    if (obj)
        originalLocalRotation = obj->LocalRotation();
    isReset = true;
}

void Rotation::onFrame() {
    if (!obj)
        return;
    if (speedInterpolator.isAnimated()) {
        currentSpeed = speedInterpolator.value();
    } else {
        currentSpeed = speed;
        if (resetAtEnd && !isReset)
            Reset();
    }
    turnOnAxes(*obj, frameTime() * -10 * currentSpeed * (invert ? -1.f : 1.f), rotateX, rotateY, rotateZ);
}

void Rotation::AnimateRotationSpeed(float targetSpeed, float time, bool forceBounce) {
    if (!obj)
        return;
    speedInterpolator.setTarget(currentSpeed);
    isReset = false;
    if (speedCurve && !forceBounce)
        speedInterpolator.setTarget(targetSpeed, time, 0, *speedCurve);
    else
        speedInterpolator.setTarget(targetSpeed, time, AnimatedInterpolationMode::Bounce);
}

void Rotation::Play(const Vec3& direction) {
    SegmentPropsAnimationComponent::Play(direction);
    AnimateRotationSpeed(superSpeed, speedAnimationTime, false);
}

void Rotation::Reset() {
    if (speedInterpolator.isAnimated())
        speedInterpolator.setTarget(speed);
    if (obj)
        obj->SetLocalRotation(originalLocalRotation);
    isReset = true;
}

// Fall from the sky

void FallFromTheSky::Describe(Fields& fields) {
    SegmentPropsAnimationComponent::Describe(fields);
    fields("objects", objects);
    fields("animTime", animTime);
    fields("maxRandomExtraTime", maxRandomExtraTime);
    fields("startHeight", startHeight);
}

void FallFromTheSky::onWake() {
    SegmentPropsAnimationComponent::onWake();
    originalLocalHeights.clear();
    for (const Handle<SceneObject>& object : objects)
        originalLocalHeights.push_back(object ? object->LocalPosition().y : 0);
}

void FallFromTheSky::SetHeight(float height) {
    if (objects.empty())
        return;
    if (!localHeightInterpolators) {
        localHeightInterpolators.emplace();
        for (const Handle<SceneObject>& object : objects)
            localHeightInterpolators->push_back(
                std::make_unique<FloatInterpolator>(object ? object->LocalPosition().y : 0));
    }
    for (const Handle<SceneObject>& object : objects)
        if (object)
            object->SetLocalPosition(object->LocalPosition() + Vec3{0, height, 0});
    startHeight = height;
}

void FallFromTheSky::Play(const Vec3& direction) {
    SegmentPropsAnimationComponent::Play(direction);
    FallFromSky(direction);
}

void FallFromTheSky::FallFromSky(const Vec3&) {
    if (objects.empty() || !localHeightInterpolators)
        return;
    for (size_t i = 0; i < objects.size() && i < localHeightInterpolators->size(); ++i) {
        FloatInterpolator& height = *(*localHeightInterpolators)[i];
        height.setTarget(originalLocalHeights[i] + startHeight);
        height.setTarget(originalLocalHeights[i], animTime + SharedRandom().Range(0.f, maxRandomExtraTime),
                         AnimatedInterpolationMode::EaseInOut);
    }
}

void FallFromTheSky::onFrame() {
    if (objects.empty() || !localHeightInterpolators)
        return;
    for (size_t i = 0; i < objects.size() && i < localHeightInterpolators->size(); ++i) {
        const FloatInterpolator& height = *(*localHeightInterpolators)[i];
        if (objects[i] && height.isAnimated()) {
            const Vec3 local = objects[i]->LocalPosition();
            objects[i]->SetLocalPosition({local.x, height.value(), local.z});
        }
    }
}

void FallFromTheSky::Reset() {
    if (objects.empty() || !localHeightInterpolators)
        return;
    SegmentPropsAnimationComponent::Reset();
    for (size_t i = 0; i < objects.size(); ++i) {
        if (!objects[i])
            continue;
        const Vec3 local = objects[i]->LocalPosition();
        objects[i]->SetLocalPosition({local.x, originalLocalHeights[i], local.z});
    }
    localHeightInterpolators.reset();
}

// Fall on the ground

void FallOnGround::Describe(Fields& fields) {
    SegmentPropsAnimationComponent::Describe(fields);
    fields("resetAtEnd", resetAtEnd);
    fields("objects", objects);
    fields("rotationMinSpeed", rotationMinSpeed);
    fields("rotationMaxSpeed", rotationMaxSpeed);
    fields("animateScale", animateScale);
    fields("targetScaleMultiplier", targetScaleMultiplier);
    fields("maxAngle", maxAngle);
}

void FallOnGround::onWake() {
    SegmentPropsAnimationComponent::onWake();
    if (objects.empty())
        return;
    for (const Handle<SceneObject>& object : objects) {
        originalLocalRot.push_back(object ? object->LocalRotation() : Quat{});
        originalLocalScales.push_back(object ? object->LocalScale() : Vec3{1, 1, 1});
        originalLocalPos.push_back(object ? object->LocalPosition() : Vec3{0, 0, 0});
        scaleInterpolators.push_back(std::make_unique<Vector3_Interpolator>(Vec3{0, 0, 0}));
    }
    clampSpeeds();
    isReset = true;
}

void FallOnGround::clampSpeeds() {
    rotationMaxSpeed = std::clamp(rotationMaxSpeed, rotationMinSpeed + 0.1f, 1000.f);
    rotationMinSpeed = std::clamp(rotationMinSpeed, 0.f, rotationMaxSpeed);
}

void FallOnGround::Play(const Vec3& direction) {
    SegmentPropsAnimationComponent::Play(direction);
    Fall(direction);
}

void FallOnGround::Fall(const Vec3&) {
    if (objects.empty())
        return;
    // Restoring the objects unmarks the meshes that the play has just marked: the fall then runs unmarked.
    Reset();
    rotationSpeed = SharedRandom().Range(rotationMinSpeed, rotationMaxSpeed);
    if (animateScale)
        for (size_t i = 0; i < objects.size(); ++i) {
            scaleInterpolators[i]->setTarget(originalLocalScales[i]);
            scaleInterpolators[i]->setTarget(originalLocalScales[i] * targetScaleMultiplier, maxAngle / rotationSpeed,
                                             AnimatedInterpolationMode::EaseInOut);
        }
    angleAccumulator = 0;
    isAnimating = true;
    isReset = false;
}

void FallOnGround::onFrame() {
    if (objects.empty())
        return;
    clampSpeeds();
    if (std::abs(angleAccumulator) >= maxAngle) {
        angleAccumulator = 0;
        isAnimating = false;
        if (resetAtEnd)
            Reset();
        return;
    }
    if (!isAnimating)
        return;
    const float step = rotationSpeed * frameTime();
    for (size_t i = 0; i < objects.size(); ++i) {
        if (!objects[i])
            continue;
        if (scaleInterpolators[i]->isAnimated())
            objects[i]->SetLocalScale(scaleInterpolators[i]->value());
        objects[i]->Rotate({-step, 0, 0});
    }
    angleAccumulator -= step;
}

void FallOnGround::Reset() {
    if (isReset || objects.empty())
        return;
    SegmentPropsAnimationComponent::Reset();
    for (size_t i = 0; i < objects.size(); ++i) {
        scaleInterpolators[i]->setTarget(originalLocalScales[i]);
        if (!objects[i])
            continue;
        objects[i]->SetLocalRotation(originalLocalRot[i]);
        objects[i]->SetLocalScale(originalLocalScales[i]);
        objects[i]->SetLocalPosition(originalLocalPos[i]);
    }
    angleAccumulator = 0;
    isAnimating = false;
    isReset = true;
}

// Oscillate

void Oscillate::Describe(Fields& fields) {
    SegmentPropsAnimationComponent::Describe(fields);
    fields("playOnAwake", playOnAwake);
    fields("obj", obj);
    fields("oscillateX", oscillateX);
    fields("oscillateY", oscillateY);
    fields("oscillateZ", oscillateZ);
    fields("speed", speed);
    fields("angleAmplitude", angleAmplitude);
}

void Oscillate::onWake() {
    SegmentPropsAnimationComponent::onWake();
    if (obj)
        originalLocalRotation = obj->LocalRotation();
    Reset();
    previousSpeed = speed;
    if (playOnAwake)
        Play({0, 0, 0});
}

void Oscillate::Play(const Vec3& direction) {
    SegmentPropsAnimationComponent::Play(direction);
    isOscillating = true;
    angleAccumulator = 0;
    currentSpeed = speed;
}

void Oscillate::onFrame() {
    if (!obj)
        return;
    speed = std::clamp(speed, 0.f, 100.f);
    if (isOscillating) {
        if (angleAccumulator >= angleAmplitude)
            currentSpeed = -speed;
        else if (angleAccumulator <= -angleAmplitude)
            currentSpeed = speed;
        const float step = frameTime() * currentSpeed;
        angleAccumulator += step;
        obj->SetLocalEuler(obj->LocalEuler() +
                           Vec3{oscillateX ? step : 0, oscillateY ? step : 0, oscillateZ ? step : 0});
    }
    previousSpeed = speed;
}

void Oscillate::Reset() {
    SegmentPropsAnimationComponent::Reset();
    if (obj)
        obj->SetLocalRotation(originalLocalRotation);
    angleAccumulator = 0;
    isOscillating = false;
}

// Scale down

void ScaleDown::Describe(Fields& fields) {
    SegmentPropsAnimationComponent::Describe(fields);
    fields("playOnAwake", playOnAwake);
    fields("obj", obj);
    fields("time", time);
}

void ScaleDown::onWake() {
    SegmentPropsAnimationComponent::onWake();
    if (!obj)
        return;
    originalLocalScale = obj->LocalScale();
    interpolator.setTarget(originalLocalScale);
    Reset();
    if (playOnAwake)
        Play({0, 0, 0});
}

void ScaleDown::Play(const Vec3& direction) {
    SegmentPropsAnimationComponent::Play(direction);
    PlayScale(0, time, true);
}

void ScaleDown::PlayScale(float endMultiplier, float duration, bool fromRecordedScale) {
    setMeshesAnimated(true);
    const Vec3 start = fromRecordedScale || !obj ? originalLocalScale : obj->LocalScale();
    interpolator.setTarget(start);
    interpolator.setTarget(originalLocalScale * endMultiplier, duration, AnimatedInterpolationMode::EaseInOut);
}

void ScaleDown::onFrame() {
    if (obj && interpolator.isAnimated())
        obj->SetLocalScale(interpolator.value());
}

void ScaleDown::Reset() {
    SegmentPropsAnimationComponent::Reset();
    if (obj)
        obj->SetLocalScale(originalLocalScale);
    interpolator.setTarget(originalLocalScale);
}

} // namespace Tarvo
