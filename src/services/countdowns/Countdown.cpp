/*
 * Measures the time from a start to an end and announces both moments once, with ticks in between.
 * UpdateCountdown drives it: it recalculates the times, sends the start and end events that are
 * due, then counts down the ticks. InitGameElement must come first, also for a countdown reused
 * from the pool.
 */
#include "services/api/Countdown.h"

#include "services/countdowns/CountdownManager.h"
#include "services/date/DateManager.h"

namespace Tarvo {

void Countdown::InitGameElement(CountdownType countdownType, DateTime start, DateTime end) {
    // One from the pool has been through all of this before.
    if (std::exchange(isCountdownDisposed, false))
        openDispatcher();
    isStarted = isEnded = false;
    timeElapsed = 0;

    type = countdownType;
    startDateTime = start;
    endDateTime = end;
    update(0);
    // A moment already past is not announced later: a GLOBAL countdown made 10 s after its start
    // has a timeToStart of -10 s and sends no STARTED.
    shouldDispatchOnStartCountdownEvent = timeToStart.count() >= 0;
    shouldDispatchOnEndCountdownEvent = timeToEnd.count() >= 0;
    isInit = true;
}

void Countdown::update(float elapsedMilliseconds) {
    if (type == CountdownType::GLOBAL) {
        timeFromStart = DateManager::SafeNowUTC() - startDateTime;
    } else {
        timeElapsed += elapsedMilliseconds;
        timeFromStart = TimeSpan(static_cast<std::int64_t>(timeElapsed));
    }
    timeToStart = -timeFromStart;
    timeToEnd = GetTimeSpan() - timeFromStart;
    // Once set it stays set, even if the clock moves back.
    isEnded = isEnded || timeToEnd.count() <= 0;
    isStarted = isStarted || timeToStart.count() <= 0;
    // At 4 s of 10 s this gives 0.4. Testing isEnded first keeps a zero time span out of the
    // division.
    progressPercentage = isEnded ? 1 : isStarted ? std::chrono::duration<double>(timeFromStart) / GetTimeSpan() : 0;
}

void Countdown::UpdateCountdown(float elapsedMilliseconds) {
    update(elapsedMilliseconds);
    if (isStarted && std::exchange(shouldDispatchOnStartCountdownEvent, false))
        DispatchEvent(CountdownEvent::STARTED);
    if (isEnded && std::exchange(shouldDispatchOnEndCountdownEvent, false))
        DispatchEvent(CountdownEvent::ENDED);
    if (!isStarted || isEnded)
        return;
    for (Ticks& interval : ticks) {
        // Counts updates, not time: after Reset, a period of 30 ticks on running updates 1, 31 and
        // 61.
        if (--interval.countLeft <= 0) {
            interval.countLeft = interval.period;
            interval.listeners(*this);
        }
    }
}

void Countdown::AddTickListener(TickListener listener, TickInterval interval) {
    // A listener has one interval at most, so adding it again moves it.
    RemoveTickListener(listener);
    if (const auto index = static_cast<size_t>(interval); index < ticks.size())
        ticks[index].listeners.Add(std::move(listener));
}

void Countdown::RemoveTickListener(const TickListener& listener) {
    for (Ticks& interval : ticks)
        interval.listeners.Remove(listener);
}

void Countdown::Dispose() {
    if (std::exchange(isCountdownDisposed, true))
        return;
    // Sent before Reset, while listeners can still read the countdown.
    DispatchEvent(CountdownEvent::DISPOSED);
    Release();
    Reset();
    GameElement::Dispose();
}

void Countdown::Release() {
    CountdownPool::ReleasePooledObject(this);
}

void Countdown::Reset() {
    for (Ticks& interval : ticks) {
        interval.listeners.Clear();
        interval.countLeft = 0;
    }
    GameElement::Reset();
}

} // namespace Tarvo
