#pragma once

#include "core/events/ComponentDispatcher.h"
#include "engine/canvas/UiRect.h"

namespace Tarvo {

/// The base of the screen elements that need nothing from the game object.
class UIAbstractBehaviour : public ComponentDispatcher {
public:
    virtual void Appear(bool animate) = 0;
    virtual void Disappear(bool animate) = 0;

    /// Empty when its object has none.
    Handle<UiRect> rectTransform() const { return UiRect::Of(Owner()); }

protected:
    void setAnchoredY(float y) const {
        rectTransform()->SetAnchoredPosition({rectTransform()->AnchoredPosition().x, y});
    }
};

} // namespace Tarvo
