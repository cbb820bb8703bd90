#pragma once

#include "engine/render/Texture.h"
#include "engine/text/Font.h"
#include "engine/text/RectPacker.h"

#include <map>

namespace Tarvo {

/// A glyph in the atlas.
struct AtlasGlyph {
    /// From the pen, in ems, y up. The size is zero for a glyph that has no ink.
    Vec2 corner;
    Vec2 size;
    Vec2 uvBottomLeft;
    Vec2 uvTopRight;
};

/// One texture that holds the glyphs in use, of all fonts and sizes. When it is full it starts afresh.
/// Glyphs are kept larger than they are shown, so that they stay sharp between pixels, turned, and while they grow.
class GlyphAtlas {
public:
    /// Half the pixels of 2048 by 2048, 2 MiB: a tour of every screen in Arabic, the language with the most glyphs,
    /// fills a third of it.
    static constexpr int DEFAULT_SIDE = 1448;

    explicit GlyphAtlas(int side = DEFAULT_SIDE);

    /// `pixelsPerEm` is the size on the screen; `outline` is in ems.
    AtlasGlyph Find(const Font& font, std::uint32_t glyph, float pixelsPerEm, float outline);
    /// Counts up when the atlas starts afresh, which voids all glyphs found before.
    int Generation() const { return generation; }
    Texture& GetTexture() { return texture; }

private:
    struct Key {
        const Font* font;
        std::uint32_t glyph;
        int pixelsPerEm;
        int outlineQuarterPixels;

        auto operator<=>(const Key&) const = default;
    };

    AtlasGlyph add(const Key& key);

    Texture texture;
    RectPacker packer;
    std::map<Key, AtlasGlyph> glyphs;
    int generation = 0;
};

} // namespace Tarvo
