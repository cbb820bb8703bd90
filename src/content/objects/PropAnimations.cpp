/*
 * Animates the objects of a prop: bursting apart, swinging, spinning, dropping, toppling, rocking
 * and shrinking. Each animation records the rest pose of its objects as it wakes, sets up its
 * motion in Play and advances it in onFrame, and Reset goes back to what was recorded. Waking must
 * therefore come before anything else moves the objects. Most motion runs through interpolators,
 * which are given a start value by a setTarget without a time and then a goal by one with a time.
 * The shared base marks the prop's meshes as animated while a play is on.
 */
#include "content/objects/PropAnimations.h"

#include "content/objects/SegmentContentProps.h"
#include "core/helpers/MathTools.h"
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

// Tells the prop's meshes whether their objects are moving on their own. Without props, or for an
// empty mesh handle, there is nothing to mark and the animation itself still runs.
void SegmentPropsAnimationComponent::setMeshesAnimated(bool animated) {
    if (!props)
        return;
    for (const Handle<PropsMeshAbstractComponent>& mesh : props->Meshes())
        if (mesh)
            mesh->SetIsAnimated(animated);
}

// Explode

void ExplodeRandom::Describe(Fields& fields) {
    SegmentPropsAnimationComponent::Describe(fields);
    fields("resetAtEnd", resetAtEnd);
    fields("objects", objects);
    fields("intensity", intensity);
    fields("speed", speed);
    fields("bounceHeight", bounceHeight);
    fields("rotateX", rotateX);
    fields("rotateY", rotateY);
    fields("rotateZ", rotateZ);
    fields("rotationMinSpeed", rotationMinSpeed);
    fields("rotationMaxSpeed", rotationMaxSpeed);
    fields("animateScale", animateScale);
    fields("targetScaleMultiplier", targetScaleMultiplier);
    fields("bounceScale", bounceScale);
    fields("angleRange", angleRange);
}

void ExplodeRandom::onWake() {
    SegmentPropsAnimationComponent::onWake();
    for (const Handle<SceneObject>& object : objects) {
        // An empty handle still gets an entry in each list, since all the lists are read with the
        // index of the object.
        originalLocalPos.push_back(object ? object->LocalPosition() : Vec3{0, 0, 0});
        originalLocalRot.push_back(object ? object->LocalRotation() : Quat{});
        originalLocalScales.push_back(object ? object->LocalScale() : Vec3{1, 1, 1});
        forwardInterpolators.push_back(std::make_unique<Vector3_Interpolator>(Vec3{0, 0, 0}));
        heightInterpolators.push_back(std::make_unique<FloatInterpolator>(0.f));
        scaleInterpolators.push_back(std::make_unique<Vector3_Interpolator>(Vec3{0, 0, 0}));
        rotationSpeeds.push_back(rotationMinSpeed);
    }
    clampSpeeds();
    // Nothing has moved yet, so a Reset before the first Play returns at once.
    isReset = true;
}

// Keeps the range for the random spin valid while the fields can be changed at any time. The
// maximum is raised first: with a minimum of 5 and a maximum of 2 it becomes 5.1 and the minimum
// stays 5, whereas the other order would pull the minimum down to 2.
void ExplodeRandom::clampSpeeds() {
    rotationMaxSpeed = std::clamp(rotationMaxSpeed, rotationMinSpeed + 0.1f, 100.f);
    rotationMinSpeed = std::clamp(rotationMinSpeed, 0.f, rotationMaxSpeed);
}

void ExplodeRandom::Play(const Vec3& direction) {
    // A burst that is still running is not restarted; a second contact during it has no effect.
    if (animEndTime > Time().now || objects.empty())
        return;
    SegmentPropsAnimationComponent::Play(direction);
    // Distance over speed gives the duration: an intensity of 6 at a speed of 3 takes 2 seconds.
    // Path, height and scale all share it.
    const float time = intensity / speed;
    const Vec3 away = Normalized(direction);
    for (size_t i = 0; i < objects.size(); ++i) {
        if (!objects[i])
            continue;
        const Vec3 from = objects[i]->Position();
        // The objects fly against the given direction, by the intensity as distance.
        Vec3 target = from - away * intensity;
        if (angleRange != 0)
            target = MathTools::RotatePointAroundPivot(target, from, SharedRandom().Range(-angleRange, angleRange),
                                                       Axis::UP);
        rotationSpeeds[i] = SharedRandom().Range(rotationMinSpeed, rotationMaxSpeed);
        forwardInterpolators[i]->setTarget(from);
        forwardInterpolators[i]->setTarget(target, time, AnimatedInterpolationMode::EaseInOut);
        // Height has its own interpolator so that it can bounce while the path eases. The peak
        // lies between half and the full intensity above the start, so 3 to 6 for an intensity of
        // 6.
        heightInterpolators[i]->setTarget(from.y);
        heightInterpolators[i]->setTarget(from.y + SharedRandom().Range(intensity * 0.5f, intensity), time,
                                          bounceHeight ? AnimatedInterpolationMode::Bounce
                                                       : AnimatedInterpolationMode::EaseInOut);
        if (animateScale) {
            scaleInterpolators[i]->setTarget(originalLocalScales[i]);
            scaleInterpolators[i]->setTarget(originalLocalScales[i] * targetScaleMultiplier, time,
                                             bounceScale ? AnimatedInterpolationMode::Bounce
                                                         : AnimatedInterpolationMode::EaseInOut);
        }
    }
    isReset = false;
    animEndTime = Time().now + time;
}

void ExplodeRandom::onFrame() {
    if (objects.empty())
        return;
    clampSpeeds();
    // The end is told by the clock, not by the interpolators. This branch is then taken on every
    // later frame, and the isReset guard in Reset keeps it from restoring the objects again each
    // time.
    if (animEndTime < Time().now) {
        if (resetAtEnd)
            Reset();
        return;
    }
    for (size_t i = 0; i < objects.size(); ++i) {
        SceneObject* object = objects[i];
        if (!object)
            continue;
        // The path sets all three coordinates, so it has to be written before the height, which
        // then replaces y alone. In the other order the height would be lost.
        if (forwardInterpolators[i]->isAnimated())
            object->SetPosition(forwardInterpolators[i]->value());
        if (heightInterpolators[i]->isAnimated()) {
            const Vec3 at = object->Position();
            object->SetPosition({at.x, heightInterpolators[i]->value(), at.z});
        }
        if (scaleInterpolators[i]->isAnimated())
            object->SetLocalScale(scaleInterpolators[i]->value());
        // Ten degrees a second for each unit of speed, turning backwards: a speed of 4 over a
        // frame of 0.02 s gives -0.8 degrees.
        turnOnAxes(*object, frameTime() * -10 * rotationSpeeds[i], rotateX, rotateY, rotateZ);
    }
}

// Puts back the local pose, so objects whose parent has moved since waking return to their place
// relative to it.
void ExplodeRandom::Reset() {
    if (isReset || objects.empty())
        return;
    SegmentPropsAnimationComponent::Reset();
    for (size_t i = 0; i < objects.size(); ++i) {
        if (!objects[i])
            continue;
        forwardInterpolators[i]->setTarget(objects[i]->Position());
        heightInterpolators[i]->setTarget(objects[i]->Position().y);
        scaleInterpolators[i]->setTarget(originalLocalScales[i]);
        objects[i]->SetLocalPosition(originalLocalPos[i]);
        objects[i]->SetLocalRotation(originalLocalRot[i]);
        objects[i]->SetLocalScale(originalLocalScales[i]);
    }
    isReset = true;
}

// Rotation towards

void RotationTowards::Describe(Fields& fields) {
    SegmentPropsAnimationComponent::Describe(fields);
    fields("resetAtEnd", resetAtEnd);
    fields("obj", obj);
    fields("speed", speed);
    fields("bounce", bounce);
    fields("bounceAngleAttenuation", bounceAngleAttenuation);
    fields("targetAngle", targetAngle);
    fields("speedAttenuationCurve", speedAttenuationCurve);
}

void RotationTowards::onWake() {
    SegmentPropsAnimationComponent::onWake();
    if (!obj)
        return;
    originalLocalRotation = obj->LocalRotation();
    // The forward is in world space, unlike the rotation above; it is the zero from which the
    // swing angles are measured.
    originalForward = obj->Forward();
}

// Starts a swing away from the given direction. Playing again in mid-swing starts the bounce count
// over, but the object goes on from where it has turned to.
void RotationTowards::Play(const Vec3& direction) {
    if (!obj)
        return;
    SegmentPropsAnimationComponent::Play(direction);
    targetAngle = std::clamp(targetAngle, 0.f, MAX_ANGLE);
    isRotating = true;
    currentTargetDir = -direction;
    currentTargetAngle = targetAngle;
    currentOriginalForward = originalForward;
    bounceCount = 0;
    currSpeed = maxSpeed = speed;
}

// Turns the object step by step towards the target direction until it is the target angle away
// from where this swing began. It then either ends or starts a swing the other way.
void RotationTowards::onFrame() {
    if (!isRotating || !obj)
        return;
    // The speed is in radians per second and is converted for the step: a speed of 2 over 0.02 s
    // is 0.04 radians, about 2.3 degrees.
    const Vec3 forward = RotateTowards(obj->Forward(), currentTargetDir, glm::degrees(Time().delta * currSpeed), 0);
    obj->SetRotation(LookRotation(forward));
    const float angle = Angle(currentOriginalForward, forward);
    // Smaller swings run slower. For a target angle of 45 and a speed of 3 the ratio is 0.5, so
    // the speed lies between 0.5 and 0.5 + 2.5 * 0.5 = 1.75.
    const float ratio = std::clamp(currentTargetAngle / 90, 0.f, 1.f);
    minSpeed = ratio;
    maxSpeed = minSpeed + (speed - minSpeed) * ratio;
    // Without a curve the speed falls evenly as the angle grows: halfway through the swing above
    // it is 1.125. The minimum keeps the object moving up to the target angle, where the factor
    // reaches 0.
    const float f = speedAttenuationCurve ? speedAttenuationCurve->Evaluate(angle / currentTargetAngle)
                                          : 1 - angle / currentTargetAngle;
    currSpeed = minSpeed + (maxSpeed - minSpeed) * std::clamp(f, 0.f, 1.f);
    if (angle < currentTargetAngle)
        return;
    isRotating = false;
    if (bounce) {
        ++bounceCount;
        // The next swing is measured from here, so its angle must cover the way back to rest plus
        // the way out on the other side. With a target of 40 and an attenuation of 10, the first
        // swing ends at 40, the next covers 40 + 40 - 10 = 70 and ends 30 beyond rest, and the one
        // after covers 30 + 40 - 20 = 50 and ends 20 beyond.
        currentOriginalForward = obj->Forward();
        currentTargetAngle = Angle(originalForward, obj->Forward()) + targetAngle -
                             bounceAngleAttenuation * static_cast<float>(bounceCount);
        currentTargetDir = -currentTargetDir;
        // The minimum was worked out from the swing that has just ended. It is 0 once the
        // attenuation has brought that swing's angle down to zero or less, and this is what ends
        // the bouncing.
        if (minSpeed != 0) {
            isRotating = true;
            return;
        }
    }
    if (resetAtEnd)
        obj->SetLocalRotation(originalLocalRotation);
}

void RotationTowards::Reset() {
    SegmentPropsAnimationComponent::Reset();
    if (obj)
        obj->SetLocalRotation(originalLocalRotation);
    isRotating = false;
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

// Turns the object on every frame, played or not; a play only changes the speed for a while. Once
// that change is over the speed drops back to the configured one.
void Rotation::onFrame() {
    if (!obj)
        return;
    if (speedInterpolator.isAnimated()) {
        currentSpeed = speedInterpolator.value();
    } else {
        currentSpeed = speed;
        // AnimateRotationSpeed clears isReset, so this restores the rotation once after each speed
        // change and not on every frame of plain spinning.
        if (resetAtEnd && !isReset)
            Reset();
    }
    turnOnAxes(*obj, frameTime() * -10 * currentSpeed * (invert ? -1.f : 1.f), rotateX, rotateY, rotateZ);
}

void Rotation::AnimateRotationSpeed(float targetSpeed, float time, bool forceBounce) {
    if (!obj)
        return;
    // Starts from the speed of this moment, so a call during a running change goes on without a
    // jump.
    speedInterpolator.setTarget(currentSpeed);
    isReset = false;
    // The curve shapes the change unless the caller insists on the bounce; without a curve it is
    // the bounce in either case.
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
    // The speed change has to stop as well, or the next frame would take its speed from it again.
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

// Lifts the objects and gets them ready to fall. It must come before Play, which drops nothing
// without the interpolators made here. The lift is added to the present positions, so a second
// call without a Reset in between lifts them further.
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

// Lets each object fall from the raised height to its recorded one: at rest at 1 and lifted by 10,
// it goes from 11 to 1. The random extra time makes objects land one after another; with an
// animTime of 1 and an extra of 0.5 they take between 1 and 1.5 seconds.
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
            // Only the height is written, so sideways movement from elsewhere is kept.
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
    // Dropping the interpolators puts the component back to not lifted: a later Play needs
    // SetHeight again.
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
        // All lists get an entry for an empty handle too, so that they share the index of the
        // objects.
        originalLocalRot.push_back(object ? object->LocalRotation() : Quat{});
        originalLocalScales.push_back(object ? object->LocalScale() : Vec3{1, 1, 1});
        originalLocalPos.push_back(object ? object->LocalPosition() : Vec3{0, 0, 0});
        scaleInterpolators.push_back(std::make_unique<Vector3_Interpolator>(Vec3{0, 0, 0}));
    }
    clampSpeeds();
    isReset = true;
}

// The maximum goes first, so that it gives way to a larger minimum and not the other way round.
void FallOnGround::clampSpeeds() {
    rotationMaxSpeed = std::clamp(rotationMaxSpeed, rotationMinSpeed + 0.1f, 1000.f);
    rotationMinSpeed = std::clamp(rotationMinSpeed, 0.f, rotationMaxSpeed);
}

void FallOnGround::Play(const Vec3& direction) {
    SegmentPropsAnimationComponent::Play(direction);
    Fall(direction);
}

// Topples the objects from their rest pose. A call in mid-fall begins again from upright, because
// Reset restores them first.
void FallOnGround::Fall(const Vec3&) {
    if (objects.empty())
        return;
    // Restoring the objects unmarks the meshes that the play has just marked: the fall then runs unmarked.
    Reset();
    rotationSpeed = SharedRandom().Range(rotationMinSpeed, rotationMaxSpeed);
    if (animateScale)
        for (size_t i = 0; i < objects.size(); ++i) {
            scaleInterpolators[i]->setTarget(originalLocalScales[i]);
            // The scaling takes as long as the fall: 90 degrees at 180 a second is half a second.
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
    // Checked before the step, and the last step is not trimmed, so the objects can turn a little
    // past the limit: at 4 degrees a frame, a limit of 90 is passed after 23 steps, at 92. The
    // absolute value is needed because the accumulator counts downwards. Setting it to 0 makes
    // this branch run once for each fall.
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
        // Turns each object about its own x axis, backwards.
        objects[i]->Rotate({-step, 0, 0});
    }
    angleAccumulator -= step;
}

void FallOnGround::Reset() {
    if (isReset || objects.empty())
        return;
    SegmentPropsAnimationComponent::Reset();
    for (size_t i = 0; i < objects.size(); ++i) {
        // Done even for an empty handle, since the interpolators exist for every index.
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
    // Reset writes the recorded rotation back, so it has to follow the recording. It also stops
    // the motion, so playOnAwake has to come after it.
    Reset();
    previousSpeed = speed;
    if (playOnAwake)
        Play({0, 0, 0});
}

void Oscillate::Play(const Vec3& direction) {
    SegmentPropsAnimationComponent::Play(direction);
    isOscillating = true;
    // The attitude at this moment becomes the middle of the swing.
    angleAccumulator = 0;
    currentSpeed = speed;
}

void Oscillate::onFrame() {
    if (!obj)
        return;
    speed = std::clamp(speed, 0.f, 100.f);
    if (isOscillating) {
        // The direction turns when the accumulated angle reaches either limit. With an amplitude
        // of 10, a speed of 20 and frames of 0.1 s, each step is 2 degrees: five frames to one
        // side, then ten to the other. A changed speed takes effect at the next turn, since
        // currentSpeed is set only there and in Play.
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
    // Must be read before Reset, which writes this scale back to the object.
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

// Scales towards a multiple of the recorded scale, whatever the object's present one is. With a
// recorded scale of 2, a present one of 1.5 and a multiplier of 0.5 it ends at 1, starting from 2
// if fromRecordedScale is set and from 1.5 if not. The second way lets one shrink follow another
// without a jump.
void ScaleDown::PlayScale(float endMultiplier, float duration, bool fromRecordedScale) {
    // Marked here as well as in Play, because this method can be called directly.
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
    // Ends a running shrink too; otherwise onFrame would write over the scale just restored.
    interpolator.setTarget(originalLocalScale);
}

} // namespace Tarvo
