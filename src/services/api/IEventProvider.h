/*
 * Splits a server-dated event into a reading interface and a manager that can also change it.
 * StartEvent takes the end date, SetEventEnded sets the flag that EventEnded reads, and EventEvent
 * carries a timestamp with the announcements.
 */
#pragma once

#include "services/api/Countdown.h"

namespace Tarvo {

struct EventEvent : IEventData {
    static constexpr std::string_view EVT_CTR_REQUEST_END_EVENT_DATE = "EVT_CTR_REQUEST_END_EVENT_DATE";
    static constexpr std::string_view EVT_CTR_UPDATE_END_EVENT_DATE = "EVT_CTR_UPDATE_END_EVENT_DATE";
    static constexpr std::string_view EVT_EVENT_COUNTDOWN_STARTED = "EVT_EVENT_COUNTDOWN_STARTED";
    static constexpr std::string_view EVT_EVENT_COUNTDOWN_ENDED = "EVT_EVENT_COUNTDOWN_ENDED";
    static constexpr std::string_view EVT_EVENT_ENDED = "EVT_EVENT_ENDED";

    std::int64_t Timestamp = 0;
};

/// A timed event whose end the server sets.
class IEventProvider : public virtual IEventDispatcher {
public:
    virtual bool HasEvent() const = 0;
    virtual Handle<Countdown> EventCountdown() const = 0;
    virtual std::int64_t EndEventDateTimestampUTC() const = 0;
    virtual bool IsCountdownStarted() const = 0;
    /// It was ended by SetEventEnded.
    virtual bool EventEnded() const = 0;
};

class IEventManager : public virtual IEventProvider {
public:
    virtual IBackendCallhandler* ReponseEventHandler() = 0;
    // Takes the moment of the end, not a duration: timestamps count milliseconds since the epoch
    // in UTC, so an end one minute later is 60000 higher.
    virtual void StartEvent(std::int64_t endTimestamp) = 0;
    virtual void SetEventEnded(bool ended) = 0;
};

} // namespace Tarvo
