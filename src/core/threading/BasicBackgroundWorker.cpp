/*
 * Runs queued functions one by one on a thread that waits on a condition variable while the queue
 * is empty.
 */
#include "core/threading/BasicBackgroundWorker.h"

namespace Tarvo {

BasicBackgroundWorker::BasicBackgroundWorker() : thread([this](const std::stop_token& stop) { serve(stop); }) {}

void BasicBackgroundWorker::EnqueueWork(std::function<void()> work) {
    const std::scoped_lock guard(lock);
    queue.push_back(std::move(work));
    workAvailable.notify_one();
}

void BasicBackgroundWorker::Reset() {
    const std::scoped_lock guard(lock);
    queue.clear();
}

void BasicBackgroundWorker::Dispose() {
    Reset();
    // Replacing the thread requests its stop and joins it, so work on this worker must not call
    // this.
    thread = {};
}

void BasicBackgroundWorker::serve(const std::stop_token& stop) {
    std::unique_lock guard(lock);
    // A stop ends the loop only once the queue is empty, which is why Dispose clears it first.
    while (workAvailable.wait(guard, stop, [this] { return !queue.empty(); })) {
        const std::function<void()> work = std::move(queue.front());
        queue.pop_front();
        guard.unlock();
        work();
        guard.lock();
    }
}

} // namespace Tarvo
