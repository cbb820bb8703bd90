/*
 * Brings the game back to the hub and frees what the world had loaded, as routines spread over
 * several frames. A request first drops a routine that is still under way, then starts a new one
 * unless the hub is already the current step. The hub's own clean-up is a separate command that
 * starts one frame after its event.
 */
#include "flow/hub/HubCommands.h"

#include "core/config/CoreGameConfig.h"
#include "flow/api/ISceneFlowManager.h"
#include "flow/api/PreloadEvent.h"
#include "runner/api/IRunnerChallengeProvider.h"
#include "runner/api/IRunnersManager.h"
#include "services/api/IScoreProvider.h"

namespace Tarvo {
namespace {

constexpr int GENERAL_SET = 0;
constexpr int FARM_LEVEL = 1;

} // namespace

// sceneFlowManager and scoreManager are used unchecked and must be given; challenge and runners
// may be empty.
CmdGoToHub::CmdGoToHub(Handle<ISceneFlowManager> sceneFlowManager, Handle<IRoutiner> routiner,
                       Handle<IScoreManager> scoreManager, Handle<IRunnerChallengeManager> challenge,
                       Handle<IRunnersProvider> runners)
    : RoutineCommand(routiner), sceneFlowManager(sceneFlowManager), scoreManager(scoreManager), challenge(challenge),
      runners(runners) {}

void CmdGoToHub::HandleEvent(std::string_view, IEventData*) {
    // When there was a routine to drop, the step change it may have begun is cancelled with it.
    if (unstackRoutine())
        sceneFlowManager->CancelFlow();
    if (sceneFlowManager->CurrentStep() != SceneFlowStep::HUB)
        stackRoutine(goToShopRoutine(FARM_LEVEL));
}

Routine CmdGoToHub::goToShopRoutine(int levelIndex) {
    // Read once, so that the reset and the loading below agree although frames pass between them.
    const bool hasRunner = CoreGameConfig::Instance()->IsKeshRunnerEnabled();
    if (hasRunner && challenge)
        challenge->Reset();
    scoreManager->ResetScoreObjects();
    co_await NextFrame{};
    coreGameCommandDispatcher->DispatchEvent(PreloadEvent::EVT_CTR_LOAD_LOGIC_POOLS);
    if (hasRunner && runners) {
        runnerEvt.RunnerType = runners->MainRunnerType();
        coreGameCommandDispatcher->DispatchEvent(RunnerEvent::EVT_CTR_LOAD_RUNNER, runnerEvt);
        // The same event object is sent again with another type, so a listener must read
        // RunnerType during the dispatch and not keep a pointer to it.
        runnerEvt.RunnerType = runners->MainFollowerRunnerType();
        coreGameCommandDispatcher->DispatchEvent(RunnerEvent::EVT_CTR_UNLOAD_RUNNER, runnerEvt);
    }
    co_await NextFrame{};
    sceneFlowManager->GoToStep(SceneFlowStep::HUB);
    // The step change may take several frames. Unloading waits for it, or the assets would go
    // while the earlier step is still current.
    while (sceneFlowManager->CurrentStep() != SceneFlowStep::HUB)
        co_await NextFrame{};
    unloadAssets(levelIndex);
}

// With levelIndex 1 this sends four requests: assets and textures of set 0, then assets and
// textures of set 1.
void CmdGoToHub::unloadAssets(int levelIndex) {
    PreloadEvent request;
    for (const int set : {GENERAL_SET, levelIndex}) {
        request.LevelIndex = set;
        coreGameCommandDispatcher->DispatchEvent(PreloadEvent::EVT_CTR_UNLOAD_LEVEL_ASSETS, request);
        coreGameCommandDispatcher->DispatchEvent(PreloadEvent::EVT_CTR_UNLOAD_TEXTURES, request);
    }
}

CmdCleanHub::CmdCleanHub(Handle<ISceneFlowManager> sceneFlowManager, Handle<IRoutiner> routiner)
    : RoutineCommand(routiner), sceneFlowManager(sceneFlowManager) {}

void CmdCleanHub::HandleEvent(std::string_view, IEventData*) {
    stackRoutine(resetRoutine());
}

Routine CmdCleanHub::resetRoutine() {
    co_await NextFrame{};
    sceneFlowManager->StartCleanupProcess();
}

} // namespace Tarvo
