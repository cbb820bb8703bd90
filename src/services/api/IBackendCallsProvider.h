#pragma once

#include "core/events/IEventDispatcher.h"
#include "services/api/ActionId.h"
#include "services/api/BackendSettings.h"

namespace Tarvo {

class BackendData;
struct BackendResponse;

struct CallsEvent {
    static constexpr std::string_view EVT_CONNEXION_STATUS_CHANGED = "EVT_CONNEXION_STATUS_CHANGED";
};

/// What the script data of any answer may hold.
struct ScriptDataKeys {
    static constexpr std::string_view TIMESTAMP_UTC = "TIMESTAMP_UTC";
    static constexpr std::string_view YESTERDAY_UTC = "YESTERDAY_UTC";
    static constexpr std::string_view TODAY_UTC = "TODAY_UTC";
    static constexpr std::string_view TOMORROW_UTC = "TOMORROW_UTC";
    static constexpr std::string_view ANDROID_LIVE_VERSION = "ANDROID_LIVE_VERSION";
    static constexpr std::string_view IOS_LIVE_VERSION = "IOS_LIVE_VERSION";
};

/// Receives the answer to a backend request.
class IBackendCallhandler : public virtual IEventDispatcher {
public:
    /// Both take null for an answer without content.
    virtual void OnCallActionSuccess(const BackendResponse* response) = 0;
    virtual void OnCallActionError(const BackendResponse* response) = 0;
    virtual ActionId LastActionId() const = 0;
    virtual void SetLastActionId(ActionId id) = 0;
};

class IBackendCallsProvider : public virtual IEventDispatcher {
public:
    virtual bool IsConnected() const = 0;
    virtual BackendEnvironment CurrentEnvironment() const = 0;
};

/// One operation for each kind of request. Each answers whether the request left: if so the handler, which may be null,
/// is called exactly once in a later frame, and if not, never.
class IBackendCallsManager : public virtual IBackendCallsProvider {
public:
    /// Starts looking for the backend, which sends it nothing.
    virtual void Connect() = 0;
    /// Forgets the session.
    virtual void ResetLogin() = 0;

    virtual bool FacebookConnectRequest(std::string_view token, std::string_view email,
                                        IBackendCallhandler* handler) = 0;
    virtual bool DeviceAuthenticationRequest(IBackendCallhandler* handler) = 0;
    virtual bool GetTimestampUTCRequest(IBackendCallhandler* handler) = 0;
    virtual bool LeaderboardDataRequest(std::string_view shortCode, int entryCount, IBackendCallhandler* handler) = 0;
    virtual bool AroundMeLeaderboardDataRequest(std::string_view shortCode, int entryCount,
                                                IBackendCallhandler* handler) = 0;
    virtual bool SubmitScore(std::string_view gameMode, int score, IBackendCallhandler* handler) = 0;
    virtual bool ChangeUserDetailsRequest(std::string_view displayName, IBackendCallhandler* handler) = 0;
    virtual bool GetEndEventDate(IBackendCallhandler* handler) = 0;
    virtual bool GooglePlayConnectRequest(std::string_view code, std::string_view displayName,
                                          std::string_view redirectUri, IBackendCallhandler* handler) = 0;
    virtual bool GameCenterConnectRequest(std::string_view publicKeyUrl, std::string_view signature,
                                          std::string_view salt, std::string_view displayName, std::int64_t timestamp,
                                          std::string_view externalPlayerId, IBackendCallhandler* handler) = 0;
    virtual bool UpdateCurrencyRequest(std::string_view key, int debit, int credit, IBackendCallhandler* handler) = 0;
    virtual bool UpdateAllCurrenciesRequest(const BackendData& ids, const BackendData& debits,
                                            const BackendData& credits, IBackendCallhandler* handler) = 0;
    virtual bool CollectRewardRequest(const BackendData& ids, const BackendData& rewardIds, const BackendData& credits,
                                      IBackendCallhandler* handler) = 0;
};

} // namespace Tarvo
