/*
 * Passes each pool call on to a single storage installed at run time. Until Install has run,
 * asking for a segment logs an error and gives none, the counts are 0 and the other calls do
 * nothing, so installing has to come before the first request.
 */
#include "roads/road/SegmentPool.h"

#include "engine/base/Log.h"
#include "engine/scene/Engine.h"
#include "roads/road/Segment.h"

namespace Tarvo {

namespace {

/// The running game's storage, once installed.
struct Storage {
    std::unique_ptr<ISegmentStorage> pool;
};

ISegmentStorage* storage() {
    return The<Storage>().pool.get();
}

} // namespace

Handle<Segment> SegmentPool::GetPooledObject() {
    if (ISegmentStorage* pool = storage())
        return pool->GetItem();
    Log::Error("Road error : no segment pool is installed; the runner framework installs it");
    return nullptr;
}

void SegmentPool::ReleasePooledObject(const Segment* segment) {
    if (ISegmentStorage* pool = storage(); pool && segment)
        pool->ResetItem(segment);
}

int SegmentPool::GetTotalCount() {
    const ISegmentStorage* pool = storage();
    return pool ? pool->TotalCount() : 0;
}

int SegmentPool::GetUsedCount() {
    const ISegmentStorage* pool = storage();
    return pool ? pool->UsedCount() : 0;
}

// The storage stays installed afterwards, so a later Install is still ignored.
void SegmentPool::DisposePool() {
    if (ISegmentStorage* pool = storage())
        pool->Dispose();
}

void SegmentPool::Preload(int count) {
    if (ISegmentStorage* pool = storage())
        pool->Preload(count);
}

void SegmentPool::Install(std::unique_ptr<ISegmentStorage> pool) {
    // A storage that comes too late is not moved from and is destroyed with the parameter.
    if (!IsInstalled())
        The<Storage>().pool = std::move(pool);
}

bool SegmentPool::IsInstalled() {
    return storage() != nullptr;
}

} // namespace Tarvo
