#include "flow/gameover/GameOverCommands.h"

#include "flow/api/GameOverEvent.h"
#include "flow/api/ISceneFlowManager.h"
#include "flow/api/SceneFlowEvent.h"
#include "services/api/IAnalyticsProvider.h"
#include "services/api/IBackupProvider.h"
#include "services/api/IGameModeProvider.h"
#include "services/api/IPlayerStatsProvider.h"
#include "services/api/IScoreProvider.h"
#include "services/api/IWagerlyProvider.h"

namespace Tarvo {

CmdStartGameOver::CmdStartGameOver(Handle<ISceneFlowProvider> flow, Handle<IScoreManager> scores,
                                   Handle<IGameModeProvider> gameModes, Handle<IPlayerStatsProvider> playerStats,
                                   Handle<IBackupManager> backup, Handle<IWagerlyProvider> wagerly,
                                   Handle<IAnalyticsProvider> analytics)
    : flow(flow), scores(scores), gameModes(gameModes), playerStats(playerStats), backup(backup), wagerly(wagerly),
      analytics(analytics) {
    flow->AddEventListener(SceneFlowEvent::EVT_CTR_SCENEFLOW_DID_GO_TO_NEXT_STEP, this,
                           &CmdStartGameOver::onDidGoToStep);
}

void CmdStartGameOver::HandleEvent(std::string_view, IEventData* data) {
    const auto* request = As<GameOverEvent>(data);
    if (!request || flow->CurrentStep() != SceneFlowStep::WORLD || std::exchange(hasGameEnded, true))
        return;
    playerStats->IncrementStatValue(UserBackupTags::USER_ENDLESS_RUNS_COUNT);
    slingshotScore(*request);
    backup->SaveBackupNow();

    AnalyticsEvent event(AnalyticsCustomEvent::EVENT_GAME_OVER);
    coreGameCommandDispatcher->DispatchEvent(AnalyticsEvent::EVT_CTR_SEND_ANALYTICS_EVENT, event);
    analytics->SendFBEndLevelEvent();
    coreGameCommandDispatcher->DispatchEvent(GameOverEvent::EVT_CTR_END_GAME, data);
}

void CmdStartGameOver::slingshotScore(const GameOverEvent& request) {
    const TarvoGameMode mode = gameModes->CurrentGameMode();
    if (request.Reason == GameOverReason::QUIT)
        return scores->SetLastScore(mode, 0, false, true);
    if (wagerly->IsInBetMode())
        return scores->SetLastScoreData(wagerly->WagScore(), 0, 0, {}, 0, false, true);

    const int score = scores->GetLastScoreForCurrentSession(mode);
    if (!request.IsScoreWithheld)
        scores->SetLastScore(mode, score, true, true);
    scores->SetLastScoreData(score, 0, 0, {}, scores->GetHighScore(mode), true, false);
}

void CmdEndGame::HandleEvent(std::string_view, IEventData* data) {
    if (unstackRoutine())
        flow->CancelFlow();
    const auto* request = As<GameOverEvent>(data);
    const bool hasQuit = request && request->Reason == GameOverReason::QUIT;
    const SceneFlowStep step = hasQuit ? SceneFlowStep::HUB : SceneFlowStep::GAME_OVER;
    if (flow->CurrentStep() != step)
        stackRoutine(goToStep(step));
}

Routine CmdEndGame::goToStep(SceneFlowStep step) {
    co_await NextFrame{};
    flow->GoToStep(step);
}

void CmdStartEndChallenge::HandleEvent(std::string_view, IEventData*) {
    GameOverEvent request(GameOverReason::CHALLENGE_ARRIVAL);
    coreGameCommandDispatcher->DispatchEvent(GameOverEvent::EVT_CTR_START_GAME_OVER, request);
}

} // namespace Tarvo
