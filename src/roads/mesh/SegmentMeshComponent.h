#pragma once

#include "engine/math/Random.h"
#include "roads/api/RoadEvent.h"
#include "roads/combined/PropsMeshAbstractComponent.h"
#include "roads/mesh/SegmentMeshBuilder.h"

#include <cstdint>
#include <optional>
#include <vector>

namespace Tarvo {

class ISegment;
class ISplineCurve;
class SegmentMesh;

/// Draws one road segment: a ring of the road's cross-section at every point of the segment's curve, joined by quads.
/// The ground combined mesh merges it. It announces RoadEvent::EVT_DID_REFRESH_ROAD_MESH once each rebuilt mesh is in
/// place. Main thread only: a refresh in the background builds from a copy and uploads on the main thread.
class SegmentMeshComponent final : public PropsMeshComponent {
public:
    void onWake() override;
    void onDestroy() override;
    void Reset() override;

    /// Takes the segment, its widths (metres) and the current road structure, and samples its curve. Nothing for none.
    void SetSegmentData(const ISegment* segment, float widthLarge, float widthSmall);
    /// Rebuilds the mesh, its geometry on a worker when `async`. One refresh runs at a time: one asked for meanwhile
    /// follows it, with the data given last. `markDirty` has no effect.
    void Refresh(bool async, bool markDirty);
    void Reparent(SceneObject* parent);
    /// 0 after a reset.
    std::int64_t SegmentUID() const { return segmentUID; }
    Handle<SegmentMesh> SegmentMeshLogic() const { return segmentMeshLogic; }
    void SetSegmentMesLogic(SegmentMesh* value);

    bool IsComputing() const { return isComputing; }
    const std::vector<Vec3>& CurveVertices() const { return input.curveVertices; }
    /// The mesh's texture coordinates as last uploaded.
    const std::vector<Vec2>& UV() const { return built.uv; }

private:
    static Routine refreshInBackground(SegmentMeshInput input, Random random, Handle<SegmentMeshComponent> self,
                                       std::uint64_t generation);
    void startRefresh(bool async);
    void finishRefresh(SegmentMeshGeometry geometry);
    void upload();

    RoadEvent roadEvt;
    /// From the refresh's start to its upload.
    bool isComputing = false;
    /// Asked for while one was computing, and whether in the background.
    std::optional<bool> pendingRefresh;
    /// Grows at each reset, so that a background result for the segment before is dropped.
    std::uint64_t generation = 0;
    Random sysRand;
    RoadStructureType structureType = RoadStructureType::SOLID;
    Handle<ISegment> segment;
    SegmentMeshInput input;
    SegmentMeshGeometry built;
    std::int64_t segmentUID = 0;
    Handle<SegmentMesh> segmentMeshLogic;
};

} // namespace Tarvo
