#pragma once

#include "core/pools/IPoolable.h"
#include "engine/scene/Engine.h"

#include <algorithm>
#include <deque>
#include <functional>
#include <memory>
#include <vector>

namespace Tarvo {

/// Owns plain IPoolable objects and lends them out, the longest idle first. A handle to an item stays good when the
/// item is returned; a disposed item is freed at the frame's end. Main thread only.
template <class T>
class ManagedPool : public virtual IDisposable {
public:
    static constexpr int NO_LIMIT = -1;

    explicit ManagedPool(int maxCount = NO_LIMIT) : maxCount(maxCount) {}

    /// Empty when the pool is full and nothing is idle.
    Handle<T> GetItem() {
        if (available.empty())
            Preload(1);
        if (available.empty())
            return nullptr;
        used.push_back(std::move(available.front()));
        available.pop_front();
        return used.back().get();
    }

    /// Takes the item back. Ignored unless it is out of this pool, as is DisposeItem.
    void ResetItem(const T* item) {
        if (Owned owned = takeBack(item))
            shelve(std::move(owned));
    }

    /// Takes the item out of the pool for good. It may be the caller.
    void DisposeItem(const T* item) {
        if (Owned owned = takeBack(item))
            discard(std::move(owned));
    }

    void Preload(int count) {
        for (; count > 0 && !IsFull(); --count)
            available.push_back(std::make_shared<T>());
    }

    void ResetAll() {
        ResetAll([](T&) { return true; });
    }

    /// Takes back the items that pass the test, and answers them.
    std::vector<Handle<T>> ResetAll(const std::function<bool(T&)>& test) {
        std::vector<Handle<T>> returned;
        if (!test)
            return returned;
        const Lock lock(*this);
        for (const Owned& item : std::vector(used)) {
            if (test(*item) && std::erase(used, item)) {
                returned.emplace_back(item.get());
                shelve(item);
            }
        }
        return returned;
    }

    /// Disposes of every item. The pool stays usable.
    void Dispose() override {
        const Lock lock(*this);
        std::vector<Owned> items = std::exchange(used, {});
        items.insert(items.end(), available.begin(), available.end());
        available.clear();
        for (Owned& item : items)
            discard(std::move(item));
    }

    int AvailableCount() const { return static_cast<int>(available.size()); }
    int UsedCount() const { return static_cast<int>(used.size()); }
    int TotalCount() const { return AvailableCount() + UsedCount(); }
    int MaxCount() const { return maxCount; }
    bool IsFull() const { return TotalCount() == maxCount; }

private:
    using Owned = std::shared_ptr<T>;

    /// While the pool walks its items, those that they hand back are ignored.
    struct Lock {
        explicit Lock(ManagedPool& pool) : pool(pool), wasLocked(std::exchange(pool.isLocked, true)) {}
        ~Lock() { pool.isLocked = wasLocked; }

        ManagedPool& pool;
        bool wasLocked;
    };

    Owned takeBack(const T* item) {
        const auto found = std::ranges::find(used, item, [](const Owned& owned) { return owned.get(); });
        if (isLocked || found == used.end())
            return nullptr;
        Owned owned = std::move(*found);
        used.erase(found);
        return owned;
    }

    void shelve(Owned item) {
        item->Reset();
        available.push_back(std::move(item));
    }

    static void discard(Owned item) {
        Engine::Current().DeleteLater(item);
        item->Dispose();
    }

    std::deque<Owned> available;
    std::vector<Owned> used;
    int maxCount;
    bool isLocked = false;
};

} // namespace Tarvo
