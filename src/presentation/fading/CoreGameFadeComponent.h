#pragma once

#include "core/game/CoreGameScript.h"
#include "engine/render/Renderer.h"
#include "presentation/api/IFader.h"
#include "presentation/interpolation/Interpolators.h"

namespace Tarvo {

/// Fades in the renderer on its object through "_Transition", and changes to the opaque shader once it is solid.
class CoreGameFadeComponent final : public CoreGameScript, public IFader {
public:
    void Describe(Fields& fields) override;

    /// A timed fade happens once, until Reset. A time of 0 always applies.
    void Appear(float time, float alpha = 1) override;
    /// Invisible again.
    void Reset();

    bool DidStartTransition() const override { return didStartTransition; }
    /// -1 without a material.
    int RenderQ() const override;
    TextureMode GetTextureMode() const override { return textureMode; }
    ShadingMode GetShadingMode() const override { return shadingMode; }
    FadePhase GetFadePhase() const override { return transitionPhase; }
    float Opacity() const override;
    Box RendererBounds() const override;

    void SetShadingMode(ShadingMode mode);
    void SetTextureMode(TextureMode mode);
    void SetTriplanarTextures(Handle<Texture> top, Handle<Texture> sides);
    void SetRenderQ(int queue);
    /// These hand the configured colour and texture to the material.
    void ApplyColor();
    void ApplyNormalTexture();

private:
    void onCoreGameReady() override;
    void onFrame() override;
    Renderer* renderer() const;
    Material* material() const;
    void selectShader();
    void setPhase(FadePhase phase);
    void setAlpha(float alpha);
    void finishTransition(float alpha);
    void pushTriplanar();

    Color color;
    Handle<Texture> textureNormal;
    /// Where one is not set, the material keeps the shader that it has.
    Handle<Shader> transparentShader;
    Handle<Shader> opaqueShader;
    float blendSharpness = 10;
    float topScale = 4;
    float sidesScale = 3;
    Handle<Texture> textureTop;
    Handle<Texture> textureSides;

    mutable Handle<Renderer> thisRenderer;
    FloatInterpolator transitionInterpolator{0.0f, UpdateType::UPDATE};
    bool didStartTransition = false;
    bool didFinishTransition = false;
    int renderQ = 0;
    FadePhase transitionPhase = FadePhase::NONE;
    TextureMode textureMode = TextureMode::NONE;
    ShadingMode shadingMode = ShadingMode::OPAQUE;
};

} // namespace Tarvo
