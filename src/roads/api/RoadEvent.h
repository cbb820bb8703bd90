#pragma once

#include "core/events/IEventData.h"
#include "engine/base/Handle.h"
#include "engine/math/Math.h"

#include <cstdint>
#include <string_view>

namespace Tarvo {

class ISegmentMesh;
class PropsMeshAbstractComponent;
class Segment;

/// The road's requests and notices, and the record that they carry. Each owner keeps one instance and fills it before
/// each dispatch; receivers may change it.
struct RoadEvent : IEventData {
    // Requests, on the core command dispatcher.
    static constexpr std::string_view EVT_CTR_INIT_ROAD = "EVT_CTR_INIT_ROAD";
    static constexpr std::string_view EVT_CTR_REFRESH_ROAD = "EVT_CTR_REFRESH_ROAD";
    static constexpr std::string_view EVT_CTR_REFRESH_ROAD_WIDTH = "EVT_CTR_REFRESH_ROAD_WIDTH";
    /// Travels under another name than its constant's, as does EVT_CTR_COMPUTE_NEW_SEGMENTS.
    static constexpr std::string_view EVT_CTR_UNREGISTER_SEGMENT = "EVT_CTR_REMOVE_UNDESIRED_SEGMENTS";
    static constexpr std::string_view EVT_CTR_COMPUTE_NEW_SEGMENTS = "EVT_CTR_ADD_SECTION";
    static constexpr std::string_view EVT_CTR_ADD_GAP = "EVT_CTR_ADD_GAP";
    static constexpr std::string_view EVT_CTR_COMPUTE_NEW_SECTIONS = "EVT_CTR_COMPUTE_NEW_SECTIONS";
    static constexpr std::string_view EVT_CTR_ANIMATE_SEGMENT_ARRIVAL = "EVT_CTR_ANIMATE_SEGMENT_ARRIVAL";

    // Notices, on the object that they name.
    static constexpr std::string_view EVT_ROAD_DID_CHOOSE_NEW_DIRECTION = "EVT_ROAD_DID_CHOOSE_NEW_DIRECTION";
    static constexpr std::string_view EVT_ROAD_WIDTH_CHANGED = "EVT_ROAD_WIDTH_CHANGED";
    static constexpr std::string_view EVT_SECTION_PRECISION_CHANGED = "EVT_SECTION_PRECISION_CHANGED";
    static constexpr std::string_view EVT_SEGMENT_IS_DIRTY = "EVT_SEGMENT_IS_DIRTY";
    static constexpr std::string_view EVT_SEGMENT_IS_CLEAN = "EVT_SEGMENT_IS_CLEAN";
    static constexpr std::string_view EVT_SEGMENT_DID_UPDATE_INTERNALS = "EVT_SEGMENT_DID_UPDATE_INTERNALS";
    static constexpr std::string_view EVT_ROAD_IS_DIRTY = "EVT_ROAD_IS_DIRTY";
    static constexpr std::string_view EVT_ROAD_IS_CLEAN = "EVT_ROAD_IS_CLEAN";
    static constexpr std::string_view EVT_ROAD_DID_INIT = "EVT_ROAD_DID_INIT";
    static constexpr std::string_view EVT_DID_REFRESH_ROAD_MESH = "EVT_DID_REFRESH_ROAD_MESH";
    static constexpr std::string_view EVT_ROAD_SEGMENT_HAS_EXPIRED = "EVT_ROAD_SEGMENT_HAS_EXPIRED";
    static constexpr std::string_view EVT_ROAD_DID_ADD_INTERSECTION = "EVT_ROAD_DID_ADD_INTERSECTION";
    static constexpr std::string_view EVT_ROAD_DID_ENQUEUE_SEGMENT = "EVT_ROAD_DID_ENQUEUE_SEGMENT";
    static constexpr std::string_view EVT_ROAD_DID_REMOVE_SEGMENT = "EVT_ROAD_DID_REMOVE_SEGMENT";
    static constexpr std::string_view EVT_DID_UNREGISTER_ROAD_MESH = "EVT_DID_UNREGISTER_ROAD_MESH";

    /// The world restart sends -1 with EVT_CTR_INIT_ROAD.
    int Count = 0;
    /// -1 for none.
    std::int64_t SegmentUID = -1;
    Handle<ISegmentMesh> SegmentMesh;
    Handle<Segment> SegmentMutable;
    /// With EVT_CTR_UNREGISTER_SEGMENT: the segment's mesh goes too (not for gaps).
    bool UnregisterMesh = false;
    Vec3 PreviousTangent = Axis::FORWARD;
    Vec3 NextTangent = Axis::FORWARD;
    bool AllowCameraReplace = false;
    /// Set by a segment mesh component with its refresh notices; the mesh registry clears it.
    Handle<PropsMeshAbstractComponent> PropsMeshCmpt;
    /// With EVT_CTR_RELEASE_SUBDIVISIONS: release only part of the content.
    bool PartialContent = false;
    /// With EVT_CTR_COMPUTE_NEW_SEGMENTS: generate even where the road would refuse.
    bool Force = false;
    /// With EVT_DID_REFRESH_ROAD_MESH: the segment's mesh component must be updated.
    bool IsDirty = false;

    /// What the road and the segments do before each dispatch; the other fields keep their values.
    void Reset() {
        Count = 0;
        SegmentUID = -1;
        SegmentMesh = nullptr;
        SegmentMutable = nullptr;
        UnregisterMesh = false;
        PreviousTangent = Axis::FORWARD;
        NextTangent = Axis::FORWARD;
        AllowCameraReplace = false;
    }
};

/// A curve's one notice, dispatched without data on itself when its results are in.
struct CurveEvent {
    static constexpr std::string_view EVT_CURVE_DID_UPDATE = "EVT_CURVE_DID_UPDATE";
};

} // namespace Tarvo
