#include "engine/scene/Engine.h"
#include "presentation/camera/CameraRootComponent.h"

namespace Tarvo {

namespace {

constexpr float TURN_TIME = 0.5f;
constexpr float GAME_OVER_SHOT_DELAY = 1;
constexpr float ARRIVAL_WIDE_ZOOM = 0.85f;
/// Degrees that the arrival's camera rises in a window wider than tall, and in any other.
constexpr float ARRIVAL_WIDE_RISE = 14;
constexpr float ARRIVAL_RISE = 8;

/// Of the whole window, which the view widens to fill beside the picture.
float windowAspect() {
    const Screen& screen = Engine::Current().screen;
    return static_cast<float>(screen.width + 2 * screen.besideX) /
           static_cast<float>(screen.height + 2 * screen.besideY);
}

} // namespace

void CameraRootComponent::HandleCameraEvent(GameCameraEventType event, float ratio) {
    if (!rotationRoot || !camera)
        return;
    using enum GameCameraEventType;
    switch (event) {
    case NONE:
        if (!preventGameplayCamera)
            pullBack(0, 0.5f, 0, 1.5f);
        break;
    case SEGMENT_ARRIVAL:
        showArrival();
        break;
    case TURN_LEFT:
        StartRoutine(turnAtIntersection(-90));
        break;
    case TURN_RIGHT:
        StartRoutine(turnAtIntersection(90));
        break;
    case BUMP_ON_TRAP:
        // A short, tight shot from low behind him, under the corridor's walls: he stands out against what he hit.
        // Drawn back and up, the lens took in the wall tops and the floor into the fog; tipped over him, it hid him
        // under the trap.
        rotationRoot->ShakeTremlo();
        pullBack(-1.5f, 0.4f, -13, 0.4f);
        CallAfter(GAME_OVER_SHOT_DELAY, {this, &CameraRootComponent::onGameOverCamera});
        break;
    case REPLACE_CAMERA_ROTATION:
        correctHeading();
        break;
    case SHOW_ASSAILANTS_DANGER:
        pullBack(2.5f, 1, -2.5f, 1.5f);
        break;
    case SHOW_ASSAILANTS_GAME_OVER_IMMINENT:
        pullBack(12, 1, -7, 1.5f);
        break;
    case ENTER_CHALLENGE_ARRIVAL:
        // A window wider than tall takes in the corridor's walls beside the lens: closing in on the way out keeps the
        // picture on the citizen and the exit. Closed in, it sees less above him, so it rises less, to hold the whole
        // doorway and its sign under the frame's top edge.
        if (windowAspect() > 1) {
            pullBack(5, 2, ARRIVAL_WIDE_RISE, 0.5f);
            zoom(GetFieldOfView(), GetFieldOfView() * ARRIVAL_WIDE_ZOOM, 0.6f, Mode::Linear);
        } else {
            pullBack(5, 2, ARRIVAL_RISE, 2);
        }
        break;
    case SHOW_ASSAILANTS_DANGER_CHALLENGE:
        pullBack(3.5f, 1, -2.5f, 1);
        break;
    case CAMERA_2D:
        if (CurrentMatrixMode() != ProjectionMatrix::ORTHOGRAPHIC) {
            BlendToMatrixMode(ProjectionMatrix::ORTHOGRAPHIC, 0.5f, 0.5f);
            rotationRoot->RotateRoot(-90, Axis::UP, 0.7f);
        }
        break;
    case LEAVE_CAMERA_2D:
        if (CurrentMatrixMode() == ProjectionMatrix::ORTHOGRAPHIC) {
            BlendToMatrixMode(ProjectionMatrix::PERSPECTIVE, 0.5f, 1);
            rotationRoot->RotateRoot(90, Axis::UP, 0.5f);
        }
        break;
    case FALL_IN_VOID:
        SetInterestPoint(Owner(), 0.5f);
        RotateElevationTo(150, 0.5f);
        CallAfter(GAME_OVER_SHOT_DELAY, {this, &CameraRootComponent::onGameOverCamera});
        break;
    case MACHINE_GUN_SHOT:
        zoom(initialFov, initialFov + 1.5f, 0.1f, Mode::Bounce);
        break;
    case SHAKE_TREMLO:
        rotationRoot->ShakeTremlo();
        break;
    case MEASURED_SHAKE:
        rotationRoot->MeasuredShake(ratio);
        break;
    case CONTINUOUS_SHAKE_START:
        rotationRoot->StartContinuousShake();
        break;
    case CONTINUOUS_SHAKE_STOP:
        rotationRoot->StopShake();
        break;
    }
}

void CameraRootComponent::pullBack(float extraRadius, float radiusTime, float extraElevation, float elevationTime) {
    MoveAwayTo(refCameraRadius + extraRadius, radiusTime);
    RotateElevationTo(refCameraElevation + extraElevation, elevationTime);
}

void CameraRootComponent::showArrival() {
    constexpr float TIME = 1.5f;
    if (!sphericalController)
        return;
    preventGameplayCamera = true;
    RotateTo(segmentArrivalElevation, segmentArrivalPolar, TIME);
    MoveAwayTo(segmentArrivalRadius, TIME);
}

Routine CameraRootComponent::turnAtIntersection(float degrees) {
    preventGameplayCamera = isTurningAtIntersection = true;
    rotationRoot->RotateRoot(degrees, Axis::UP, TURN_TIME);
    co_await Seconds{TURN_TIME};
    refCameraWorldRotation = camera->Owner().Rotation();
    preventGameplayCamera = isTurningAtIntersection = false;
}

void CameraRootComponent::correctHeading() {
    constexpr float TIME = 2;
    const float angle = DeltaAngle(camera->Owner().Euler().y, ToEuler(refCameraWorldRotation).y);
    if (isTurningAtIntersection || angle == 0)
        return;
    RotatePolarTo(refCameraPolar, TIME);
    RotateAroundPivotBy(-angle, Axis::UP, TIME);
}

void CameraRootComponent::onGameOverCamera() {
    constexpr float TIME = 2;
    if (!sphericalController)
        return;
    MoveAwayTo(gameOverRadius, TIME);
    zoom(GetFieldOfView(), gameOverFov, TIME, Mode::EaseInOut);
}

void CameraRootComponent::zoom(float from, float to, float time, Mode mode) {
    preventFarPlaneResize = true;
    fovInterpolator.setTarget(from);
    fovInterpolator.setTarget(to, time, mode);
}

} // namespace Tarvo
