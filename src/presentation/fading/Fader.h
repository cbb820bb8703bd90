#pragma once

#include "core/events/ComponentDispatcher.h"
#include "presentation/api/IFader.h"

namespace Tarvo {

class CoreGameFadeComponent;

/// The base of objects that fade in when they are placed. It adds a CoreGameFadeComponent if its object has none.
class Fader : public ComponentDispatcher, public IFader {
public:
    void Describe(Fields& fields) override;

    /// Does nothing once a fade has started, until ResetFader.
    void Appear(float time, float alpha = 1) override;
    void ResetFader();

    bool DidStartTransition() const override;
    int RenderQ() const override { return renderQ; }
    void SetRenderQ(int queue);
    TextureMode GetTextureMode() const override;
    ShadingMode GetShadingMode() const override { return ShadingMode::OPAQUE; }
    FadePhase GetFadePhase() const override;
    /// -1 without a fade component.
    float Opacity() const override;
    Box RendererBounds() const override;

protected:
    void onWake() override;
    void onDestroy() override;

    Handle<CoreGameFadeComponent> fadeCmpt;

private:
    int renderQ = 0;
};

} // namespace Tarvo
