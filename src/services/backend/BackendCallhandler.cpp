/*
 * Processes the answer to a backend request in a fixed order. A success publishes the server's
 * time and the live version before the asking service's own step runs, so that step can rely on
 * them having been announced. A success without an answer is treated as an error. An error runs
 * the service's step first, then announces itself on the handler and through the forwarder.
 */
#include "services/backend/BackendCallhandler.h"

#include "services/api/IDateProvider.h"
#include "services/api/IPlayerStatsProvider.h"
#include "ui/api/ErrorEvent.h"

namespace Tarvo {

void BackendCallhandler::OnCallActionSuccess(const BackendResponse* response) {
    if (!response)
        return OnCallActionError(nullptr);
    readServerTime(response->scriptData);
    readLiveVersion(response->scriptData);
    processSuccess(*response);
}

void BackendCallhandler::OnCallActionError(const BackendResponse* response) {
    // The service's own step may send another request with this handler.
    const ActionId action = lastActionId;
    if (response) {
        readServerTime(response->scriptData);
        processError(*response);
    }
    buildError(action, response);
    // Cleared only after the event has carried the id.
    if (!response)
        lastActionId = ActionId::NONE;
}

void BackendCallhandler::readServerTime(const BackendData& data) {
    const auto* now = data.Find<std::int64_t>(ScriptDataKeys::TIMESTAMP_UTC);
    const auto* yesterday = data.Find<std::int64_t>(ScriptDataKeys::YESTERDAY_UTC);
    const auto* today = data.Find<std::int64_t>(ScriptDataKeys::TODAY_UTC);
    const auto* tomorrow = data.Find<std::int64_t>(ScriptDataKeys::TOMORROW_UTC);
    // All four dates or none: with three of them no event is sent, so no listener gets a
    // half-filled DateEvent.
    if (!now || !yesterday || !today || !tomorrow)
        return;
    DateEvent event;
    event.ServerTimestampUtc = *now;
    event.YesterdayUtc = *yesterday;
    event.TodayUtc = *today;
    event.TomorrowUtc = *tomorrow;
    DispatchEvent(DateEvent::EVT_CTR_DATES_HAS_NEW_TIMESTAMP, event);
    forward(DateEvent::EVT_CTR_DATES_HAS_NEW_TIMESTAMP, event);
}

void BackendCallhandler::readLiveVersion(const BackendData& data) {
    if (const auto* version = data.Find<std::string>(ScriptDataKeys::ANDROID_LIVE_VERSION)) {
        PlayStatsEvent event;
        event.LiveVersion = *version;
        forward(PlayStatsEvent::EVT_CTR_UPDATE_LIVE_VERSION, event);
    }
}

void BackendCallhandler::buildError(ActionId action, const BackendResponse* response) {
    ErrorEvent event;
    event.ActionId = action;
    if (response)
        event.RequestId = response->requestId;
    DispatchEvent(ErrorEvent::EVT_CTR_ON_REQUEST_ERROR, event);
    // A timed-out leaderboard request is forwarded as a timeout, a timed-out device login is not
    // forwarded at all, and any other error, a missing answer included, is forwarded as an error.
    if (!response || !response->TimedOut())
        forward(ErrorEvent::EVT_CTR_ON_REQUEST_ERROR, event);
    else if (action != ActionId::DEVICE_AUTENTICATION_REQUEST)
        forward(ErrorEvent::EVT_CTR_ON_REQUEST_TIMEOUT, event);
    RemoveAllListeners(ErrorEvent::EVT_CTR_ON_REQUEST_ERROR);
}

void BackendCallhandler::forward(std::string_view type, IEventData& data) {
    if (forwarder)
        forwarder->DispatchEventToController(type, data);
}

} // namespace Tarvo
