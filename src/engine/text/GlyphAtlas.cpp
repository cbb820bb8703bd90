#include "engine/text/GlyphAtlas.h"

namespace Tarvo {

namespace {

/// At twice the size, linear filtering averages just what a screen pixel covers. Large text needs less than that.
constexpr float OVERSAMPLING = 2;
constexpr float MAX_EXTRA_PIXELS = 32;
constexpr float MAX_PIXELS_PER_EM = 160;
/// Sizes are rounded to this many steps between a size and its double, so that shrunk texts share their glyphs.
constexpr float STEPS_PER_OCTAVE = 4;
constexpr int MARGIN = 1;

int storedSize(float pixelsPerEm) {
    const float ideal = std::min({pixelsPerEm * OVERSAMPLING, pixelsPerEm + MAX_EXTRA_PIXELS, MAX_PIXELS_PER_EM});
    return RoundToInt(std::exp2(std::floor(std::log2(std::max(ideal, 4.0f)) * STEPS_PER_OCTAVE) / STEPS_PER_OCTAVE));
}

} // namespace

GlyphAtlas::GlyphAtlas(int side) : texture(side, side, PixelFormat::Coverage), packer(side) {}

AtlasGlyph GlyphAtlas::Find(const Font& font, std::uint32_t glyph, float pixelsPerEm, float outline) {
    const int size = storedSize(pixelsPerEm);
    const Key key{&font, glyph, size, RoundToInt(outline * static_cast<float>(size) * 4)};
    if (const auto found = glyphs.find(key); found != glyphs.end())
        return found->second;
    const AtlasGlyph added = add(key);
    return glyphs[key] = added;
}

AtlasGlyph GlyphAtlas::add(const Key& key) {
    const auto pixelsPerEm = static_cast<float>(key.pixelsPerEm);
    const GlyphBitmap bitmap =
        key.font->Rasterize(key.glyph, pixelsPerEm, static_cast<float>(key.outlineQuarterPixels) / 4);
    if (bitmap.coverage.empty())
        return {};

    // One empty margin is drawn, for a soft edge; a second keeps the filter away from the neighbours.
    const glm::ivec2 cell = bitmap.size + 4 * MARGIN;
    std::optional<glm::ivec2> place = packer.Place(cell);
    if (!place) {
        glyphs.clear();
        packer.Clear();
        ++generation;
        place = packer.Place(cell);
        if (!place)
            return {};
    }
    Image image = Image::Blank(cell.x, cell.y, PixelFormat::Coverage);
    for (std::ptrdiff_t row = 0; row < bitmap.size.y; ++row)
        std::copy_n(bitmap.coverage.begin() + row * bitmap.size.x, bitmap.size.x,
                    image.pixels.begin() + (row + 2 * MARGIN) * cell.x + 2 * MARGIN);
    texture.Update(place->x, place->y, image);

    const Vec2 drawn(bitmap.size + 2 * MARGIN);
    const Vec2 topLeft(*place + MARGIN);
    const auto side = static_cast<float>(texture.Width());
    return {.corner = Vec2(bitmap.corner - MARGIN) / pixelsPerEm,
            .size = drawn / pixelsPerEm,
            .uvBottomLeft = (topLeft + Vec2(0, drawn.y)) / side,
            .uvTopRight = (topLeft + Vec2(drawn.x, 0)) / side};
}

} // namespace Tarvo
