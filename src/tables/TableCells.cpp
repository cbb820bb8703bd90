/*
 * Reads numbers and booleans from cells' texts and writes values back as text. ParseNumber does
 * most of the work: it strips signs, brackets and a currency sign from both ends, checks what is
 * left character by character while copying it without commas, and gives the copy to
 * std::from_chars. ParseWholeNumber builds on it, so both accept the same notations. Parsers
 * report bad input as an empty optional and log nothing, leaving the message and the fallback to
 * the caller.
 */
#include "tables/TableCells.h"

#include <cctype>
#include <charconv>
#include <cmath>
#include <limits>

namespace Tarvo::TableCells {

namespace {

/// The general currency sign, which stands for any currency.
constexpr std::string_view CURRENCY = "\u00A4";

bool IsBlank(char c) {
    return c == ' ' || c == '\t' || c == '\n' || c == '\r' || c == '\v' || c == '\f';
}

bool IsDigit(char c) {
    return c >= '0' && c <= '9';
}

/// Takes one sign, bracket or currency sign from the front (or back) of `text` into the flags.
struct Decorations {
    bool negative = false;
    bool hasSign = false;
    bool hasCurrency = false;
    bool openBracket = false;
    bool closeBracket = false;

    // `text` must not be empty, since front() is read. Each flag lets its mark be taken once, and
    // the sign and currency flags are shared with takeBack, so "-5" and "5-" both pass but "-5-"
    // keeps its last sign and is refused later.
    bool takeFront(std::string_view& text) {
        if (text.starts_with(CURRENCY) && !hasCurrency) {
            hasCurrency = true;
            text.remove_prefix(CURRENCY.size());
        } else if ((text.front() == '+' || text.front() == '-') && !hasSign) {
            hasSign = true;
            negative = text.front() == '-';
            text.remove_prefix(1);
        } else if (text.front() == '(' && !openBracket) {
            openBracket = true;
            text.remove_prefix(1);
        } else {
            return false;
        }
        return true;
    }

    bool takeBack(std::string_view& text) {
        if (text.ends_with(CURRENCY) && !hasCurrency) {
            hasCurrency = true;
            text.remove_suffix(CURRENCY.size());
        } else if ((text.back() == '+' || text.back() == '-') && !hasSign) {
            hasSign = true;
            negative = text.back() == '-';
            text.remove_suffix(1);
        } else if (text.back() == ')' && !closeBracket) {
            closeBracket = true;
            text.remove_suffix(1);
        } else {
            return false;
        }
        return true;
    }
};

} // namespace

// Returns a view into the caller's text, which must stay alive while the result is used. A text of
// blanks alone gives an empty view.
std::string_view Trim(std::string_view text) {
    while (!text.empty() && IsBlank(text.front()))
        text.remove_prefix(1);
    while (!text.empty() && IsBlank(text.back()))
        text.remove_suffix(1);
    return text;
}

std::optional<double> ParseNumber(std::string_view text) {
    text = Trim(text);
    Decorations decorations;
    while (!text.empty() && decorations.takeFront(text))
        text = Trim(text);
    while (!text.empty() && decorations.takeBack(text))
        text = Trim(text);
    // Brackets mean a negative number, so they must come as a pair and without a sign: "(5)" is
    // -5, while "(5" and "(-5)" are refused.
    if (text.empty() || decorations.openBracket != decorations.closeBracket ||
        (decorations.openBracket && decorations.hasSign))
        return std::nullopt;

    // What remains is digits with thousands commas, then an optional fraction and exponent.
    std::string plain;
    size_t at = 0;
    bool hasDigit = false;
    // Commas are skipped wherever they follow a digit, with no check of the grouping: "1,234" and
    // "12,34" both give 1234, but ",5" is refused.
    for (; at < text.size() && (IsDigit(text[at]) || (text[at] == ',' && hasDigit)); ++at) {
        if (text[at] != ',') {
            plain += text[at];
            hasDigit = true;
        }
    }
    if (at < text.size() && text[at] == '.') {
        plain += text[at++];
        for (; at < text.size() && IsDigit(text[at]); ++at) {
            plain += text[at];
            hasDigit = true;
        }
    }
    // Either side of the point may be empty, as in ".5" or "5.", but not both.
    if (!hasDigit)
        return std::nullopt;
    if (at < text.size() && (text[at] == 'e' || text[at] == 'E')) {
        plain += text[at++];
        if (at < text.size() && (text[at] == '+' || text[at] == '-'))
            plain += text[at++];
        const size_t exponentStart = at;
        for (; at < text.size() && IsDigit(text[at]); ++at)
            plain += text[at];
        if (at == exponentStart)
            return std::nullopt;
    }
    // Anything left over, such as the blank in "1 000" or a comma after the point, refuses the
    // whole text.
    if (at != text.size())
        return std::nullopt;

    double value = 0;
    const auto [end, error] = std::from_chars(plain.data(), plain.data() + plain.size(), value);
    // A number too large for a double, such as "1e999", ends here.
    if (error != std::errc() || end != plain.data() + plain.size())
        return std::nullopt;
    return decorations.negative || decorations.openBracket ? -value : value;
}

std::optional<int> ParseWholeNumber(std::string_view text) {
    const std::optional<double> value = ParseNumber(text);
    // The value decides, not the notation: "2.0" and "1e3" pass, "2.5" doesn't. The range is
    // checked before the cast, which is undefined for a value an int can't hold.
    if (!value || std::trunc(*value) != *value || *value < std::numeric_limits<int>::min() ||
        *value > std::numeric_limits<int>::max())
        return std::nullopt;
    return static_cast<int>(*value);
}

std::optional<bool> ParseBool(std::string_view text) {
    text = Trim(text);
    // `word` must be in lower case, as only the text's letters are lowered. The cast matters
    // because std::tolower is undefined for negative chars other than EOF.
    const auto is = [&](std::string_view word) {
        return text.size() == word.size() && std::equal(text.begin(), text.end(), word.begin(), [](char a, char b) {
                   return std::tolower(static_cast<unsigned char>(a)) == b;
               });
    };
    if (is("true"))
        return true;
    if (is("false"))
        return false;
    return std::nullopt;
}

// Gives the shortest digits that read back as the same float, so 0.1f is "0.1".
std::string FormatFloat(float value) {
    return fmt::format("{}", value);
}

std::string FormatBool(bool value) {
    return value ? "True" : "False";
}

// Rounds to one decimal, so (1.23, 2) reads "(1.2, 2.0)"; use TableRow::Value for the exact
// components.
std::string FormatVector(const Vec2& value) {
    return fmt::format("({:.1f}, {:.1f})", value.x, value.y);
}

std::string FormatVector(const Vec3& value) {
    return fmt::format("({:.1f}, {:.1f}, {:.1f})", value.x, value.y, value.z);
}

} // namespace Tarvo::TableCells
