#pragma once

#include <functional>
#include <utility>
#include <vector>

namespace Tarvo {

/// Work put off until the next frame, so that no service answers inside the call that asked it.
class FrameQueue {
public:
    void Post(std::function<void()> work) { waiting.push_back(std::move(work)); }

    /// Runs what was posted before this call, in order.
    void Run() {
        for (const auto& work : std::exchange(waiting, {}))
            work();
    }

private:
    std::vector<std::function<void()>> waiting;
};

} // namespace Tarvo
