/*
 * Keeps one camera root for each role, and decides which is enabled and how the view passes from
 * one to another. SwitchToCamera cuts at once, while StartTransition sets activeCameraType to
 * TRANSITION, plays an effect between two cameras and then switches. activeCameraType and
 * nextCameraType carry that state between the routine and the end callback. InitGameActor must run
 * before a transition, since it adds the component that plays them.
 */
#include "presentation/camera/CameraManager.h"

#include "engine/base/Log.h"
#include "presentation/camera/CameraRootComponent.h"

namespace Tarvo {

void CameraManager::InitGameActor() {
    if (isInit)
        return;
    transitionCmpt = Owner().Add<CameraTransition>();
    setReadyForGameInit();
    isInit = true;
}

void CameraManager::Dispose() {
    Reset();
    BasicComponentGameActor::Dispose();
}

// A role keeps its first root. A different root for the same role is destroyed, and the one
// already registered moves to the new parent. Registering the same root again only moves it.
bool CameraManager::RegisterCamera(Handle<CameraRootComponent> root, SceneObject* parent, bool setActive) {
    if (!root)
        return false;
    Handle<CameraRootComponent>& registered = registeredCameras[root->CameraType()];
    if (!registered)
        registered = root;
    else if (registered.Get() != root.Get())
        root->DestroyCamera();
    registered->SetParent(parent, true);
    return !setActive || SwitchToCamera(root->CameraType());
}

bool CameraManager::UnregisterCamera(GameCameraType type) {
    // The handle is copied out before the entry is erased, so the root can still be destroyed and
    // the answer can tell whether there was one.
    const Handle<CameraRootComponent> root = GetCamera(type);
    registeredCameras.erase(type);
    if (root)
        root->DestroyCamera();
    return root;
}

// The root is marked to survive scene loads while it has no parent, and then goes under this
// manager's own object. It stays registered, so it can still be switched to.
void CameraManager::ArchiveCamera(GameCameraType type) {
    if (CameraRootComponent* root = GetCamera(type)) {
        root->SetParent(nullptr, false);
        root->SetKeepAcrossSceneLoads();
        root->SetParent(&Owner(), false);
    }
}

bool CameraManager::SwitchToCamera(GameCameraType type) {
    if (!GetCamera(type)) {
        Log::Error("Could not switch to camera of unregistered type {}", NameOf(type));
        return false;
    }
    // Listeners are told before anything changes, so they still see the old active role and the
    // old cameras enabled.
    DispatchEvent(CameraEvent::EVT_WILL_SWITCH_CAMERA);
    for (const auto& [role, root] : registeredCameras)
        if (root)
            root->EnableCamera(role == type);
    activeCameraType = type;
    return true;
}

void CameraManager::StartTransition(GameCameraType to, float time, float delay, TransitionEffect effect, Color color,
                                    float hold) {
    // With no active camera there is nothing to fade from, so this cuts at once and ignores delay
    // and effect. The end is still announced, for those who wait for it.
    if (activeCameraType == GameCameraType::NONE) {
        if (SwitchToCamera(to))
            DispatchEvent(CameraEvent::EVT_TRANSITION_OVER);
        return;
    }
    if (!CanStartTransition(activeCameraType, to))
        return;
    if (!GetCamera(to))
        return Log::Info("Could not execute transition to unregistred camera of type {}", NameOf(to));

    // A transition that a switch has overtaken may still be waiting or playing, and must not end this one.
    StopAllRoutines();
    transitionCmpt->ended.Clear();

    nextCameraType = to;
    // The old role is kept as the source while the active one becomes TRANSITION. Until the
    // switch, queries about the active camera look up that role and not the source.
    const GameCameraType from = std::exchange(activeCameraType, GameCameraType::TRANSITION);
    StartRoutine(runTransition(from, ClampTransitionTime(time), delay, effect, color, hold));
}

Routine CameraManager::runTransition(GameCameraType from, float time, float delay, TransitionEffect effect, Color color,
                                     float hold) {
    if (delay > 0)
        co_await Seconds{delay};
    // Both cameras are looked up after the delay, because either may have been unregistered and a
    // direct switch may have changed the active role meanwhile.
    const Handle<CameraRootComponent> source = GetCamera(from);
    const Handle<CameraRootComponent> target = GetCamera(nextCameraType);
    if (source && target && activeCameraType == GameCameraType::TRANSITION) {
        transitionCmpt->Play(effect, source->EngineCamera(), target->EngineCamera(), time, color, hold);
        transitionCmpt->ended.Add({this, &CameraManager::onDidEndTransition});
    } else {
        // When the effect cannot play, the transition ends at once. If only the source is gone,
        // the target is still switched to.
        onDidEndTransition(effect);
    }
}

void CameraManager::onDidEndTransition(TransitionEffect) {
    transitionCmpt->ended.Clear();
    // A direct switch during the transition has already set a real role. That choice stands, and
    // no end is announced for the overtaken transition.
    if (activeCameraType != GameCameraType::TRANSITION)
        return;
    // Were the role left at TRANSITION for a target that is gone, every later request would be dropped.
    if (!SwitchToCamera(nextCameraType))
        activeCameraType = GameCameraType::NONE;
    nextCameraType = GameCameraType::NONE;
    // This comes last, when both roles are settled, so a listener may ask for the next transition
    // from within the event.
    DispatchEvent(CameraEvent::EVT_TRANSITION_OVER);
}

// NONE as the override means the active camera. An event for a role without a root is dropped.
void CameraManager::HandleCameraEvent(GameCameraEventType event, GameCameraType overrideType, float ratio) {
    if (CameraRootComponent* root = GetCamera(overrideType == GameCameraType::NONE ? activeCameraType : overrideType))
        root->HandleCameraEvent(event, ratio);
}

Handle<CameraRootComponent> CameraManager::GetCamera(GameCameraType type) const {
    // A lookup with find adds no entry, where the index operator would leave an empty one for each
    // role asked about.
    const auto entry = registeredCameras.find(type);
    return entry == registeredCameras.end() ? nullptr : entry->second;
}

Handle<SceneObject> CameraManager::GetCameraRootTransform(GameCameraType type) const {
    const CameraRootComponent* root = GetCamera(type);
    return root ? &root->Owner() : nullptr;
}

// Like the other number queries here, this answers 0 when the role has no root, so a caller that
// divides by it must check first.
float CameraManager::GetFieldOfView(GameCameraType type) const {
    const CameraRootComponent* root = GetCamera(type);
    return root ? root->GetFieldOfView() : 0;
}

float CameraManager::GetFarPlaneDistance(GameCameraType type) const {
    const CameraRootComponent* root = GetCamera(type);
    return root ? root->GetFarPlaneDistance() : 0;
}

float CameraManager::ActiveCameraMinFp() const {
    const CameraRootComponent* root = GetCamera(activeCameraType);
    return root ? root->MinFp() : 0;
}

float CameraManager::ActiveCameraMaxFp() const {
    const CameraRootComponent* root = GetCamera(activeCameraType);
    return root ? root->MaxFp() : 0;
}

void CameraManager::SetFieldOfView(GameCameraType type, float fieldOfView, bool preventFarPlaneResize) {
    if (CameraRootComponent* root = GetCamera(type))
        root->SetFieldOfView(fieldOfView, preventFarPlaneResize);
}

void CameraManager::EnableBlur(GameCameraType type, bool enable) {
    if (CameraRootComponent* root = GetCamera(type))
        root->EnableBlur(enable);
}

void CameraManager::EnableBlackAndWhite(GameCameraType type, bool enable) {
    if (CameraRootComponent* root = GetCamera(type))
        root->EnableBlackAndWhite(enable);
}

} // namespace Tarvo
