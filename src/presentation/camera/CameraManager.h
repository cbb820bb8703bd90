/*
 * Declares the service that files camera roots by role and remembers which role is active. Callers
 * can read or change a camera's lens angle, blur and colour by naming its role, or fetch the root
 * itself through GetCamera. SwitchToCamera takes no timing, while StartTransition takes a time, a
 * delay and a hold, which a private routine plays out over frames. Two role fields hold the state
 * between calls: one for the active camera, one for a transition under way.
 */
#pragma once

#include "core/actors/BasicComponentGameActor.h"
#include "presentation/api/CameraEvent.h"
#include "presentation/api/ICameraManager.h"

#include <map>

namespace Tarvo {

/// Keeps one camera root for each role, and takes the screen from one to the next.
class CameraManager final : public BasicComponentGameActor, public ICameraManager, public ICameraProvider {
public:
    void InitGameActor() override;
    int OnGameInitHandlingRank() const override { return 500; }
    void Dispose() override;

    bool RegisterCamera(Handle<CameraRootComponent> root, SceneObject* parent, bool setActive) override;
    bool UnregisterCamera(GameCameraType type) override;
    void StartTransition(GameCameraType to, float time, float delay, TransitionEffect effect,
                         Color color = Colors::BLACK, float hold = 0) override;
    void HandleCameraEvent(GameCameraEventType event, GameCameraType overrideType = GameCameraType::NONE,
                           float ratio = 0) override;
    bool SwitchToCamera(GameCameraType type) override;
    /// Takes the role's root out of its scene and into the service's keeping.
    void ArchiveCamera(GameCameraType type);

    GameCameraType ActiveCameraType() const override { return activeCameraType; }
    Handle<SceneObject> GetCameraRootTransform(GameCameraType type) const override;
    Handle<CameraRootComponent> GetCamera(GameCameraType type) const override;
    float GetFieldOfView(GameCameraType type) const override;
    float GetFarPlaneDistance(GameCameraType type) const override;
    float ActiveCameraMinFp() const override;
    float ActiveCameraMaxFp() const override;
    void SetFieldOfView(GameCameraType type, float fieldOfView, bool preventFarPlaneResize) override;
    void EnableBlur(GameCameraType type, bool enable) override;
    void EnableBlackAndWhite(GameCameraType type, bool enable) override;

private:
    // The arguments are values because a coroutine outlives the call that starts it, so references
    // to the caller's temporaries would dangle after the first wait. The destination is not among
    // them, only the camera being left.
    Routine runTransition(GameCameraType from, float time, float delay, TransitionEffect effect, Color color,
                          float hold);
    void onDidEndTransition(TransitionEffect effect);

    std::map<GameCameraType, Handle<CameraRootComponent>> registeredCameras;
    // CanStartTransition is false while this is NONE, since a transition needs a camera to leave.
    GameCameraType activeCameraType = GameCameraType::NONE;
    /// NONE unless a transition was started and has not ended.
    GameCameraType nextCameraType = GameCameraType::NONE;
    Handle<CameraTransition> transitionCmpt;
};

} // namespace Tarvo
