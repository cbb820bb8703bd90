#pragma once

#include "engine/assets/Asset.h"
#include "engine/math/Math.h"

#include <memory>
#include <vector>

namespace Tarvo {

class Assets;
class Font;

/// One glyph of a shaped line. Lengths are in ems, so that one shaping serves every size.
struct ShapedGlyph {
    /// The font that drew it: the one that shaped it, or its fallback.
    const Font* font = nullptr;
    std::uint32_t id = 0;
    /// The index of the first character that it stands for.
    std::uint32_t character = 0;
    Vec2 offset;
    float advance = 0;
};

/// A glyph's coverage, one byte a pixel, top row first.
struct GlyphBitmap {
    glm::ivec2 size;
    /// From the pen to the bottom left corner, y up.
    glm::ivec2 corner;
    std::vector<std::uint8_t> coverage;
};

/// A typeface: it shapes text and rasterises glyphs.
class Font final : public Asset {
public:
    static constexpr std::string_view EXTENSION = ".otf";
    static std::unique_ptr<Asset> LoadAsset(Assets& assets, const std::string& file);

    /// Takes the contents of a font file. Throws when they are damaged.
    explicit Font(std::string bytes);
    ~Font() override;

    bool HasGlyph(char32_t character) const;
    /// The height of capital letters, in ems: the fallback's when this font has none.
    float CapHeight() const;
    /// Draws the characters that this font lacks, as a font for one script leaves the others to a general one; its own
    /// fallback draws what both lack.
    void SetFallback(Handle<Font> font);
    Handle<Font> Fallback() const { return fallback; }
    /// Thickens every stroke by that share of an em, and widens each glyph's advance by as much, so that a face whose
    /// heaviest weight is lighter than the one beside it matches it. Joined letters stay joined.
    void SetEmbolden(float ems);

    /// Joins and orders one line. The glyphs come from left to right.
    std::vector<ShapedGlyph> Shape(std::u32string_view line, bool isRightToLeft) const;
    /// `outline` grows the glyph by that many pixels on every side.
    GlyphBitmap Rasterize(std::uint32_t glyph, float pixelsPerEm, float outline) const;

private:
    struct Face;

    std::vector<ShapedGlyph> shape(std::u32string_view line, bool isRightToLeft) const;
    /// This font, then its fallback, then the fallback's, each once.
    std::vector<const Font*> chain() const;

    std::unique_ptr<Face> face;
    Handle<Font> fallback;
    float embolden = 0;
};

} // namespace Tarvo
