#pragma once

#include "engine/render/Device.h"

namespace Tarvo {

/// Draws the overlay's batches into the bound framebuffer.
class OverlayPass final : public OverlayPainter {
public:
    explicit OverlayPass(Device& device);

    void Begin(const PixelRect& area);
    void Draw(const OverlayBatch& batch) override;
    void WarmUp();

private:
    /// What a batch reads. Software pays for every texture that a shader names, so each case has its own.
    enum Source { PICTURE = 1, GLYPHS = 2 };

    Device& device;
    StreamBuffers buffers;
    /// By combination of sources.
    std::array<Handle<Shader>, 4> shaders;
    ShaderProperties properties;
    PixelRect viewport;
    std::vector<std::uint32_t> indices;
};

} // namespace Tarvo
