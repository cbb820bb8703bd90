/*
 * Looks up names among the stored values, and carries the whole set to JSON and back. ToWire and
 * BackendDataFromWire call themselves for a nested set, so both go as deep as the data does.
 * Reading goes through Set, so a repeated name would keep its last value.
 */
#include "platform/online/BackendData.h"

#include "platform/online/private/BackendDataJson.h"

#include <algorithm>

namespace Tarvo {

bool BackendData::Contains(std::string_view name) const {
    return std::ranges::find(entries, name, &Entry::name) != entries.end();
}

std::string BackendData::ToJson() const {
    return DumpWire(ToWire(*this));
}

WireJson ToWire(const BackendData& data) {
    WireJson json = WireJson::object();
    for (const BackendData::Entry& entry : data.Entries())
        json[entry.name] = std::visit(
            []<class T>(const T& value) {
                if constexpr (std::is_same_v<T, BackendData>)
                    return ToWire(value);
                else
                    return WireJson(value);
            },
            entry.value);
    return json;
}

BackendData BackendDataFromWire(const WireJson& json) {
    BackendData data;
    if (!json.is_object())
        return data;
    for (const auto& member : json.items()) {
        const WireJson& value = member.value();
        // The test for emptiness matters: all_of holds for an empty list, which would otherwise be
        // stored as Texts whatever it was meant to hold.
        const auto isListOf = [&](auto isKind) {
            return value.is_array() && !value.empty() && std::all_of(value.begin(), value.end(), isKind);
        };
        // A value that fits no branch is dropped with its name, so Contains is false for it; the
        // mixed list ["a", {}] is one.
        if (const auto number = AsInteger(&value))
            data.Set(member.key(), *number);
        else if (value.is_string())
            data.Set(member.key(), value.get<std::string>());
        else if (value.is_object())
            data.Set(member.key(), BackendDataFromWire(value));
        else if (isListOf([](const WireJson& element) { return element.is_string(); }))
            data.Set(member.key(), value.get<BackendData::Texts>());
        else if (isListOf([](const WireJson& element) { return AsInteger(&element).has_value(); }))
            data.Set(member.key(), value.get<BackendData::Numbers>());
    }
    return data;
}

} // namespace Tarvo
