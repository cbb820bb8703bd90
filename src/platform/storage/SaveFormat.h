#pragma once

#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

namespace Tarvo {

/// One saved value. Kinds never convert: a 64-bit entry is not there for a reader of 32 bits.
using SaveValue = std::variant<bool, std::int32_t, std::int64_t, float, std::string, std::vector<std::int32_t>,
                               std::vector<std::string>>;

/// Values by tag.
using SaveEntries = std::map<std::string, SaveValue, std::less<>>;

/// Nothing when the tag is missing or holds another kind.
template <class T>
std::optional<T> FindSaved(const SaveEntries& entries, std::string_view tag) {
    const auto entry = entries.find(tag);
    const T* value = entry == entries.end() ? nullptr : std::get_if<T>(&entry->second);
    return value ? std::optional<T>(*value) : std::nullopt;
}

/// The bytes of a save file; docs/backend.md gives the layout.
namespace SaveFormat {

struct Decoded {
    SaveEntries entries;
    bool isDamaged = false; ///< Some bytes belonged to no readable entry.
};

/// A tag holds neither "~" nor "{", the marks between entries. That is how the reader knows a tag whose
/// damaged length has it run on into the next entry.
bool IsValidTag(std::string_view tag);

std::string Encode(const SaveEntries& entries);

/// Takes any bytes, and finds the readable entries both before and after a damaged stretch.
Decoded Decode(std::string_view bytes);

} // namespace SaveFormat
} // namespace Tarvo
