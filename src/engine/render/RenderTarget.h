#pragma once

#include "engine/render/Texture.h"

namespace Tarvo {

/// A framebuffer off the screen. Its rows run from the bottom, unlike those of the pictures that we load.
class RenderTarget {
public:
    /// Binds it for drawing, all of it, after making it anew if its size differs.
    /// Without samples it can be read as a texture; with them (1 is one a pixel) only copied from.
    void Bind(Device& device, int width, int height, int samples = 0, bool hasDepth = false);

    unsigned Framebuffer() const { return framebuffer.Name(); }
    Texture* GetTexture() const { return texture.get(); }

private:
    GpuObject framebuffer;
    GpuObject colorBuffer;
    GpuObject depthBuffer;
    std::unique_ptr<Texture> texture;
    glm::ivec2 size{0};
};

} // namespace Tarvo
