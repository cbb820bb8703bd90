#pragma once

#include <charconv>
#include <cstdint>
#include <optional>
#include <string_view>

namespace Tarvo {

/// Nothing unless all of `text` is one decimal number that fits 64 bits.
inline std::optional<std::int64_t> ParseDecimal(std::string_view text) {
    std::int64_t value = 0;
    const char* end = text.data() + text.size();
    const auto [stop, error] = std::from_chars(text.data(), end, value);
    if (error != std::errc() || stop != end)
        return std::nullopt;
    return value;
}

} // namespace Tarvo
