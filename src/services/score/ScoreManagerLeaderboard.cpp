/*
 * Turns backend answers into pooled leaderboard rows and keeps the player's rank in each mode. An
 * answer with entries first returns the old rows to the pool, then handles its own one by one; the
 * player's row also feeds the recent list and the high score. The refresh event follows once the
 * rows are in place.
 */
#include "engine/base/Log.h"
#include "services/Numbers.h"
#include "services/api/IAuthenticationProvider.h"
#include "services/api/IGameModeProvider.h"
#include "services/score/ScoreManager.h"

namespace Tarvo {

namespace {

constexpr std::string_view LB_SCORE_ENTRY = "SCORE";
constexpr std::string_view ZERO_STR = "0";

} // namespace

void LeaderboardDataEntry::Dispose() {
    // It stays able to dispatch, since the pool will hand it out again.
    LeaderboardDataEntryPool::ReleasePooledObject(this);
    isInit = false;
}

void ScoreManager::onTopEntries(const BackendResponse& response) {
    if (!response.entries)
        Log::Warning("The backend's answer holds no ranking: the one shown stays as it was");
    onEntries(response);
}

void ScoreManager::onEntries(const BackendResponse& response) {
    // An answer whose list is present but empty does go on: it clears the rows and dispatches the
    // event.
    if (!response.entries)
        return;
    releaseLeaderboardEntries();
    for (const BackendLeaderboardRow& row : *response.entries)
        processLeaderboardDataResult(row, response.leaderboardShortCode);
    DispatchEvent(ScoreEvent::EVT_DID_REFRESH_LEADERBOARD);
}

void ScoreManager::processLeaderboardDataResult(const BackendLeaderboardRow& row, std::string_view shortCode) {
    const std::string* scoreText = row.data.Find<std::string>(LB_SCORE_ENTRY);
    const std::optional<int> score = scoreText ? ParseWholeNumber(*scoreText) : std::nullopt;
    if (!score)
        return;
    const int rank = ClampAmount(row.rank);
    // Without the empty check, a row lacking an id would pass for the player's whenever UserId()
    // is empty too.
    const bool isPlayer = !row.userId.empty() && row.userId == authProvider->UserId();
    // This decides only what is displayed. A player's row left out here still updates score and
    // rank below.
    if (!row.userName.empty() && *scoreText != ZERO_STR) {
        leaderboardEntries.push_back(LeaderboardDataEntryPool::GetPooledObject());
        leaderboardEntries.back()->InitGameElement(rank, row.userName, *scoreText, isPlayer, row.country);
    }
    if (!isPlayer)
        return;
    const TarvoGameMode mode = gameModeProvider->GetGameModeWithLeaderboardId(shortCode);
    // An answer that crosses midnight is about yesterday's board, whose score is no longer the one to beat.
    if (mode == TarvoGameMode::SPECIAL_0 && shortCode != gameModeProvider->GetLeaderboardIdWithGameMode(mode))
        return;
    addToSavedScores(*score, mode);
    // Comes after the recent list is extended because it also saves, which writes both.
    refreshHighScore(mode, *score);
    if (!playerRanks)
        playerRanks.emplace();
    (*playerRanks)[mode] = rank;
    DispatchEvent(ScoreEvent::EVT_DID_DID_UPDATE_PLAYER_RANK);
}

void ScoreManager::ClearLeaderboardData() {
    releaseLeaderboardEntries();
    // If no rank was ever known, there is nothing to announce.
    if (playerRanks) {
        playerRanks->clear();
        DispatchEvent(ScoreEvent::EVT_DID_DID_UPDATE_PLAYER_RANK);
    }
}

void ScoreManager::releaseLeaderboardEntries() {
    for (const Handle<LeaderboardDataEntry>& entry : leaderboardEntries)
        LeaderboardDataEntryPool::ReleasePooledObject(entry);
    leaderboardEntries.clear();
}

} // namespace Tarvo
