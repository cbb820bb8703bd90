#pragma once

#include "services/api/Countdown.h"

namespace Tarvo {

/// Makes countdowns and advances them each frame. Keep one in a Handle, and dispose it when done.
class ICountdownProvider : public virtual IEventDispatcher {
public:
    virtual Handle<Countdown> GetCountdown(DateTime start, DateTime end, CountdownType type, bool fromPool = false) = 0;
    virtual Handle<Countdown> GetCountdown(DateTime start, std::int64_t seconds, CountdownType type,
                                           bool fromPool = false) = 0;
    /// One that never ends.
    virtual Handle<Countdown> GetCountdown(DateTime start, CountdownType type, bool fromPool = false) = 0;
};

class ICountdownManager : public virtual ICountdownProvider {
public:
    virtual void PauseTicks(CountdownType type) = 0;
    /// GAMEPLAY stays paused while the time scale is 0.
    virtual void ResumeTicks(CountdownType type) = 0;
    virtual void ClearAllCountdowns() = 0;
};

} // namespace Tarvo
