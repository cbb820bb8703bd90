#pragma once

#include "core/game/CoreGameScript.h"
#include "engine/canvas/UiRect.h"

namespace Tarvo {

/// The base of the screens that take services from the game object, in `onCoreGameReady`.
class UICoreGameAbstractBehaviour : public CoreGameScript {
public:
    virtual void Appear(bool animate) = 0;
    virtual void Disappear(bool animate) = 0;

    /// Empty when its object has none.
    Handle<UiRect> rectTransform() const { return UiRect::Of(Owner()); }
};

} // namespace Tarvo
