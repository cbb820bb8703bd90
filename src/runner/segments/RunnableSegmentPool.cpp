/*
 * Puts a pool of runnable segments behind the segment pool, once; ResetItem ignores null and
 * segments of another type.
 */
#include "runner/segments/RunnableSegmentPool.h"

namespace Tarvo {

void RunnableSegmentPool::ResetItem(const Segment* segment) {
    if (const auto* runnable = dynamic_cast<const RunnableSegment*>(segment))
        pool.ResetItem(runnable);
}

void InstallRunnableSegmentPool() {
    if (!SegmentPool::IsInstalled())
        SegmentPool::Install(std::make_unique<RunnableSegmentPool>());
}

} // namespace Tarvo
