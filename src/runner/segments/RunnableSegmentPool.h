#pragma once

#include "core/pools/ManagedPool.h"
#include "roads/road/SegmentPool.h"
#include "runner/segments/RunnableSegment.h"

namespace Tarvo {

/// The pool that makes runnable segments: the segment pool's storage.
class RunnableSegmentPool : public ISegmentStorage {
public:
    explicit RunnableSegmentPool(int maxCount = ManagedPool<RunnableSegment>::NO_LIMIT) : pool(maxCount) {}

    Handle<Segment> GetItem() override { return pool.GetItem(); }
    void ResetItem(const Segment* segment) override;
    int TotalCount() const override { return pool.TotalCount(); }
    int UsedCount() const override { return pool.UsedCount(); }
    int AvailableCount() const { return pool.AvailableCount(); }
    int MaxCount() const { return pool.MaxCount(); }
    bool IsFull() const { return pool.IsFull(); }
    void ResetAll() { pool.ResetAll(); }
    std::vector<Handle<RunnableSegment>> ResetAll(const std::function<bool(RunnableSegment&)>& canReset) {
        return pool.ResetAll(canReset);
    }
    void Dispose() override { pool.Dispose(); }
    void Preload(int count) override { pool.Preload(count); }

private:
    ManagedPool<RunnableSegment> pool;
};

/// Makes the segment pool hand out runnable segments, without a limit. Harmless when done already.
void InstallRunnableSegmentPool();

} // namespace Tarvo
