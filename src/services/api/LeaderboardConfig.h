#pragma once

#include "engine/assets/Fields.h"
#include "services/api/TarvoGameMode.h"

namespace Tarvo {

/// The online board of one mode.
struct LeaderboardConfig {
    TarvoGameMode gameMode = TarvoGameMode::NONE;
    /// May hold "{today}" (a timestamp) and "{date}" (as in 2026-03-05).
    std::string leaderboardId;

    void Describe(Fields& fields) {
        fields("gameMode", gameMode);
        fields("leaderboardId", leaderboardId);
    }
};

} // namespace Tarvo
