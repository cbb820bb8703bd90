#pragma once

#include "core/commands/CoreGameCommand.h"

namespace Tarvo {

class IAuthenticationProvider;
class IBackendCallsManager;
class IGameModeProvider;
class ScoreManager;

/// Posts the current mode's high score, or fetches its board. A post that cannot leave yet waits for the next change of
/// login or connection.
class CmdRefreshLeaderboard final : public CoreGameCommand {
public:
    CmdRefreshLeaderboard(Handle<IBackendCallsManager> calls, Handle<ScoreManager> scores,
                          Handle<IAuthenticationProvider> authentication, Handle<IGameModeProvider> gameModes)
        : calls(calls), scores(scores), authentication(authentication), gameModes(gameModes) {}
    void HandleEvent(std::string_view type, IEventData* data) override;
    void Dispose() override;

private:
    bool canReachBoards() const;
    void requestEntries();
    void trySubmitScore();
    void stopWaiting();

    Handle<IBackendCallsManager> calls;
    Handle<ScoreManager> scores;
    Handle<IAuthenticationProvider> authentication;
    Handle<IGameModeProvider> gameModes;
};

} // namespace Tarvo
