#pragma once

#include "engine/base/Handle.h"

#include <functional>
#include <span>
#include <vector>

namespace Tarvo {

/// A quicksort about the middle element. The order that it leaves equal ranks in is the order in which the services
/// start, so no other sort can stand in for it.
template <class T, class Rank>
void QuickSortByRank(std::span<T> items, const Rank& rankOf) {
    if (items.size() < 2)
        return;
    std::ptrdiff_t left = 0;
    std::ptrdiff_t right = std::ssize(items) - 1;
    const int pivot = std::invoke(rankOf, items[right / 2]);
    while (left <= right) {
        while (std::invoke(rankOf, items[left]) < pivot)
            ++left;
        while (pivot < std::invoke(rankOf, items[right]))
            --right;
        if (left <= right)
            std::swap(items[left++], items[right--]);
    }
    QuickSortByRank(items.first(right + 1), rankOf);
    QuickSortByRank(items.subspan(left), rankOf);
}

/// Drops the objects that are gone, and sorts the others.
template <class T>
void SortByRank(std::vector<Handle<T>>& objects, int (T::*rank)() const) {
    std::erase_if(objects, std::logical_not());
    QuickSortByRank(std::span(objects), rank);
}

} // namespace Tarvo
