/*
 * Takes a game from its last moment to the next step. CmdStartEndChallenge turns an arrival into a
 * game-over request; CmdStartGameOver scores and saves the game, then passes the same request on
 * as EVT_CTR_END_GAME; CmdEndGame picks the step and goes there a frame later. The request's
 * reason steers all of this, from the camera shot to the destination. Scoring runs in a fixed
 * order, because the earlier high score and the trap's id are both lost once it has begun.
 */
#include "flow/gameover/GameOverCommands.h"

#include "content/api/ISegmentCoinsProvider.h"
#include "content/api/ISegmentContentProvider.h"
#include "content/api/SegmentContentEvent.h"
#include "core/config/CoreGameConfig.h"
#include "engine/base/Log.h"
#include "flow/api/GameOverEvent.h"
#include "flow/api/ISceneFlowManager.h"
#include "flow/api/SceneFlowEvent.h"
#include "presentation/api/ICameraManager.h"
#include "roads/api/INaturalRoadsManager.h"
#include "runner/api/IRunLogicManager.h"
#include "runner/api/IRunnerChallengeProvider.h"
#include "runner/api/IRunnerGameplayManager.h"
#include "runner/api/IRunnersManager.h"
#include "services/api/IAnalyticsProvider.h"
#include "services/api/IBackupProvider.h"
#include "services/api/IDateProvider.h"
#include "services/api/IGameModeProvider.h"
#include "services/api/IPlayerStatsProvider.h"
#include "services/api/IScoreProvider.h"
#include "services/api/IWagerlyProvider.h"

namespace Tarvo {
namespace {

/// Seconds: the references that a challenge's time is scored against.
constexpr float TIME_REFERENCE_MIN = 175;
constexpr float TIME_REFERENCE_MAX = 125;
/// A run that reached the exit fades into its report through daylight, where a lost one's fades through grey. The
/// fade waits for the cheer to be seen in the world, under its confetti, as the citizen runs into the light.
constexpr TransitionSetting INTO_DAYLIGHT{.transitionEffect = TransitionEffect::FADE_TO_COLOR,
                                          .transitionDuration = 1,
                                          .transitionDelay = 1,
                                          .color = Color::FromRgb(0xFFF4D6)};

constexpr std::string_view EVT_CTR_STOP_PLACING_CONTENT_ON_SEGMENT =
    SegmentContentEvent::EVT_CTR_STOP_PLACING_CONTENT_ON_SEGMENT;

} // namespace

CmdStartGameOver::CmdStartGameOver(Handle<ISceneFlowProvider> flow, Handle<IScoreManager> scores,
                                   Handle<IGameModeProvider> gameModes, Handle<IPlayerStatsProvider> playerStats,
                                   Handle<IBackupManager> backup, Handle<IWagerlyProvider> wagerly,
                                   Handle<IAnalyticsProvider> analytics, Handle<ICameraManager> cameras,
                                   Handle<IRunnersManager> runners, Handle<ISegmentContentManager> content,
                                   Handle<IRunLogicManager> runLogic, Handle<IRunnerChallengeManager> challenge,
                                   Handle<INaturalRoadsProvider> roadLogic, Handle<IDateProvider> dates,
                                   Handle<ISegmentCoinsProvider> coins)
    : flow(flow), scores(scores), gameModes(gameModes), playerStats(playerStats), backup(backup), wagerly(wagerly),
      analytics(analytics), runner{cameras, runners, content, runLogic, challenge, roadLogic, dates, coins} {
    // Arriving at a step rearms the command for the next game. Without this, hasGameEnded would
    // stay true after the first game over and later ones would be ignored.
    flow->AddEventListener(SceneFlowEvent::EVT_CTR_SCENEFLOW_DID_GO_TO_NEXT_STEP, this,
                           &CmdStartGameOver::onDidGoToStep);
}

void CmdStartGameOver::HandleEvent(std::string_view, IEventData* data) {
    auto* request = As<GameOverEvent>(data);
    // The exchange stands last on purpose: a request that comes outside the world step returns
    // before it, and so does not use up the game's one ending.
    if (!request || flow->CurrentStep() != SceneFlowStep::WORLD || std::exchange(hasGameEnded, true))
        return;
    playerStats->IncrementStatValue(UserBackupTags::USER_ENDLESS_RUNS_COUNT);
    // Read before this game's score is stored, which may raise the high score to it.
    const Handle<IRunnerGameplayManager> main = CoreGameConfig::Instance()->IsKeshRunnerEnabled() && runner.runners
                                                    ? runner.runners->MainGameplayMutable()
                                                    : nullptr;
    // The ending has to be stored before runnerScore, which clears the trap's id from the request.
    // The run time is 0 when the runner is off or has no main gameplay.
    scores->SetLastScoreEnding({.reason = request->Reason,
                                .trapId = request->TrapId,
                                .earlierHighScore = scores->GetHighScore(gameModes->CurrentGameMode()),
                                .runSeconds = main ? main->RunTime() : 0});
    runnerScore(*request);
    // Runs after runnerScore, so a challenge's total has already been handed over when the
    // session's score is read.
    slingshotScore(*request);
    // Saved only now, so that the backup is asked for after the run count and the scores are
    // updated.
    backup->SaveBackupNow();

    AnalyticsEvent event(AnalyticsCustomEvent::EVENT_GAME_OVER);
    coreGameCommandDispatcher->DispatchEvent(AnalyticsEvent::EVT_CTR_SEND_ANALYTICS_EVENT, event);
    analytics->SendFBEndLevelEvent();
    // Passes on the record that was received, so its reason is still there for the choice of step.
    coreGameCommandDispatcher->DispatchEvent(GameOverEvent::EVT_CTR_END_GAME, data);
}

// Halts the runner's world, plays the ending that fits the reason and, in a challenge, works out
// the score. Does nothing with the runner off; each service may be missing, and its part is then
// skipped or counts as 0.
void CmdStartGameOver::runnerScore(GameOverEvent& request) {
    if (!CoreGameConfig::Instance()->IsKeshRunnerEnabled())
        return;
    if (runner.runLogic)
        runner.runLogic->BlockSegmentGeneration(true);
    if (runner.content)
        runner.content->SetBlockContentPlacement(true);
    coreGameCommandDispatcher->DispatchEvent(EVT_CTR_STOP_PLACING_CONTENT_ON_SEGMENT);
    const Handle<IRunnerGameplayManager> main = runner.runners ? runner.runners->MainGameplayMutable() : nullptr;
    // The gameplay is given the trap's id before the next statement empties it.
    if (main)
        main->SetGameOverData(request.Reason, request.TrapId);
    request.TrapId.clear();

    const TarvoGameMode mode = gameModes->CurrentGameMode();
    int timeScore = 0;
    std::string timeText;
    switch (request.Reason) {
    case GameOverReason::FALL_IN_GAP:
        if (runner.cameras)
            runner.cameras->HandleCameraEvent(GameCameraEventType::FALL_IN_VOID, GameCameraType::NONE, 0);
        if (main)
            main->FallInVoid();
        stopRunners();
        break;
    // A failed turn ends the run as a collision does.
    case GameOverReason::COLLIDE_OBSTACLE:
    case GameOverReason::ASSAILANTS_REACH:
    case GameOverReason::INTERSECTION:
        if (runner.cameras)
            runner.cameras->HandleCameraEvent(GameCameraEventType::BUMP_ON_TRAP, GameCameraType::NONE, 0);
        if (main)
            main->StartBump();
        stopRunners();
        // After the runners' effects are stopped, so that the blow's own plays out.
        if (main)
            main->ShowHit();
        break;
    // The runners are not stopped here, unlike in the other endings: an arriving runner goes on
    // while the screen fades. The time counts only for an arrival, so a lost challenge keeps a
    // time score of 0 and an empty time text.
    case GameOverReason::CHALLENGE_ARRIVAL:
        if (mode == TarvoGameMode::CHALLENGE && main) {
            timeScore = scores->EvaluateScore(mode, ScoreComponentType::TIME, main->RunTime(), TIME_REFERENCE_MIN,
                                              TIME_REFERENCE_MAX);
            // The cast drops the fraction: a run of 83.7 seconds is worded as 83.
            if (runner.dates)
                timeText = runner.dates->GetTimeSpanToLocalizedShortString(
                    std::chrono::seconds(static_cast<std::int64_t>(main->RunTime())));
        }
        break;
    // Returns at once, past the challenge scoring below; slingshotScore then stores a 0.
    case GameOverReason::QUIT:
        if (main)
            main->StartBump();
        stopRunners();
        return;
    default:
        break;
    }
    if (mode != TarvoGameMode::CHALLENGE)
        return;
    const float length = runner.challenge ? runner.challenge->CurrentChallengeLength() : 0;
    const float initLength = runner.roadLogic ? runner.roadLogic->RoadInitLength() : 0;
    // The stretch of road laid at the start earns nothing: with 130 run and an initial length of
    // 30, 100 is scored against the challenge's length.
    const int distanceScore = scores->EvaluateScore(mode, ScoreComponentType::DISTANCE,
                                                    main ? main->RunDistance() - initLength : 0, length, length);
    const int coins = runner.coins ? runner.coins->RunningCoinsCount() : 0;
    Log::Info("{}", coins);
    // The parts are simply added, one point a coin: 400 for distance, 250 for time and 12 coins
    // make 662.
    scores->SetLastScore(TarvoGameMode::CHALLENGE, distanceScore + timeScore + coins, true, true);
    // The high score is read after the new score has been handed over, so it may already be this
    // game's own.
    scores->SetLastScoreData(coins, timeScore, distanceScore, timeText, scores->GetHighScore(TarvoGameMode::CHALLENGE),
                             true, false);
}

void CmdStartGameOver::stopRunners() {
    if (!runner.runners)
        return;
    if (const Handle<IRunnerGameplayManager> main = runner.runners->MainGameplayMutable())
        main->StopAllSpwanedParticles();
    runner.runners->StopAllRunners(false);
    // The follower is sent back after the stop, which is asked for all runners.
    if (const Handle<IRunnerGameplayManager> follower = runner.runners->MainFollowerGameplayMutable())
        follower->GoBackwards();
}

// Settles the score in three ways. A quit stores 0 and leaves the report's data alone; a game with
// a bet reports the wager's score and stores none here; any other game stores the session's score
// and reports it beside the high score.
void CmdStartGameOver::slingshotScore(const GameOverEvent& request) {
    const TarvoGameMode mode = gameModes->CurrentGameMode();
    if (request.Reason == GameOverReason::QUIT)
        return scores->SetLastScore(mode, 0, false, true);
    if (wagerly->IsInBetMode())
        return scores->SetLastScoreData(wagerly->WagScore(), 0, 0, {}, 0, false, true);

    const int score = scores->GetLastScoreForCurrentSession(mode);
    // A withheld score is kept out of the stored scores, but the report below still shows it.
    if (!request.IsScoreWithheld)
        scores->SetLastScore(mode, score, true, true);
    scores->SetLastScoreData(score, 0, 0, {}, scores->GetHighScore(mode), true, false);
}

void CmdEndGame::HandleEvent(std::string_view, IEventData* data) {
    // An end request that finds an earlier change still pending drops it and cancels the flow, so
    // that two changes do not compete.
    if (unstackRoutine())
        flow->CancelFlow();
    const auto* request = As<GameOverEvent>(data);
    // A missing record counts as a lost game and leads to the game-over step.
    const bool hasQuit = request && request->Reason == GameOverReason::QUIT;
    const SceneFlowStep step = hasQuit ? SceneFlowStep::HUB : SceneFlowStep::GAME_OVER;
    const bool hasArrived = request && request->Reason == GameOverReason::CHALLENGE_ARRIVAL;
    // Nothing is started when the game is already at the step it should go to.
    if (flow->CurrentStep() != step)
        stackRoutine(goToStep(step, hasArrived));
}

// The step and the arrival are passed by value because the request may be gone a frame later:
// CmdStartEndChallenge, for one, keeps its request on the stack.
Routine CmdEndGame::goToStep(SceneFlowStep step, bool hasArrived) {
    co_await NextFrame{};
    // Has to come before GoToStep, since it sets the look of the next change.
    if (hasArrived)
        flow->ShowNextChangeWith(INTO_DAYLIGHT);
    flow->GoToStep(step);
}

void CmdStartEndChallenge::HandleEvent(std::string_view, IEventData*) {
    if (CoreGameConfig::Instance()->IsKeshRunnerEnabled()) {
        // The camera is released from following the main runner before the arrival shot is asked
        // for.
        if (runners)
            runners->SetCanAlignCameraOnMainRunner(false);
        if (cameras)
            cameras->HandleCameraEvent(GameCameraEventType::ENTER_CHALLENGE_ARRIVAL, GameCameraType::NONE, 0);
    }
    GameOverEvent request(GameOverReason::CHALLENGE_ARRIVAL);
    coreGameCommandDispatcher->DispatchEvent(GameOverEvent::EVT_CTR_START_GAME_OVER, request);
}

} // namespace Tarvo
