#pragma once

#include "flow/api/SceneFlowStep.h"
#include "flow/machine/RoutineCommand.h"

namespace Tarvo {

class IAnalyticsProvider;
class IBackupManager;
class IGameModeProvider;
class IPlayerStatsProvider;
class ISceneFlowManager;
class ISceneFlowProvider;
class IScoreManager;
class IWagerlyProvider;
struct GameOverEvent;

/// Closes the books on a game, once: counts it, stores its score, writes the saves, and asks for its end.
class CmdStartGameOver final : public CoreGameCommand {
public:
    CmdStartGameOver(Handle<ISceneFlowProvider> flow, Handle<IScoreManager> scores, Handle<IGameModeProvider> gameModes,
                     Handle<IPlayerStatsProvider> playerStats, Handle<IBackupManager> backup,
                     Handle<IWagerlyProvider> wagerly, Handle<IAnalyticsProvider> analytics);

    void HandleEvent(std::string_view type, IEventData* data) override;

private:
    void slingshotScore(const GameOverEvent& request);
    void onDidGoToStep() { hasGameEnded = false; }

    Handle<ISceneFlowProvider> flow;
    Handle<IScoreManager> scores;
    Handle<IGameModeProvider> gameModes;
    Handle<IPlayerStatsProvider> playerStats;
    Handle<IBackupManager> backup;
    Handle<IWagerlyProvider> wagerly;
    Handle<IAnalyticsProvider> analytics;
    bool hasGameEnded = false;
};

/// A frame later, goes to the game-over step, or to the hub when the player quit.
class CmdEndGame final : public RoutineCommand {
public:
    CmdEndGame(Handle<ISceneFlowManager> flow, Handle<IRoutiner> routiner) : RoutineCommand(routiner), flow(flow) {}

    void HandleEvent(std::string_view type, IEventData* data) override;

private:
    Routine goToStep(SceneFlowStep step);

    Handle<ISceneFlowManager> flow;
};

/// Turns the arrival at the end of a challenge into a game over.
class CmdStartEndChallenge final : public CoreGameCommand {
public:
    void HandleEvent(std::string_view type, IEventData* data) override;
};

} // namespace Tarvo
