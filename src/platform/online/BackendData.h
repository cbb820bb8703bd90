#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

namespace Tarvo {

/// Named values in the order that they were set: a request's attributes, or an answer's script data.
///
///     BackendData().Set("KEY", BackendData().Set("KEYS", std::vector<std::string>{"MEDALS"}))
///     if (const auto* balance = response.scriptData.Find<std::int64_t>("BALANCE")) ...
class BackendData {
public:
    using Numbers = std::vector<std::int64_t>;
    using Texts = std::vector<std::string>;
    struct Entry;

    /// `value` is a whole number, a text, `Numbers`, `Texts` or another `BackendData`.
    template <class T>
    BackendData& Set(std::string_view name, T value);

    /// `T` is `std::int64_t`, `std::string`, `Numbers`, `Texts` or `BackendData`. Null when the name is
    /// missing or holds another kind. An empty list in an answer has no kind, and counts as missing.
    template <class T>
    const T* Find(std::string_view name) const;

    bool Contains(std::string_view name) const;
    const std::vector<Entry>& Entries() const { return entries; }

    /// One line of JSON.
    std::string ToJson() const;

private:
    std::vector<Entry> entries;
};

struct BackendData::Entry {
    std::string name;
    std::variant<std::int64_t, std::string, Numbers, Texts, BackendData> value;
};

template <class T>
BackendData& BackendData::Set(std::string_view name, T value) {
    std::erase_if(entries, [&](const Entry& entry) { return entry.name == name; });
    if constexpr (std::is_convertible_v<T, std::string_view>)
        entries.push_back({std::string(name), std::string(std::move(value))});
    else
        entries.push_back({std::string(name), std::move(value)});
    return *this;
}

template <class T>
const T* BackendData::Find(std::string_view name) const {
    for (const Entry& entry : entries)
        if (entry.name == name)
            return std::get_if<T>(&entry.value);
    return nullptr;
}

} // namespace Tarvo
