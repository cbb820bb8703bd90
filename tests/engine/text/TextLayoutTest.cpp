/*
 * Checks how a chain of fonts shapes text into glyphs, how LayOutText breaks, shrinks and orders
 * lines, and what a small glyph atlas does when it fills up. The fixture starts an engine and
 * loads one face; its helpers measure with that same face, so expectations can compare two
 * measurements instead of fixed pixels. Emboldening is set on the loaded face itself, so a test
 * has to measure the plain face before the change or after undoing it.
 */
#include "engine/text/TextLayout.h"

#include "engine/text/GlyphAtlas.h"
#include "engine/text/Utf8.h"
#include "support/TestEngine.h"

namespace Tarvo {
namespace {

struct TextLayoutTest : testing::Test {
    // Stands before the font because members are built in order, and the font's initialiser
    // already asks The<Assets>() for a face.
    TestEngine game;
    const Font& font = *The<Assets>().Load<Font>("fonts/Lemonada-Bold");

    // Shapes the character alone, so an Arabic letter gives the form it has without neighbours.
    std::uint32_t glyphOf(char32_t character) const { return font.Shape({&character, 1}, false).front().id; }
    float widthOf(std::string_view text) const { return LayOutText(font, text, {}).extent.x; }

    // Gives the first glyph with that id. If there is none, the index equals the size and at()
    // throws, so the test fails instead of reading past the end.
    Vec2 penOf(const TextLayout& layout, char32_t character) const {
        const auto found = std::ranges::find(layout.glyphs, glyphOf(character), &TextLayout::Glyph::id);
        return layout.glyphs.at(found - layout.glyphs.begin()).pen;
    }
};

TEST_F(TextLayoutTest, EachCharacterIsDrawnByAFaceOfTheChainAndSharedOnesByTheirLettersFace) {
    const Handle<Font> kufi = The<Assets>().Load<Font>("fonts/NotoKufiArabic-Bold");
    const Handle<Font> sans = The<Assets>().Load<Font>("fonts/NotoSansArabic-Bold");
    // Alone, it has no Latin letters to show.
    EXPECT_EQ(LayOutText(*kufi, "Cow", {}).glyphs.front().id, 0);

    // The Kufi face lacks punctuation, which the plain Arabic face has and the Latin face draws leaning.
    kufi->SetFallback(sans);
    // The chain now runs from Kufi to plain Arabic to Latin. After Arabic letters alone the "!"
    // comes from the plain Arabic face, but after "Cow 12" it comes from the Latin one.
    sans->SetFallback(The<Assets>().Load<Font>("fonts/Lemonada-Bold"));
    const Font* const latin = &font;
    const struct {
        std::u32string text;
        // Of each character, in the order of the text.
        std::vector<const Font*> faces;
    } cases[] = {
        {U"جديدة!", {kufi.Get(), kufi.Get(), kufi.Get(), kufi.Get(), kufi.Get(), sans.Get()}},
        {U"!Cow 12", {latin, latin, latin, latin, latin, latin, latin}},
        {U"بقرة Cow 12!",
         {kufi.Get(), kufi.Get(), kufi.Get(), kufi.Get(), kufi.Get(), latin, latin, latin, latin, latin, latin, latin}},
        {U"16 عملة", {kufi.Get(), kufi.Get(), kufi.Get(), kufi.Get(), kufi.Get(), kufi.Get(), kufi.Get()}},
    };
    for (const auto& [text, faces] : cases) {
        // Indexed by the character's place in the text, since the glyphs may come in another
        // order. A character that no glyph claims stays null and fails the comparison.
        std::vector<const Font*> drawn(text.size(), nullptr);
        for (const ShapedGlyph& glyph : kufi->Shape(text, true)) {
            EXPECT_NE(glyph.id, 0) << EncodeUtf8(text);
            drawn.at(glyph.character) = glyph.font;
        }
        EXPECT_EQ(drawn, faces) << EncodeUtf8(text);
    }
    // The Latin word keeps its order inside the right-to-left line.
    std::vector<float> pens;
    for (const TextLayout::Glyph& glyph : LayOutText(*kufi, "بقرة Cow", {.prefersRightToLeft = true}).glyphs)
        if (glyph.font == latin)
            pens.push_back(glyph.pen.x);
    // The space before the word goes to the Kufi face, as in the third case above, which leaves C,
    // o and w.
    EXPECT_EQ(pens.size(), 3);
    EXPECT_TRUE(std::ranges::is_sorted(pens));
}

TEST_F(TextLayoutTest, AnEmboldenedFaceDrawsThickerStrokesInWiderAdvancesAndItsLettersStayJoined) {
    const Handle<Font> kufi = The<Assets>().Load<Font>("fonts/NotoKufiArabic-Bold");
    // The middle row of a joined word: its inked runs, and how much is inked.
    const auto middleRow = [&](std::u32string_view word) {
        const std::vector<ShapedGlyph> glyphs = kufi->Shape(word, true);
        constexpr float EM = 100;
        float pen = 0;
        // Ten ems wide at 100 pixels to the em. Drawing starts at pixel 100, so that ink to the
        // left of the first pen still lands inside.
        std::vector<std::uint8_t> row(1000);
        for (const ShapedGlyph& glyph : glyphs) {
            const GlyphBitmap bitmap = kufi->Rasterize(glyph.id, EM, 0);
            // The baseline's row, where the letters join.
            const int y = bitmap.size.y + bitmap.corner.y - 3;
            // A glyph that does not reach the row gives a y outside its bitmap and adds no ink.
            // One that is 40 rows tall with a corner.y of -10 is read at row 40 - 10 - 3 = 27.
            for (int x = 0; y >= 0 && y < bitmap.size.y && x < bitmap.size.x; ++x)
                row.at(100 + std::lround(pen * EM + glyph.offset.x * EM) + bitmap.corner.x + x) |=
                    bitmap.coverage[y * bitmap.size.x + x] > 127;
            pen += glyph.advance;
        }
        int runs = 0, inked = 0;
        // A run starts at an inked pixel with none before it: 0 1 1 0 1 has two runs and three
        // inked pixels.
        for (size_t x = 0; x < row.size(); ++x) {
            runs += row[x] && (x == 0 || !row[x - 1]);
            inked += row[x];
        }
        return std::tuple{glyphs, runs, inked};
    };
    const std::u32string word = U"بتب";
    const auto [plainGlyphs, plainRuns, plainInk] = middleRow(word);
    kufi->SetEmbolden(0.05f);
    const auto [boldGlyphs, boldRuns, boldInk] = middleRow(word);
    kufi->SetEmbolden(0);
    ASSERT_EQ(boldGlyphs.size(), plainGlyphs.size());
    for (size_t i = 0; i < boldGlyphs.size(); ++i)
        EXPECT_NEAR(boldGlyphs[i].advance, plainGlyphs[i].advance + 0.05f, 1e-4f);
    EXPECT_EQ(plainRuns, 1);
    // At this size each advance has grown by 5 pixels, so a single run shows that the joining
    // strokes grew along with them.
    EXPECT_EQ(boldRuns, 1);
    EXPECT_GT(boldInk, plainInk + 10);
    // A stroke is thicker by that share of an em.
    const auto stemOf = [&] {
        const GlyphBitmap bitmap = kufi->Rasterize(kufi->Shape(U"ا", true).front().id, 200, 0);
        return std::ranges::count_if(
            std::span(bitmap.coverage).subspan(bitmap.size.y / 2 * bitmap.size.x, bitmap.size.x),
            [](std::uint8_t coverage) { return coverage > 127; });
    };
    const auto plainStem = stemOf();
    kufi->SetEmbolden(0.05f);
    // At 200 pixels to the em, 0.05 of an em is 10 pixels; the tolerance of 2 leaves room for
    // rounding at the edges.
    EXPECT_NEAR(stemOf(), plainStem + 10, 2);
    kufi->SetEmbolden(0);
}

TEST_F(TextLayoutTest, WrapsAndShrinks) {
    // Boxes are multiples of a measured word, so the cases follow the font's real widths. A word
    // wider than its box is split when no minSize is given, but shrunk when it is 9. The no-break
    // space keeps "!" with the second word, although both words alone would fit on one line.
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
    // Index 1 is the middle letter whichever way the glyphs are ordered, and joined on both sides
    // it must differ from the lone form.
    EXPECT_NE(font.Shape(U"ببب", true)[1].id, glyphOf(U'ب'));

    // Wide enough for the first four words and no more, so the 4 opens the second line.
    const float width = widthOf("1 بقرة 23 بقرة") + 1;
    const TextLayout layout =
        LayOutText(font, "1 بقرة 23 بقرة 4 بقرة", {.box = {width, 500}, .align = TextAlign::START});
    EXPECT_EQ(layout.lineCount, 2);
    EXPECT_GT(penOf(layout, '1').x, penOf(layout, '3').x);
    // The line runs from the right, but the digits inside 23 still run from left to right.
    EXPECT_LT(penOf(layout, '2').x, penOf(layout, '3').x);
    EXPECT_LT(penOf(layout, '4').y, penOf(layout, '1').y);
    EXPECT_GT(penOf(layout, '4').x, width - 18);

    EXPECT_EQ(penOf(LayOutText(font, "T بقرة", {}), 'T').x, 0);
    // The option outweighs the leading T, which moves from the left edge to beyond the Arabic
    // word.
    EXPECT_GT(penOf(LayOutText(font, "T بقرة", {.prefersRightToLeft = true}), 'T').x, 20);
}

TEST_F(TextLayoutTest, AFullGlyphAtlasStartsAfresh) {
    GlyphAtlas atlas(128);
    for (char32_t letter = 'A'; letter <= 'Z'; ++letter)
        EXPECT_GT(atlas.Find(font, glyphOf(letter), 20, 0.1f).size.x, 0);
    // A generation above 0 shows that the 26 letters did not fit together, though each of them was
    // still given a place.
    EXPECT_GT(atlas.Generation(), 0);
}

} // namespace
} // namespace Tarvo
