/*
 * Declares the service that sends the game's backend requests and the command that reacts when the
 * connection changes. The service keeps the chosen environment, the client's platform and the last
 * reported connection state. The command works on the service through its interface: it asks for
 * the connection when it is built and reads the state again at each event.
 */
#pragma once

#include "core/commands/CoreGameCommand.h"
#include "services/Service.h"
#include "services/api/IBackendCallsProvider.h"

namespace Tarvo {

class IAdsManager;
class IAuthenticationProvider;
class Platform;
// A declaration is enough here even though send() takes a BackendRequest by value. The full type
// is needed only where send() is defined or called.
struct BackendRequest;

/// The one way to the backend: builds each request and tells when the backend comes within reach or is lost.
class BackendCallsManager final : public ComponentService, public IBackendCallsManager {
public:
    void InitGameActor() override;
    int OnGameInitHandlingRank() const override { return 20; }
    void Dispose() override;

    // False until the client first reports a connection, so false does not tell a backend that is
    // switched off from one that is still connecting.
    bool IsConnected() const override { return isBackendConnected; }
    BackendEnvironment CurrentEnvironment() const override { return environment; }
    void Connect() override;
    void ResetLogin() override;

    // For this and the requests below, true means the request was handed to the client and the
    // outcome will reach `handler`, if there is one. False means nothing was sent and the handler
    // will not be called.
    bool FacebookConnectRequest(std::string_view token, std::string_view email, IBackendCallhandler* handler) override;
    bool DeviceAuthenticationRequest(IBackendCallhandler* handler) override;
    bool GetTimestampUTCRequest(IBackendCallhandler* handler) override;
    bool LeaderboardDataRequest(std::string_view shortCode, int entryCount, IBackendCallhandler* handler) override;
    bool AroundMeLeaderboardDataRequest(std::string_view shortCode, int entryCount,
                                        IBackendCallhandler* handler) override;
    bool SubmitScore(std::string_view gameMode, int score, IBackendCallhandler* handler) override;
    bool ChangeUserDetailsRequest(std::string_view displayName, IBackendCallhandler* handler) override;
    bool GetEndEventDate(IBackendCallhandler* handler) override;
    bool GooglePlayConnectRequest(std::string_view code, std::string_view displayName, std::string_view redirectUri,
                                  IBackendCallhandler* handler) override;
    bool GameCenterConnectRequest(std::string_view publicKeyUrl, std::string_view signature, std::string_view salt,
                                  std::string_view displayName, std::int64_t timestamp,
                                  std::string_view externalPlayerId, IBackendCallhandler* handler) override;
    bool UpdateCurrencyRequest(std::string_view key, int debit, int credit, IBackendCallhandler* handler) override;
    bool UpdateAllCurrenciesRequest(const BackendData& ids, const BackendData& debits, const BackendData& credits,
                                    IBackendCallhandler* handler) override;
    bool CollectRewardRequest(const BackendData& ids, const BackendData& rewardIds, const BackendData& credits,
                              IBackendCallhandler* handler) override;

private:
    void onBackendConnexionChanged(bool connected);
    // Takes the request by value because it is moved on to the client.
    bool send(ActionId kind, BackendRequest request, Handle<IBackendCallhandler> handler);
    bool sendEvent(ActionId kind, const BackendData& attributes, IBackendCallhandler* handler);

    BackendEnvironment environment = BackendEnvironment::NONE;
    Handle<Platform> platform; ///< Empty while the backend is switched off.
    // Starts as false, so a first report of "not connected" is no change and sends no event.
    bool isBackendConnected = false;
};

/// Once the backend is within reach: starts the ads, and fetches the time or logs in.
class CmdOnBackendConnectionStatusChanged final : public CoreGameCommand {
public:
    /// Also starts connecting: an earlier connection would have gone unheard, and the ads would never start.
    CmdOnBackendConnectionStatusChanged(Handle<IBackendCallsManager> calls,
                                        Handle<IAuthenticationProvider> authentication, Handle<IAdsManager> ads);
    // Does nothing while the backend is out of reach.
    void HandleEvent(std::string_view type, IEventData* data) override;

private:
    Handle<IBackendCallsManager> calls;
    Handle<IAuthenticationProvider> authentication;
    Handle<IAdsManager> ads;
};

} // namespace Tarvo
