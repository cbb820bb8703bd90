/*
 * Converts text between UTF-8 and whole characters, with one table of the lowest character per
 * length serving both directions. Malformed input does not stop the decoding.
 */
#include "engine/text/Utf8.h"

#include <array>
#include <bit>

namespace Tarvo {

namespace {

constexpr char32_t REPLACEMENT = 0xFFFD;
/// The lowest character that needs that many bytes after the first.
constexpr std::array<char32_t, 4> FIRST_WITH_TAIL{0, 0x80, 0x800, 0x10000};

} // namespace

std::u32string DecodeUtf8(std::string_view text) {
    std::u32string characters;
    for (size_t at = 0; at < text.size();) {
        const auto lead = static_cast<unsigned char>(text[at++]);
        const int ones = std::countl_one(lead);
        // A single leading 1 marks a stray continuation byte, and more than four fit no lead byte.
        if (ones < 2 || ones > 4) {
            characters += ones == 0 ? char32_t{lead} : REPLACEMENT;
            continue;
        }
        char32_t character = lead & (0x7F >> ones);
        int missing = ones - 1;
        // Stops at a byte that does not continue the character, which is then read as the next
        // lead. C3 A9 gives 3 << 6 | 0x29, which is 0xE9.
        for (; missing > 0 && at < text.size() && (text[at] & 0xC0) == 0x80; --missing)
            character = character << 6 | (text[at++] & 0x3F);
        const bool isSurrogate = character >= 0xD800 && character <= 0xDFFF;
        // The minimum turns away overlong forms, such as C0 80 for 0.
        const bool isValid = missing == 0 && character >= FIRST_WITH_TAIL[ones - 1] && character <= 0x10FFFF;
        characters += isValid && !isSurrogate ? character : REPLACEMENT;
    }
    return characters;
}

std::string EncodeUtf8(std::u32string_view text) {
    std::string bytes;
    for (const char32_t character : text) {
        int tail = 3;
        while (character < FIRST_WITH_TAIL[tail])
            --tail;
        // The cast keeps the low byte: with a tail of 1, 0xFF80 >> 1 is 0x7FC0, which leaves 0xC0.
        bytes += static_cast<char>((tail == 0 ? 0 : 0xFF80 >> tail) | character >> 6 * tail);
        while (tail-- > 0)
            bytes += static_cast<char>(0x80 | (character >> 6 * tail & 0x3F));
    }
    return bytes;
}

} // namespace Tarvo
