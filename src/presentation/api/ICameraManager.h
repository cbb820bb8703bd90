#pragma once

#include "core/events/IEventDispatcher.h"
#include "engine/render/CameraTransition.h"
#include "presentation/api/GameCameraType.h"

namespace Tarvo {

class CameraRootComponent;

/// Decides which camera root renders.
class ICameraManager : public virtual IEventDispatcher {
public:
    /// A role keeps its first root: a later one is destroyed. The kept root is reset and hung under `parent`.
    virtual bool RegisterCamera(Handle<CameraRootComponent> root, SceneObject* parent, bool setActive) = 0;
    /// Destroys the role's root.
    virtual bool UnregisterCamera(GameCameraType type) = 0;
    /// Ends with EVT_TRANSITION_OVER, at once when no camera is active. Dropped without a notice when `to` is active
    /// already or has no root, and while another transition runs. The time is clamped to 0.1..10 scaled seconds; the
    /// first `hold` seconds of it still show the camera left (CameraTransition::Play).
    virtual void StartTransition(GameCameraType to, float time, float delay, TransitionEffect effect,
                                 Color color = Colors::BLACK, float hold = 0) = 0;
    /// Goes to the active camera unless `overrideType` names another.
    virtual void HandleCameraEvent(GameCameraEventType event, GameCameraType overrideType = GameCameraType::NONE,
                                   float ratio = 0) = 0;
    virtual bool SwitchToCamera(GameCameraType type) = 0;
};

/// The cameras by role. For a role without a root the answers are empty or 0, and the settings do nothing.
class ICameraProvider : public virtual IEventDispatcher {
public:
    virtual GameCameraType ActiveCameraType() const = 0;
    virtual Handle<SceneObject> GetCameraRootTransform(GameCameraType type) const = 0;
    virtual Handle<CameraRootComponent> GetCamera(GameCameraType type) const = 0;
    virtual float GetFieldOfView(GameCameraType type) const = 0;
    virtual float GetFarPlaneDistance(GameCameraType type) const = 0;
    virtual float ActiveCameraMinFp() const = 0;
    virtual float ActiveCameraMaxFp() const = 0;
    virtual void SetFieldOfView(GameCameraType type, float fieldOfView, bool preventFarPlaneResize) = 0;
    virtual void EnableBlur(GameCameraType type, bool enable) = 0;
    virtual void EnableBlackAndWhite(GameCameraType type, bool enable) = 0;
};

} // namespace Tarvo
