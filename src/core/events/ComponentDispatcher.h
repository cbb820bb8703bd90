#pragma once

#include "core/ComponentBase.h"
#include "core/events/IEventDispatcher.h"

namespace Tarvo {

/// A component that announces events. It takes listeners from its wake to its destroy hook.
class ComponentDispatcher : public ComponentBase, public virtual IEventDispatcher {
public:
    /// Announces WILL_DISPOSE, and destroys its scene object at the frame's end.
    void Dispose() override;
    void onDestroy() override { closeDispatcher(); }

protected:
    bool takesListeners() const override { return HasWoken() && !isDispatcherClosed(); }
};

} // namespace Tarvo
