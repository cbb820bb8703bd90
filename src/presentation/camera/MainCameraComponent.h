/*
 * Declares a component that owns the registry of cameras by role, the state of the handover
 * between them, and the rotation and projection helpers for the game camera. The scene fills in
 * the serialized handles, waking turns them into registry entries, and later calls look cameras up
 * by role rather than through those handles.
 */
#pragma once

#include "engine/render/CameraTransition.h"
#include "presentation/camera/CameraRigParts.h"
#include "presentation/camera/CameraSphericalController.h"
#include "presentation/camera/MatrixBlender.h"

#include <map>

namespace Tarvo {

/// A self-contained switcher between a game camera and a top view, for a scene that does without the camera service.
/// It sends EVT_TRANSITION_OVER on itself.
class MainCameraComponent final : public ComponentDispatcher {
public:
    void Describe(Fields& fields) override;

    /// False when the scene has not given it both cameras and both roots.
    bool IsInit() const { return isInit; }
    Handle<ISphericalPositionController> GameSphericalController() const { return gameSphericalController; }
    GameCameraType ActiveCameraType() const { return activeCameraType; }
    ProjectionMatrix CurrentMatrixMode() const { return projection.Mode(); }

    // This and the transform lookup give null before a successful wake, and log a warning when the
    // role is unknown.
    Handle<Camera> GetCamera(GameCameraType type) const;
    Handle<SceneObject> GetCameraTransform(GameCameraType type) const;
    // Zero, for this and the far plane, means that no camera was found.
    float GetFieldOfView(GameCameraType type) const;
    float GetFarPlaneDistance(GameCameraType type) const;
    void SetFieldOfView(GameCameraType type, float fieldOfView, bool preventFarPlaneResize);

    bool RegisterCamera(GameCameraType type, Camera* camera, bool setActive);
    bool RegisterCameraTransform(GameCameraType type, SceneObject* object);
    // Forgets the camera, its transform and its stored placement together, so Reset can no longer
    // restore that role.
    void UnregisterCamera(GameCameraType type);
    void EnableCamera(GameCameraType type);
    void DisableCamera(GameCameraType type);
    /// Does nothing while no camera is active.
    void StartTransition(GameCameraType to, float time, float delay, TransitionEffect effect);

    void RotateGameCamera(float angle, const Vec3& axis, float time);
    void BlendToMode(ProjectionMatrix mode, float time, float orthoStrength);
    void EnableBlur(bool enable);
    void EnableBlackAndWhite(bool enable);
    void Reset();

private:
    // An object with the local placement it had when registered.
    struct PlacedObject {
        Handle<SceneObject> object;
        LocalPlacement initial;
    };

    void onWake() override;
    void onFrame() override;
    bool registerSceneCameras();
    void onDidEndTransition(TransitionEffect effect);

    Handle<Camera> mainGameCamera;
    Handle<Camera> topOrthoCamera;
    Handle<SceneObject> mainGameCameraRoot;
    Handle<SceneObject> mainGameCameraRotationRoot;
    // Optional: without it, changing the field of view refits nothing.
    Handle<SceneObject> farPlaneTransform;
    Handle<ColorCorrection> mainGameColorCorrection;
    Handle<BlurEffect> mainGameBlur;

    bool isInit = false;
    std::map<GameCameraType, Handle<Camera>> cameras;
    // Holds roles that `cameras` lacks, such as the two roots, which are plain objects.
    std::map<GameCameraType, PlacedObject> cameraTransforms;
    Handle<CameraSphericalController> gameSphericalController;
    // TRANSITION from the request, delay included, until the effect ends; NONE when no camera is
    // active.
    GameCameraType activeCameraType = GameCameraType::NONE;
    // Meaningful only during a transition; NONE once it has ended.
    GameCameraType nextCameraType = GameCameraType::NONE;
    Handle<CameraTransition> transition;
    SteadyRotation rotation;
    ProjectionBlend projection;
};

} // namespace Tarvo
