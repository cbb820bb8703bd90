#pragma once

#include "core/pools/ManagedPool.h"

namespace Tarvo {

/// The running game's one pool of T, which has no limit.
template <class T>
struct SharedPool {
    static Handle<T> GetPooledObject() { return pool().GetItem(); }
    /// Ignores what the pool did not hand out.
    static void ReleasePooledObject(const T* item) { pool().ResetItem(item); }
    static int GetTotalCount() { return pool().TotalCount(); }
    static int GetUsedCount() { return pool().UsedCount(); }
    static void DisposePool() { pool().Dispose(); }
    static void Preload(int count) { pool().Preload(count); }

private:
    static ManagedPool<T>& pool() { return The<ManagedPool<T>>(); }
};

} // namespace Tarvo
