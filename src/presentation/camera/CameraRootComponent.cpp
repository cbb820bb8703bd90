/*
 * Assembles a camera rig on waking, records its placement and lens angle as the default shot, and
 * then lets callers move, zoom and reset it. The root holds the rig's place in the world, the
 * rotation root below it turns and shakes, and the lens at the bottom moves on a sphere when it
 * has a controller, to which the spherical calls are passed. Each frame steps the rotation root's
 * turn, feeds a running zoom into SetFieldOfView and fits the lens angle to the window again. That
 * angle is worked out from askedFov and the window's shape, so the two can differ.
 */
#include "presentation/camera/CameraRootComponent.h"

#include "engine/base/Log.h"
#include "engine/scene/Engine.h"

#include <cmath>

namespace Tarvo {

void CameraRootComponent::Describe(Fields& fields) {
    fields("cameraType", cameraType);
    fields("minFp", minFp);
    fields("maxFp", maxFp);
    fields("addBlurEffect", addBlurEffect);
    fields("addColorCurves", addColorCurves);
    fields("farPlaneTransform", farPlaneTransform);
    fields("segmentArrivalRadius", segmentArrivalRadius);
    fields("segmentArrivalElevation", segmentArrivalElevation);
    fields("segmentArrivalPolar", segmentArrivalPolar);
    fields("gameOverRadius", gameOverRadius);
    fields("gameOverFov", gameOverFov);
    fields("narrowestAspect", narrowestAspect);
}

void CameraRootComponent::onWake() {
    // Nothing below checks camera or rotationRoot again, so a rig without them must stop here.
    if (!findHierarchy())
        return Owner().Destroy();

    SceneObject& lens = camera->Owner();
    sphericalController = lens.Get<CameraSphericalController>();
    if (addBlurEffect)
        blur = lens.GetOrAdd<BlurEffect>();
    if (addColorCurves)
        colorCorrection = lens.GetOrAdd<ColorCorrection>();
    // Both effects start switched off, whether they were just added or already sat on the lens.
    // Each call does nothing if its effect was not asked for.
    EnableBlur(false);
    EnableBlackAndWhite(false);

    // Needs the controller found above, because it reads the reference shot from the controller's
    // coordinates.
    recordInitialValues();
    // Read before applyFieldOfView can widen the lens. Read afterwards, a narrow window's wider
    // angle would pass for the rig's own and be widened once more.
    initialFov = askedFov = camera->fieldOfView;
    applyFieldOfView();
    projection.Prepare(Owner(), *camera);
    EnableCamera(false);
}

bool CameraRootComponent::findHierarchy() {
    // The lens is parented below the rotation root, which is itself a child of this object. A
    // camera on the root would have to become its own grandchild.
    if (Owner().Get<Camera>()) {
        Log::Error("Camera component {}- Camera cannot be attached to root. Aborting...", NameOf(cameraType));
        return false;
    }
    camera = Owner().GetInChildren<Camera>();
    if (!camera) {
        Log::Error("Camera component {}- No camera was found. Aborting...", NameOf(cameraType));
        return false;
    }
    rotationRoot = Owner().GetInChildren<CameraRotationRootComponent>();
    if (!rotationRoot) {
        Log::Warning("Camera component {}- No rotation root was found. Generating one from scratch and reparenting...",
                     NameOf(cameraType));
        rotationRoot = SceneObject::Create("RotationRoot")->Add<CameraRotationRootComponent>();
    }
    // Passing true puts the rotation root back at its recorded local placement under the new
    // parent.
    rotationRoot->SetParent(&Owner(), true);
    camera->Owner().SetParent(&rotationRoot->Owner());
    return true;
}

void CameraRootComponent::recordInitialValues() {
    initialPosition = Owner().Position();
    initialRotation = Owner().Rotation();
    initialScale = Owner().LocalScale();
    // Comes after findHierarchy has settled the parents, since the placements recorded here and
    // for the lens are local to them.
    rotationRoot->UpdateInitialValues();
    initialCameraPlacement = LocalPlacement::Of(camera->Owner());
    refCameraWorldRotation = camera->Owner().Rotation();
    // Without a controller the reference radius and angles keep their defaults, which does no
    // harm: the moves measured from them do nothing either.
    if (!sphericalController)
        return;

    // Reads the coordinates afresh from the lens's local position, which reparenting may have
    // changed since the controller woke.
    UpdateSphericalCoordinates();
    const SphericalCoordinates spherical = *Spherical();
    refCameraElevation = spherical.Elevation() * RAD_TO_DEG;
    refCameraPolar = spherical.Polar() * RAD_TO_DEG;
    refCameraRadius = spherical.Radius();
    refCameraWorldRotation = Owner().Rotation();
    HandleCameraEvent(GameCameraEventType::NONE);
}

// Puts all three levels back. The root's position and rotation are world values, so it returns to
// the same spot in the world whatever its parent is now.
void CameraRootComponent::restoreInitialValues() {
    if (!rotationRoot || !camera)
        return;
    rotationRoot->Reset();
    Owner().SetRotation(initialRotation);
    Owner().SetPosition(initialPosition);
    Owner().SetLocalScale(initialScale);
    initialCameraPlacement.ApplyTo(camera->Owner());
    // Read last, as the lens's world rotation depends on every placement restored above.
    // correctHeading steers back to this heading, so a turn made at an intersection would
    // otherwise outlive the reset.
    refCameraWorldRotation = camera->Owner().Rotation();
}

void CameraRootComponent::onFrame() {
    if (rotationRoot)
        rotationRoot->UpdateRotation();
    // A zoom asks for a new angle each frame, and its flag keeps the backdrop from being resized
    // with it. The first frame without a running zoom clears the flag.
    if (fovInterpolator.isAnimated())
        SetFieldOfView(fovInterpolator.value(), preventFarPlaneResize);
    else
        preventFarPlaneResize = false;
    // The window may change shape at any time.
    applyFieldOfView();
}

void CameraRootComponent::Reset() {
    // A bump or a fall schedules the game over shot a second ahead. Left pending, it would pull
    // the restored camera away.
    CancelCall({this, &CameraRootComponent::onGameOverCamera});
    preventGameplayCamera = false;
    fovInterpolator.setTarget(0);
    restoreInitialValues();
    projection.Reset();
    // Must follow restoreInitialValues: the moves are dropped first, then the coordinates are read
    // from the restored lens. With the old coordinates, the controller's next frame would carry
    // the lens back to where it was.
    if (sphericalController) {
        sphericalController->Reset();
        sphericalController->UpdateSphericalCoordinates();
    }
}

void CameraRootComponent::SetParent(SceneObject* parent, bool resetValues) {
    Owner().SetParent(parent);
    if (resetValues)
        restoreInitialValues();
}

void CameraRootComponent::EnableCamera(bool enable) {
    if (camera)
        camera->SetEnabled(enable);
}

void CameraRootComponent::SetFieldOfView(float fieldOfView, bool keepBackdrop) {
    if (!camera)
        return;
    askedFov = fieldOfView;
    applyFieldOfView();
    // Comes after applyFieldOfView, because FitBackdrop measures the angle that the lens really
    // draws with.
    if (farPlaneTransform && !keepBackdrop)
        FitBackdrop(*farPlaneTransform, *camera);
}

void CameraRootComponent::applyFieldOfView() {
    if (!camera)
        return;
    const Screen& screen = Engine::Current().screen;
    const float aspect =
        static_cast<float>(screen.width + 2 * screen.besideX) / static_cast<float>(screen.height + 2 * screen.besideY);
    // Written as a negated "less than" so that a window of 0 by 0, whose aspect is NaN, also takes
    // this branch and keeps the plain angle.
    if (narrowestAspect <= 0 || camera->orthographic || !(aspect < narrowestAspect)) {
        camera->fieldOfView = askedFov;
        return;
    }
    // Keeps the width of the view and lets its height grow. For 60 degrees, a narrowestAspect of
    // 0.6 and a window of 0.45, the half height goes from 0.577 to 0.770, an angle of about 75
    // degrees. The half width stays 0.577 * 0.6 = 0.770 * 0.45 = 0.346.
    const float halfHeight = std::tan(askedFov * DEG_TO_RAD / 2) * narrowestAspect / aspect;
    camera->fieldOfView = 2 * std::atan(halfHeight) / DEG_TO_RAD;
}

void CameraRootComponent::SetGameFarPlaneDistance(float distance) {
    if (!camera)
        return;
    camera->farPlane = Clamp(distance, minFp, maxFp);
    SetFieldOfView(camera->fieldOfView, false);
}

void CameraRootComponent::EnableBlur(bool enable) {
    if (blur)
        blur->SetEnabled(enable);
}

void CameraRootComponent::EnableBlackAndWhite(bool enable) {
    SwitchBlackAndWhite(colorCorrection, enable);
}

void CameraRootComponent::BlendToMatrixMode(ProjectionMatrix mode, float time, float orthoStrength) {
    projection.BlendTo(mode, time, orthoStrength);
}

Handle<SceneObject> CameraRootComponent::InterestPoint() const {
    return sphericalController ? sphericalController->InterestPoint() : nullptr;
}

std::optional<SphericalCoordinates> CameraRootComponent::Spherical() const {
    return sphericalController ? sphericalController->Spherical() : std::nullopt;
}

// Reaches the controller's moves only. A zoom, a shake or a turn of the rotation root runs on.
void CameraRootComponent::StopAllInterpolators() {
    if (sphericalController)
        sphericalController->StopAllInterpolators();
}

void CameraRootComponent::SetInterestPoint(SceneObject& point, float time) {
    if (sphericalController)
        sphericalController->SetInterestPoint(point, time);
}

void CameraRootComponent::RotateElevationBy(float degrees, float time, Mode mode) {
    if (sphericalController)
        sphericalController->RotateElevationBy(degrees, time, mode);
}

void CameraRootComponent::RotateElevationTo(float degrees, float time, Mode mode) {
    if (sphericalController)
        sphericalController->RotateElevationTo(degrees, time, mode);
}

void CameraRootComponent::RotatePolarBy(float degrees, float time, Mode mode) {
    if (sphericalController)
        sphericalController->RotatePolarBy(degrees, time, mode);
}

void CameraRootComponent::RotatePolarTo(float degrees, float time, Mode mode) {
    if (sphericalController)
        sphericalController->RotatePolarTo(degrees, time, mode);
}

void CameraRootComponent::MoveAwayBy(float radius, float time, Mode mode) {
    if (sphericalController)
        sphericalController->MoveAwayBy(radius, time, mode);
}

void CameraRootComponent::MoveAwayTo(float radius, float time, Mode mode) {
    if (sphericalController)
        sphericalController->MoveAwayTo(radius, time, mode);
}

void CameraRootComponent::RotateAroundPivotBy(float degrees, const Vec3& pivot, float time) {
    if (sphericalController)
        sphericalController->RotateAroundPivotBy(degrees, pivot, time);
}

// Call this after placing the lens by hand, or the controller's next frame overwrites the new
// position with its stored coordinates.
void CameraRootComponent::UpdateSphericalCoordinates() {
    if (sphericalController)
        sphericalController->UpdateSphericalCoordinates();
}

} // namespace Tarvo
