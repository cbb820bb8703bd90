#pragma once

#include "core/ComponentBase.h"
#include "engine/render/Renderer.h"

namespace Tarvo {

/// Cycles a material's main texture through a list, from a random frame.
class TextureFrameSwapper final : public ComponentBase {
public:
    void Describe(Fields& fields) override;

private:
    void onWake() override;
    void onEnable() override;
    void onDisable() override;
    Routine swapFrames();

    std::vector<Handle<Texture>> textureFrames;
    Handle<Renderer> thisRenderer;
    float frameTime = 0.1f;
    bool useSharedMaterial = false;

    Handle<Material> material;
    size_t currentFrame = 0;
};

} // namespace Tarvo
