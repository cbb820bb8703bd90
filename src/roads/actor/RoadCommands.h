#pragma once

#include "content/api/ISegmentContentDbProvider.h"
#include "core/commands/CoreGameCommand.h"
#include "roads/api/RoadEvent.h"
#include "runner/api/RunEvent.h"
#include "services/api/TarvoGameMode.h"

#include <vector>

namespace Tarvo {

class IGameModeManager;
class IGameModeProvider;
class INaturalRoadsFactory;
class INaturalRoadsManager;
class ICameraFrustumManager;
class IRunnerChallengeManager;
class IRunnersProvider;
class ISegmentContentManager;
class ISegmentMeshManager;
class NaturalRoadsManager;

/// Requests the road's next segment. Without the runner framework it only logs; with it the segment comes from the
/// segment database: a challenge's queued id, a chained id, or a pick by difficulty.
class CmdComputeNewSegments final : public CoreGameCommand {
public:
    explicit CmdComputeNewSegments(Handle<INaturalRoadsManager> roadLogic) : roadLogic(roadLogic) {}
    CmdComputeNewSegments(Handle<ISegmentContentDbManager> contentDb, Handle<INaturalRoadsManager> roadLogic,
                          Handle<IGameModeProvider> gameModes, Handle<ISegmentContentManager> segmentContent,
                          Handle<IRunnerChallengeManager> challenge);

    void HandleEvent(std::string_view type, IEventData* data) override;
    void Dispose() override;

private:
    /// `id` is the challenge id that was asked for, if any.
    void onSegmentData(std::shared_ptr<JsonSegmentData> record, bool force);
    void onChallengeSegmentData(std::shared_ptr<JsonSegmentData> record, bool force);
    void generate(const std::shared_ptr<JsonSegmentData>& record, bool force, bool isChallengeId);

    Handle<ISegmentContentDbManager> contentDb;
    Handle<INaturalRoadsManager> roadLogic;
    Handle<IGameModeProvider> gameModes;
    Handle<ISegmentContentManager> segmentContent;
    Handle<IRunnerChallengeManager> challenge;
    /// The chained id of the last record, learnt in NORMAL and forgotten on leaving it.
    std::string nextSegmentDbId;
    int nextSegmentIdProba = 0;
    /// Dequeued and not built yet: asked for again until the road takes it.
    std::string pendingChallengeId;
};

/// Starts the road: one default segment without the runner framework, three with it. A road that is initialised
/// already is built anew, so that each restart ends with EVT_ROAD_DID_INIT.
class CmdInitRoad final : public CoreGameCommand {
public:
    explicit CmdInitRoad(Handle<NaturalRoadsManager> roadLogic) : roadLogic(roadLogic) {}
    CmdInitRoad(Handle<NaturalRoadsManager> roadLogic, Handle<ISegmentContentDbManager> contentDb,
                Handle<IGameModeManager> gameModes)
        : roadLogic(roadLogic), contentDb(contentDb), gameModes(gameModes) {}

    void HandleEvent(std::string_view type, IEventData* data) override;
    void Dispose() override;

private:
    void onRoadInitData(std::shared_ptr<JsonSegmentData> record, bool force);

    Handle<NaturalRoadsManager> roadLogic;
    Handle<ISegmentContentDbManager> contentDb;
    Handle<IGameModeManager> gameModes;
    /// Keeps the road-start record while the road is built from it.
    std::shared_ptr<JsonSegmentData> roadStart;
};

/// What the road's start means to a challenge run; the runner framework brings the challenge.
class CmdOnRoadInit final : public CoreGameCommand {
public:
    explicit CmdOnRoadInit(Handle<INaturalRoadsManager> roadLogic, Handle<IRunnerChallengeManager> challenge = nullptr)
        : roadLogic(roadLogic), challenge(challenge) {}

    void HandleEvent(std::string_view type, IEventData* data) override;
    void Dispose() override;

private:
    Handle<INaturalRoadsManager> roadLogic;
    Handle<IRunnerChallengeManager> challenge;
};

/// After each finished segment, in this order: the next segment at once after a gap (runner framework only), then
/// the segment's content when it can hold some.
class CmdOnRoadGeneratorDidWork final : public CoreGameCommand {
public:
    CmdOnRoadGeneratorDidWork() = default;
    explicit CmdOnRoadGeneratorDidWork(Handle<IRunnerChallengeManager> challenge) : challenge(challenge) {}

    void HandleEvent(std::string_view type, IEventData* data) override;

private:
    Handle<IRunnerChallengeManager> challenge;
    /// Forced from its first use on.
    RoadEvent roadEvt;
    RunEvent runEvt;
};

/// Rebuilds the meshes of the dirty segments and marks them clean, gives removed segments back to their pool, and
/// has a rebuilt mesh's component updated.
class CmdRefreshRoad final : public CoreGameCommand {
public:
    CmdRefreshRoad(Handle<INaturalRoadsManager> roadLogic, Handle<ISegmentMeshManager> segmentMeshes,
                   Handle<ICameraFrustumManager> frustum = nullptr)
        : roadLogic(roadLogic), segmentMeshes(segmentMeshes), frustum(frustum) {}

    void HandleEvent(std::string_view type, IEventData* data) override;
    void Dispose() override;

private:
    Handle<INaturalRoadsManager> roadLogic;
    Handle<ISegmentMeshManager> segmentMeshes;
    /// The runner framework's view culling, which tests each built mesh.
    Handle<ICameraFrustumManager> frustum;
    /// Reused: the dirty segments of one refresh.
    std::vector<Handle<Segment>> segmentsToClean;
};

/// Rebuilds every road segment's mesh at the road's new widths.
class CmdRefreshRoadWidth final : public CoreGameCommand {
public:
    CmdRefreshRoadWidth(Handle<INaturalRoadsManager> roadLogic, Handle<ISegmentMeshManager> segmentMeshes,
                        Handle<ISegmentContentManager> segmentContent = nullptr,
                        Handle<IRunnersProvider> runners = nullptr)
        : roadLogic(roadLogic), segmentMeshes(segmentMeshes), segmentContent(segmentContent), runners(runners) {}

    void HandleEvent(std::string_view type, IEventData* data) override;
    void Dispose() override;

private:
    Handle<INaturalRoadsManager> roadLogic;
    Handle<ISegmentMeshManager> segmentMeshes;
    // Both empty with the runner off.
    Handle<ISegmentContentManager> segmentContent;
    /// Their lanes follow the road's width.
    Handle<IRunnersProvider> runners;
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
