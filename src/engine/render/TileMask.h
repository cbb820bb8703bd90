#pragma once

#include "engine/render/Image.h"

#include <span>
#include <vector>

namespace Tarvo {

/// Squares of a picture that are marked, as where it changed, and gathered into few rectangles.
class TileMask {
public:
    /// Unmarks every square of a picture of that size.
    void Reset(glm::ivec2 pictureSize, int tileSide);
    /// The squares that hold any of these pixels, from the bottom left; what lies outside the picture is left out.
    void Mark(const PixelRect& area);
    void MarkAll();
    /// Unmarks the squares that `other`, of the same picture and squares, has marked.
    void Unmark(const TileMask& other);
    /// Marks the squares that lie within `area` and whose pixels, as they keep to the picture, `holds` says are to be.
    /// It is not asked about a square that is marked already.
    template <class Test>
    void MarkIf(const PixelRect& area, Test holds);
    bool IsEmpty() const;
    /// Whether every square that holds any of these pixels is marked; what lies outside the picture counts as not.
    bool HoldsAll(const PixelRect& area) const;
    /// Whether the square that holds this pixel is marked.
    bool IsMarkedAt(glm::ivec2 pixel) const { return isMarked(pixel.x / side, pixel.y / side); }
    /// The same by the square's place, across and up, which must lie within the picture.
    bool IsTileMarked(glm::ivec2 tile) const { return isMarked(tile.x, tile.y); }
    void MarkTile(glm::ivec2 tile) { marked[static_cast<size_t>(tile.y) * tiles.x + tile.x] = 1; }
    /// The marked squares, in few rectangles of pixels that keep to the picture.
    std::span<const PixelRect> Areas();

private:
    bool isMarked(int x, int y) const { return marked[static_cast<size_t>(y) * tiles.x + x] != 0; }
    /// The square, across or up, that holds a pixel that is not below 0.
    int tileOf(int pixel) const { return shift >= 0 ? pixel >> shift : pixel / side; }

    glm::ivec2 size{0};
    int side = 1;
    /// The side as a power of two, or -1.
    int shift = 0;
    /// Across and up.
    glm::ivec2 tiles{0};
    /// One byte a square, which reads faster than a bit.
    std::vector<std::uint8_t> marked;
    std::vector<PixelRect> areas;
    std::vector<PixelRect> rowRuns;
    std::vector<PixelRect> openRuns;
};

template <class Test>
void TileMask::MarkIf(const PixelRect& area, Test holds) {
    const glm::ivec2 from = glm::max(glm::ivec2(area.x, area.y), glm::ivec2(0)) / side;
    const glm::ivec2 to = (glm::min(glm::ivec2(area.x + area.width, area.y + area.height), size) - 1) / side;
    for (int y = from.y; y <= to.y; ++y)
        for (int x = from.x; x <= to.x; ++x) {
            const glm::ivec2 least = glm::ivec2(x, y) * side;
            const glm::ivec2 most = glm::min(least + side, size);
            // A square marked already needs no test, as when one opaque picture lies over another.
            const size_t index = static_cast<size_t>(y) * tiles.x + x;
            if (!marked[index] && holds(PixelRect{least.x, least.y, most.x - least.x, most.y - least.y}))
                marked[index] = 1;
        }
}

} // namespace Tarvo
