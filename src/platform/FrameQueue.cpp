/*
 * Stamps work with its frame number and runs it, oldest first, once that frame has passed.
 */
#include "platform/FrameQueue.h"

#include "engine/scene/Engine.h"

namespace Tarvo {

void FrameQueue::Post(std::function<void()> work) {
    waiting.push_back({Time().frame, std::move(work)});
}

void FrameQueue::Run() {
    while (!waiting.empty() && waiting.front().frame < Time().frame) {
        // Taken off the queue before it runs, because the work may itself post more.
        const auto work = std::move(waiting.front().work);
        waiting.pop_front();
        work();
    }
}

} // namespace Tarvo
