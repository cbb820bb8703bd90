#pragma once

#include "core/threading/Monitor.h"

#include <list>
#include <map>
#include <optional>
#include <vector>

namespace Tarvo {

/// A map that locks itself for every operation. Its pairs keep the order in which their keys were first added; setting
/// a key that is there keeps its place.
template <class Key, class Value>
class ConcurrentDictionary : public Monitor {
    using Guard = std::scoped_lock<const Monitor>;

public:
    /// Throws std::out_of_range for a missing key.
    Value Item(const Key& key) const {
        const Guard guard(*this);
        return index.at(key)->second;
    }

    void SetItem(Key key, Value value) {
        const Guard guard(*this);
        if (const auto found = index.find(key); found != index.end())
            found->second->second = std::move(value);
        else
            append(std::move(key), std::move(value));
    }

    /// Throws std::invalid_argument for a key that is there already.
    void Add(Key key, Value value) {
        const Guard guard(*this);
        if (index.contains(key))
            throw std::invalid_argument("The key is already in the dictionary");
        append(std::move(key), std::move(value));
    }

    std::optional<Value> TryGetValue(const Key& key) const {
        const Guard guard(*this);
        const auto found = index.find(key);
        return found == index.end() ? std::nullopt : std::optional(found->second->second);
    }

    bool ContainsKey(const Key& key) const {
        const Guard guard(*this);
        return index.contains(key);
    }

    bool Contains(const Key& key, const Value& value) const { return TryGetValue(key) == value; }

    bool Remove(const Key& key) {
        const Guard guard(*this);
        const auto found = index.find(key);
        if (found == index.end())
            return false;
        pairs.erase(found->second);
        index.erase(found);
        return true;
    }

    /// Only if the key holds that value.
    bool Remove(const Key& key, const Value& value) {
        const Guard guard(*this);
        return Contains(key, value) && Remove(key);
    }

    void Clear() {
        const Guard guard(*this);
        pairs.clear();
        index.clear();
    }

    int Count() const {
        const Guard guard(*this);
        return static_cast<int>(pairs.size());
    }

    std::vector<Key> Keys() const {
        return copyEach<Key>([](const auto& pair) { return pair.first; });
    }
    std::vector<Value> Values() const {
        return copyEach<Value>([](const auto& pair) { return pair.second; });
    }
    std::vector<std::pair<Key, Value>> ToArray() const {
        return copyEach<std::pair<Key, Value>>([](const auto& pair) { return pair; });
    }

    // The live pairs. Hold the lock for the whole walk if another thread may change them.
    auto begin() const { return pairs.cbegin(); }
    auto end() const { return pairs.cend(); }

private:
    using Pairs = std::list<std::pair<Key, Value>>;

    void append(Key key, Value value) {
        pairs.emplace_back(key, std::move(value));
        index.emplace(std::move(key), std::prev(pairs.end()));
    }

    template <class T, class Part>
    std::vector<T> copyEach(Part part) const {
        const Guard guard(*this);
        std::vector<T> copies;
        copies.reserve(pairs.size());
        for (const auto& pair : pairs)
            copies.push_back(part(pair));
        return copies;
    }

    /// In insertion order.
    Pairs pairs;
    /// Finds a key's pair.
    std::map<Key, typename Pairs::iterator> index;
};

} // namespace Tarvo
