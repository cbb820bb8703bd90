/*
 * Breaks text into lines, shrinks it until it fits a box and gives each glyph a pen position.
 * Paragraphs are measured once, in ems, so LayOutText can try one size after another by dividing
 * the room's width by the size. Once a size is settled, the lines are shaped again one by one and
 * placed from the top down. Lines point at their paragraphs, and paragraphs view the decoded
 * characters, so both must stay in place until the glyphs are set.
 */
#include "engine/text/TextLayout.h"

#include "engine/text/Utf8.h"

#include <numeric>

namespace Tarvo {

namespace {

constexpr float ARABIC_LINE_FACTOR = 1.2f;
/// A box that was sized to its text must still hold it after rounding.
constexpr float FIT_TOLERANCE = 0.01f;
constexpr float SHRINK_STEP = 0.97f;
/// In ems.
constexpr float CARET_GAP = 0.15f;

// Leaves out the vowel marks from 0x64B to 0x65F and the digits from 0x660 to 0x669, so these
// alone do not turn a paragraph.
bool isArabicLetter(char32_t c) {
    return (c >= 0x620 && c <= 0x64A) || (c >= 0x66E && c <= 0x6D3) || (c >= 0x750 && c <= 0x77F) ||
           (c >= 0xFB50 && c <= 0xFDFF) || (c >= 0xFE70 && c <= 0xFEFC);
}

bool isLatinLetter(char32_t c) {
    return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= 0xC0 && c <= 0x24F && c != U'×' && c != U'÷');
}

/// The text between two line feeds, measured once for all sizes.
struct Paragraph {
    std::u32string_view text;
    bool isRightToLeft = false;
    /// In ems: the width of the characters before each index, up to and including the text's length.
    std::vector<float> widthBefore;

    Paragraph(const Font& font, std::u32string_view text, bool prefersRightToLeft)
        : text(text), widthBefore(text.size() + 1) {
        const auto arabic = std::ranges::find_if(text, isArabicLetter);
        // Without the preference the first letter decides: a Latin one before the first Arabic one
        // keeps the paragraph left to right. Digits and signs do not count.
        isRightToLeft =
            arabic != text.end() && (prefersRightToLeft || std::none_of(text.begin(), arabic, isLatinLetter));
        // Advances are filed under their character, so the order of the glyphs does not matter.
        // The running sum then turns 0.5 and 0.6 into 0, 0.5 and 1.1.
        for (const ShapedGlyph& glyph : font.Shape(text, isRightToLeft))
            widthBefore[glyph.character + 1] += glyph.advance;
        std::partial_sum(widthBefore.begin(), widthBefore.end(), widthBefore.begin());
    }

    float width(size_t begin, size_t end) const { return widthBefore[end] - widthBefore[begin]; }

    bool canBreakBefore(size_t at) const {
        // A hyphen counts only after a Latin letter, so "-5" and "3-5" stay whole.
        return at == text.size() || text[at] == ' ' || (at >= 2 && text[at - 1] == '-' && isLatinLetter(text[at - 2]));
    }
};

struct Line {
    const Paragraph* paragraph;
    size_t begin;
    size_t end;
};

struct Lines {
    std::vector<Line> lines;
    /// In ems.
    float width = 0;
    bool splitsWord = false;

    void add(const Paragraph& paragraph, float maxWidth) {
        const size_t length = paragraph.text.size();
        size_t begin = 0;
        do {
            // Takes at least one character, however narrow the room, or the loop would never
            // advance.
            size_t fitting = std::min(begin + 1, length);
            while (fitting < length && paragraph.width(begin, fitting + 1) <= maxWidth)
                ++fitting;
            size_t end = fitting;
            while (end > begin && !paragraph.canBreakBefore(end))
                --end;
            // An empty paragraph also has end equal to begin, but it has no word to split and
            // still gets its line.
            if (end == begin && end < length) {
                end = fitting;
                splitsWord = true;
            }
            lines.push_back({&paragraph, begin, end});
            width = std::max(width, paragraph.width(begin, end));
            // Spaces at a break belong to no line. When only spaces are left, the result is npos,
            // which ends the loop.
            begin = paragraph.text.find_first_not_of(' ', end);
        } while (begin < length);
    }
};

/// How much of the spare room lies to the left of a line.
float leftShare(TextAlign align, bool isRightToLeft) {
    if (align == TextAlign::CENTER)
        return 0.5f;
    // START in a right-to-left paragraph and END in a left-to-right one both mean the right.
    return align == TextAlign::RIGHT || align == (isRightToLeft ? TextAlign::START : TextAlign::END) ? 1 : 0;
}

float topShare(VerticalAlign align) {
    return align == VerticalAlign::TOP ? 0 : align == VerticalAlign::MIDDLE ? 0.5f : 1;
}

} // namespace

TextLayout LayOutText(const Font& font, std::string_view text, const TextOptions& options) {
    const std::u32string characters = DecodeUtf8(text);
    std::vector<Paragraph> paragraphs;
    // As begin may equal the size, "a\n" gives two paragraphs, the second empty, and empty text
    // gives one.
    for (size_t begin = 0, end = 0; begin <= characters.size(); begin = end + 1) {
        end = std::min(characters.find('\n', begin), characters.size());
        paragraphs.emplace_back(font, std::u32string_view(characters).substr(begin, end - begin),
                                options.prefersRightToLeft);
    }
    const float pitch =
        options.lineSpacing * (std::ranges::any_of(characters, isArabicLetter) ? ARABIC_LINE_FACTOR : 1);
    const Vec2 room = options.box + FIT_TOLERANCE;

    TextLayout layout{.size = options.size};
    Lines broken;
    // From 18 with a minimum of 17, the sizes tried are 18, 17.46 and 17. The bound of 1 below
    // ends the loop even when the minimum is 0.
    for (;; layout.size = std::max(layout.size * SHRINK_STEP, options.minSize)) {
        broken = {};
        for (const Paragraph& paragraph : paragraphs)
            broken.add(paragraph, options.wrap ? room.x / layout.size : std::numeric_limits<float>::infinity());
        layout.lineCount = static_cast<int>(broken.lines.size());
        // The space above the first line and below the last may hang out of the box.
        const float inkHeight = (static_cast<float>(layout.lineCount - 1) * pitch + 1) * layout.size;
        // A word of one letter that is wider than the room is not split, so the width has to be
        // checked as well.
        const bool fits = !broken.splitsWord && broken.width * layout.size <= room.x && inkHeight <= room.y;
        if (fits || layout.size <= std::max(options.minSize, 1.0f))
            break;
    }

    layout.extent = Vec2(broken.width, static_cast<float>(layout.lineCount) * pitch) * layout.size;
    // An infinite side takes the text's own extent, which keeps the subtractions below finite.
    const Vec2 box = glm::mix(options.box, layout.extent, glm::isinf(options.box));
    float baseline = (layout.extent.y - box.y) * topShare(options.verticalAlign);
    // The middle of the first line lies half a pitch down, and its baseline half a capital's
    // height lower: a pitch of 1.35, capitals of 0.7 and size 20 give 20.5.
    baseline -= (pitch + font.CapHeight()) / 2 * layout.size;
    for (const auto& [paragraph, begin, end] : broken.lines) {
        // Each line is shaped by itself, so that the directions are ordered within it.
        const auto glyphs = font.Shape(paragraph->text.substr(begin, end - begin), paragraph->isRightToLeft);
        float width = 0;
        for (const ShapedGlyph& glyph : glyphs)
            width += glyph.advance * layout.size;
        const float left = (box.x - width) * leftShare(options.align, paragraph->isRightToLeft);
        Vec2 pen{left, baseline};
        for (const ShapedGlyph& glyph : glyphs) {
            layout.glyphs.push_back({glyph.font ? glyph.font : &font, glyph.id, pen + glyph.offset * layout.size});
            pen.x += glyph.advance * layout.size;
        }
        const float gap = CARET_GAP * layout.size;
        // Each line overwrites the caret, so the last line's remains.
        layout.caret = {paragraph->isRightToLeft ? left - gap : pen.x + gap, baseline};
        baseline -= pitch * layout.size;
    }
    return layout;
}

} // namespace Tarvo
