#pragma once

#include "engine/base/Enum.h"
#include "engine/text/Font.h"

namespace Tarvo {

/// START and END follow the direction of each paragraph.
TARVO_ENUM(TextAlign, START, CENTER, END, LEFT, RIGHT);
TARVO_ENUM(VerticalAlign, TOP, MIDDLE, BOTTOM);

struct TextOptions {
    float size = 18;
    /// The text shrinks, down to this size, until it fits its box.
    float minSize = 18;
    /// From one baseline to the next, in ems. Arabic gets more, for its deep tails.
    float lineSpacing = 1.35f;
    /// An infinite side does not limit the text, which is then aligned in its own extent.
    Vec2 box{std::numeric_limits<float>::infinity()};
    bool wrap = true;
    TextAlign align = TextAlign::CENTER;
    VerticalAlign verticalAlign = VerticalAlign::MIDDLE;
    /// A paragraph that mixes directions runs right to left, whichever letter comes first.
    bool prefersRightToLeft = false;

    bool operator==(const TextOptions&) const = default;
};

/// Text set in a box. Positions count from the box's top left corner, y up.
struct TextLayout {
    struct Glyph {
        /// Its font's, which may be the fallback of the font that was given.
        const Font* font = nullptr;
        std::uint32_t id = 0;
        Vec2 pen;
    };

    std::vector<Glyph> glyphs;
    /// After shrinking.
    float size = 0;
    int lineCount = 0;
    Vec2 extent;
    /// Just past the last character, on the baseline.
    Vec2 caret;
};

/// Lines break at spaces, after hyphens and at line feeds; inside a word only if it is too long even after shrinking.
/// Capital letters are centred in their line, whatever line box the font declares.
TextLayout LayOutText(const Font& font, std::string_view text, const TextOptions& options);

} // namespace Tarvo
