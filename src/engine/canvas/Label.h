#pragma once

#include "engine/canvas/Graphic.h"
#include "engine/text/TextLayout.h"
#include "engine/text/TextParameters.h"

namespace Tarvo {

struct Language;

/// How a text looks. Lengths are canvas units.
struct TextLook {
    /// The game's bold face when empty.
    Handle<Font> font;
    float size = 18;
    /// How far the text may shrink to fit, as a fraction of its size.
    float shrinkTo = 0.6f;
    float lineSpacing = TextOptions().lineSpacing;
    float outline = 0;
    Color outlineColor = Color::FromRgb(0x2B2233);
    /// The shadow's offset; none for zero.
    Vec2 shadow;
    Color shadowColor = outlineColor.WithAlpha(0.5f);

    void Describe(Fields& fields);
};

/// A look and a colour that many labels share.
class TextStyle final : public SettingsAsset {
public:
    TextLook look;
    Color color;

    void Describe(Fields& fields) override;
};

/// Shows a text: one that is given, or the translation of a key, which follows the language.
class Label final : public Graphic {
public:
    /// What is shown.
    const std::string& Text();
    /// Drops the key.
    void SetText(std::string_view value);

    const std::string& Key() const { return key; }
    void SetKey(std::string_view value);
    /// Fills "{[name]}" in the translation.
    void SetParameter(std::string_view name, std::string_view value);
    /// A key whose translation is the path of the font.
    void SetFontKey(std::string_view value);

    float FontSize() const { return look.size; }
    void SetFontSize(float size) { change(look.size, size); }
    float LineSpacing() const { return look.lineSpacing; }
    void SetLineSpacing(float value) { change(look.lineSpacing, value); }
    void SetOutlineColor(Color value) { change(look.outlineColor, value); }
    /// A bar after the last character.
    void ShowCaret(bool shown) { change(hasCaret, shown); }

    /// Where its lines of letters lie, in its rectangle's local coordinates: from the first letter to about one past
    /// the last, and from under the baseline to over the capitals. For telling whether two texts run into each other.
    std::vector<Rect> LineAreas();
    /// The size of its letters as its rectangle lays them out now: under `FontSize` where they shrank to fit.
    float LaidOutSize();

    void Describe(Fields& fields) override;
    Vec2 NaturalSize(Vec2 size, glm::bvec2 fitted) override;

private:
    void checkDrawing() override;
    void build(Drawing& drawing, const Rect& area) override;
    void followLanguage();
    const TextLayout& layOut(Vec2 size, glm::bvec2 fitted);
    /// LEFT and RIGHT swapped, for a mirrored canvas.
    TextAlign mirroredAlign() const;

    std::string text;
    std::string key;
    std::string fontKey;
    TextParameters parameters;
    /// What the keys were last translated into; null when they need translating.
    const Language* language = nullptr;

    TextLook look;
    /// As the template or style gave it.
    Handle<Font> ownFont;
    TextAlign align = TextAlign::CENTER;
    VerticalAlign verticalAlign = VerticalAlign::MIDDLE;
    bool wrap = true;
    bool hasCaret = false;

    TextLayout layout;
    /// Nothing when the text or the font has changed since.
    std::optional<TextOptions> laidOutWith;
    int atlasGeneration = 0;
};

} // namespace Tarvo
