/*
 * Turns each call of the game into a backend request and routes the answer to the handler that
 * came with it. InitGameActor must run first, since it finds and configures the client; while that
 * is missing, every request is skipped and returns false. All requests pass through send(), which
 * stamps the handler with the kind of request and picks its success or error method. Changes of
 * the connection come back from the client and are announced as an event, on which the command at
 * the end starts the ads and then either the date synchronization or the login.
 */
#include "services/backend/BackendCallsManager.h"

#include "core/config/CoreGameConfig.h"
#include "engine/base/Log.h"
#include "engine/scene/Engine.h"
#include "platform/Platform.h"
#include "services/api/IAdsProvider.h"
#include "services/api/IAuthenticationProvider.h"

namespace Tarvo {

namespace {

/// How many of a board's first and last rows come with a query's own.
constexpr int TOP_QUERY_ENDS = 3;
// Passed twice, for the first and the last rows alike.
constexpr int AROUND_ME_QUERY_ENDS = 5;

} // namespace

// With the environment NONE, or without a Platform, `platform` stays empty, and the other methods
// take that as the sign that the backend is off. The initialization finishes in either case, so
// the game can go on offline.
void BackendCallsManager::InitGameActor() {
    if (isInit)
        return;
    const Handle<CoreGameConfig> config = CoreGameConfig::Instance();
    environment = config->backendEnvironment;
    if (environment != BackendEnvironment::NONE) {
        platform = Engine::Current().Find<Platform>();
        if (platform) {
            const BackendSettings settings =
                config->GetBackendSettings() ? *config->GetBackendSettings() : BackendSettings();
            // Every environment that gets here other than PROD counts as a trial.
            const bool isTrial = environment != BackendEnvironment::PROD;
            platform->backend.Configure({settings.ApiKey, settings.ApiSecret, isTrial, isTrial});
            // This only subscribes. Connecting waits for Connect(), so the first change of status
            // already finds this listener in place.
            platform->backend.availabilityChanged.Add({this, &BackendCallsManager::onBackendConnexionChanged});
        } else {
            Log::Error("The backend client was not found. The game stays offline.");
        }
    }
    finishInit();
}

// The object and method given to Remove must be the same pair that InitGameActor added. With an
// empty `platform` nothing was added, so there is nothing to remove.
void BackendCallsManager::Dispose() {
    if (platform)
        platform->backend.availabilityChanged.Remove({this, &BackendCallsManager::onBackendConnexionChanged});
    ComponentService::Dispose();
}

void BackendCallsManager::Connect() {
    if (platform)
        platform->backend.Connect();
}

void BackendCallsManager::ResetLogin() {
    if (platform)
        platform->backend.ResetLogin();
}

void BackendCallsManager::onBackendConnexionChanged(bool connected) {
    // The flag is stored before the event goes out, so a listener that asks IsConnected() gets the
    // new state. A repeated report, such as true after true, sends no event.
    if (std::exchange(isBackendConnected, connected) != connected)
        DispatchEventToControllerAndFromHere(CallsEvent::EVT_CONNEXION_STATUS_CHANGED);
}

// The result tells only whether the request was handed to the client, not whether the backend
// accepted it. When it is false, the handler is neither stamped nor called, so the caller has to
// deal with that case itself.
bool BackendCallsManager::send(ActionId kind, BackendRequest request, Handle<IBackendCallhandler> handler) {
    if (!platform) {
        Log::Warning("Current envrtionment is set to NONE. BackendClient was not initialized Will skip call");
        return false;
    }
    if (handler)
        handler->SetLastActionId(kind);
    // The handler may be null. The request is still sent then, and its answer is dropped.
    const BackendClient::AnswerCallback answer{this, [kind, handler](const BackendResponse& response) {
                                                   if (!handler)
                                                       return;
                                                   // It may have been used for another kind of request meanwhile.
                                                   handler->SetLastActionId(kind);
                                                   // The same callback serves as both of Send's
                                                   // callbacks, so the content of the answer alone
                                                   // decides which method of the handler runs.
                                                   if (response.HasErrors())
                                                       handler->OnCallActionError(&response);
                                                   else
                                                       handler->OnCallActionSuccess(&response);
                                               }};
    platform->backend.Send(std::move(request), answer, answer);
    return true;
}

// The event key is the name of the enum entry, so renaming an ActionId that is sent this way also
// changes the key the backend receives.
bool BackendCallsManager::sendEvent(ActionId kind, const BackendData& attributes, IBackendCallhandler* handler) {
    return send(kind, BackendRequest::Event(NameOf(kind), attributes), handler);
}

bool BackendCallsManager::FacebookConnectRequest(std::string_view token, std::string_view email,
                                                 IBackendCallhandler* handler) {
    // The token is checked only when there is a client. With the backend off, an empty token falls
    // through to send(), which logs the skipped call instead of a token error. The result is false
    // both ways.
    if (platform && token.empty()) {
        Log::Error("BackendCallsManager::FBAuthenticationRequest - token is corrupted");
        return false;
    }
    return send(ActionId::FACEBOOK_CONNECT_REQUEST, BackendRequest::SocialConnect(token, email), handler);
}

bool BackendCallsManager::DeviceAuthenticationRequest(IBackendCallhandler* handler) {
    return send(ActionId::DEVICE_AUTENTICATION_REQUEST, BackendRequest::DeviceAuthentication(), handler);
}

bool BackendCallsManager::GetTimestampUTCRequest(IBackendCallhandler* handler) {
    return sendEvent(ActionId::GET_TIMESTAMP_UTC, {}, handler);
}

bool BackendCallsManager::LeaderboardDataRequest(std::string_view shortCode, int entryCount,
                                                 IBackendCallhandler* handler) {
    return send(ActionId::LEADERBOARD_DATA_REQUEST,
                BackendRequest::Leaderboard(shortCode, entryCount, TOP_QUERY_ENDS, TOP_QUERY_ENDS), handler);
}

bool BackendCallsManager::AroundMeLeaderboardDataRequest(std::string_view shortCode, int entryCount,
                                                         IBackendCallhandler* handler) {
    return send(ActionId::AROUND_ME_LEADERBOARD_DATA_REQUEST,
                BackendRequest::AroundMeLeaderboard(shortCode, entryCount, AROUND_ME_QUERY_ENDS, AROUND_ME_QUERY_ENDS),
                handler);
}

// Each mode has its own event key, which is why sendEvent(), whose key comes from the kind alone,
// does not fit. The mode "NORMAL" with a score of 1200 sends the key "SUBMIT_SCORE_NORMAL" and
// SCORE as the text "1200".
bool BackendCallsManager::SubmitScore(std::string_view gameMode, int score, IBackendCallhandler* handler) {
    const std::string key = fmt::format("{}_{}", NameOf(ActionId::SUBMIT_SCORE), gameMode);
    return send(ActionId::SUBMIT_SCORE, BackendRequest::Event(key, BackendData().Set("SCORE", std::to_string(score))),
                handler);
}

bool BackendCallsManager::ChangeUserDetailsRequest(std::string_view displayName, IBackendCallhandler* handler) {
    return send(ActionId::CHANGE_USER_DETAILS_REQUEST, BackendRequest::ChangeUserDetails(displayName), handler);
}

bool BackendCallsManager::GetEndEventDate(IBackendCallhandler* handler) {
    return sendEvent(ActionId::GET_END_EVENT_ZOLBRIX, {}, handler);
}

bool BackendCallsManager::GooglePlayConnectRequest(std::string_view code, std::string_view displayName,
                                                   std::string_view redirectUri, IBackendCallhandler* handler) {
    return send(ActionId::GOOGLE_PLAY_CONNECT_REQUEST,
                BackendRequest::GameServicesConnect(code, displayName, redirectUri), handler);
}

bool BackendCallsManager::GameCenterConnectRequest(std::string_view publicKeyUrl, std::string_view signature,
                                                   std::string_view salt, std::string_view displayName,
                                                   std::int64_t timestamp, std::string_view externalPlayerId,
                                                   IBackendCallhandler* handler) {
    // The order of the arguments differs from this method's own: the player id moves up to second
    // place, and the signature and salt go last. Nearly all of them are string views, so the
    // compiler would not notice two that were swapped.
    return send(
        ActionId::GAME_CENTER_CONNECT_REQUEST,
        BackendRequest::SignedIdentityConnect(publicKeyUrl, externalPlayerId, displayName, timestamp, signature, salt),
        handler);
}

bool BackendCallsManager::UpdateCurrencyRequest(std::string_view key, int debit, int credit,
                                                IBackendCallhandler* handler) {
    BackendData attributes;
    // The amounts travel as text: a debit of 50 without a credit sends DEBIT "50" and CREDIT "0".
    attributes.Set("DEBIT", std::to_string(debit)).Set("CREDIT", std::to_string(credit)).Set("KEY", key);
    return sendEvent(ActionId::UPDATE_CURRENCY_REQUEST, attributes, handler);
}

bool BackendCallsManager::UpdateAllCurrenciesRequest(const BackendData& ids, const BackendData& debits,
                                                     const BackendData& credits, IBackendCallhandler* handler) {
    BackendData attributes;
    // The same three names as in UpdateCurrencyRequest, but each holds a whole collection here.
    // They are passed on as received, and their lengths are not compared.
    attributes.Set("DEBIT", debits).Set("CREDIT", credits).Set("KEY", ids);
    // Logged only with a client, so the log does not show a request that send() is about to skip.
    if (platform)
        Log::Info("{} {}", NameOf(ActionId::UPDATE_ALL_CURRENCIES_REQUEST), attributes.ToJson());
    return sendEvent(ActionId::UPDATE_ALL_CURRENCIES_REQUEST, attributes, handler);
}

bool BackendCallsManager::CollectRewardRequest(const BackendData& ids, const BackendData& rewardIds,
                                               const BackendData& credits, IBackendCallhandler* handler) {
    BackendData attributes;
    attributes.Set("KEY", ids).Set("KEY_REWARD", rewardIds).Set("CREDIT", credits);
    return sendEvent(ActionId::COLLECT_REWARD_REQUEST, attributes, handler);
}

CmdOnBackendConnectionStatusChanged::CmdOnBackendConnectionStatusChanged(Handle<IBackendCallsManager> calls,
                                                                         Handle<IAuthenticationProvider> authentication,
                                                                         Handle<IAdsManager> ads)
    : calls(calls), authentication(authentication), ads(ads) {
    calls->Connect();
}

// The event comes for a lost connection as well as for a new one, and only the latter is acted on.
// After a loss and a return all of this runs again, including ads->Initialize().
void CmdOnBackendConnectionStatusChanged::HandleEvent(std::string_view, IEventData*) {
    if (!calls->IsConnected())
        return;
    ads->Initialize();
    // A player who is already logged in needs only the server's dates; anyone else goes through
    // the login first.
    coreGameCommandDispatcher->DispatchEvent(authentication->IsFullyAuthenticated()
                                                 ? DateEvent::EVT_CTR_DATES_NEED_SERVER_SYNCHRO
                                                 : AuthenticationEvent::EVT_CTR_START_AUTH_FLOW);
}

} // namespace Tarvo
