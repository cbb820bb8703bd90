/*
 * Steps a material's texture through a list, in a routine that runs while the component is
 * enabled. Waking picks the material and the first frame.
 */
#include "presentation/animation/TextureFrameSwapper.h"

namespace Tarvo {

void TextureFrameSwapper::Describe(Fields& fields) {
    fields("textureFrames", textureFrames);
    fields("thisRenderer", thisRenderer);
    fields("frameTime", frameTime);
    fields("useSharedMaterial", useSharedMaterial);
}

void TextureFrameSwapper::onWake() {
    // Leaves material empty, so swapFrames() ends at once and never takes a remainder by a size of
    // zero.
    if (!thisRenderer || textureFrames.empty())
        return;
    material = useSharedMaterial ? thisRenderer->SharedMaterial() : thisRenderer->OwnMaterial();
    currentFrame = static_cast<size_t>(SharedRandom().Range(0, static_cast<int>(textureFrames.size()) - 1));
}

void TextureFrameSwapper::onEnable() {
    StartRoutine(swapFrames());
}

void TextureFrameSwapper::onDisable() {
    StopAllRoutines();
}

Routine TextureFrameSwapper::swapFrames() {
    while (material) {
        material->SetTexture(Property::MAIN_TEXTURE, textureFrames[currentFrame]);
        // With 4 frames, 3 is followed by 0.
        currentFrame = (currentFrame + 1) % textureFrames.size();
        co_await Seconds{frameTime};
    }
}

} // namespace Tarvo
