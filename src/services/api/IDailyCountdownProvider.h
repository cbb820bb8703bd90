#pragma once

#include "services/api/Countdown.h"

namespace Tarvo {

struct DailyEvent {
    static constexpr std::string_view EVT_TOMORROW_COUNTDOWN_STARTED = "EVT_TOMORROW_COUNTDOWN_STARTED";
    static constexpr std::string_view EVT_TOMORROW_COUNTDOWN_ENDED = "EVT_TOMORROW_COUNTDOWN_ENDED";
};

/// The counter-attack period, which ends at the server's next midnight.
class IDailyCountdownProvider : public virtual IEventDispatcher {
public:
    /// Every server time replaces it, and EVT_TOMORROW_COUNTDOWN_STARTED says so.
    virtual Handle<Countdown> TomorrowCountdown() const = 0;
    virtual std::int64_t TodayTimestampUtc() const = 0;
    virtual std::int64_t TomorrowTimestampUtc() const = 0;
    virtual std::int64_t YesterdayTimestampUtc() const = 0;
    virtual bool HasTomorrowCountdown() const = 0;
};

class IDailyCountdownManager : public virtual IDailyCountdownProvider {
public:
    virtual void SetTimestamps(std::int64_t yesterday, std::int64_t today, std::int64_t tomorrow) = 0;
};

} // namespace Tarvo
