#pragma once

#include "core/elements/GameElement.h"
#include "engine/base/Enum.h"
#include "engine/base/Signal.h"
#include "services/api/CountdownEvent.h"
#include "services/api/IDateProvider.h"

namespace Tarvo {

/// GLOBAL follows the server-corrected clock; GAMEPLAY uses up the frames' time while it is not paused.
TARVO_ENUM(CountdownType, GLOBAL, GAMEPLAY);
/// Despite the names these count frames: every one, every 30th and every 60th.
TARVO_ENUM(TickInterval, SECOND_1, SECOND_30, SECOND_60);

class Countdown;
using TickListener = Callback<Countdown&>;

/// Runs from a start to an end and announces both, except one that already lay in the past when it was made.
/// Whoever asked for it disposes it, which is safe from inside its own events.
class Countdown : public GameElement {
public:
    using GameElement::InitGameElement;
    void InitGameElement(CountdownType countdownType, DateTime start, DateTime end);

    CountdownType Type() const { return type; }
    DateTime GetStartDateTime() const { return startDateTime; }
    DateTime GetEndDateTime() const { return endDateTime; }
    bool IsStarted() const { return isStarted; }
    bool IsEnded() const { return isEnded; }
    /// From 0 to 1.
    double GetProgressPercentage() const { return progressPercentage; }
    TimeSpan GetTimeSpanToStart() const { return timeToStart; }
    TimeSpan GetTimeSpanFromStart() const { return timeFromStart; }
    TimeSpan GetTimeSpanToEnd() const { return timeToEnd; }
    TimeSpan GetTimeSpan() const { return endDateTime - startDateTime; }

    /// A listener has one interval: the last that it was added with.
    void AddTickListener(TickListener listener, TickInterval interval = TickInterval::SECOND_1);
    void RemoveTickListener(const TickListener& listener);

    void UpdateCountdown(float elapsedMilliseconds);

    void Dispose() override;
    void Release();
    void Reset() override;

private:
    struct Ticks {
        int period; ///< In advances.
        int countLeft = 0;
        Signal<Countdown&> listeners;
    };

    void update(float elapsedMilliseconds);

    CountdownType type = CountdownType::GLOBAL;
    DateTime startDateTime;
    DateTime endDateTime;
    bool shouldDispatchOnStartCountdownEvent = false;
    bool shouldDispatchOnEndCountdownEvent = false;
    bool isCountdownDisposed = false;
    bool isStarted = false;
    bool isEnded = false;
    std::array<Ticks, 3> ticks{{{1, 0, {}}, {30, 0, {}}, {60, 0, {}}}}; ///< By TickInterval.
    TimeSpan timeToStart{};
    TimeSpan timeToEnd{};
    TimeSpan timeFromStart{};
    double progressPercentage = 0;
    double timeElapsed = 0; ///< Milliseconds that a gameplay countdown has used up.
};

} // namespace Tarvo
