/*
 * Puts the game's bet mode and score on top of the shared Wagerly object, which holds the link and
 * the log. A bet runs from StartBet through SetWagScore to StopBet, which sends the score;
 * FinishBet then resets the local state.
 */
#include "services/partner/WagerlyManager.h"

#include "engine/scene/Engine.h"
#include "services/api/IScoreProvider.h"
#include "services/partner/Wagerly.h"

namespace Tarvo {

void WagerlyManager::onFrame() {
    // The exchange stores the new state and compares the old one, so pending states of false,
    // true, true, false send events on the second and fourth frames only.
    if (const bool isPending = IsBetPending(); std::exchange(wasBetPending, isPending) != isPending)
        DispatchEvent(WagerlyEvent::EVT_IS_BET_PENDING_CHANGED);
}

bool WagerlyManager::IsBetPending() const {
    return The<Wagerly>().IsBetPending();
}

int WagerlyManager::CurrentSeed() const {
    return The<Wagerly>().GetCurrentBetRandomSeed();
}

void WagerlyManager::WriteLog(std::string_view text, bool addDate) {
    The<Wagerly>().WriteLineLog(text, addDate);
}

bool WagerlyManager::IsWaitingForAssociationTokens() const {
    return The<Wagerly>().IsWaitingForAssociationTokens();
}

void WagerlyManager::StartBet() {
    isInBetMode = true;
    betScore = 0;
    The<Wagerly>().StartBet();
}

void WagerlyManager::StopBet() {
    // The mode and score outlast this call, so they can still be read until FinishBet.
    if (isInBetMode)
        The<Wagerly>().StopBet(betScore);
}

void WagerlyManager::OpenWagerly() {
    The<Wagerly>().ClickOnWagerlyButton();
}

void WagerlyManager::SetWagScore(int score, bool log) {
    // The score is stored before the event so that listeners already read the new value.
    betScore = score;
    DispatchEvent(ScoreEvent::EVT_DID_CHANGE_LAST_SCORE);
    if (log)
        WriteLog(fmt::format("KeshScore_{}", score), true);
}

void WagerlyManager::FinishBet() {
    betScore = 0;
    isInBetMode = false;
}

} // namespace Tarvo
