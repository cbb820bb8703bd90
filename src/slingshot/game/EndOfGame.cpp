/*
 * Decides when a game is over and what happens to its score. On the farm, losing the last cow
 * leads through continueFlow to either a game over or a continue popup, and an applied continue
 * refills the lives and resumes the game. In the counter-attack, the countdown and the last batch
 * both lead to onCounterAttackEnded. Endings that are not continued meet in requestGameOver, which
 * stops the spawning and sends the game over event. gameisOn is the shared switch that keeps
 * checks on the lives from acting between games.
 */
#include "flow/api/GameOverEvent.h"
#include "services/api/IAnalyticsProvider.h"
#include "services/api/IContinueProvider.h"
#include "services/api/ICountdownProvider.h"
#include "services/api/IDailyCountdownProvider.h"
#include "services/api/IPlayerStatsProvider.h"
#include "services/api/IScoreProvider.h"
#include "services/api/IWagerlyProvider.h"
#include "services/date/DateManager.h"
#include "slingshot/SlingshotGameplayRoot.h"
#include "slingshot/lives/SlingshotMagnetComponent.h"
#include "targets/spawner/CoreTargetSpawner.h"
#include "ui/framework/UITemplates.h"
#include "ui/hud/UIHUD.h"
#include "ui/popups/UIPopupContinue.h"

namespace Tarvo {
namespace {

/// Lets the player see the last cow go.
constexpr Seconds DEFEAT_DELAY{2};
constexpr int ATTACKERS_OF_LAST_COW = 3;
constexpr int ATTACKERS_OF_LAST_TWO_COWS = 2;

constexpr std::int64_t COUNTER_ATTACK_SECONDS = 180;
constexpr std::int64_t BET_SECONDS = 150;
constexpr std::int64_t TEST_SECONDS = 10'000;
constexpr std::chrono::seconds LAST_SECONDS{10};

} // namespace

// On the farm, a game ends with its cows.

void SlingshotGameplayRoot::checkRemainingLives() {
    if (!gameisOn || services.IsCounterAttack())
        return;
    const MagnetList& lives = *remainingLives;
    // The last stand goes on only if there was already one cow at an earlier check. The flag is
    // raised further down, so the check that first finds a single cow still restarts it.
    if (lives.size() != 1 || !didTriggerOneLife)
        record.RestartLastStand();

    if (lives.empty()) {
        clearBonuses();
        StartRoutine(continueFlow());
    } else if (lives.size() == 1) {
        lives.front()->StartMoving();
        lives.front()->StartPanicking();
        lives.front()->SetAttractedEnemiesLimit(ATTACKERS_OF_LAST_COW);
        // The exchange announces the last cow once, however often the lives are checked, until the
        // flag is cleared.
        if (!std::exchange(didTriggerOneLife, true))
            DispatchEvent(SlingshotEvent::EVT_ONE_LIFE_REMAINING);
    } else if (lives.size() == 2) {
        // Two cows may draw 2 attackers each, 4 in all, while a last cow alone may draw 3.
        for (const auto& life : lives)
            life->SetAttractedEnemiesLimit(ATTACKERS_OF_LAST_TWO_COWS);
    }
}

Routine SlingshotGameplayRoot::continueFlow() {
    // Cleared before the wait, so that a check of the lives during those two seconds returns at
    // once and does not start a second flow.
    gameisOn = false;
    record.RestartLastStand();
    record.RestartFairConflict();
    services.analytics->SendFBEndTutorialEvent(
        services.playerStats->GetIncrementalStatValue(UserBackupTags::USER_ENDLESS_RUNS_COUNT) == 0);
    co_await DEFEAT_DELAY;

    if (!services.continues->CanUseContinueInCycle()) {
        requestGameOver();
    } else if (!popupContinue) {
        // The score is handed over before the popup is announced. The popup itself opens later,
        // when FinishPopupContinue is called.
        services.score->SetLastScore(services.Mode(), services.Score(), true, true);
        DispatchEvent(SlingshotEvent::EVT_WILL_SHOW_POPUP_CONTINUE);
    }
}

// An open popup makes a repeated call do nothing, so the listener is not added twice.
void SlingshotGameplayRoot::FinishPopupContinue() {
    if (popupContinue)
        return;
    services.score->AddEventListener(ScoreEvent::EVT_DID_APPLY_CONTINUE, this,
                                     &SlingshotGameplayRoot::onContinueApplied);
    popupContinue = OpenUI<UIPopupContinue>("UIPopupContinue");
}

void SlingshotGameplayRoot::onContinueApplied() {
    services.score->RemoveEventListener(ScoreEvent::EVT_DID_APPLY_CONTINUE, this,
                                        &SlingshotGameplayRoot::onContinueApplied);
    popupContinue = nullptr;
    resetLives();
    refillLives();
    targetSpawner->LowerGameTime();
    targetSpawner->EnableMothership(true);
    // Raised last, so that checkRemainingLives ignores the lives while they are being reset and
    // refilled.
    gameisOn = true;
}

// The counter-attack ends with its countdown, or with its last batch.

void SlingshotGameplayRoot::startCounterAttackCountdown() {
    targetSpawner->AddEventListener(SlingshotEvent::EVT_COUNTER_ATTACK_LAST_BATCH, this,
                                    &SlingshotGameplayRoot::onCounterAttackEnded);
    didDispatchLastSeconds = false;
    // Testing takes precedence over a pending bet, and a bet over the normal length.
    const std::int64_t seconds = targetSpawner->IsTestingCounterAttack() ? TEST_SECONDS
                                 : services.wagerly->IsBetPending()      ? BET_SECONDS
                                                                         : COUNTER_ATTACK_SECONDS;
    gameCountdown = services.countdowns->GetCountdown(DateManager::SafeNowUTC(), seconds, CountdownType::GAMEPLAY);
    gameCountdown->AddEventListener(CountdownEvent::ENDED, this, &SlingshotGameplayRoot::onCounterAttackEnded);
    gameCountdown->AddTickListener({this, &SlingshotGameplayRoot::onCountdownTick}, TickInterval::SECOND_1);
    // Shows the time at once, without waiting for the first tick.
    showCountdown();
}

void SlingshotGameplayRoot::showCountdown() {
    if (gameCountdown)
        onCountdownTick(*gameCountdown);
    else if (hud)
        hud->SetCountdownText({});
}

void SlingshotGameplayRoot::onCountdownTick(Countdown& countdown) {
    const TimeSpan left = countdown.GetTimeSpanToEnd();
    if (hud)
        hud->SetCountdownText(services.date->GetTimeSpanToLocalizedShortString(left));
    // Fires on the first tick with 10 seconds or less left, and the flag then holds it back until
    // the next countdown starts. The event is sent from the countdown, not from this object.
    if (left <= LAST_SECONDS && !std::exchange(didDispatchLastSeconds, true))
        countdown.DispatchEvent(SlingshotEvent::EVT_LAST_SECONDS_OF_SESSION);
}

void SlingshotGameplayRoot::disposeCountdown() {
    // The field is emptied first, so a second call finds nothing to dispose of. With its listeners
    // gone, the countdown cannot end a game that its last batch has already ended.
    if (const Handle<Countdown> countdown = std::exchange(gameCountdown, nullptr)) {
        countdown->RemoveTickListener({this, &SlingshotGameplayRoot::onCountdownTick});
        countdown->RemoveAllListeners();
        countdown->Dispose();
    }
}

// A bet goes straight to the game over, without handing its score over here. Otherwise gameSeed is
// compared with the coming end of day: if the game began on a day ending at 86400 and finishes at
// 86410, the next end is 172800, so the score is not of today. The high score is then reset and
// the game over event marks the score as withheld.
void SlingshotGameplayRoot::onCounterAttackEnded() {
    disposeCountdown();
    if (services.wagerly->IsInBetMode())
        return requestGameOver();

    // The score of a game that outlasted its day does not belong on the new day's board.
    const bool isOfToday = !services.IsCounterAttack() || gameSeed >= services.dailyCountdown->TomorrowTimestampUtc();
    services.score->SetLastScore(services.Mode(), services.Score(), true, isOfToday);
    if (!isOfToday)
        services.score->ResetHighScore(services.Mode());
    requestGameOver(!isOfToday);
}

// The game is marked as over before the event goes out, so its listeners already find IsGameOn
// false and the spawning stopped.
void SlingshotGameplayRoot::requestGameOver(bool isScoreWithheld) {
    gameisOn = false;
    enableSpawning(false, false, false);
    GameOverEvent event(GameOverReason::COLLIDE_OBSTACLE);
    event.IsScoreWithheld = isScoreWithheld;
    services.commands->DispatchEvent(GameOverEvent::EVT_CTR_START_GAME_OVER, event);
}

} // namespace Tarvo
