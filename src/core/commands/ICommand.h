#pragma once

#include "core/IDisposable.h"
#include "core/events/IEventData.h"

namespace Tarvo {

/// What runs when an event that it is bound to is dispatched on a command dispatcher.
class ICommand : public virtual IDisposable {
public:
    virtual void HandleEvent(std::string_view type, IEventData* data) = 0;
};

} // namespace Tarvo
