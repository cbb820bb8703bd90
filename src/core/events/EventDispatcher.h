#pragma once

#include "core/events/IEventDispatcher.h"

namespace Tarvo {

/// A dispatcher that is a plain object. It takes listeners from its construction to its disposal.
class EventDispatcher : public virtual IEventDispatcher {
public:
    EventDispatcher() = default;
    /// Listeners see `target` as the sender.
    explicit EventDispatcher(IEventDispatcher* target) { setDispatchTarget(target); }

    void Dispose() override { closeDispatcher(); }
    bool IsDisposed() const { return isDispatcherClosed(); }
};

} // namespace Tarvo
