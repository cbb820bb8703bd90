#pragma once

#include "engine/render/Texture.h"

#include <optional>
#include <span>

namespace Tarvo {

struct OverlayVertex {
    /// Screen pixels, from the bottom left.
    Vec2 position;
    /// (0, 0) is the texture's top left corner.
    Vec2 uv;
    Rgba color;
    /// 0: the colour multiplies the batch's picture. 1: the colour is drawn with the coverage of the batch's glyphs.
    /// The corners of a triangle agree on it.
    float glyph = 0;
};

/// A rectangle of the screen, in its pixels from the bottom left.
struct OverlayHole {
    Vec2 least;
    Vec2 most;
};

/// Triangles of either winding that are blended over the screen in order.
struct OverlayBatch {
    std::span<const OverlayVertex> vertices;
    /// Into `vertices`. Only the range of vertices that they name is sent, so batches can share one long list.
    std::span<const std::uint32_t> indices;
    /// PixelFormat::Rgba; white when null.
    Texture* picture = nullptr;
    /// PixelFormat::Coverage.
    Texture* glyphs = nullptr;
    /// Screen pixels, from the bottom left.
    std::optional<PixelRect> scissor;
    /// What opaque pictures drawn after it cover whole: what lies in them may be left out.
    std::span<const OverlayHole> hidden = {};
    /// Its triangles have plain colours, with no picture or glyphs, and share no pixel: each is drawn over what lay
    /// there before the batch.
    bool isPlain = false;
};

/// What Graphics::overlay hands to its listeners.
class OverlayPainter {
public:
    /// The batch is used up before this returns.
    virtual void Draw(const OverlayBatch& batch) = 0;

protected:
    ~OverlayPainter() = default;
};

} // namespace Tarvo
