#pragma once

#include "core/events/IEventDispatcher.h"
#include "services/api/TarvoGameMode.h"

namespace Tarvo {

struct GameModeEvent {
    static constexpr std::string_view EVT_DID_SWITCH_GAME_MODE = "EVT_DID_SWITCH_GAME_MODE";
};

/// The mode being played, and the leaderboard that belongs to each mode.
class IGameModeProvider : public virtual IEventDispatcher {
public:
    virtual void SwitchToMode(TarvoGameMode mode) = 0;
    virtual TarvoGameMode CurrentGameMode() const = 0;
    virtual TarvoGameMode PreviousGameMode() const = 0;
    virtual TarvoGameMode GetGameModeWithLeaderboardId(std::string_view id) const = 0;
    /// With today's date filled in; empty for a mode that has no board.
    virtual std::string GetLeaderboardIdWithGameMode(TarvoGameMode mode) const = 0;
};

class IGameModeManager : public virtual IGameModeProvider {};

} // namespace Tarvo
