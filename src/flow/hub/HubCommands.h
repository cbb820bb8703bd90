#pragma once

#include "flow/machine/RoutineCommand.h"
#include "runner/api/RunEvent.h"

namespace Tarvo {

class IRunnerChallengeManager;
class IRunnersProvider;

class IScoreManager;
class ISceneFlowManager;

/// Goes to the hub step and, once there, lets go of the world's assets.
class CmdGoToHub final : public RoutineCommand {
public:
    CmdGoToHub(Handle<ISceneFlowManager> sceneFlowManager, Handle<IRoutiner> routiner,
               Handle<IScoreManager> scoreManager, Handle<IRunnerChallengeManager> challenge = nullptr,
               Handle<IRunnersProvider> runners = nullptr);
    void HandleEvent(std::string_view type, IEventData* data) override;

private:
    Routine goToShopRoutine(int levelIndex);
    void unloadAssets(int levelIndex);

    Handle<ISceneFlowManager> sceneFlowManager;
    Handle<IScoreManager> scoreManager;
    /// Empty with the runner off.
    Handle<IRunnerChallengeManager> challenge;
    Handle<IRunnersProvider> runners;
    RunnerEvent runnerEvt;
};

/// The hub's exit clean-up, which has nothing to wait for.
class CmdCleanHub final : public RoutineCommand {
public:
    CmdCleanHub(Handle<ISceneFlowManager> sceneFlowManager, Handle<IRoutiner> routiner);
    void HandleEvent(std::string_view type, IEventData* data) override;

private:
    Routine resetRoutine();

    Handle<ISceneFlowManager> sceneFlowManager;
};

} // namespace Tarvo
