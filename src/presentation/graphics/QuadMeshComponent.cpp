/*
 * Sets the chosen texture on the material again every frame, once both have been given.
 */
#include "presentation/graphics/QuadMeshComponent.h"

namespace Tarvo {

void QuadMeshComponent::Describe(Fields& fields) {
    fields("mainTex", mainTex);
    fields("mat", mat);
}

void QuadMeshComponent::onFrame() {
    if (mainTex && mat)
        mat->SetTexture(Property::MAIN_TEXTURE, mainTex);
}

} // namespace Tarvo
