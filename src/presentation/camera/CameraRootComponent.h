#pragma once

#include "presentation/camera/CameraRotationRootComponent.h"
#include "presentation/camera/CameraSphericalController.h"
#include "presentation/camera/MatrixBlender.h"

namespace Tarvo {

/// The top of a camera rig (root, rotation root, camera), which plays one role and turns camera events into moves.
/// Its camera is disabled until the camera service switches to it. The spherical operations do nothing unless the
/// camera has a CameraSphericalController.
class CameraRootComponent final : public ComponentDispatcher, public ISphericalPositionController {
public:
    static constexpr int EXECUTION_ORDER = -100;

    void Describe(Fields& fields) override;

    GameCameraType CameraType() const { return cameraType; }
    Handle<Camera> EngineCamera() const { return camera; }
    Handle<SceneObject> CameraTransform() const { return camera ? &camera->Owner() : nullptr; }
    Handle<SceneObject> RotationRootTransform() const { return rotationRoot ? &rotationRoot->Owner() : nullptr; }
    ProjectionMatrix CurrentMatrixMode() const { return projection.Mode(); }
    float MinFp() const { return minFp; }
    float MaxFp() const { return maxFp; }
    bool HasSphericalControlEnabled() const { return sphericalController; }

    /// `ratio` is the strength of a measured shake.
    void HandleCameraEvent(GameCameraEventType event, float ratio = 0);
    void EnableCamera(bool enable);
    void SetParent(SceneObject* parent, bool resetValues);
    void SetKeepAcrossSceneLoads() { Owner().KeepAcrossLoads(); }
    void DestroyCamera() { Owner().Destroy(); }
    void Reset() override;

    /// The vertical angle asked for, in degrees, which the lens draws widened in a window narrower than
    /// narrowestAspect.
    float GetFieldOfView() const { return camera ? askedFov : 0; }
    float GetFarPlaneDistance() const { return camera ? camera->farPlane : 0; }
    void SetFieldOfView(float fieldOfView, bool keepBackdrop);
    /// Clamped to MinFp..MaxFp.
    void SetGameFarPlaneDistance(float distance);
    Frustum GetFrustumPlanes() const { return camera->GetFrustum(); }
    void EnableBlur(bool enable);
    void EnableBlackAndWhite(bool enable);
    void BlendToMatrixMode(ProjectionMatrix mode, float time, float orthoStrength);

    Handle<SceneObject> InterestPoint() const override;
    std::optional<SphericalCoordinates> Spherical() const override;
    void StopAllInterpolators() override;
    void SetInterestPoint(SceneObject& point, float time) override;
    void RotateElevationBy(float degrees, float time, Mode mode = Mode::EaseInOut) override;
    void RotateElevationTo(float degrees, float time, Mode mode = Mode::EaseInOut) override;
    void RotatePolarBy(float degrees, float time, Mode mode = Mode::EaseInOut) override;
    void RotatePolarTo(float degrees, float time, Mode mode = Mode::EaseInOut) override;
    void MoveAwayBy(float radius, float time, Mode mode = Mode::EaseInOut) override;
    void MoveAwayTo(float radius, float time, Mode mode = Mode::EaseInOut) override;
    void RotateAroundPivotBy(float degrees, const Vec3& pivot, float time) override;
    void UpdateSphericalCoordinates() override;

private:
    void onWake() override;
    void onFrame() override;
    bool findHierarchy();
    void recordInitialValues();
    void restoreInitialValues();

    void pullBack(float extraRadius, float radiusTime, float extraElevation, float elevationTime);
    void showArrival();
    Routine turnAtIntersection(float degrees);
    void correctHeading();
    void onGameOverCamera();
    void zoom(float from, float to, float time, Mode mode);
    /// Hands the lens the angle asked for, widened for a narrow window.
    void applyFieldOfView();

    GameCameraType cameraType = GameCameraType::NONE;
    float minFp = 10;
    float maxFp = 500;
    bool addBlurEffect = false;
    bool addColorCurves = false;
    /// An optional backdrop that is kept at the far plane.
    Handle<SceneObject> farPlaneTransform;
    float segmentArrivalRadius = 20;
    float segmentArrivalElevation = 80;
    float segmentArrivalPolar = -30;
    float gameOverRadius = 16;
    float gameOverFov = 30;
    /// A window narrower than this (width over height; 0: none) sees as far across as a window of this shape, its view
    /// as much higher as that takes: the narrowest phones then see the lanes that a wider one does, and more floor and
    /// ceiling. The angles asked for, and every shot measured from them, stay as they are.
    float narrowestAspect = 0;

    Handle<Camera> camera;
    Handle<CameraRotationRootComponent> rotationRoot;
    Handle<CameraSphericalController> sphericalController;
    Handle<BlurEffect> blur;
    Handle<ColorCorrection> colorCorrection;
    ProjectionBlend projection;

    /// The root's position and rotation are in the world's frame, since it changes parents.
    Vec3 initialPosition;
    Quat initialRotation;
    Vec3 initialScale{1};
    LocalPlacement initialCameraPlacement;
    float initialFov = 0;
    float askedFov = 0;

    /// The default shot, which the others are measured from. Angles are degrees.
    Quat refCameraWorldRotation;
    float refCameraElevation = 60;
    float refCameraRadius = 5;
    float refCameraPolar = 0;

    FloatInterpolator fovInterpolator{0.0f, UpdateType::UPDATE};
    bool preventFarPlaneResize = false;
    bool preventGameplayCamera = false;
    bool isTurningAtIntersection = false;
};

} // namespace Tarvo
