/*
 * Fills named placeholders in a text and then picks the plural variant that suits the number
 * filled in. ApplyParameters asks the source for each value, remembers the category of the latest
 * whole number and hands the filled text to PluralVariant. The variant is cut out last, so a
 * number that stands inside any of the variants can decide the choice.
 */
#include "engine/text/TextParameters.h"

#include "engine/text/private/AsciiCase.h"

#include <fmt/format.h>

#include <charconv>

namespace Tarvo {

namespace {

constexpr std::string_view OPEN = "{[";
constexpr std::string_view CLOSE = "]}";
constexpr std::string_view PLURAL_MARKER = "[plural:";
constexpr size_t NOWHERE = std::string::npos;

std::optional<std::int64_t> wholeNumber(std::string_view text) {
    std::int64_t number = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), number);
    // The whole text must be used up: "12" counts, while "1.5", "12 coins" and an empty text do
    // not.
    return error == std::errc() && end == text.data() + text.size() ? std::optional(number) : std::nullopt;
}

} // namespace

ParameterSource SourceOf(const TextParameters& parameters) {
    return [&parameters](std::string_view name) -> std::optional<std::string> {
        const auto found = parameters.find(name);
        return found == parameters.end() ? std::nullopt : std::optional(found->second);
    };
}

PluralCategory PluralCategoryOf(std::int64_t number, std::string_view languageCode) {
    using enum PluralCategory;
    const bool isOne = number == 1 || number == -1;
    if (languageCode == "fr")
        return isOne || number == 0 ? One : Plural;
    if (isOne)
        return One;
    if (languageCode != "ar")
        return Plural;
    if (number == 0)
        return Zero;
    if (number == 2 || number == -2)
        return Two;
    // The remainder is taken before the absolute value, as the lowest 64-bit number has no
    // positive counterpart. 103 gives Few, 111 gives Many, and 100 and 102 give Plural.
    const std::int64_t lastTwoDigits = std::abs(number % 100);
    return lastTwoDigits >= 11 ? Many : lastTwoDigits >= 3 ? Few : Plural;
}

std::string ApplyParameters(std::string text, const ParameterSource& source, std::string_view languageCode) {
    std::optional<PluralCategory> category;
    for (size_t start = text.find(OPEN); start != NOWHERE; start = text.find(OPEN, start)) {
        const size_t close = text.find(CLOSE, start + OPEN.size());
        if (close == NOWHERE)
            break;
        // Moves to the last opening before this close, so that in "{[a {[NAME]}" only NAME is
        // looked up.
        start = text.rfind(OPEN, close);
        const std::string placeholder = text.substr(start, close + CLOSE.size() - start);
        const std::optional<std::string> value =
            source(std::string_view(placeholder).substr(OPEN.size(), close - start - OPEN.size()));
        if (!value) {
            start += placeholder.size();
            continue;
        }
        // The search goes on behind each inserted value, so a value that holds its own placeholder
        // cannot keep this loop running.
        for (size_t at = start; at != NOWHERE; at = text.find(placeholder, at + value->size()))
            text.replace(at, placeholder.size(), *value);
        start += value->size();
        if (const auto number = wholeNumber(*value))
            category = PluralCategoryOf(*number, languageCode);
    }
    return category ? std::string(PluralVariant(text, *category)) : text;
}

// From "coins[plural:One]coin", One gives "coin" and Few gives "coins". The result is a view into
// the given text, which must outlive it.
std::string_view PluralVariant(std::string_view text, PluralCategory category) {
    const std::string marker = fmt::format("{}{}]", PLURAL_MARKER, NameOf(category));
    const size_t found = FindIgnoringCase(text, marker);
    if (found == NOWHERE)
        return text.substr(0, FindIgnoringCase(text, PLURAL_MARKER, 1));
    text.remove_prefix(found + marker.size());
    return text.substr(0, FindIgnoringCase(text, PLURAL_MARKER));
}

} // namespace Tarvo
