/*
 * Registers cameras and their transforms by role, keeps one camera enabled at a time and hands
 * over between them through a timed effect. During a handover the active role is TRANSITION and
 * the destination waits in `nextCameraType`; the effect's end callback enables it and sends the
 * event. Rotation advances each frame, while projection blends run in a helper. Wake must succeed
 * first, since the lookups return null and transitions are refused until then.
 */
#include "presentation/camera/MainCameraComponent.h"

#include "engine/base/Log.h"
#include "presentation/api/CameraEvent.h"

namespace Tarvo {

using enum GameCameraType;

void MainCameraComponent::Describe(Fields& fields) {
    fields("mainGameCamera", mainGameCamera);
    fields("topOrthoCamera", topOrthoCamera);
    fields("mainGameCameraRoot", mainGameCameraRoot);
    fields("mainGameCameraRotationRoot", mainGameCameraRotationRoot);
    fields("farPlaneTransform", farPlaneTransform);
    fields("mainGameColorCorrection", mainGameColorCorrection);
    fields("mainGameBlur", mainGameBlur);
}

// `isInit` is set last, after the transition, controller and projection are in place. If
// registration fails, it stays false and the component remains idle.
void MainCameraComponent::onWake() {
    if (!registerSceneCameras())
        return;
    transition = Owner().Add<CameraTransition>();
    transition->ended.Add({this, &MainCameraComponent::onDidEndTransition});
    gameSphericalController = mainGameCamera->Owner().Get<CameraSphericalController>();
    projection.Prepare(Owner(), *mainGameCamera);
    isInit = true;
}

// The order matters: the `&&` chain stops at the first missing object, so both cameras are known
// to exist before their owners are taken. They are registered disabled, so none is active until
// EnableCamera is called.
bool MainCameraComponent::registerSceneCameras() {
    return mainGameCameraRoot && RegisterCamera(GAME_MAIN, mainGameCamera, false) &&
           RegisterCamera(TOP_ORTHO, topOrthoCamera, false) &&
           RegisterCameraTransform(GAME_MAIN_ROOT, mainGameCameraRoot) &&
           RegisterCameraTransform(GAME_MAIN_ROTATION_ROOT, mainGameCameraRotationRoot) &&
           RegisterCameraTransform(GAME_MAIN, &mainGameCamera->Owner()) &&
           RegisterCameraTransform(TOP_ORTHO, &topOrthoCamera->Owner());
}

void MainCameraComponent::onFrame() {
    if (isInit && mainGameCameraRotationRoot)
        rotation.Step(*mainGameCameraRotationRoot);
}

Handle<Camera> MainCameraComponent::GetCamera(GameCameraType type) const {
    if (!isInit)
        return nullptr;
    if (const auto entry = cameras.find(type); entry != cameras.end())
        return entry->second;
    Log::Warning("Could not get camera of type {}. Returning null.", NameOf(type));
    return nullptr;
}

Handle<SceneObject> MainCameraComponent::GetCameraTransform(GameCameraType type) const {
    if (!isInit)
        return nullptr;
    if (const auto entry = cameraTransforms.find(type); entry != cameraTransforms.end())
        return entry->second.object;
    Log::Warning("Could not get camera transform of type {}. Returning null.", NameOf(type));
    return nullptr;
}

float MainCameraComponent::GetFieldOfView(GameCameraType type) const {
    const Camera* camera = GetCamera(type);
    return camera ? camera->fieldOfView : 0;
}

float MainCameraComponent::GetFarPlaneDistance(GameCameraType type) const {
    const Camera* camera = GetCamera(type);
    return camera ? camera->farPlane : 0;
}

// Only the main game camera has a backdrop to refit, and a caller can hold that back with
// `preventFarPlaneResize`.
void MainCameraComponent::SetFieldOfView(GameCameraType type, float fieldOfView, bool preventFarPlaneResize) {
    Camera* camera = GetCamera(type);
    if (!camera)
        return;
    camera->fieldOfView = fieldOfView;
    if (type == GAME_MAIN && farPlaneTransform && !preventFarPlaneResize)
        FitBackdrop(*farPlaneTransform, *camera);
}

// `try_emplace` keeps the first camera under a role, so UnregisterCamera must come before a
// replacement.
bool MainCameraComponent::RegisterCamera(GameCameraType type, Camera* camera, bool setActive) {
    if (!camera)
        return false;
    cameras.try_emplace(type, camera);
    camera->SetEnabled(setActive);
    if (setActive)
        EnableCamera(type);
    return true;
}

// The placement at the time of registration is what Reset later restores, so register an object
// before moving it. A null object is not stored and gives false.
bool MainCameraComponent::RegisterCameraTransform(GameCameraType type, SceneObject* object) {
    if (object)
        cameraTransforms.try_emplace(type, PlacedObject{object, LocalPlacement::Of(*object)});
    return object;
}

void MainCameraComponent::UnregisterCamera(GameCameraType type) {
    DisableCamera(type);
    cameras.erase(type);
    cameraTransforms.erase(type);
}

// An unregistered role changes nothing, so the camera in use stays on. A call during a transition
// replaces the TRANSITION state, which makes a delayed start or the end callback do nothing.
void MainCameraComponent::EnableCamera(GameCameraType type) {
    if (type == NONE || type == activeCameraType || !cameras.contains(type))
        return;
    for (const auto& [role, camera] : cameras)
        if (camera)
            camera->SetEnabled(role == type);
    activeCameraType = type;
}

void MainCameraComponent::DisableCamera(GameCameraType type) {
    if (const auto entry = cameras.find(type); entry != cameras.end() && entry->second)
        entry->second->SetEnabled(false);
    // With NONE active, no transition can start until some camera is enabled again.
    if (type == activeCameraType)
        activeCameraType = NONE;
}

void MainCameraComponent::StartTransition(GameCameraType to, float time, float delay, TransitionEffect effect) {
    if (!isInit || !CanStartTransition(activeCameraType, to) || !GetCamera(to))
        return;
    // The destination is stored and the state set to TRANSITION before any delay, while `from`
    // keeps the old role for the callback, which can no longer read it from `activeCameraType`.
    nextCameraType = to;
    const GameCameraType from = std::exchange(activeCameraType, TRANSITION);
    const Callback<> executeTransition{this, [this, from, to, time, effect] {
                                           // Checked again because another camera may have been
                                           // enabled, or this state left, during the delay.
                                           if (activeCameraType == TRANSITION)
                                               transition->Play(effect, GetCamera(from), GetCamera(to),
                                                                ClampTransitionTime(time));
                                       }};
    if (delay > 0)
        CallAfter(delay, executeTransition);
    else
        executeTransition();
}

void MainCameraComponent::onDidEndTransition(TransitionEffect) {
    if (activeCameraType != TRANSITION)
        return;
    // NONE comes first so that the state does not stick at TRANSITION if the destination was
    // unregistered meanwhile and EnableCamera returns early. The event goes out last, when
    // listeners can already read the new active role.
    activeCameraType = NONE;
    EnableCamera(std::exchange(nextCameraType, NONE));
    DispatchEvent(CameraEvent::EVT_TRANSITION_OVER);
}

void MainCameraComponent::RotateGameCamera(float angle, const Vec3& axis, float time) {
    if (mainGameCameraRotationRoot)
        rotation.Start(*mainGameCameraRotationRoot, angle, axis, time);
}

// Blending happens only while the game camera is active. Otherwise a request for a mode other than
// the current one drops straight back to perspective, without a blend.
void MainCameraComponent::BlendToMode(ProjectionMatrix mode, float time, float orthoStrength) {
    if (activeCameraType == GAME_MAIN)
        projection.BlendTo(mode, time, orthoStrength);
    else if (mode != projection.Mode())
        projection.Reset();
}

void MainCameraComponent::EnableBlur(bool enable) {
    if (mainGameBlur)
        mainGameBlur->SetEnabled(enable);
}

void MainCameraComponent::EnableBlackAndWhite(bool enable) {
    SwitchBlackAndWhite(mainGameColorCorrection, enable);
}

// Placements go back first, because the controller's coordinates are then taken from where the
// camera stands. A missing entry is logged and skipped, so the other roles are still restored.
// Clearing the rotation keeps the next frame from turning the restored root further. The active
// camera and a running transition are left as they are.
void MainCameraComponent::Reset() {
    for (const GameCameraType type : {GAME_MAIN, GAME_MAIN_ROOT, GAME_MAIN_ROTATION_ROOT}) {
        const auto entry = cameraTransforms.find(type);
        if (entry == cameraTransforms.end() || !entry->second.object) {
            Log::Warning("Could not reset positions for {}", NameOf(type));
            continue;
        }
        const auto& [object, initial] = entry->second;
        object->SetLocalPosition(initial.position);
        object->SetLocalRotation(initial.rotation);
    }
    projection.Reset();
    rotation.Clear();
    if (gameSphericalController) {
        gameSphericalController->Reset();
        gameSphericalController->UpdateSphericalCoordinates();
    }
}

} // namespace Tarvo
