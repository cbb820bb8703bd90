#pragma once

#include "flow/api/SceneFlowStep.h"
#include "flow/machine/RoutineCommand.h"

namespace Tarvo {

class IAnalyticsProvider;
class IBackupManager;
class ICameraManager;
class IDateProvider;
class INaturalRoadsProvider;
class IRunLogicManager;
class IRunnerChallengeManager;
class IRunnersManager;
class ISegmentCoinsProvider;
class ISegmentContentManager;
class IGameModeProvider;
class IPlayerStatsProvider;
class ISceneFlowManager;
class ISceneFlowProvider;
class IScoreManager;
class IWagerlyProvider;
struct GameOverEvent;

/// The runner framework's services that a game over stops and scores; all empty with the runner off.
struct RunnerGameOverServices {
    Handle<ICameraManager> cameras;
    Handle<IRunnersManager> runners;
    Handle<ISegmentContentManager> content;
    Handle<IRunLogicManager> runLogic;
    Handle<IRunnerChallengeManager> challenge;
    Handle<INaturalRoadsProvider> roadLogic;
    Handle<IDateProvider> dates;
    Handle<ISegmentCoinsProvider> coins;
};

/// Closes the books on a game, once: counts it, stops and scores the run, stores its score, writes the saves, and
/// asks for its end. A second request in the same game, such as a runner's second fall, is not heard.
class CmdStartGameOver final : public CoreGameCommand {
public:
    CmdStartGameOver(Handle<ISceneFlowProvider> flow, Handle<IScoreManager> scores, Handle<IGameModeProvider> gameModes,
                     Handle<IPlayerStatsProvider> playerStats, Handle<IBackupManager> backup,
                     Handle<IWagerlyProvider> wagerly, Handle<IAnalyticsProvider> analytics,
                     Handle<ICameraManager> cameras = nullptr, Handle<IRunnersManager> runners = nullptr,
                     Handle<ISegmentContentManager> content = nullptr, Handle<IRunLogicManager> runLogic = nullptr,
                     Handle<IRunnerChallengeManager> challenge = nullptr,
                     Handle<INaturalRoadsProvider> roadLogic = nullptr, Handle<IDateProvider> dates = nullptr,
                     Handle<ISegmentCoinsProvider> coins = nullptr);

    void HandleEvent(std::string_view type, IEventData* data) override;

private:
    void runnerScore(GameOverEvent& request);
    void stopRunners();
    void slingshotScore(const GameOverEvent& request);
    void onDidGoToStep() { hasGameEnded = false; }

    Handle<ISceneFlowProvider> flow;
    Handle<IScoreManager> scores;
    Handle<IGameModeProvider> gameModes;
    Handle<IPlayerStatsProvider> playerStats;
    Handle<IBackupManager> backup;
    Handle<IWagerlyProvider> wagerly;
    Handle<IAnalyticsProvider> analytics;
    RunnerGameOverServices runner;
    bool hasGameEnded = false;
};

/// A frame later, goes to the game-over step, or to the hub when the player quit; an arrival fades in through daylight.
class CmdEndGame final : public RoutineCommand {
public:
    CmdEndGame(Handle<ISceneFlowManager> flow, Handle<IRoutiner> routiner) : RoutineCommand(routiner), flow(flow) {}

    void HandleEvent(std::string_view type, IEventData* data) override;

private:
    Routine goToStep(SceneFlowStep step, bool hasArrived);

    Handle<ISceneFlowManager> flow;
};

/// Turns the arrival at the end of a challenge into a game over, with the arrival's camera shot when the runner is on.
class CmdStartEndChallenge final : public CoreGameCommand {
public:
    CmdStartEndChallenge(Handle<ICameraManager> cameras = nullptr, Handle<IRunnersManager> runners = nullptr)
        : cameras(cameras), runners(runners) {}

    void HandleEvent(std::string_view type, IEventData* data) override;

private:
    Handle<ICameraManager> cameras;
    Handle<IRunnersManager> runners;
};

} // namespace Tarvo
