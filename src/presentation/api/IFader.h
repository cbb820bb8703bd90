/*
 * Declares how other code starts a fade-in and reads its phase, opacity, bounds and rendering
 * modes, without knowing the class behind it.
 */
#pragma once

#include "engine/base/Object.h"
#include "engine/math/Geometry.h"
#include "presentation/api/ShadingMode.h"

namespace Tarvo {

TARVO_ENUM(FadePhase, NONE, OPAQUE, FADE);
TARVO_ENUM(TextureMode, NONE, TRIPLANAR, NORMAL);

/// A rendered object that starts invisible and fades in.
class IFader : public virtual Object {
public:
    // The default alpha belongs to this declaration: calls through IFader use 1, whatever an
    // override declares.
    virtual void Appear(float time, float alpha = 1) = 0;
    virtual bool DidStartTransition() const = 0;
    virtual int RenderQ() const = 0;
    virtual TextureMode GetTextureMode() const = 0;
    virtual ShadingMode GetShadingMode() const = 0;
    virtual FadePhase GetFadePhase() const = 0;
    virtual float Opacity() const = 0;
    virtual Box RendererBounds() const = 0;
};

} // namespace Tarvo
