#pragma once

#include <algorithm>
#include <array>
#include <optional>
#include <string_view>
#include <type_traits>

/// Declares an enumeration whose values count from 0, and lists their names for files and logs, in one go:
///     TARVO_ENUM(SpawnSource, NONE, TOP, LEFT);
/// Use it at namespace scope. An enumeration with other values defines its own `EnumEntries` overload instead.
#define TARVO_ENUM(Name, ...)                                                                                          \
    enum class Name { __VA_ARGS__ };                                                                                   \
    [[maybe_unused]] constexpr auto EnumEntries(Name) {                                                                \
        constexpr std::string_view list = #__VA_ARGS__;                                                                \
        static_assert(list.find('=') == std::string_view::npos, "TARVO_ENUM numbers the values itself");               \
        return ::Tarvo::SplitEnumNames<Name, std::ranges::count(list, ',') + 1>(list);                                 \
    }                                                                                                                  \
    static_assert(true)

namespace Tarvo {

template <class Enum>
struct EnumEntry {
    Enum value{};
    std::string_view name;
};

template <class Enum>
concept NamedEnum = std::is_enum_v<Enum> && requires { EnumEntries(Enum{}); };

template <class Enum, size_t Count>
constexpr std::array<EnumEntry<Enum>, Count> SplitEnumNames(std::string_view list) {
    std::array<EnumEntry<Enum>, Count> entries;
    for (size_t i = 0; i < Count; ++i) {
        list.remove_prefix(list.find_first_not_of(", "));
        entries[i] = {static_cast<Enum>(i), list.substr(0, list.find_first_of(", "))};
        list.remove_prefix(entries[i].name.size());
    }
    return entries;
}

template <NamedEnum Enum>
inline constexpr auto ENUM_ENTRIES = EnumEntries(Enum{});

/// Empty for a value that has no name.
template <NamedEnum Enum>
constexpr std::string_view NameOf(Enum value) {
    for (const auto& entry : ENUM_ENTRIES<Enum>)
        if (entry.value == value)
            return entry.name;
    return {};
}

template <NamedEnum Enum>
constexpr std::optional<Enum> ParseEnum(std::string_view name) {
    for (const auto& entry : ENUM_ENTRIES<Enum>)
        if (entry.name == name)
            return entry.value;
    return std::nullopt;
}

} // namespace Tarvo
