/*
 * Forwards fading calls to a CoreGameFadeComponent, and answers with fixed values while there is
 * none. The component is set in the fields, or found or added on waking, and it holds the state of
 * the fade; only the render queue is also remembered here.
 */
#include "presentation/fading/Fader.h"

#include "core/helpers/MathTools.h"
#include "engine/render/MeshRenderer.h"
#include "presentation/fading/CoreGameFadeComponent.h"

namespace Tarvo {

void Fader::Describe(Fields& fields) {
    fields("fadeCmpt", fadeCmpt);
}

void Fader::onWake() {
    if (!fadeCmpt)
        fadeCmpt = Owner().GetOrAdd<CoreGameFadeComponent>();
}

void Fader::onDestroy() {
    ResetFader();
    // Cleared only after ResetFader, which needs the handle to reach the component.
    fadeCmpt = nullptr;
    ComponentDispatcher::onDestroy();
}

void Fader::Appear(float time, float alpha) {
    if (!fadeCmpt)
        fadeCmpt = Owner().Get<CoreGameFadeComponent>();
    // Stricter than the component: once a timed fade has started, even a time of 0 is ignored
    // here.
    if (fadeCmpt && !fadeCmpt->DidStartTransition())
        fadeCmpt->Appear(time, alpha);
}

void Fader::ResetFader() {
    if (fadeCmpt)
        fadeCmpt->Reset();
}

void Fader::SetRenderQ(int queue) {
    // Kept even if no material takes it, so RenderQ returns the last queue asked for.
    renderQ = queue;
    if (fadeCmpt)
        fadeCmpt->SetRenderQ(queue);
    else if (MeshRenderer* renderer = Owner().Get<MeshRenderer>(); renderer && renderer->OwnMaterial())
        renderer->OwnMaterial()->SetQueue(queue);
}

bool Fader::DidStartTransition() const {
    return fadeCmpt && fadeCmpt->DidStartTransition();
}

TextureMode Fader::GetTextureMode() const {
    return fadeCmpt ? fadeCmpt->GetTextureMode() : TextureMode::NONE;
}

FadePhase Fader::GetFadePhase() const {
    return fadeCmpt ? fadeCmpt->GetFadePhase() : FadePhase::OPAQUE;
}

float Fader::Opacity() const {
    return fadeCmpt ? fadeCmpt->Opacity() : -1;
}

Box Fader::RendererBounds() const {
    return fadeCmpt ? fadeCmpt->RendererBounds() : MathTools::ZERO_BOUNDS;
}

} // namespace Tarvo
