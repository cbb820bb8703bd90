#pragma once

#include "core/threading/Monitor.h"

#include <algorithm>
#include <span>
#include <vector>

namespace Tarvo {

/// A list that locks itself for every operation. An index out of range throws std::out_of_range.
template <class T>
class ConcurrentList : public Monitor {
    using Guard = std::scoped_lock<const Monitor>;

public:
    T Item(int index) const {
        const Guard guard(*this);
        return list.at(static_cast<size_t>(index));
    }

    void SetItem(int index, T item) {
        const Guard guard(*this);
        list.at(static_cast<size_t>(index)) = std::move(item);
    }

    int Count() const {
        const Guard guard(*this);
        return static_cast<int>(list.size());
    }

    /// -1 when it is not there.
    int IndexOf(const T& item) const {
        const Guard guard(*this);
        const auto found = std::ranges::find(list, item);
        return found == list.end() ? -1 : static_cast<int>(found - list.begin());
    }

    bool Contains(const T& item) const { return IndexOf(item) >= 0; }

    void Add(T item) {
        const Guard guard(*this);
        list.push_back(std::move(item));
    }

    void AddRange(const std::vector<T>& items) {
        const Guard guard(*this);
        list.insert(list.end(), items.begin(), items.end());
    }

    void Insert(int index, T item) {
        const Guard guard(*this);
        checkRange(index, 0, list.size());
        list.insert(list.begin() + index, std::move(item));
    }

    bool Remove(const T& item) {
        const Guard guard(*this);
        const int index = IndexOf(item);
        if (index >= 0)
            RemoveAt(index);
        return index >= 0;
    }

    void RemoveAt(int index) { RemoveRange(index, 1); }

    void RemoveRange(int index, int count) {
        const Guard guard(*this);
        checkRange(index, count, list.size());
        list.erase(list.begin() + index, list.begin() + index + count);
    }

    void Clear() {
        const Guard guard(*this);
        list.clear();
    }

    void CopyTo(std::span<T> target, int start) const {
        const Guard guard(*this);
        checkRange(start, Count(), target.size());
        std::ranges::copy(list, target.begin() + start);
    }

    std::vector<T> ToArray() const {
        const Guard guard(*this);
        return list;
    }

    /// Copies the list into NoHeapArray, which never shrinks: the rest of it is filled with `padding`.
    void RefreshArray(const T& padding) {
        const Guard guard(*this);
        array.resize(std::max(array.size(), list.size()));
        std::fill(std::copy(list.begin(), list.end(), array.begin()), array.end(), padding);
    }

    /// Starts over with an empty list of that capacity and, when asked, an array of that many zeros.
    void Resize(int size, bool initArray) {
        const Guard guard(*this);
        const auto capacity = static_cast<size_t>(std::max(size, 0));
        list = std::vector<T>();
        list.reserve(capacity);
        if (initArray)
            array.assign(capacity, T{});
    }

    // The live data. Hold the lock while using it if another thread may change it.
    std::vector<T>& List() { return list; }
    const std::vector<T>& NoHeapArray() const { return array; }
    auto begin() const { return list.begin(); }
    auto end() const { return list.end(); }

protected:
    std::vector<T> list;
    std::vector<T> array;

private:
    static void checkRange(int index, int count, size_t size) {
        if (index < 0 || count < 0 || static_cast<size_t>(index) + static_cast<size_t>(count) > size)
            throw std::out_of_range("The range lies outside the list");
    }
};

} // namespace Tarvo
