/*
 * Fades a renderer's own material from a remembered alpha.
 */
#include "engine/render/Renderer.h"

namespace Tarvo {

void Renderer::SetAnimatedAlpha(float alpha) {
    const Handle<Material> own = OwnMaterial();
    if (!own)
        return;
    if (!restAlpha)
        restAlpha = own->Find(Property::ALPHA) ? own->GetFloat(Property::ALPHA) : 1;
    // Scaled from the remembered alpha, so calls do not compound: 0.8 at 0.5, twice, stays 0.4.
    own->SetFloat(Property::ALPHA, *restAlpha * alpha);
    if (alpha == 1)
        restAlpha.reset();
}

} // namespace Tarvo
