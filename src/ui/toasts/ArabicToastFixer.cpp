/*
 * Wraps UTF-8 text greedily at a limit counted in characters, and keeps the limits of certain
 * toast keys in a table. UIToast looks up the key first and breaks the lines only if the result is
 * above 0.
 */
#include "ui/toasts/ArabicToastFixer.h"

#include <algorithm>
#include <utility>

namespace Tarvo {

namespace {

constexpr std::pair<std::string_view, int> arabicMaxLineLengths[] = {
    {"TOAST_FIRST_GAME_1", 15},       {"TOAST_FIRST_GAME_2", 16},         {"TOAST_FIRST_GAME_3", 16},
    {"TOAST_FIRST_GAME_4", 18},       {"TOAST_ONE_LIFE_REMAINING_1", 16}, {"TOAST_FIRST_MOTHERSHIP_1", 16},
    {"TOAST_FIRST_MOTHERSHIP_2", 16}, {"TOAST_FIRST_MOTHERSHIP_3", 16},   {"TOAST_FIRST_BOSS_1", 20},
    {"TOAST_FIRST_BOSS_2", 18},       {"TOAST_FIRST_BOSS_3", 18},         {"TOAST_ABDUCTION_RAY_1", 15},
    {"TOAST_ABDUCTION_RAY_2", 15},    {"TOAST_ABDUCTION_RAY_3", 18},      {"TOAST_CONTINUE_1", 18},
    {"TOAST_CONTINUE_2", 18},
};

std::ptrdiff_t countCharacters(std::string_view utf8) {
    // UTF-8 continuation bytes have the form 10xxxxxx; skipping them counts code points, so a
    // two-byte Arabic letter counts as one.
    return std::ranges::count_if(utf8, [](unsigned char byte) { return (byte & 0xC0) != 0x80; });
}

} // namespace

int ArabicToastFixer::GetMaxLineLength(std::string_view key) {
    for (const auto& [listed, length] : arabicMaxLineLengths)
        if (listed == key)
            return length;
    return 0;
}

std::string ArabicToastFixer::BreakLines(std::string text, int maxLineLength) {
    size_t lineStart = 0;
    for (size_t gap = text.find_first_of(" \n"); gap != std::string::npos;) {
        const size_t nextGap = text.find_first_of(" \n", gap + 1);
        // Measures the line as if this gap stayed a space, up to the next gap or the end. With a
        // limit of 5, "aa bb cc" keeps its first space (5 characters) and breaks at the second
        // (8), giving "aa bb" and "cc".
        if (countCharacters(std::string_view(text).substr(0, nextGap).substr(lineStart)) > maxLineLength)
            text[gap] = '\n';
        if (text[gap] == '\n')
            lineStart = gap + 1;
        gap = nextGap;
    }
    return text;
}

} // namespace Tarvo
