/*
 * Shapes lines of text with raqm and draws single glyphs with FreeType. Shaping happens once at a
 * fixed large size and is given in ems, so callers scale the result and then rasterise at the size
 * they need. A line may be split among this font and its fallbacks, and the shaped glyph names the
 * font whose `Rasterize` understands its index. Both paths share one FreeType face, whose current
 * size is changeable state, so they set it before use.
 */
#include "engine/text/Font.h"

#include "engine/assets/Assets.h"

#include <freetype/freetype.h>
#include <freetype/ftglyph.h>
#include <freetype/ftoutln.h>
#include <freetype/ftstroke.h>
#include <hb.h>
#include <raqm.h>

#include <algorithm>
#include <map>
#include <optional>

namespace Tarvo {

namespace {

/// FreeType counts in 64ths of a pixel.
constexpr float SUBPIXELS = 64;
/// Large enough for rounding not to show at any size.
constexpr float SHAPING_SIZE = 256;
// Shared by shaping and drawing. Without hinting, outlines and advances scale evenly, which lets
// one shaping serve other sizes.
constexpr FT_Int32 LOAD_FLAGS = FT_LOAD_NO_HINTING | FT_LOAD_NO_BITMAP;
/// Scores and timers make new lines for ever, so the cache starts afresh at this many.
constexpr size_t MAX_CACHED_LINES = 1024;

template <class Pointer, auto Release>
using Owned = std::unique_ptr<std::remove_pointer_t<Pointer>, decltype([](Pointer pointer) { Release(pointer); })>;

/// Of no script of its own: spaces, digits, punctuation, symbols, and the marks that take their letter's.
bool isShared(char32_t character) {
    // Unassigned characters count as shared too, so they follow the letter beside them.
    const hb_script_t script = hb_unicode_script(hb_unicode_funcs_get_default(), character);
    return script == HB_SCRIPT_COMMON || script == HB_SCRIPT_INHERITED || script == HB_SCRIPT_UNKNOWN;
}

} // namespace

struct Font::Face {
    // FreeType reads from this buffer without copying it. Members are destroyed in reverse order,
    // so it must stay declared before the library.
    std::string bytes;
    /// Owns the face too.
    Owned<FT_Library, FT_Done_FreeType> library;
    FT_Face face = nullptr;
    // In ems; this value stays when the font has no "H" to measure.
    float capHeight = 0.7f;
    bool hasCapitals = false;
    // Keyed by text and direction. Emboldening and fallback are part of the stored result, so
    // changing either must clear it.
    std::map<std::pair<std::u32string, bool>, std::vector<ShapedGlyph>> shapedLines;

    // At 72 dots per inch a point is a pixel: 256 pixels are passed as 16384. A width of 0 means
    // the same as the height.
    void setSize(float pixelsPerEm) const { FT_Set_Char_Size(face, 0, std::lround(pixelsPerEm * SUBPIXELS), 72, 72); }
};

std::unique_ptr<Asset> Font::LoadAsset(Assets& assets, const std::string& file) {
    return std::make_unique<Font>(assets.ReadFile(file));
}

Font::Font(std::string bytes) : face(std::make_unique<Face>()) {
    face->bytes = std::move(bytes);
    FT_Library library = nullptr;
    if (FT_Init_FreeType(&library) != 0)
        throw std::runtime_error("FreeType could not start");
    // Handed over at once, so that the throw below still releases the library.
    face->library.reset(library);
    // Taken after the move, since moving a short string changes where its bytes are.
    const auto* data = reinterpret_cast<const FT_Byte*>(face->bytes.data());
    if (FT_New_Memory_Face(library, data, std::ssize(face->bytes), 0, &face->face) != 0 || !FT_IS_SCALABLE(face->face))
        throw std::runtime_error("not a scalable font");
    face->hasCapitals = FT_Get_Char_Index(face->face, 'H') != 0;
    // Unscaled metrics are in font units: a height of 700 with 1000 units per em gives 0.7.
    if (face->hasCapitals && FT_Load_Char(face->face, 'H', FT_LOAD_NO_SCALE) == 0)
        face->capHeight = static_cast<float>(face->face->glyph->metrics.horiBearingY) / face->face->units_per_EM;
}

// Defined here because `Face` is incomplete in the header.
Font::~Font() = default;

bool Font::HasGlyph(char32_t character) const {
    // Index 0 is the glyph for missing characters.
    return FT_Get_Char_Index(face->face, character) != 0;
}

float Font::CapHeight() const {
    return face->hasCapitals || !fallback ? face->capHeight : fallback->CapHeight();
}

void Font::SetEmbolden(float ems) {
    if (ems == embolden)
        return;
    embolden = ems;
    face->shapedLines.clear();
}

void Font::SetFallback(Handle<Font> font) {
    // Refuses the font itself; a longer ring is cut by `chain`, which stops at the first font it
    // meets again.
    if (font.Get() == this || font == fallback)
        return;
    fallback = std::move(font);
    face->shapedLines.clear();
}

std::vector<ShapedGlyph> Font::Shape(std::u32string_view line, bool isRightToLeft) const {
    // Runs before the lookup, so no reference into the map is held when it is emptied.
    if (face->shapedLines.size() >= MAX_CACHED_LINES)
        face->shapedLines.clear();
    const auto [entry, isNew] = face->shapedLines.try_emplace({std::u32string(line), isRightToLeft});
    if (isNew && !line.empty())
        entry->second = shape(line, isRightToLeft);
    return entry->second;
}

std::vector<const Font*> Font::chain() const {
    std::vector<const Font*> faces{this};
    for (const Font* font = fallback.Get(); font && std::ranges::find(faces, font) == faces.end();
         font = font->fallback.Get())
        faces.push_back(font);
    return faces;
}

std::vector<ShapedGlyph> Font::shape(std::u32string_view line, bool isRightToLeft) const {
    face->setSize(SHAPING_SIZE);
    const std::vector<std::uint32_t> characters(line.begin(), line.end());
    const Owned<raqm_t*, raqm_destroy> shaper(raqm_create());
    // The first step that fails skips the rest, and the line then yields no glyphs.
    bool isShaped = raqm_set_text(shaper.get(), characters.data(), characters.size()) &&
                    raqm_set_freetype_face(shaper.get(), face->face) &&
                    raqm_set_freetype_load_flags(shaper.get(), LOAD_FLAGS) &&
                    raqm_set_par_direction(shaper.get(), isRightToLeft ? RAQM_DIRECTION_RTL : RAQM_DIRECTION_LTR);
    // Each character goes to the first face of the chain that has it. Spaces, digits, punctuation and marks, which
    // every script shares, go with the letter they stand beside (the one before them, or at the start the one after)
    // to the first face that has both, so that a "!" in Arabic is drawn by an Arabic face and not the Latin one.
    const std::vector<const Font*> faces = chain();
    if (faces.size() > 1) {
        std::vector<const Font*> drawers(line.size(), this);
        const auto firstDrawing = [&](char32_t character, std::optional<char32_t> beside) {
            for (const Font* font : faces)
                if (font->HasGlyph(character) && (!beside || font->HasGlyph(*beside)))
                    return font;
            return static_cast<const Font*>(nullptr);
        };
        std::vector<std::optional<char32_t>> letterBefore(line.size());
        // `letter` equal to the line's length means that no letter has come yet.
        for (size_t i = 0, letter = line.size(); i < line.size(); ++i) {
            if (!isShared(line[i]))
                letter = i;
            else if (letter < line.size())
                letterBefore[i] = line[letter];
        }
        std::optional<char32_t> letterAfter;
        // Going backwards keeps the nearest following letter at hand: in "(a" the bracket has no
        // letter before it and takes "a".
        for (size_t i = line.size(); i-- > 0;) {
            const char32_t character = line[i];
            if (!isShared(character)) {
                letterAfter = character;
                drawers[i] = firstDrawing(character, {});
            } else {
                const std::optional<char32_t> beside = letterBefore[i] ? letterBefore[i] : letterAfter;
                // When no face has both, or the line has no letters at all, the character goes to
                // the first face that has it alone. If none does, this font draws its missing
                // glyph.
                drawers[i] = beside ? firstDrawing(character, beside) : nullptr;
                if (!drawers[i])
                    drawers[i] = firstDrawing(character, {});
            }
            if (!drawers[i])
                drawers[i] = this;
        }
        // `Rasterize` may have left the fallbacks at another size, and the advances would then not
        // fit one scale.
        for (const Font* font : faces)
            font->face->setSize(SHAPING_SIZE);
        // Hands over whole runs, so that letters of one face can join. With drawers T, T, F, F, T,
        // where T is this font, one range is set, from 2 with length 2; the rest keeps the face
        // set above.
        for (size_t begin = 0; isShaped && begin < line.size();) {
            size_t end = begin + 1;
            while (end < line.size() && drawers[end] == drawers[begin])
                ++end;
            if (drawers[begin] != this)
                isShaped = raqm_set_freetype_face_range(shaper.get(), drawers[begin]->face->face, begin, end - begin);
            begin = end;
        }
    }
    isShaped = isShaped && raqm_layout(shaper.get());
    size_t count = 0;
    const raqm_glyph_t* first = isShaped ? raqm_get_glyphs(shaper.get(), &count) : nullptr;

    constexpr float TO_EMS = 1 / (SHAPING_SIZE * SUBPIXELS);
    std::vector<ShapedGlyph> glyphs;
    for (const raqm_glyph_t& glyph : std::span(first, count)) {
        const auto drawer = std::ranges::find(faces, glyph.ftface, [](const Font* font) { return font->face->face; });
        const Font* drawn = drawer == faces.end() ? this : *drawer;
        // An advance of 8192 is 0.5 em, and emboldening by 0.05 makes it 0.55. Marks that do not
        // advance stay at zero, or they would push the text after them.
        glyphs.push_back({drawn, glyph.index, glyph.cluster, Vec2(glyph.x_offset, glyph.y_offset) * TO_EMS,
                          static_cast<float>(glyph.x_advance) * TO_EMS + (glyph.x_advance != 0 ? drawn->embolden : 0)});
    }
    return glyphs;
}

// `glyph` is an index into this font's own face, so a shaped glyph must be drawn by the font it
// names. A glyph that cannot be loaded or rendered gives an empty bitmap.
GlyphBitmap Font::Rasterize(std::uint32_t glyph, float pixelsPerEm, float outline) const {
    face->setSize(pixelsPerEm);
    FT_Glyph shape = nullptr;
    if (FT_Load_Glyph(face->face, glyph, LOAD_FLAGS) != 0)
        return {};
    if (FT_GlyphSlot slot = face->face->glyph; embolden > 0 && slot->format == FT_GLYPH_FORMAT_OUTLINE) {
        // The outline grows by half the strength on each side: moved right by as much, it keeps its left bearing
        // within the advance that shaping widened.
        const FT_Pos strength = std::lround(embolden * pixelsPerEm * SUBPIXELS);
        FT_Outline_Embolden(&slot->outline, strength);
        FT_Outline_Translate(&slot->outline, strength / 2, 0);
    }
    // Copies the outline out of the slot, so it has to come after the emboldening.
    if (FT_Get_Glyph(face->face->glyph, &shape) != 0)
        return {};
    if (FT_Stroker stroker = nullptr; outline > 0 && FT_Stroker_New(face->library.get(), &stroker) == 0) {
        FT_Stroker_Set(stroker, std::lround(outline * SUBPIXELS), FT_STROKER_LINECAP_ROUND, FT_STROKER_LINEJOIN_ROUND,
                       0);
        // Keeps the outer border alone, which fills to the grown shape, and replaces the original
        // glyph.
        FT_Glyph_StrokeBorder(&shape, stroker, false, true);
        FT_Stroker_Done(stroker);
    }
    const bool isRendered = FT_Glyph_To_Bitmap(&shape, FT_RENDER_MODE_NORMAL, nullptr, true) == 0;
    // Taken after the conversion, which on success frees the old glyph and puts a new one in
    // `shape`.
    const Owned<FT_Glyph, FT_Done_Glyph> owner(shape);
    if (!isRendered)
        return {};

    const auto& rendered = *reinterpret_cast<FT_BitmapGlyph>(shape);
    GlyphBitmap bitmap{.size = {rendered.bitmap.width, rendered.bitmap.rows}};
    // `top` is measured from the baseline up to the top row: 20 with 25 rows puts the bottom at
    // -5.
    bitmap.corner = {rendered.left, rendered.top - bitmap.size.y};
    for (int row = 0; row < bitmap.size.y; ++row) {
        // Rows may be padded, so the step is the pitch while just the width is copied.
        const std::uint8_t* start = rendered.bitmap.buffer + std::ptrdiff_t{row} * rendered.bitmap.pitch;
        bitmap.coverage.insert(bitmap.coverage.end(), start, start + bitmap.size.x);
    }
    return bitmap;
}

} // namespace Tarvo
