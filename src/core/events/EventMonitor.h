#pragma once

#include "core/events/IEventDispatcher.h"
#include "engine/base/Signal.h"

#include <vector>

namespace Tarvo {

/// A view of all of one game's dispatchers, for traces and leak checks: `The<EventMonitor>()`.
class EventMonitor {
public:
    /// The type and the sender of every dispatch, ahead of its listeners, and also when it has none.
    Signal<std::string_view, IEventDispatcher&> dispatched;

    /// On all dispatchers, those whose receivers still exist.
    int CountListeners() const;

private:
    friend class IEventDispatcher;

    void watch(IEventDispatcher& dispatcher);

    std::vector<Handle<IEventDispatcher>> dispatchers;
};

} // namespace Tarvo
