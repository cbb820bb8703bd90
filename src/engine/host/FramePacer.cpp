#include "engine/host/FramePacer.h"

#include <algorithm>
#include <thread>
#include <utility>

namespace Tarvo {

float FramePacer::WaitForNextFrame(int framesPerSecond) {
    const Clock::duration period = Clock::duration(std::chrono::seconds(1)) / std::max(framesPerSecond, 1);
    Clock::time_point due = lastDue + period;
    // Slight lateness stays on the beat, so that the scheduler's jitter does not show as uneven motion.
    if (const Clock::time_point now = Clock::now(); now > due + period / 4)
        due = now;
    std::this_thread::sleep_until(due);
    return std::chrono::duration<float>(due - std::exchange(lastDue, due)).count();
}

} // namespace Tarvo
