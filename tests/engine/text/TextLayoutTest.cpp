#include "engine/text/TextLayout.h"

#include "engine/text/GlyphAtlas.h"
#include "support/TestEngine.h"

namespace Tarvo {
namespace {

struct TextLayoutTest : testing::Test {
    TestEngine game;
    const Font& font = *The<Assets>().Load<Font>("fonts/Lemonada-Bold");

    std::uint32_t glyphOf(char32_t character) const { return font.Shape({&character, 1}, false).front().id; }
    float widthOf(std::string_view text) const { return LayOutText(font, text, {}).extent.x; }

    Vec2 penOf(const TextLayout& layout, char32_t character) const {
        const auto found = std::ranges::find(layout.glyphs, glyphOf(character), &TextLayout::Glyph::id);
        return layout.glyphs.at(found - layout.glyphs.begin()).pen;
    }
};

TEST_F(TextLayoutTest, AFallbackDrawsTheLettersThatTheFontLacks) {
    const Handle<Font> arabic = The<Assets>().Load<Font>("fonts/NotoKufiArabic-Bold");
    const auto fontsOf = [](const TextLayout& layout) {
        std::map<const Font*, int> count;
        for (const TextLayout::Glyph& glyph : layout.glyphs)
            count[glyph.id == 0 ? nullptr : glyph.font] += 1;
        return count;
    };
    // Alone, it has no Latin letters to show.
    EXPECT_EQ(fontsOf(LayOutText(*arabic, "Cow", {}))[nullptr], 3);

    arabic->SetFallback(The<Assets>().Load<Font>("fonts/Lemonada-Bold"));
    const TextLayout mixed = LayOutText(*arabic, "بقرة Cow 12", {.prefersRightToLeft = true});
    auto fonts = fontsOf(mixed);
    EXPECT_EQ(fonts[nullptr], 0);
    EXPECT_EQ(fonts[&font], 3);
    EXPECT_GE(fonts[arabic.Get()], 6);
    // The Latin word keeps its order inside the right-to-left line.
    std::vector<float> latin;
    for (const TextLayout::Glyph& glyph : mixed.glyphs)
        if (glyph.font == &font)
            latin.push_back(glyph.pen.x);
    EXPECT_TRUE(std::ranges::is_sorted(latin));
}

TEST_F(TextLayoutTest, WrapsAndShrinks) {
    const float word = widthOf("cows");
    const struct {
        std::string_view text;
        TextOptions options;
        int lines;
        bool shrinks;
    } cases[] = {
        {"", {.box = {0, 0}}, 1, false},
        {"cows\n\ncows", {}, 3, false},
        {"cows cows   cows", {.box = {word, 500}}, 3, false},
        {"cows cows-cows", {.box = {word * 1.5f, 500}}, 3, false},
        {"cows cows\u00a0!", {.box = {widthOf("cows cows") + 1, 500}}, 2, false},
        {"cows", {.box = {word * 0.8f, 500}}, 2, false},
        {"cows", {.minSize = 9, .box = {word * 0.8f, 500}}, 1, true},
        {"cows cows", {.minSize = 9, .box = {word * 1.5f, 18}}, 1, true},
        {"cows cows", {.minSize = 9, .box = {word * 1.5f, 500}, .wrap = false}, 1, true},
    };
    for (const auto& [text, options, lines, shrinks] : cases) {
        const TextLayout layout = LayOutText(font, text, options);
        EXPECT_EQ(layout.lineCount, lines) << text;
        EXPECT_EQ(layout.size < options.size, shrinks) << text;
        EXPECT_LE(layout.extent.x, options.box.x + 0.1f) << text;
    }
}

TEST_F(TextLayoutTest, ArabicIsJoinedAndWrapsInReadingOrderFromTheRight) {
    EXPECT_NE(font.Shape(U"ببب", true)[1].id, glyphOf(U'ب'));

    const float width = widthOf("1 بقرة 23 بقرة") + 1;
    const TextLayout layout =
        LayOutText(font, "1 بقرة 23 بقرة 4 بقرة", {.box = {width, 500}, .align = TextAlign::START});
    EXPECT_EQ(layout.lineCount, 2);
    EXPECT_GT(penOf(layout, '1').x, penOf(layout, '3').x);
    EXPECT_LT(penOf(layout, '2').x, penOf(layout, '3').x);
    EXPECT_LT(penOf(layout, '4').y, penOf(layout, '1').y);
    EXPECT_GT(penOf(layout, '4').x, width - 18);

    EXPECT_EQ(penOf(LayOutText(font, "T بقرة", {}), 'T').x, 0);
    EXPECT_GT(penOf(LayOutText(font, "T بقرة", {.prefersRightToLeft = true}), 'T').x, 20);
}

TEST_F(TextLayoutTest, AFullGlyphAtlasStartsAfresh) {
    GlyphAtlas atlas(128);
    for (char32_t letter = 'A'; letter <= 'Z'; ++letter)
        EXPECT_GT(atlas.Find(font, glyphOf(letter), 20, 0.1f).size.x, 0);
    EXPECT_GT(atlas.Generation(), 0);
}

} // namespace
} // namespace Tarvo
