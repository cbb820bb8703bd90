/*
 * Carries out the commands around a step change. Arrival at a menu settles an open bet and then
 * refreshes sign-in, wallet and achievements, while loading progress is turned into preload
 * events. Scene requests go to the scene manager by id, and a development start dispatches the
 * event of the step it is forced to.
 */
#include "flow/machine/SceneFlowCommands.h"

#include "core/helpers/Helpers.h"
#include "flow/api/GameOverEvent.h"
#include "flow/api/HubEvent.h"
#include "flow/api/ISceneFlowProvider.h"
#include "flow/api/ITarvoSceneManager.h"
#include "flow/api/IntroEvent.h"
#include "flow/api/MemoryEvent.h"
#include "flow/api/PreloadEvent.h"
#include "flow/api/SceneEvent.h"
#include "flow/api/SceneFlowEvent.h"
#include "flow/api/WorldEvent.h"
#include "presentation/api/ICameraManager.h"
#include "services/api/IAchievementsProvider.h"
#include "services/api/IAuthenticationProvider.h"
#include "services/api/IWagerlyProvider.h"
#include "services/api/IWalletProvider.h"

namespace Tarvo {

void CmdDidGoToSceneFlowStep::HandleEvent(std::string_view type, IEventData* data) {
    // The step machine updates its current step before it announces an arrival, so this is the
    // step arrived at. An abandoned change announces the step it never left, and the work below
    // runs again for it.
    const SceneFlowStep step = flow->CurrentStep();
    // The bet is finished before the wallet is synced below.
    if (step == SceneFlowStep::HUB && wagerly->IsInBetMode())
        wagerly->FinishBet();
    if (step == SceneFlowStep::HUB || step == SceneFlowStep::GAME_OVER) {
        coreGameCommandDispatcher->DispatchEvent(AuthenticationEvent::EVT_CTR_START_AUTH_FLOW);
        wallet->SyncPlayerWallet();
        wallet->RequestRewards();
        // Depends on the sign-in state at this moment; a sign-in that completes later posts
        // nothing from here.
        if (authentication->IsGameServicesAuthenticated())
            achievements->PostDirtyAchievementsToGameServices();
    }
    coreGameCommandDispatcher->DispatchEvent(MemoryEvent::EVT_CTR_CLEAN_MEMORY);
    redispatchToGame(type, data);
}

void CmdManageSceneFlowProgress::HandleEvent(std::string_view type, IEventData* data) {
    const auto* step = As<SceneFlowEvent>(data);
    if (!step || type != SceneFlowEvent::EVT_CTR_SCENEFLOW_ON_LOADING_STEP)
        return;
    PreloadEvent event;
    // The ratio passes through unchanged: with four awaited events and one remaining, it is 1 -
    // 1/4 = 0.75.
    event.Progress = step->ProgressRatio;
    event.PreloadLocalisedString = step->ProgressText;
    coreGameCommandDispatcher->DispatchEvent(PreloadEvent::EVT_CTR_SET_PROGRESS, event);
    coreGameCommandDispatcher->DispatchEvent(PreloadEvent::EVT_CTR_SET_PRELOAD_LOCALISED_STRING, event);
}

void CmdStartEditorSceneFlow::HandleEvent(std::string_view, IEventData*) {
    IEventDispatcher& commands = *coreGameCommandDispatcher;
    switch (EditionHelpers::EditorSceneFlowStep()) {
    case SceneFlowStep::WORLD: {
        WorldEvent request;
        request.LevelIndex = 1;
        request.GameMode = TarvoGameMode::NORMAL;
        return commands.DispatchEvent(WorldEvent::EVT_CTR_GO_TO_WORLD, request);
    }
    case SceneFlowStep::GAME_OVER:
        // Added before the dispatch, since the arrival may be announced inside that call.
        flow->AddEventListener(SceneFlowEvent::EVT_CTR_SCENEFLOW_DID_GO_TO_NEXT_STEP, this,
                               &CmdStartEditorSceneFlow::onDidGoToGameOver);
        return commands.DispatchEvent(GameOverEvent::EVT_CTR_END_GAME);
    case SceneFlowStep::HUB:
        return commands.DispatchEvent(HubEvent::EVT_CTR_GO_TO_HUB);
    case SceneFlowStep::INTRO:
        return commands.DispatchEvent(IntroEvent::EVT_CTR_GO_TO_INTRO);
    default:
        return;
    }
}

void CmdStartEditorSceneFlow::onDidGoToGameOver() {
    // Removed first, so that the camera switch and the world clean-up do not repeat on later
    // arrivals.
    flow->RemoveEventListener(SceneFlowEvent::EVT_CTR_SCENEFLOW_DID_GO_TO_NEXT_STEP, this,
                              &CmdStartEditorSceneFlow::onDidGoToGameOver);
    cameras->SwitchToCamera(GameCameraType::GAME_OVER);
    coreGameCommandDispatcher->DispatchEvent(GameOverEvent::EVT_CTR_CLEAN_WORLD);
}

void CmdLoadScene::HandleEvent(std::string_view, IEventData* data) {
    const auto* request = As<SceneEvent>(data);
    // SetAsMain counts only for an additive load. Data that is not a SceneEvent loads nothing.
    if (request && request->LoadAdditive)
        scenes->LoadSceneAdditive(request->Id, request->SetAsMain);
    else if (request)
        scenes->LoadScene(request->Id);
}

void CmdUnloadScene::HandleEvent(std::string_view, IEventData* data) {
    if (const auto* request = As<SceneEvent>(data))
        scenes->UnloadScene(request->Id);
}

} // namespace Tarvo
