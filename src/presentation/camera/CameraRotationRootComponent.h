#pragma once

#include "core/events/ComponentDispatcher.h"
#include "engine/math/Random.h"
#include "engine/render/Camera.h"
#include "presentation/camera/CameraRigParts.h"

namespace Tarvo {

/// The middle of a camera rig: it shakes and turns the camera below it. A new shake ends the one before.
class CameraRotationRootComponent final : public ComponentDispatcher {
public:
    static constexpr int EXECUTION_ORDER = -150;

    void SetParent(SceneObject* parent, bool resetValues);
    /// Records the present placement as the one to come back to.
    void UpdateInitialValues();
    void Reset();

    void RotateRoot(float angle, const Vec3& axis, float time) { rotation.Start(Owner(), angle, axis, time); }
    /// The camera root calls this each frame.
    void UpdateRotation() { rotation.Step(Owner()); }

    void ShakeTremlo() { MeasuredShake(1); }
    /// `ratio`, in 0..1, scales both the length and the power of the short shake.
    void MeasuredShake(float ratio);
    void StartContinuousShake();
    void StopShake();

private:
    void onWake() override;
    void startShake(float duration, float power);
    Routine shake(float duration, float power);
    /// Moves it from its place of rest, and tells the camera below.
    void moveBy(const Vec3& offset);

    LocalPlacement initial;
    SteadyRotation rotation;
    RoutineHandle shakeRoutine;
    bool isShaking = false;
    Handle<Camera> lens;
    /// Its own, so that shaking takes nothing from the game's seeded sequence.
    Random random;
};

} // namespace Tarvo
