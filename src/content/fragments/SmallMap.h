/*
 * Stores key and value pairs in one vector and looks them up by linear scan, so adding or erasing
 * an entry can move the others and invalidate pointers and references got from Find or operator[].
 */
#pragma once

#include <algorithm>
#include <utility>
#include <vector>

namespace Tarvo {

/// A map of a few entries that keeps the order in which its keys were first added.
template <class Key, class Value>
class SmallMap {
public:
    Value* Find(const Key& key) {
        const auto found = std::ranges::find(entries, key, &std::pair<Key, Value>::first);
        return found == entries.end() ? nullptr : &found->second;
    }
    const Value* Find(const Key& key) const { return const_cast<SmallMap*>(this)->Find(key); }
    bool Contains(const Key& key) const { return Find(key) != nullptr; }
    Value& operator[](const Key& key) {
        if (Value* value = Find(key))
            return *value;
        // A missing key is added at the end with a value-initialised Value, so even a read through
        // this operator can grow the map; Find and Contains look without adding.
        return entries.emplace_back(key, Value{}).second;
    }
    bool Erase(const Key& key) {
        return std::erase_if(entries, [&](const auto& entry) { return entry.first == key; });
    }
    void Clear() { entries.clear(); }
    bool Empty() const { return entries.empty(); }
    int Count() const { return static_cast<int>(entries.size()); }
    auto begin() const { return entries.begin(); }
    auto end() const { return entries.end(); }

private:
    std::vector<std::pair<Key, Value>> entries;
};

} // namespace Tarvo
