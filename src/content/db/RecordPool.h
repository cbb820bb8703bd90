#pragma once

#include "core/pools/ManagedPool.h"

namespace Tarvo {

/// The running game's one pool of a record type, without limit. Main thread only, as is ManagedPool.
template <class T>
struct RecordPool {
    static Handle<T> GetPooledObject() { return pool().GetItem(); }
    /// Ignores what the pool did not hand out.
    static void ReleasePooledObject(const T* item) { pool().ResetItem(item); }
    /// Resets the item and forgets it.
    static void DisposePooledObject(const T* item) { pool().DisposeItem(item); }
    static int GetTotalCount() { return pool().TotalCount(); }
    static int GetUsedCount() { return pool().UsedCount(); }
    static void DisposePool() { pool().Dispose(); }
    static void Preload(int count) { pool().Preload(count); }

private:
    static ManagedPool<T>& pool() { return The<ManagedPool<T>>(); }
};

} // namespace Tarvo
