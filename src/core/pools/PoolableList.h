#pragma once

#include "core/pools/IPoolable.h"
#include "core/threading/ConcurrentList.h"

namespace Tarvo {

/// A list that can itself be pooled, and so keeps its capacity from one use to the next.
template <class T>
class PoolableList : public ConcurrentList<T>, public virtual IPoolable {
public:
    void Reset() override { this->Clear(); }
    void Dispose() override { this->Clear(); }

    /// Makes NoHeapArray an exact copy of the list.
    void RefreshArray() {
        const std::scoped_lock guard(*this);
        this->array = this->list;
    }
};

} // namespace Tarvo
