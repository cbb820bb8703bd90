#pragma once

#include "core/actors/GameActor.h"
#include "core/events/EventDispatcher.h"

namespace Tarvo {

/// The base of a service that is a plain object.
class BasicGameActor : public GameActor<EventDispatcher> {
public:
    void Dispose() override;

protected:
    /// A listener that passes an event on as its own.
    void redispatchEvent(std::string_view type) { DispatchEvent(type); }
};

} // namespace Tarvo
