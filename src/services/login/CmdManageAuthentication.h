/*
 * Takes game events in HandleEvent and works on them through six service handles, which the
 * constructor receives and stores. The private methods split that work up, and two of them receive
 * the whole AuthenticationEvent rather than single values.
 */
#pragma once

#include "core/commands/CoreGameCommand.h"
#include "services/api/IAuthenticationProvider.h"

namespace Tarvo {

// Naming these types is enough here, because the class only holds handles to them. Code that calls
// through a handle needs the full header of its type.
class IAchievementsManager;
class IBackendCallsManager;
class IPlayerStatsProvider;
class ISceneFlowProvider;
class IWalletManager;

/// Decides which login requests go ahead, and brings scores, wallet and achievements up to date after a login.
class CmdManageAuthentication final : public CoreGameCommand {
public:
    CmdManageAuthentication(Handle<IBackendCallsManager> calls, Handle<IAuthenticationManager> authentication,
                            Handle<IAchievementsManager> achievements, Handle<ISceneFlowProvider> sceneFlow,
                            Handle<IPlayerStatsProvider> stats, Handle<IWalletManager> wallet)
        : calls(calls), authentication(authentication), achievements(achievements), sceneFlow(sceneFlow), stats(stats),
          wallet(wallet) {}
    void HandleEvent(std::string_view type, IEventData* data) override;

private:
    void startLogin(const AuthenticationEvent* event);
    void changeName(const AuthenticationEvent* event);
    void catchUp();
    // Being const, this can answer for a request name but cannot replace a handle.
    bool requireLogin(std::string_view request) const;

    Handle<IBackendCallsManager> calls;
    Handle<IAuthenticationManager> authentication;
    Handle<IAchievementsManager> achievements;
    Handle<ISceneFlowProvider> sceneFlow;
    Handle<IPlayerStatsProvider> stats;
    Handle<IWalletManager> wallet;
};

} // namespace Tarvo
