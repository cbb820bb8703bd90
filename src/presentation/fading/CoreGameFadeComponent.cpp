/*
 * Drives one material value over time to fade a renderer in, and swaps the shader as the fade goes
 * on. Appear either starts the interpolator or jumps straight to the end, onFrame copies the
 * interpolator's value to the material, and finishTransition settles the final value once. The
 * phase decides what reaches the material: setAlpha writes only in FADE, so the change to FADE has
 * to come before a fade's first write, and the change to OPAQUE after its last. Without a
 * renderer, the phase and both modes stay as they were.
 */
#include "presentation/fading/CoreGameFadeComponent.h"

#include "core/helpers/MathTools.h"
#include "engine/base/Log.h"

namespace Tarvo {

namespace {

constexpr PropertyId TRANSITION = "_Transition";

} // namespace

void CoreGameFadeComponent::Describe(Fields& fields) {
    CoreGameScript::Describe(fields);
    fields("color", color);
    fields("textureNormal", textureNormal);
    fields("transparentShader", transparentShader);
    fields("opaqueShader", opaqueShader);
    fields("blendSharpness", blendSharpness);
    fields("topScale", topScale);
    fields("sidesScale", sidesScale);
    fields("textureTop", textureTop);
    fields("textureSides", textureSides);
}

void CoreGameFadeComponent::onCoreGameReady() {
    CoreGameScript::onCoreGameReady();
    SetShadingMode(ShadingMode::OPAQUE);
    SetTextureMode(TextureMode::NORMAL);
    Reset();
}

void CoreGameFadeComponent::Reset() {
    didStartTransition = didFinishTransition = false;
    // The next frame finishes at the interpolator's value, which would otherwise still be that of the last fade.
    transitionInterpolator.setTarget(0);
    // Goes before setAlpha, which would skip the 0 in the OPAQUE phase and leave the old value in
    // the material.
    setPhase(FadePhase::FADE);
    setAlpha(0);
}

void CoreGameFadeComponent::Appear(float time, float alpha) {
    if (time == 0) {
        transitionInterpolator.setTarget(alpha);
        // After a fade has ended solid the phase is OPAQUE and setAlpha writes nothing, so
        // Appear(0, 0.5) has to go back to FADE for its 0.5 to reach the material.
        if (alpha != 1)
            setPhase(FadePhase::FADE);
        finishTransition(alpha);
    } else if (!didStartTransition) {
        // Puts the interpolator at 0 first, so that the fade runs from there to alpha, whatever
        // was shown before.
        Reset();
        didStartTransition = true;
        transitionInterpolator.clampOutput = true;
        transitionInterpolator.setTarget(alpha, time);
    }
}

void CoreGameFadeComponent::onFrame() {
    pushTriplanar();
    // The first frame after the interpolator stops ends the fade, and didFinishTransition keeps
    // later frames from ending it again. A fade to 0.5 ends too, but stays in the FADE phase.
    if (transitionInterpolator.isAnimated() && didStartTransition)
        setAlpha(transitionInterpolator.value());
    else if (!didFinishTransition)
        finishTransition(transitionInterpolator.value());
}

void CoreGameFadeComponent::finishTransition(float alpha) {
    setAlpha(alpha);
    didFinishTransition = true;
    if (alpha == 1)
        setPhase(FadePhase::OPAQUE);
}

Renderer* CoreGameFadeComponent::renderer() const {
    if (!thisRenderer)
        thisRenderer = Owner().Get<Renderer>();
    return thisRenderer;
}

Material* CoreGameFadeComponent::material() const {
    return renderer() ? renderer()->OwnMaterial().Get() : nullptr;
}

void CoreGameFadeComponent::selectShader() {
    if (!material())
        return Log::Warning("Renderer or material null");
    // A solid object still keeps the transparent shader while its shading mode is TRANSPARENT.
    const bool isTransparent = transitionPhase == FadePhase::FADE || shadingMode == ShadingMode::TRANSPARENT;
    if (Shader* shader = isTransparent ? transparentShader : opaqueShader)
        material()->SetShader(shader);
}

void CoreGameFadeComponent::setPhase(FadePhase phase) {
    if (!renderer())
        return;
    transitionPhase = phase;
    selectShader();
}

void CoreGameFadeComponent::setAlpha(float alpha) {
    if (transitionPhase == FadePhase::FADE && material())
        material()->SetFloat(TRANSITION, alpha);
}

void CoreGameFadeComponent::pushTriplanar() {
    Material* target = textureMode == TextureMode::NORMAL ? nullptr : material();
    if (!target)
        return;
    if (textureTop && textureSides) {
        target->SetTexture("_TopTex", textureTop);
        target->SetTexture("_SidesTex", textureSides);
    }
    target->SetFloat("_TriplanarBlendSharpness", blendSharpness);
    target->SetFloat("_TopScale", topScale);
    target->SetFloat("_SidesScale", sidesScale);
}

int CoreGameFadeComponent::RenderQ() const {
    return material() ? material()->Queue() : -1;
}

float CoreGameFadeComponent::Opacity() const {
    if (textureMode == TextureMode::NONE || transitionPhase == FadePhase::OPAQUE)
        return 1;
    // In the FADE phase the material itself holds the current value; without one, nothing counts
    // as shown.
    return material() ? material()->GetFloat(TRANSITION) : 0;
}

Box CoreGameFadeComponent::RendererBounds() const {
    return renderer() ? renderer()->Bounds() : MathTools::ZERO_BOUNDS;
}

void CoreGameFadeComponent::SetShadingMode(ShadingMode mode) {
    if (mode == shadingMode || !renderer())
        return;
    shadingMode = mode;
    selectShader();
}

void CoreGameFadeComponent::SetTextureMode(TextureMode mode) {
    if (!renderer())
        return;
    textureMode = mode;
    selectShader();
}

void CoreGameFadeComponent::SetTriplanarTextures(Handle<Texture> top, Handle<Texture> sides) {
    if (!top || !sides)
        return;
    textureTop = std::move(top);
    textureSides = std::move(sides);
    SetTextureMode(TextureMode::TRIPLANAR);
    pushTriplanar();
}

void CoreGameFadeComponent::SetRenderQ(int queue) {
    // renderQ starts at 0, so a first call with 0 leaves the material's own queue alone. Without a
    // material nothing is stored, and the same queue can be asked for again later.
    if (queue == renderQ || !material())
        return;
    renderQ = queue;
    material()->SetQueue(queue);
}

void CoreGameFadeComponent::ApplyColor() {
    if (material())
        material()->SetColor(Property::COLOR, color);
}

void CoreGameFadeComponent::ApplyNormalTexture() {
    if (textureNormal && textureMode != TextureMode::TRIPLANAR && material())
        material()->SetTexture(Property::MAIN_TEXTURE, textureNormal);
}

} // namespace Tarvo
