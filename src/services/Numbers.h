#pragma once

#include <algorithm>
#include <charconv>
#include <cstdint>
#include <limits>
#include <optional>
#include <string_view>

namespace Tarvo {

/// Nothing unless the whole text is a decimal number that fits.
inline std::optional<int> ParseWholeNumber(std::string_view text) {
    int value = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    return error == std::errc() && end == text.data() + text.size() ? std::optional(value) : std::nullopt;
}

/// The nearest amount that is not negative and fits 32 bits.
constexpr int ClampAmount(std::int64_t value) {
    return static_cast<int>(std::clamp<std::int64_t>(value, 0, std::numeric_limits<int>::max()));
}

constexpr int Magnitude(int amount) {
    return ClampAmount(amount < 0 ? -std::int64_t{amount} : amount);
}

/// The map's value, or a zero one when it has none.
template <class Map, class Key>
Map::mapped_type ValueOrZero(const Map& map, const Key& key) {
    const auto found = map.find(key);
    return found == map.end() ? typename Map::mapped_type{} : found->second;
}

} // namespace Tarvo
