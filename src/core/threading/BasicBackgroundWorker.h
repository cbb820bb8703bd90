#pragma once

#include <condition_variable>
#include <deque>
#include <functional>
#include <mutex>
#include <thread>

namespace Tarvo {

/// One thread that does queued work in order, and sleeps when there is none.
class BasicBackgroundWorker {
public:
    BasicBackgroundWorker();
    ~BasicBackgroundWorker() { Dispose(); }

    /// The work must not throw.
    void EnqueueWork(std::function<void()> work);
    /// Drops the work that has not begun.
    void Reset();
    /// Does that too, then waits for the work in hand and ends the thread.
    void Dispose();

private:
    void serve(const std::stop_token& stop);

    std::mutex lock;
    std::condition_variable_any workAvailable;
    std::deque<std::function<void()>> queue;
    std::jthread thread;
};

} // namespace Tarvo
