#pragma once

#include "core/events/IEventDispatcher.h"
#include "presentation/api/InputEvent.h"

namespace Tarvo {

/// Touches for polling, in pixels with y up. It sends the events of InputEvent.
class IInputProvider : public virtual IEventDispatcher {
public:
    /// How far the dragging finger is from where it pressed.
    virtual float DragScreenX() const = 0;
    virtual float DragScreenY() const = 0;
    /// Where the last touch is, or was.
    virtual float TouchPosX() const = 0;
    virtual float TouchPosY() const = 0;
};

class IInputManager : public virtual IEventDispatcher {
public:
    /// No gesture is recognised before this, nor after the service's reset.
    virtual void StartGameInputs() = 0;
};

} // namespace Tarvo
