/*
 * Declares the service that owns the mode state; SwitchToMode is the one public call besides
 * InitGameActor that can change it, and the getters just read.
 */
#pragma once

#include "services/Service.h"
#include "services/api/IGameModeProvider.h"
#include "services/api/LeaderboardConfig.h"

namespace Tarvo {

/// Knows the mode being played and the one before. Every run starts in NORMAL.
class GameModeManager final : public Service, public IGameModeManager {
public:
    void InitGameActor() override;
    int OnGameInitHandlingRank() const override { return 800; }

    void SwitchToMode(TarvoGameMode mode) override;
    TarvoGameMode CurrentGameMode() const override { return currentMode; }
    TarvoGameMode PreviousGameMode() const override { return previousMode; }
    TarvoGameMode GetGameModeWithLeaderboardId(std::string_view id) const override;
    std::string GetLeaderboardIdWithGameMode(TarvoGameMode mode) const override;

private:
    // Starting at NONE lets the first switch to NORMAL pass the check that ignores a switch to the
    // mode already set.
    TarvoGameMode currentMode = TarvoGameMode::NONE;
    TarvoGameMode previousMode = TarvoGameMode::NONE;
    std::vector<LeaderboardConfig> leaderboards;
};

} // namespace Tarvo
