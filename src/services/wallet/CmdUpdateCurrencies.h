#pragma once

#include "core/commands/CoreGameCommand.h"

#include <string>

namespace Tarvo {

class IAuthenticationProvider;
class IBackendCallsManager;
class WalletManager;

/// Sends the wallets' syncs and reward collections, once the player is signed in.
class CmdUpdateCurrencies final : public CoreGameCommand {
public:
    CmdUpdateCurrencies(Handle<IBackendCallsManager> calls, Handle<WalletManager> wallets,
                        Handle<IAuthenticationProvider> authentication)
        : calls(calls), wallets(wallets), authentication(authentication) {}
    void HandleEvent(std::string_view type, IEventData* data) override;

private:
    // Each answers whether a request left.
    bool sendOne(std::string_view id);
    bool sendAll(std::vector<std::string> ids, const std::vector<int>& debits, const std::vector<int>& credits);
    bool sendCollection();

    Handle<IBackendCallsManager> calls;
    Handle<WalletManager> wallets;
    Handle<IAuthenticationProvider> authentication;
};

} // namespace Tarvo
