#pragma once

// Private to the .cpp files of backend/ and platform/: it brings in the JSON library.

#include <nlohmann/json.hpp>

#include <cstdint>
#include <limits>
#include <optional>
#include <string>
#include <string_view>

namespace Tarvo {

using WireJson = nlohmann::ordered_json;

/// Parses text from outside. Gives nothing unless it is an object, nested shallowly enough to be
/// walked by recursion, and with few enough members for their linear look-up.
inline std::optional<WireJson> ParseWireObject(std::string_view text) {
    constexpr int maxDepth = 8;
    constexpr int maxKeys = 4096;
    int keys = 0;
    bool isExcessive = false;
    const auto watch = [&](int depth, WireJson::parse_event_t event, WireJson&) {
        keys += event == WireJson::parse_event_t::key ? 1 : 0;
        isExcessive = isExcessive || depth > maxDepth || keys > maxKeys;
        return !isExcessive;
    };
    WireJson json = WireJson::parse(text, watch, /*allow_exceptions=*/false);
    if (isExcessive || !json.is_object())
        return std::nullopt;
    return json;
}

/// One line of JSON. Bytes that are not UTF-8 are replaced.
inline std::string DumpWire(const WireJson& json) {
    return json.dump(-1, ' ', false, WireJson::error_handler_t::replace);
}

/// Null when `json` is not an object or lacks the member.
inline const WireJson* FindMember(const WireJson& json, std::string_view name) {
    const auto member = json.find(std::string(name));
    return member == json.end() ? nullptr : &*member;
}

inline std::optional<std::int64_t> AsInteger(const WireJson* json) {
    constexpr std::uint64_t largest = std::numeric_limits<std::int64_t>::max();
    if (!json || !json->is_number_integer())
        return std::nullopt;
    if (json->is_number_unsigned() && json->get<std::uint64_t>() > largest)
        return std::nullopt;
    return json->get<std::int64_t>();
}

/// Empty when the member is missing or is not a text.
inline std::string TextMember(const WireJson& json, std::string_view name) {
    const WireJson* member = FindMember(json, name);
    return member && member->is_string() ? member->get<std::string>() : std::string();
}

inline bool FlagMember(const WireJson& json, std::string_view name) {
    const WireJson* member = FindMember(json, name);
    return member && *member == true;
}

} // namespace Tarvo
