#pragma once

#include "content/objects/SpeedEvent.h"
#include "core/commands/CoreGameCommand.h"
#include "flow/api/GameOverEvent.h"
#include "runner/api/RunnerTypes.h"

#include <map>

namespace Tarvo {

class ICameraManager;
class IGameModeProvider;
class IRunnersManager;
class IScoreManager;
class ITensionManager;
class RoadObjectComponent;
class ScoreManager;

/// Applies a caught speeder to the runner's speed and plays its effects.
class CmdHandleSpeederCollision final : public CoreGameCommand {
public:
    CmdHandleSpeederCollision(Handle<IRunnersManager> runnersManager, Handle<ITensionManager> tensionManager,
                              Handle<IGameModeProvider> gameModeManager);
    void HandleEvent(std::string_view type, IEventData* data) override;
    void Dispose() override;

private:
    Handle<IRunnersManager> runnersManager;
    Handle<ITensionManager> tensionManager;
    Handle<IGameModeProvider> gameModeManager;
};

/// Slows the runner down and shakes the camera; with the crowd close it ends the run, and in a challenge it brings
/// the crowd closer and cancels the coin multiplier.
class CmdHandleSpeeddown final : public CoreGameCommand {
public:
    CmdHandleSpeeddown(Handle<IRunnersManager> runnersManager, Handle<ITensionManager> tensionManager,
                       Handle<ICameraManager> cameraManager, Handle<IGameModeProvider> gameModeManager,
                       Handle<ScoreManager> scoreManager);
    void HandleEvent(std::string_view type, IEventData* data) override;
    void Dispose() override;

private:
    Handle<IRunnersManager> runnersManager;
    Handle<ITensionManager> tensionManager;
    GameOverEvent goEvt;
    Handle<ICameraManager> cameraManager;
    Handle<IGameModeProvider> gameModeManager;
    Handle<ScoreManager> scoreManager;
};

/// The re-hit guard of runner contacts: one per runner, moved only by that runner's contacts.
class CollisionGuards {
public:
    static constexpr float AVOID_COLLISION_TIME = 1;

    /// False for the character's contact with the road object it touched last, within the second after that contact.
    bool Accept(std::int64_t runnerUID, RunnerType runnerType, const RoadObjectComponent* roadObject, float now);
    void Clear() { guards.clear(); }

private:
    struct Guard {
        const RoadObjectComponent* lastCollided = nullptr;
        float lastCollisionTime = 0;
    };

    std::map<std::int64_t, Guard> guards;
};

/// Passes the main runner's contacts on to their road objects, plays the colliders' feedback and spawns their
/// particles. A runner that touches the same road object again within a second is ignored when it is the character;
/// each runner has its guard, so that no other runner's contacts move the character's.
class CmdOnCollisionEnter final : public CoreGameCommand {
public:
    CmdOnCollisionEnter(Handle<IRunnersManager> runnersManager, Handle<ITensionManager> tensionManager);
    void HandleEvent(std::string_view type, IEventData* data) override;
    void Dispose() override;

private:
    CollisionGuards guards;
    Handle<IRunnersManager> runnersManager;
    Handle<ITensionManager> tensionManager;
};

class ISegmentCoinsManager;
class ISegmentContentProvider;

/// When the main runner enters a coin reward segment, drops its coins from the sky, and any placed there later.
class CmdDropRewardCoins final : public CoreGameCommand {
public:
    CmdDropRewardCoins(Handle<ISegmentContentProvider> contentProvider, Handle<IRunnersManager> runnersManager,
                       Handle<ISegmentCoinsManager> coinsManager);
    void HandleEvent(std::string_view type, IEventData* data) override;
    void Dispose() override;

private:
    Handle<ISegmentContentProvider> contentProvider;
    Handle<IRunnersManager> runnersManager;
    Handle<ISegmentCoinsManager> coinsManager;
};

/// Ends the run on a game-over trap, or slows down a lane-switching runner that hit it from behind.
class CmdHandleGameOverTrapCollision final : public CoreGameCommand {
public:
    explicit CmdHandleGameOverTrapCollision(Handle<IRunnersManager> runnersManager);
    void HandleEvent(std::string_view type, IEventData* data) override;
    void Dispose() override;

private:
    Handle<IRunnersManager> runnersManager;
    GameOverEvent goEvt;
    SegmentSpeedEvent speedEvent;
};

} // namespace Tarvo
