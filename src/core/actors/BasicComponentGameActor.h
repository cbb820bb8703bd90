#pragma once

#include "core/actors/GameActor.h"
#include "core/events/ComponentDispatcher.h"

namespace Tarvo {

/// The base of a service that needs hooks or routines. It lives on a child of the game object.
class BasicComponentGameActor : public GameActor<ComponentDispatcher> {
public:
    void onDestroy() override;

protected:
    /// A listener that passes an event on as its own.
    void redispatchEvent(std::string_view type, IEventData* data) { DispatchEvent(type, data); }
};

} // namespace Tarvo
