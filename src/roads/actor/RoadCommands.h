#pragma once

#include "core/commands/CoreGameCommand.h"
#include "roads/api/RoadEvent.h"

#include <vector>

namespace Tarvo {

class INaturalRoadsFactory;
class INaturalRoadsManager;
class ISegmentMeshManager;
class NaturalRoadsManager;

/// Requests the road's next segment. Without the runner framework it only logs; with it the segment is procedural
/// until the segment database answers.
class CmdComputeNewSegments final : public CoreGameCommand {
public:
    explicit CmdComputeNewSegments(Handle<INaturalRoadsManager> roadLogic) : roadLogic(roadLogic) {}

    void HandleEvent(std::string_view type, IEventData* data) override;
    void Dispose() override;

private:
    Handle<INaturalRoadsManager> roadLogic;
};

/// Starts the road: one default segment without the runner framework, three with it. A road that is initialised
/// already is built anew, so that each restart ends with EVT_ROAD_DID_INIT.
class CmdInitRoad final : public CoreGameCommand {
public:
    explicit CmdInitRoad(Handle<NaturalRoadsManager> roadLogic) : roadLogic(roadLogic) {}

    void HandleEvent(std::string_view type, IEventData* data) override;
    void Dispose() override;

private:
    Handle<NaturalRoadsManager> roadLogic;
};

/// What the road's start means to a challenge run; the runner framework brings the challenge.
class CmdOnRoadInit final : public CoreGameCommand {
public:
    explicit CmdOnRoadInit(Handle<INaturalRoadsManager> roadLogic) : roadLogic(roadLogic) {}

    void HandleEvent(std::string_view type, IEventData* data) override;
    void Dispose() override;

private:
    Handle<INaturalRoadsManager> roadLogic;
};

/// After each finished segment, in this order: the next segment at once after a gap (runner framework only), then
/// the segment's content when it can hold some.
class CmdOnRoadGeneratorDidWork final : public CoreGameCommand {
public:
    void HandleEvent(std::string_view type, IEventData* data) override;

private:
    /// Forced from its first use on.
    RoadEvent roadEvt;
};

/// Rebuilds the meshes of the dirty segments and marks them clean, gives removed segments back to their pool, and
/// has a rebuilt mesh's component updated.
class CmdRefreshRoad final : public CoreGameCommand {
public:
    CmdRefreshRoad(Handle<INaturalRoadsManager> roadLogic, Handle<ISegmentMeshManager> segmentMeshes)
        : roadLogic(roadLogic), segmentMeshes(segmentMeshes) {}

    void HandleEvent(std::string_view type, IEventData* data) override;
    void Dispose() override;

private:
    Handle<INaturalRoadsManager> roadLogic;
    Handle<ISegmentMeshManager> segmentMeshes;
    /// Reused: the dirty segments of one refresh.
    std::vector<Handle<Segment>> segmentsToClean;
};

/// Rebuilds every road segment's mesh at the road's new widths.
class CmdRefreshRoadWidth final : public CoreGameCommand {
public:
    CmdRefreshRoadWidth(Handle<INaturalRoadsManager> roadLogic, Handle<ISegmentMeshManager> segmentMeshes)
        : roadLogic(roadLogic), segmentMeshes(segmentMeshes) {}

    void HandleEvent(std::string_view type, IEventData* data) override;
    void Dispose() override;

private:
    Handle<INaturalRoadsManager> roadLogic;
    Handle<ISegmentMeshManager> segmentMeshes;
};

/// Counts the road's quarter turns after an intersection: when a one-sided one is added, or a direction is chosen.
class CmdRoadIncrementRotation final : public CoreGameCommand {
public:
    CmdRoadIncrementRotation(Handle<INaturalRoadsFactory> roadFactory, Handle<INaturalRoadsManager> roadLogic)
        : roadFactory(roadFactory), roadLogic(roadLogic) {}

    void HandleEvent(std::string_view type, IEventData* data) override;
    void Dispose() override;

private:
    Handle<INaturalRoadsFactory> roadFactory;
    Handle<INaturalRoadsManager> roadLogic;
};

} // namespace Tarvo
