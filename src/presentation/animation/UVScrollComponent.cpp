/*
 * Moves a material's texture offset with the clock, after waking has chosen the material, noted
 * its offset and made the texture repeat.
 */
#include "presentation/animation/UVScrollComponent.h"

namespace Tarvo {

void UVScrollComponent::Describe(Fields& fields) {
    fields("objectRenderer", objectRenderer);
    fields("objectMaterial", objectMaterial);
    fields("scrollSpeed", scrollSpeed);
    fields("scrollU", scrollU);
    fields("scrollV", scrollV);
    fields("invertUV", invertUV);
}

void UVScrollComponent::onWake() {
    if (objectRenderer)
        objectMaterial = objectRenderer->OwnMaterial();
    if (!objectMaterial)
        return;
    start = objectMaterial->GetTextureOffset(Property::MAIN_TEXTURE);
    Handle<Texture> texture = objectMaterial->GetTexture(Property::MAIN_TEXTURE);
    // A material without a texture of its own falls back on the renderer's.
    if (!texture && objectRenderer)
        texture = objectRenderer->texture;
    if (texture)
        texture->SetRepeats(true);
}

void UVScrollComponent::onFrame() {
    if (!objectMaterial)
        return;
    // Only the fraction is kept: at speed 0.5, 3 seconds give 1.5, so 0.5.
    const auto scroll = static_cast<float>(std::fmod(Time().now * scrollSpeed, 1.0));
    // An axis that does not scroll keeps its starting offset.
    const Vec2 offset(scrollU ? scroll : start.x, scrollV ? scroll : start.y);
    objectMaterial->SetTextureOffset(Property::MAIN_TEXTURE, invertUV ? Vec2(offset.y, offset.x) : offset);
}

} // namespace Tarvo
