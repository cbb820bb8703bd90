#include "roads/actor/RoadCommands.h"

#include "core/config/CoreGameConfig.h"
#include "engine/base/Log.h"
#include "roads/actor/NaturalRoadsManager.h"
#include "roads/api/ISegmentMeshManager.h"
#include "roads/generation/SectionFactory.h"
#include "roads/mesh/SegmentMesh.h"
#include "roads/road/Intersection.h"
#include "roads/road/Road.h"
#include "roads/road/RoadConfig.h"
#include "roads/road/Segment.h"
#include "roads/road/SegmentPool.h"

namespace Tarvo {
namespace {

/// Answered by the segment content, which comes with the runner framework.
constexpr std::string_view EVT_CTR_SUBDIVIDE_SEGMENT = "EVT_CTR_SUBDIVIDE_SEGMENT";
/// Answered by the placed content's release, likewise.
constexpr std::string_view EVT_CTR_RELEASE_SUBDIVISIONS = "EVT_CTR_RELEASE_SUBDIVISIONS";
/// The run generation settings' default: how many segments the road keeps ahead without forcing.
constexpr int OPTIMAL_SEGMENT_COUNT = 1;

bool HasRunner() {
    return CoreGameConfig::Instance()->IsKeshRunnerEnabled();
}

} // namespace

void CmdComputeNewSegments::HandleEvent(std::string_view, IEventData* data) {
    const auto* request = As<RoadEvent>(data);
    const bool force = request && request->Force;
    if (!roadLogic || !roadLogic->CanGenerateSegment(force))
        return;
    if (!HasRunner()) {
        Log::Error("CmdComputeNewSegments error : segment generation is not provided without the runner framework");
        return;
    }
    // Until the segment database answers, every next segment is the procedural one.
    roadLogic->GenerateSegment(SegmentType::ROAD, false, force);
}

void CmdComputeNewSegments::Dispose() {
    roadLogic = nullptr;
    CoreGameCommand::Dispose();
}

void CmdInitRoad::HandleEvent(std::string_view, IEventData*) {
    if (!roadLogic)
        return;
    // A road that is initialised already would never announce its start again.
    if (roadLogic->DidInitRoad())
        roadLogic->Reset();
    if (HasRunner()) {
        roadLogic->SetRoadOptimalSegmentCount(OPTIMAL_SEGMENT_COUNT);
        // Until the segment database answers, there is no road-start record.
        roadLogic->SetInitSegmentCount(RoadConfig::NB_SEGMENTS_MAX_AT_INIT);
        roadLogic->InitRoad();
        return;
    }
    Log::Info("CmdInitRoad : a road start without the runner framework is not provided. Starting with one segment");
    roadLogic->SetInitSegmentCount(RoadConfig::NB_SEGMENTS_MIN_AT_INIT);
    roadLogic->InitRoad();
}

void CmdInitRoad::Dispose() {
    roadLogic = nullptr;
    CoreGameCommand::Dispose();
}

void CmdOnRoadInit::HandleEvent(std::string_view, IEventData*) {
    // A challenge run counts the default segments of the road's start in its length; challenges come with the runner
    // framework, so there is nothing to count yet.
}

void CmdOnRoadInit::Dispose() {
    roadLogic = nullptr;
    CoreGameCommand::Dispose();
}

void CmdOnRoadGeneratorDidWork::HandleEvent(std::string_view, IEventData* data) {
    auto* event = As<RoadEvent>(data);
    if (!event || !event->SegmentMutable)
        return;
    const Handle<Segment> segment = event->SegmentMutable;
    if (HasRunner()) {
        if (segment->SegmentType() == SegmentType::GAP) {
            roadEvt.Force = true;
            coreGameCommandDispatcher->DispatchEvent(RoadEvent::EVT_CTR_COMPUTE_NEW_SEGMENTS, roadEvt);
        }
    } else {
        Log::Error("CmdOnRoadGeneratorDidWork error : the next segments are not provided without the runner framework");
    }
    if (segment->CanHoldContent())
        coreGameCommandDispatcher->DispatchEvent(EVT_CTR_SUBDIVIDE_SEGMENT, event);
}

void CmdRefreshRoad::HandleEvent(std::string_view type, IEventData* data) {
    const Handle<Road> road = roadLogic ? roadLogic->RoadMutable() : nullptr;
    if (!road)
        return;
    auto* event = As<RoadEvent>(data);
    if (type == RoadEvent::EVT_CTR_REFRESH_ROAD) {
        segmentsToClean = road->GetDirtySegments();
        for (const Handle<Segment>& segment : segmentsToClean) {
            if (!segment)
                continue;
            if (segment->SegmentType() != SegmentType::GAP && segmentMeshes)
                segmentMeshes->RefreshMesh(segment.Get(), road->LargeWidth(), road->SmallWidth(), true, false);
            segment->SetIsDirty(false);
        }
        segmentsToClean.clear();
    } else if (type == RoadEvent::EVT_CTR_UNREGISTER_SEGMENT && event) {
        if (HasRunner())
            coreGameCommandDispatcher->DispatchEvent(EVT_CTR_RELEASE_SUBDIVISIONS, event);
        const std::int64_t id = event->SegmentUID;
        const bool unregisterMesh = event->UnregisterMesh;
        SegmentPool::ReleasePooledObject(event->SegmentMutable.Get());
        if (unregisterMesh && segmentMeshes)
            segmentMeshes->UnregisterMesh(id);
    } else if (type == RoadEvent::EVT_DID_REFRESH_ROAD_MESH && event && event->IsDirty && segmentMeshes) {
        if (const Handle<SegmentMesh> mesh = segmentMeshes->GetSegmentMeshMutable(event->SegmentUID))
            mesh->UpdateMeshComponent();
    }
}

void CmdRefreshRoad::Dispose() {
    roadLogic = nullptr;
    segmentMeshes = nullptr;
    segmentsToClean.clear();
    CoreGameCommand::Dispose();
}

void CmdRefreshRoadWidth::HandleEvent(std::string_view, IEventData*) {
    if (!roadLogic || !roadLogic->DidInitRoad() || !segmentMeshes)
        return;
    const Handle<Road> road = roadLogic->RoadMutable();
    for (int index = 0; index < road->SegmentsCount(); ++index) {
        const Handle<Segment> segment = road->GetSegmentMutable(index);
        if (segment && segment->SegmentType() != SegmentType::GAP)
            segmentMeshes->RefreshMesh(segment.Get(), roadLogic->RoadWidthLarge(), roadLogic->RoadWidthSmall(), true,
                                       false);
    }
}

void CmdRefreshRoadWidth::Dispose() {
    roadLogic = nullptr;
    segmentMeshes = nullptr;
    CoreGameCommand::Dispose();
}

void CmdRoadIncrementRotation::HandleEvent(std::string_view, IEventData*) {
    if (!CoreGameConfig::Instance()->IsNaturalRoadsEnabled()) {
        Log::Error("Trying to refresh r road rotation while Natural Roads is not enabled");
        return;
    }
    const Handle<IIntersection> intersection = roadLogic ? roadLogic->NextIntersection() : nullptr;
    if (!intersection || !roadFactory)
        return;
    RoadRotationMode mode = RoadRotationMode::NONE;
    switch (intersection->IntersectionType()) {
    case IntersectionType::LEFT:
        mode = RoadRotationMode::LEFT;
        break;
    case IntersectionType::RIGHT:
        mode = RoadRotationMode::RIGHT;
        break;
    case IntersectionType::BOTH:
        mode = intersection->ChosenDirection();
        break;
    case IntersectionType::NONE:
        break;
    }
    roadFactory->IncrementRotation(mode);
}

void CmdRoadIncrementRotation::Dispose() {
    roadFactory = nullptr;
    roadLogic = nullptr;
    CoreGameCommand::Dispose();
}

} // namespace Tarvo
