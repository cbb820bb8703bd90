/*
 * Handles two leaderboard events: one fetches entries, the other submits the high score. A refresh
 * is dropped when the boards cannot be reached, whereas a submission registers trySubmitScore as a
 * listener and so runs again on the next change of login or connection.
 */
#include "services/score/CmdRefreshLeaderboard.h"

#include "services/api/IAuthenticationProvider.h"
#include "services/api/IGameModeProvider.h"
#include "services/score/ScoreManager.h"

namespace Tarvo {

void CmdRefreshLeaderboard::HandleEvent(std::string_view type, IEventData* data) {
    // Clearing depends on the event's flag alone, and comes first so that old entries are gone
    // before new ones are requested.
    if (const auto* event = As<ScoreEvent>(data); event && event->ClearLeaderboardData)
        scores->ClearLeaderboardData();
    if (type == ScoreEvent::EVT_CTR_REFRESH_LEADERBOARD && canReachBoards())
        requestEntries();
    else if (type == ScoreEvent::EVT_CTR_POST_LEADERBOARD_SCORE)
        trySubmitScore();
}

void CmdRefreshLeaderboard::Dispose() {
    // Either handle may be empty by now, and stopWaiting uses both unchecked.
    if (authentication && calls)
        stopWaiting();
    CoreGameCommand::Dispose();
}

bool CmdRefreshLeaderboard::canReachBoards() const {
    return calls->IsConnected() && authentication->IsFullyAuthenticated() && authentication->HasSetDisplayName();
}

void CmdRefreshLeaderboard::requestEntries() {
    constexpr int ENTRY_COUNT = 50;

    const TarvoGameMode mode = gameModes->CurrentGameMode();
    const std::string board = gameModes->GetLeaderboardIdWithGameMode(mode);
    // A score below 1 counts as none, so the general board is requested instead of the part around
    // the player.
    if (scores->GetHighScore(mode) < 1)
        calls->LeaderboardDataRequest(board, ENTRY_COUNT, scores->LeaderboardHandler());
    else
        calls->AroundMeLeaderboardDataRequest(board, ENTRY_COUNT, scores->AroundMeLeaderboardHandler());
}

void CmdRefreshLeaderboard::trySubmitScore() {
    // Removing the listeners first keeps repeated attempts from registering twice, and ends the
    // waiting once the boards can be reached. The mode is read afresh on each attempt, so a
    // delayed submission uses the mode current at that time.
    stopWaiting();
    const TarvoGameMode mode = gameModes->CurrentGameMode();
    if (!canReachBoards()) {
        authentication->AddEventListener(AuthenticationEvent::EVT_ON_AUTH_CHANGED, this,
                                         &CmdRefreshLeaderboard::trySubmitScore);
        calls->AddEventListener(CallsEvent::EVT_CONNEXION_STATUS_CHANGED, this, &CmdRefreshLeaderboard::trySubmitScore);
    } else if (scores->GetHighScore(mode) < 1) {
        requestEntries();
    } else {
        calls->SubmitScore(NameOf(mode), scores->GetHighScore(mode), scores->SubmitScoreHandler());
    }
}

void CmdRefreshLeaderboard::stopWaiting() {
    authentication->RemoveEventListener(AuthenticationEvent::EVT_ON_AUTH_CHANGED, this,
                                        &CmdRefreshLeaderboard::trySubmitScore);
    calls->RemoveEventListener(CallsEvent::EVT_CONNEXION_STATUS_CHANGED, this, &CmdRefreshLeaderboard::trySubmitScore);
}

} // namespace Tarvo
