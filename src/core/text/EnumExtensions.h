#pragma once

#include "engine/base/Enum.h"

/// Both take a member's exact name, never its number.
namespace Tarvo::EnumExtensions {

/// Leaves the zero value when it fails.
template <NamedEnum Enum>
bool TryParse(std::string_view text, Enum& value) {
    const std::optional<Enum> parsed = ParseEnum<Enum>(text);
    value = parsed.value_or(Enum{});
    return parsed.has_value();
}

template <NamedEnum Enum>
Enum ToEnum(std::string_view text, Enum fallback) {
    return ParseEnum<Enum>(text).value_or(fallback);
}

} // namespace Tarvo::EnumExtensions
