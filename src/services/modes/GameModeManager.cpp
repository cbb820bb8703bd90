/*
 * Keeps the current and the previous game mode and translates between modes and leaderboard ids.
 * InitGameActor copies the configured boards, which both lookups then search, and enters the first
 * mode through the same SwitchToMode that later changes use.
 */
#include "services/modes/GameModeManager.h"

#include "core/config/CoreGameConfig.h"
#include "core/text/StringUtility.h"
#include "engine/base/Log.h"
#include "services/date/DateManager.h"
#include "ui/api/ErrorEvent.h"

namespace Tarvo {

void GameModeManager::InitGameActor() {
    if (isInit)
        return;
    const auto configured = CoreGameConfig::Instance()->LeaderboardConfigList();
    leaderboards.assign(configured.begin(), configured.end());
    // The mode is still NONE here, so this counts as a real change and sends the switch event
    // before finishInit runs.
    SwitchToMode(TarvoGameMode::NORMAL);
    finishInit();
}

void GameModeManager::SwitchToMode(TarvoGameMode mode) {
    if (mode == currentMode)
        return;
    // A mode without a name is refused with an error event, and both stored modes stay as they
    // were.
    if (NameOf(mode).empty())
        return DispatchEventToController(ErrorEvent::EVT_CTR_GENERIC_ERROR);
    previousMode = std::exchange(currentMode, mode);
    DispatchEventToControllerAndFromHere(GameModeEvent::EVT_DID_SWITCH_GAME_MODE);
}

TarvoGameMode GameModeManager::GetGameModeWithLeaderboardId(std::string_view id) const {
    if (id.empty())
        return TarvoGameMode::NORMAL;
    // Configured ids may still hold placeholders, so an id with its date filled in finds no exact
    // match and is recognised by the mode name inside it.
    if (const auto exact = std::ranges::find(leaderboards, id, &LeaderboardConfig::leaderboardId);
        exact != leaderboards.end())
        return exact->gameMode;
    for (const TarvoGameMode mode : {TarvoGameMode::NORMAL, TarvoGameMode::CHALLENGE, TarvoGameMode::SPECIAL_0})
        if (id.find(NameOf(mode)) != std::string_view::npos)
            return mode;
    return TarvoGameMode::NONE;
}

std::string GameModeManager::GetLeaderboardIdWithGameMode(TarvoGameMode mode) const {
    const auto board = std::ranges::find(leaderboards, mode, &LeaderboardConfig::gameMode);
    if (board == leaderboards.end()) {
        Log::Error("Trying to get unregistered leaderboard id for game mode {}. Returning null;", NameOf(mode));
        return {};
    }
    // One reading of the clock serves both placeholders, so they cannot fall on different days
    // around midnight.
    const std::int64_t today = DateManager::TodayTimestampUTC();
    const std::string id = StringUtility::ReplaceAll(board->leaderboardId, "{today}", std::to_string(today));
    return StringUtility::ReplaceAll(id, "{date}", DateUtils::Format(DateUtils::DateUTCFromTimestamp(today), "Y-m-d"));
}

} // namespace Tarvo
