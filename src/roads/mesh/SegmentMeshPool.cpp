/*
 * Hands out and takes back segment meshes by forwarding to one of two shared pools, or to both.
 * The choice is not stored: each call reads the config again, so the pool that answers follows the
 * setting at that moment. Taking and counting use one pool, while releasing, preloading and
 * disposing can reach both.
 */
#include "roads/mesh/SegmentMeshPool.h"

#include "core/config/CoreGameConfig.h"
#include "core/pools/ManagedPool.h"
#include "roads/mesh/KeshRunnerSegmentMesh.h"

namespace Tarvo {

namespace {

ManagedPool<SegmentMesh>& normalPool() {
    return The<ManagedPool<SegmentMesh>>();
}

ManagedPool<KeshRunnerSegmentMesh>& runnerPool() {
    return The<ManagedPool<KeshRunnerSegmentMesh>>();
}

bool usesRunnerPool() {
    const Handle<CoreGameConfig> config = CoreGameConfig::Instance();
    // A missing config counts as off, so the normal pool serves then.
    return config && config->IsNaturalRoadsEnabled();
}

} // namespace

Handle<SegmentMesh> SegmentMeshPool::GetPooledObject() {
    if (usesRunnerPool())
        return Handle<SegmentMesh>(runnerPool().GetItem());
    return normalPool().GetItem();
}

void SegmentMeshPool::ReleasePooledObject(SegmentMesh* mesh) {
    if (!mesh)
        return;
    if (usesRunnerPool())
        if (const auto* runnerMesh = dynamic_cast<const KeshRunnerSegmentMesh*>(mesh))
            runnerPool().ResetItem(runnerMesh);
    normalPool().ResetItem(mesh);
}

int SegmentMeshPool::GetTotalCount() {
    // Counts the pool in use alone: with 8 runner meshes and 3 normal ones, the total is 8 while
    // the runner pool serves.
    return usesRunnerPool() ? runnerPool().TotalCount() : normalPool().TotalCount();
}

int SegmentMeshPool::GetUsedCount() {
    return usesRunnerPool() ? runnerPool().UsedCount() : normalPool().UsedCount();
}

void SegmentMeshPool::DisposePool() {
    if (usesRunnerPool())
        runnerPool().Dispose();
    normalPool().Dispose();
}

void SegmentMeshPool::Preload(int count) {
    if (usesRunnerPool())
        runnerPool().Preload(count);
    normalPool().Preload(count);
}

} // namespace Tarvo
