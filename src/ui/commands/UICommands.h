#pragma once

#include "core/commands/CoreGameCommand.h"
#include "flow/api/ISceneFlowProvider.h"

namespace Tarvo {

/// Receives the error requests, which need no handling.
class CmdHandleErrors final : public CoreGameCommand {
public:
    explicit CmdHandleErrors(const Handle<ISceneFlowProvider>&) {}
    void HandleEvent(std::string_view, IEventData*) override {}
};

/// Passes the request on to the configured asset command.
class CmdShowInfoPopup final : public CoreGameCommand {
public:
    void HandleEvent(std::string_view type, IEventData* data) override { redispatchToGame(type, data); }
};

/// Passes the request on to the configured asset command.
class CmdOpenLeaderboardPopup final : public CoreGameCommand {
public:
    void HandleEvent(std::string_view type, IEventData* data) override { redispatchToGame(type, data); }
};

} // namespace Tarvo
