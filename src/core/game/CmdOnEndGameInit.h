#pragma once

#include "core/commands/CoreGameCommand.h"

namespace Tarvo {

class IPlayerStatsProvider;

/// Sends a new player to the intro story and anyone else to the hub. It runs after each start-up phase; the hub's
/// command is only bound in time for the second.
class CmdOnEndGameInit final : public CoreGameCommand {
public:
    explicit CmdOnEndGameInit(Handle<IPlayerStatsProvider> playerStats) : playerStats(std::move(playerStats)) {}

    void HandleEvent(std::string_view type, IEventData* data) override;

private:
    Handle<IPlayerStatsProvider> playerStats;
};

} // namespace Tarvo
