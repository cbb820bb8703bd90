#pragma once

#include "core/actors/IGameActor.h"

#include <cstdint>
#include <vector>

namespace Tarvo {

class ISegment;
class ISegmentMesh;
class Segment;
class SegmentMesh;

/// The segment mesh registry's read side: one mesh per road segment, by the segment's unique id. It re-announces each
/// mesh's RoadEvent::EVT_DID_REFRESH_ROAD_MESH, and RoadEvent::EVT_DID_UNREGISTER_ROAD_MESH. Main thread only.
class ISegmentMeshProvider : public virtual IEventDispatcher {
public:
    /// Empty, with a warning, for a segment that has no mesh.
    virtual Handle<ISegmentMesh> GetSegmentMesh(const ISegment* segment) const = 0;
    virtual Handle<ISegmentMesh> GetSegmentMesh(std::int64_t segmentUID) const = 0;
    /// In the order of their registration.
    virtual std::vector<Handle<ISegmentMesh>> RegisteredMeshes() const = 0;
    /// Joins or leaves the ground combined mesh. Leaving also hides the mesh's own renderer; joining leaves it to the
    /// combined mesh to hide it once merged.
    virtual void EnableMesh(ISegmentMesh* mesh, bool enable) = 0;
};

/// Its control side. It is reset when the world step is left.
class ISegmentMeshManager : public virtual IGameActor {
public:
    /// Registers the segment on first use, gives its mesh the segment and the widths (metres) and rebuilds it, on a
    /// worker when `async`. `markDirty` is passed on and has no effect on the mesh.
    virtual void RefreshMesh(Segment* segment, float widthLarge, float widthSmall, bool async, bool markDirty) = 0;
    /// Takes the mesh out of the ground combined mesh and back to its pool.
    virtual void UnregisterMesh(std::int64_t segmentUID) = 0;
    /// Empty, with a warning, for a segment that has no mesh.
    virtual Handle<SegmentMesh> GetSegmentMeshMutable(const ISegment* segment) const = 0;
    virtual Handle<SegmentMesh> GetSegmentMeshMutable(std::int64_t segmentUID) const = 0;
};

} // namespace Tarvo
