#pragma once

#include "core/threading/Monitor.h"

#include <map>
#include <optional>
#include <vector>

namespace Tarvo {

/// A map, in order of its keys, that locks itself for every operation.
template <class Key, class Value>
class ConcurrentDictionary : public Monitor {
    using Guard = std::scoped_lock<const Monitor>;

public:
    /// Throws std::out_of_range for a missing key.
    Value Item(const Key& key) const {
        const Guard guard(*this);
        return dico.at(key);
    }

    void SetItem(Key key, Value value) {
        const Guard guard(*this);
        dico.insert_or_assign(std::move(key), std::move(value));
    }

    /// Throws std::invalid_argument for a key that is there already.
    void Add(Key key, Value value) {
        const Guard guard(*this);
        if (!dico.try_emplace(std::move(key), std::move(value)).second)
            throw std::invalid_argument("The key is already in the dictionary");
    }

    std::optional<Value> TryGetValue(const Key& key) const {
        const Guard guard(*this);
        const auto found = dico.find(key);
        return found == dico.end() ? std::nullopt : std::optional(found->second);
    }

    bool ContainsKey(const Key& key) const {
        const Guard guard(*this);
        return dico.contains(key);
    }

    bool Contains(const Key& key, const Value& value) const { return TryGetValue(key) == value; }

    bool Remove(const Key& key) {
        const Guard guard(*this);
        return dico.erase(key) > 0;
    }

    /// Only if the key holds that value.
    bool Remove(const Key& key, const Value& value) {
        const Guard guard(*this);
        return Contains(key, value) && Remove(key);
    }

    void Clear() {
        const Guard guard(*this);
        dico.clear();
    }

    int Count() const {
        const Guard guard(*this);
        return static_cast<int>(dico.size());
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
    auto begin() const { return dico.begin(); }
    auto end() const { return dico.end(); }

private:
    template <class T, class Part>
    std::vector<T> copyEach(Part part) const {
        const Guard guard(*this);
        std::vector<T> copies;
        copies.reserve(dico.size());
        for (const auto& pair : dico)
            copies.push_back(part(pair));
        return copies;
    }

    std::map<Key, Value> dico;
};

} // namespace Tarvo
