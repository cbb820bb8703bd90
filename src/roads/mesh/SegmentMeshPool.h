#pragma once

#include "engine/base/Handle.h"

namespace Tarvo {

class SegmentMesh;

/// The running game's segment meshes: the runner's kind whenever roads are on, the plain kind otherwise. Main thread.
struct SegmentMeshPool {
    static Handle<SegmentMesh> GetPooledObject();
    /// Back to the pool that it came from; nothing for none.
    static void ReleasePooledObject(SegmentMesh* mesh);
    static int GetTotalCount();
    static int GetUsedCount();
    static void DisposePool();
    static void Preload(int count);
};

} // namespace Tarvo
