/*
 * Turns a text or a translation key into laid-out glyphs and then into quads. Readers of the text
 * or the layout first go through followLanguage, which picks the translation and the font again
 * when the language has changed. The layout is kept until its options change or laidOutWith is
 * reset, and a new layout makes the drawing stale. A null `language` asks for the translation and
 * the font to be looked up again.
 */
#include "engine/canvas/Label.h"

#include "engine/assets/Fields.h"
#include "engine/canvas/Canvas.h"
#include "engine/scene/Engine.h"
#include "engine/text/GlyphAtlas.h"
#include "engine/text/Translations.h"

#include <algorithm>
#include <cstdlib>
#include <optional>

namespace Tarvo {

namespace {

constexpr std::string_view DEFAULT_FONT = "fonts/Lemonada-Bold";
/// A language whose translation of this names another face than the default draws every label without a font key in
/// it: a face for its own script, followed by those that draw what it lacks.
constexpr std::string_view DEFAULT_FONT_KEY = "GAME_FONT";

std::string_view trimmed(std::string_view text) {
    const size_t begin = text.find_first_not_of(' ');
    return begin == std::string_view::npos ? std::string_view()
                                           : text.substr(begin, text.find_last_not_of(' ') + 1 - begin);
}

/// "fonts/A" or "fonts/A, fonts/B": B draws what A lacks. "fonts/A +0.05" draws A's strokes that many ems thicker.
Handle<Font> loadFonts(std::string_view paths) {
    // The list is split at its first comma, and the rest goes through this function again.
    // "fonts/A +0.05, fonts/B" gives A with a weight of 0.05 and B as its fallback.
    const size_t comma = paths.find(',');
    std::string_view path = trimmed(paths.substr(0, comma));
    float embolden = 0;
    if (const size_t plus = path.find(" +"); plus != std::string_view::npos) {
        // A weight that is no number leaves the face as it is.
        embolden = std::max(0.0f, std::strtof(std::string(path.substr(plus + 2)).c_str(), nullptr));
        path = trimmed(path.substr(0, plus));
    }
    const Handle<Font> font = The<Assets>().Load<Font>(std::string(path));
    if (font)
        font->SetEmbolden(embolden);
    // If the first face does not load, the result is null and the rest of the list is not tried;
    // the caller then picks another face.
    if (font && comma != std::string_view::npos)
        if (const Handle<Font> fallback = loadFonts(paths.substr(comma + 1)))
            font->SetFallback(fallback);
    return font;
}

} // namespace

void TextLook::Describe(Fields& fields) {
    fields("font", font);
    fields("size", size);
    fields("shrinkTo", shrinkTo);
    fields("lineSpacing", lineSpacing);
    fields("outline", outline);
    fields("outlineColor", outlineColor);
    fields("shadow", shadow);
    fields("shadowColor", shadowColor);
}

void TextStyle::Describe(Fields& fields) {
    look.Describe(fields);
    fields("color", color);
}

void Label::Describe(Fields& fields) {
    // The style is read first, so that the label's own fields below can override what it copies.
    Handle<TextStyle> style;
    fields("style", style);
    if (style) {
        look = style->look;
        color = style->color;
    }
    Graphic::Describe(fields);
    look.Describe(fields);
    // followLanguage overwrites look.font, so the label's own face is kept apart for the way back.
    ownFont = look.font;
    fields("text", text);
    fields("key", key);
    fields("parameters", parameters);
    fields("fontKey", fontKey);
    fields("align", align);
    fields("verticalAlign", verticalAlign);
    fields("wrap", wrap);
}

const std::string& Label::Text() {
    followLanguage();
    return text;
}

void Label::SetText(std::string_view value) {
    // With a key set, even an equal text has to go on, to drop the key. Otherwise the next change
    // of language would replace the text.
    if (key.empty() && text == value)
        return;
    text = value;
    key.clear();
    // The options that layOut compares do not include the text, so it would otherwise keep the old
    // layout.
    laidOutWith.reset();
}

void Label::SetKey(std::string_view value) {
    if (key == value)
        return;
    // Has to come before the key is stored, because SetText clears the key.
    SetText({});
    key = value;
    language = nullptr;
}

void Label::SetParameter(std::string_view name, std::string_view value) {
    if (const auto found = parameters.find(name); found != parameters.end() && found->second == value)
        return;
    parameters[std::string(name)] = value;
    // Makes the next followLanguage put the new value into the translation.
    language = nullptr;
}

void Label::SetFontKey(std::string_view value) {
    fontKey = value;
    language = nullptr;
}

void Label::followLanguage() {
    const Translations& translations = The<Translations>();
    // Compares addresses, so a call in an unchanged language costs little, and null always counts
    // as a change.
    if (std::exchange(language, &translations.Current()) == &translations.Current())
        return;
    // Until a number has chosen among the plural variants, the default one is shown.
    if (!key.empty())
        text = std::string(PluralVariant(translations.Translate(key, SourceOf(parameters)), PluralCategory::Plural));
    // A label keeps its own face unless its key, or its language's face for another script, says otherwise.
    Handle<Font> chosen;
    if (!fontKey.empty()) {
        if (const auto paths = translations.Find(fontKey))
            chosen = loadFonts(*paths);
    } else if (const auto paths = translations.Find(DEFAULT_FONT_KEY); paths && !paths->starts_with(DEFAULT_FONT)) {
        // Reached only if the language names another face first. A list that begins with the
        // default font is passed over, which leaves the label its own face.
        chosen = loadFonts(*paths);
    }
    // The choice falls on the language's face, then the label's own, then the default.
    look.font = chosen ? chosen : ownFont ? ownFont : The<Assets>().Load<Font>(DEFAULT_FONT);
    laidOutWith.reset();
}

const TextLayout& Label::layOut(Vec2 size, glm::bvec2 fitted) {
    // Also makes sure that `language` is not null when it is read below.
    followLanguage();
    // A fitted side takes the default box instead of the rectangle's side, so that the text
    // decides its length. For 200 by 50 with only the height fitted, the width stays 200. A size
    // of 40 with shrinkTo at 0.5 may go down to 20.
    const TextOptions options{.size = look.size,
                              .minSize = look.size * look.shrinkTo,
                              .lineSpacing = look.lineSpacing,
                              .box = glm::mix(size, TextOptions().box, fitted),
                              .wrap = wrap,
                              .align = GetRect().IsMirrored() ? mirroredAlign() : align,
                              .verticalAlign = verticalAlign,
                              .prefersRightToLeft = language->isRightToLeft};
    // Without a font, the last layout stays as it is.
    if (laidOutWith != options && look.font) {
        layout = LayOutText(*look.font, text, options);
        laidOutWith = options;
        InvalidateDrawing();
    }
    return layout;
}

TextAlign Label::mirroredAlign() const {
    // START and END follow each paragraph's direction already.
    if (align == TextAlign::LEFT)
        return TextAlign::RIGHT;
    return align == TextAlign::RIGHT ? TextAlign::LEFT : align;
}

Vec2 Label::NaturalSize(Vec2 size, glm::bvec2 fitted) {
    return layOut(size, fitted).extent;
}

float Label::LaidOutSize() {
    UiRect& rect = GetRect();
    return layOut(rect.LocalRect().size, rect.FittedSides()).size;
}

// Joins neighbouring glyphs on the same baseline into one box. At size 40, with pens from 10 to
// 110 and a cap height of 0.7, a box is 122 wide and 38 high, and starts 10 under the baseline.
std::vector<Rect> Label::LineAreas() {
    // In ems: how far the last letter reaches past its pen, and how far letters reach under and over the baseline.
    constexpr float LAST_ADVANCE = 0.55f;
    constexpr float DESCENT = 0.25f;
    UiRect& rect = GetRect();
    const Rect area = rect.LocalRect();
    const TextLayout& laidOut = layOut(area.size, rect.FittedSides());
    const float ascent = look.font ? look.font->CapHeight() : 0.7f;
    std::vector<Rect> lines;
    std::optional<float> baseline;
    Vec2 from, to;
    const auto close = [&] {
        if (baseline)
            lines.push_back({area.PointAt({0, 1}) + Vec2(from.x, *baseline - DESCENT * laidOut.size),
                             {to.x + LAST_ADVANCE * laidOut.size - from.x, (DESCENT + ascent) * laidOut.size}});
    };
    for (const TextLayout::Glyph& glyph : laidOut.glyphs) {
        // An empty baseline differs from any number, so the first glyph opens a line, and the
        // close() before it adds nothing.
        if (baseline != glyph.pen.y) {
            close();
            baseline = glyph.pen.y;
            from = to = glyph.pen;
        }
        // Takes both extremes, so the glyphs of a line may come in any order from left to right.
        from.x = std::min(from.x, glyph.pen.x);
        to.x = std::max(to.x, glyph.pen.x);
    }
    // The last line has no glyph after it to close it.
    close();
    return lines;
}

void Label::checkDrawing() {
    layOut(GetRect().Area().size, GetRect().FittedSides());
    // The mesh holds coordinates in the atlas, so it is rebuilt when the generation changes, even
    // if the layout is the same.
    change(atlasGeneration, The<GlyphAtlas>().Generation());
}

// Relies on the layout that checkDrawing has just brought up to date. Pens are measured from the
// top left corner of the area.
void Label::build(Drawing& drawing, const Rect& area) {
    if (!look.font)
        return;
    GlyphAtlas& atlas = The<GlyphAtlas>();
    // Uses the size after shrinking, so that glyphs are asked for at the size they are drawn: 40
    // units at 1.5 pixels per unit are 60 pixels.
    const float pixelsPerEm = layout.size * Canvas::PixelsPerUnit();
    const auto addGlyph = [&](const Font& font, std::uint32_t id, Vec2 pen, float outline, Color ink) {
        // Dividing by the size before shrinking makes the outline shrink with the text: 4 at size
        // 40 is 0.1 em, which is 2 units once the text is at 20.
        const AtlasGlyph glyph = atlas.Find(font, id, pixelsPerEm, outline / look.size);
        // A glyph without a size, such as a space, adds no quad.
        if (glyph.size != Vec2())
            AppendQuad(drawing.mesh,
                       {area.PointAt({0, 1}) + pen + glyph.corner * layout.size, glyph.size * layout.size},
                       {glyph.uvBottomLeft, glyph.uvTopRight - glyph.uvBottomLeft}, ink);
    };
    const auto addLayer = [&](Vec2 offset, float outline, Color ink) {
        for (const TextLayout::Glyph& glyph : layout.glyphs)
            addGlyph(*glyph.font, glyph.id, glyph.pen + offset, outline, ink);
    };

    // Lets the shadow and the outline fade with the label's alpha without taking on its colour.
    const Color opacity = Colors::WHITE.WithAlpha(color.a);
    // The layers go from back to front: shadow, outline, letters. The shadow has the outline's
    // width, so that it matches the outlined shape.
    if (look.shadow != Vec2())
        addLayer(look.shadow, look.outline, look.shadowColor * opacity);
    if (look.outline > 0)
        addLayer({}, look.outline, look.outlineColor * opacity);
    addLayer({}, 0, color);
    // The caret is a bar glyph, moved left by half its advance to centre it: an advance of 0.3 at
    // size 40 moves it by 6 units.
    if (hasCaret)
        for (const ShapedGlyph& bar : look.font->Shape(U"|", false))
            addGlyph(*bar.font, bar.id, layout.caret - Vec2(bar.advance * layout.size / 2, 0), 0, color);
}

} // namespace Tarvo
