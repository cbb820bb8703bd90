/*
 * Keeps handles to dispatchers and sums their live listeners.
 */
#include "core/events/EventMonitor.h"

namespace Tarvo {

int EventMonitor::CountListeners() const {
    int count = 0;
    for (const auto& dispatcher : dispatchers)
        if (dispatcher)
            count += dispatcher->CountListeners();
    return count;
}

void EventMonitor::watch(IEventDispatcher& dispatcher) {
    // Dead handles are swept only when the vector is full, so sweeps stay rare and may spare a
    // reallocation.
    if (dispatchers.size() == dispatchers.capacity())
        std::erase_if(dispatchers, std::logical_not());
    dispatchers.emplace_back(&dispatcher);
}

} // namespace Tarvo
