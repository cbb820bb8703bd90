#pragma once

#include "engine/base/Handle.h"

#include <memory>

namespace Tarvo {

class Segment;

/// Where the segment pool keeps its segments: the runner framework's pool of runnable segments, installed with
/// InstallRunnableSegmentPool (runner/segments/RunnableSegmentPool.h).
class ISegmentStorage {
public:
    virtual ~ISegmentStorage() = default;
    virtual Handle<Segment> GetItem() = 0;
    virtual void ResetItem(const Segment* segment) = 0;
    virtual int TotalCount() const = 0;
    virtual int UsedCount() const = 0;
    virtual void Dispose() = 0;
    virtual void Preload(int count) = 0;
};

/// The running game's road segments. Main thread only.
struct SegmentPool {
    /// Empty, with an error line, when no storage is installed.
    static Handle<Segment> GetPooledObject();
    /// Resets it; ignores what the pool did not hand out.
    static void ReleasePooledObject(const Segment* segment);
    static int GetTotalCount();
    static int GetUsedCount();
    static void DisposePool();
    static void Preload(int count);

    /// Once per game; later calls keep the first storage.
    static void Install(std::unique_ptr<ISegmentStorage> storage);
    static bool IsInstalled();
};

} // namespace Tarvo
