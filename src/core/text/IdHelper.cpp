/*
 * Makes random 64-bit numbers, and turns free text into short lower-case identifiers.
 */
#include "core/text/IdHelper.h"

#include "core/text/StringUtility.h"

#include <random>

namespace Tarvo::IdHelper {

std::int64_t GenerateUID() {
    std::random_device entropy;
    const std::uint64_t high = entropy();
    // Each draw gives 32 bits; the first is widened before the shift, which would otherwise push
    // it out entirely.
    return static_cast<std::int64_t>(high << 32 | entropy());
}

std::string GetValidStringId(std::string_view text) {
    constexpr size_t MAX_LENGTH = 30;
    std::string id =
        StringUtility::RemoveSpecialCharacters(StringUtility::ReplaceAll(text, " ", "_")).substr(0, MAX_LENGTH);
    for (char& c : id)
        if (c >= 'A' && c <= 'Z')
            c = static_cast<char>(c - 'A' + 'a');
    return id;
}

} // namespace Tarvo::IdHelper
