#pragma once

#include <chrono>

namespace Tarvo {

/// Holds a frame rate on any display, by sleeping.
class FramePacer {
public:
    /// Sleeps until the next frame is due and answers the seconds since the last was. A late frame is not made up for.
    float WaitForNextFrame(int framesPerSecond);

private:
    using Clock = std::chrono::steady_clock;

    Clock::time_point lastDue = Clock::now();
};

} // namespace Tarvo
