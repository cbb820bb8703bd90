#pragma once

#include "engine/base/Callback.h"

#include <deque>
#include <functional>

namespace Tarvo {

/// Calls the game's code: what that throws is logged, and the platform goes on.
template <class... Parameters, class... Args>
void CallGame(const Callback<Parameters...>& callback, Args&&... args) {
    Guarded(callback.Receiver(), "a platform callback", [&] { callback(std::forward<Args>(args)...); });
}

/// Work put off until the next frame, so that no service answers inside the call that asked it.
class FrameQueue {
public:
    void Post(std::function<void()> work);

    /// Runs what was posted in earlier frames, in order.
    void Run();

private:
    struct Posted {
        std::int64_t frame;
        std::function<void()> work;
    };

    std::deque<Posted> waiting;
};

} // namespace Tarvo
