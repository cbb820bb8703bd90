#pragma once

#include "core/events/IEventDispatcher.h"

#include <chrono>

namespace Tarvo {

class IBackendCallhandler;

using TimeSpan = std::chrono::milliseconds;
/// A moment in UTC. Its count since the epoch is what the game calls a timestamp.
using DateTime = std::chrono::sys_time<TimeSpan>;

struct DateEvent : IEventData {
    static constexpr std::string_view EVT_CTR_DATES_HAS_NEW_TIMESTAMP = "EVT_CTR_DATES_HAS_NEW_TIMESTAMP";
    static constexpr std::string_view EVT_CTR_DATES_NEED_SERVER_SYNCHRO = "EVT_CTR_DATES_NEED_SERVER_SYNCHRO";
    static constexpr std::string_view EVT_DATES_JETLAG_OFFSET_CHANGED = "EVT_DATES_JETLAG_OFFSET_CHANGED";

    std::int64_t ServerTimestampUtc = 0;
    std::int64_t YesterdayUtc = 0;
    std::int64_t TodayUtc = 0;
    std::int64_t TomorrowUtc = 0;
};

/// Writes dates and spans as text, and announces each new server time with BasicEventTypes::COMPLETE.
/// The clock itself is DateManager::SafeNowUTC.
class IDateProvider : public virtual IEventDispatcher {
public:
    virtual bool IsSynchonized() const = 0;
    std::string NOW_STRING() const { return {}; }
    virtual TimeSpan UTCToLocalOffset() const = 0;
    /// As in "1d2h3m", "2h3m4s" or "4s".
    virtual std::string GetTimeSpanToLocalizedString(TimeSpan span) const = 0;
    /// Minutes and seconds, as in "03:00"; from one day on, "26:03:04".
    virtual std::string GetTimeSpanToLocalizedShortString(TimeSpan span) const = 0;
    /// As in "1.02:03:04.5000000", whatever the format.
    virtual std::string GetTimeSpanToLocalizedString(TimeSpan span, std::string_view format) const = 0;
    /// The timestamp's digits.
    virtual std::string GetTimestampToLocalizedString(std::int64_t timestamp, bool local = false) const = 0;
    /// See DateUtils::Format for the pattern.
    virtual std::string GetTimestampToLocalizedString(std::int64_t timestamp, std::string_view format,
                                                      bool local = false) const = 0;
    /// A literal would otherwise be taken for the flag.
    std::string GetTimestampToLocalizedString(std::int64_t timestamp, const char* format) const = delete;
    virtual bool HasSetOffset() const = 0;
};

class IDateManager : public virtual IDateProvider {
public:
    virtual void SetReferenceTimestamp(std::int64_t timestamp) = 0;
    /// Only the first call takes effect.
    virtual void SetUTCToLocalOffset(TimeSpan offset) = 0;
    virtual void SetYesterdayTimestamp(std::int64_t timestamp) = 0;
    virtual void SetTodayTimestamp(std::int64_t timestamp) = 0;
    virtual void SetTomorrowTimestamp(std::int64_t timestamp) = 0;
    virtual void Desynchronize() = 0;
    virtual bool SynchronizeNow() = 0;
    virtual IBackendCallhandler* ResponseHandler() = 0;
};

} // namespace Tarvo
