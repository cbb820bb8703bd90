#pragma once

#include "presentation/animation/BaseAnimationComponent.h"
#include "presentation/interpolation/Interpolators.h"

#include <memory>
#include <optional>
#include <vector>

namespace Tarvo {

class SegmentContentProps;

/// A small animation of a prop's parts. While it runs it marks its prop's meshes animated, so that the combined
/// meshes follow them.
class SegmentPropsAnimationComponent : public BaseAnimationComponent {
public:
    void Describe(Fields& fields) override;
    void Play(const Vec3& direction) override;
    void Reset() override;
    void OnAnimationStarted() { setMeshesAnimated(true); }

protected:
    void setMeshesAnimated(bool animated);

    Handle<SegmentContentProps> props;
};

/// Throws its objects away from the runner, up and back down, turning; optionally scales them.
class ExplodeRandom final : public SegmentPropsAnimationComponent {
public:
    void Describe(Fields& fields) override;
    void onWake() override;
    void onFrame() override;
    void Play(const Vec3& direction) override;
    void Reset() override;

private:
    void clampSpeeds();

    bool resetAtEnd = false;
    std::vector<Handle<SceneObject>> objects;
    float intensity = 10;
    float speed = 20;
    bool bounceHeight = true;
    bool rotateX = false;
    bool rotateY = false;
    bool rotateZ = false;
    float rotationMinSpeed = 1;
    float rotationMaxSpeed = 1;
    bool animateScale = false;
    float targetScaleMultiplier = 0;
    bool bounceScale = false;
    float angleRange = 0;
    std::vector<Vec3> originalLocalPos;
    std::vector<Quat> originalLocalRot;
    std::vector<Vec3> originalLocalScales;
    std::vector<std::unique_ptr<Vector3_Interpolator>> forwardInterpolators;
    std::vector<std::unique_ptr<Vector3_Interpolator>> scaleInterpolators;
    std::vector<std::unique_ptr<FloatInterpolator>> heightInterpolators;
    std::vector<float> rotationSpeeds;
    double animEndTime = 0;
    bool isReset = false;
};

/// Tilts its object towards the runner's way, and back and forth while it bounces.
class RotationTowards final : public SegmentPropsAnimationComponent {
public:
    static constexpr float MAX_ANGLE = 90;

    void Describe(Fields& fields) override;
    void onWake() override;
    void onFrame() override;
    void Play(const Vec3& direction) override;
    void Reset() override;

private:
    bool resetAtEnd = false;
    Handle<SceneObject> obj;
    float speed = 1;
    bool bounce = false;
    float bounceAngleAttenuation = 2;
    float targetAngle = 35;
    std::optional<Curve> speedAttenuationCurve;
    Vec3 currentTargetDir{0, 0, 0};
    float currentTargetAngle = 35;
    Vec3 currentOriginalForward = Axis::FORWARD;
    bool isRotating = false;
    int bounceCount = 0;
    float currSpeed = 0;
    float maxSpeed = 0;
    float minSpeed = 0;
    Vec3 originalForward = Axis::FORWARD;
    Quat originalLocalRotation{};
};

/// Spins its object on its flagged axes, played or not; a play speeds it up and back.
class Rotation final : public SegmentPropsAnimationComponent {
public:
    void Describe(Fields& fields) override;
    void onWake() override;
    void onFrame() override;
    void Play(const Vec3& direction) override;
    void Reset() override;
    /// To the target and back with a bounce, or along the curve when it has one and no bounce is forced.
    void AnimateRotationSpeed(float targetSpeed, float time, bool forceBounce);
    void ResetProps() { setMeshesAnimated(false); }
    void SetInvert(bool value) { invert = value; }
    void SetSpeed(float value) { speed = value; }
    float CurrentSpeed() const { return currentSpeed; }

private:
    bool resetAtEnd = false;
    Handle<SceneObject> obj;
    float speed = 1;
    bool invert = false;
    bool rotateX = false;
    bool rotateY = false;
    bool rotateZ = false;
    float superSpeed = 1;
    float speedAnimationTime = 1;
    std::optional<Curve> speedCurve;
    FloatInterpolator speedInterpolator{0};
    float currentSpeed = 0;
    Quat originalLocalRotation{};
    bool isReset = true;
};

/// Raises its objects into the sky and drops them back to their heights.
class FallFromTheSky final : public SegmentPropsAnimationComponent {
public:
    void Describe(Fields& fields) override;
    void onWake() override;
    void onFrame() override;
    void Play(const Vec3& direction) override;
    void Reset() override;
    /// Raises the objects by the height; they wait there for the fall.
    void SetHeight(float height);
    void FallFromSky(const Vec3& direction);

private:
    std::vector<Handle<SceneObject>> objects;
    float animTime = 0.5f;
    float maxRandomExtraTime = 0.5f;
    float startHeight = 50;
    std::vector<float> originalLocalHeights;
    std::optional<std::vector<std::unique_ptr<FloatInterpolator>>> localHeightInterpolators;
};

/// Tips its objects over on their x axes.
class FallOnGround final : public SegmentPropsAnimationComponent {
public:
    void Describe(Fields& fields) override;
    void onWake() override;
    void onFrame() override;
    void Play(const Vec3& direction) override;
    void Reset() override;
    void Fall(const Vec3& direction);

private:
    void clampSpeeds();

    bool resetAtEnd = false;
    std::vector<Handle<SceneObject>> objects;
    float rotationMinSpeed = 1;
    float rotationMaxSpeed = 1;
    bool animateScale = false;
    float targetScaleMultiplier = 0;
    float maxAngle = 85;
    std::vector<Vec3> originalLocalPos;
    std::vector<Quat> originalLocalRot;
    std::vector<Vec3> originalLocalScales;
    std::vector<std::unique_ptr<Vector3_Interpolator>> scaleInterpolators;
    float rotationSpeed = 1;
    float angleAccumulator = 0;
    bool isAnimating = false;
    bool isReset = false;
};

/// Swings its object back and forth on its flagged axes.
class Oscillate final : public SegmentPropsAnimationComponent {
public:
    void Describe(Fields& fields) override;
    void onWake() override;
    void onFrame() override;
    void Play(const Vec3& direction) override;
    void Reset() override;

private:
    bool playOnAwake = false;
    Handle<SceneObject> obj;
    bool oscillateX = false;
    bool oscillateY = false;
    bool oscillateZ = false;
    float speed = 1;
    float angleAmplitude = 5;
    bool isOscillating = false;
    float angleAccumulator = 0;
    float currentSpeed = 0;
    Quat originalLocalRotation{};
    float previousSpeed = 0;
};

/// Shrinks its object away.
class ScaleDown final : public SegmentPropsAnimationComponent {
public:
    void Describe(Fields& fields) override;
    void onWake() override;
    void onFrame() override;
    void Play(const Vec3& direction) override;
    void Reset() override;
    /// From the template's scale, or from the current one.
    void PlayScale(float endMultiplier, float time, bool fromRecordedScale);

private:
    bool playOnAwake = false;
    Handle<SceneObject> obj;
    float time = 1;
    Vec3 originalLocalScale{1, 1, 1};
    Vector3_Interpolator interpolator{Vec3{1, 1, 1}};
};

} // namespace Tarvo
