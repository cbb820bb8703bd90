/*
 * Runs a countdown to an end date that comes from a backend answer or a command, both of which
 * lead to StartEvent. The end is announced when the countdown runs out or when SetEventEnded cuts
 * it short. Backend requests need full authentication; without it they are dropped, not queued.
 */
#include "services/countdowns/EventManager.h"

#include "engine/base/Log.h"
#include "services/api/IAuthenticationProvider.h"
#include "services/date/DateManager.h"

namespace Tarvo {

void EventManager::InitGameActor(Handle<ICountdownProvider> countdowns) {
    if (isInit)
        return;
    countdownProvider = countdowns;
    // The end is still 0 here, so the date is past and both callbacks run before finishInit.
    eventCountdown.Start(*countdowns, endEventDateTimestampUTC);
    finishInit();
}

void EventManager::Dispose() {
    eventCountdown.Stop();
    Service::Dispose();
}

void EventManager::StartEvent(std::int64_t endTimestamp) {
    Log::Info("Will start event till date : {} UTC time {}", endTimestamp,
              DateUtils::GetDateTimeToString(DateUtils::DateUTCFromTimestamp(endTimestamp)));
    endEventDateTimestampUTC = endTimestamp;
    // An end already past leaves the flag as it was.
    if (DateManager::SafeNowTimestampUTC() < endTimestamp)
        eventEnded = false;
    eventCountdown.Start(*countdownProvider, endTimestamp);
}

void EventManager::SetEventEnded(bool ended) {
    // Only a change from false to true goes on; a repeated true announces nothing, and false
    // merely stores the flag.
    if (std::exchange(eventEnded, ended) == ended || !ended)
        return;
    eventCountdown.Stop();
    DispatchEvent(EventEvent::EVT_EVENT_COUNTDOWN_ENDED);
}

void EventManager::onEndCountdown() {
    DispatchEventToControllerAndFromHere(EventEvent::EVT_EVENT_COUNTDOWN_ENDED);
    // A listener may have started the next event.
    if (!eventCountdown.IsRunning())
        eventCountdown.Stop();
}

void EventManager::onEndDateAnswer(const BackendResponse& response) {
    if (const auto* end = response.scriptData.Find<std::int64_t>("END_DATE"))
        StartEvent(*end);
}

void CmdRequestEndEventDate::HandleEvent(std::string_view, IEventData*) {
    if (authentication->IsFullyAuthenticated())
        calls->GetEndEventDate(events->ReponseEventHandler());
}

void CmdUpdateEndEventDate::HandleEvent(std::string_view, IEventData* data) {
    if (const auto* event = As<EventEvent>(data))
        events->StartEvent(event->Timestamp);
}

} // namespace Tarvo
