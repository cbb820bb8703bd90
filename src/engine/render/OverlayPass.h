#pragma once

#include "engine/render/Device.h"

namespace Tarvo {

/// Draws the overlay's batches into the bound framebuffer.
class OverlayPass final : public OverlayPainter {
public:
    explicit OverlayPass(Device& device);

    /// The screen is `area` of the bound framebuffer, whose whole is `surface`.
    void Begin(const PixelRect& area, const PixelRect& surface);
    void Draw(const OverlayBatch& batch) override;
    void WarmUp();

private:
    /// What a batch reads. Software pays for every texture that a shader names, so each case has its own.
    enum Source { PICTURE = 1, GLYPHS = 2 };

    struct Bounds {
        Vec2 least;
        Vec2 most;
        bool Meets(const Bounds& other) const {
            return glm::all(glm::lessThanEqual(least, other.most)) && glm::all(glm::lessThanEqual(other.least, most));
        }
    };

    /// Those of the batch's triangles that `part` names, read from the batch's `vertices`.
    void drawPart(const OverlayBatch& batch, int sources, std::span<const std::byte> vertices,
                  std::span<const std::uint32_t> part);

    Device& device;
    StreamBuffers buffers;
    /// By combination of sources.
    std::array<Handle<Shader>, 4> shaders;
    ShaderProperties properties;
    PixelRect viewport;
    std::vector<std::uint32_t> indices;
    std::vector<std::uint32_t> pictureIndices;
    std::vector<std::uint32_t> glyphIndices;
    std::vector<Bounds> glyphBounds;
};

} // namespace Tarvo
