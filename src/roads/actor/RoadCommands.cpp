/*
 * Carries out road events: it starts the road, chooses and requests the next segments, keeps
 * meshes, content and runners in step with the road, and passes turns on to the road factory. With
 * the runner framework on, a road start or a segment request usually goes through the content
 * database, and the road is touched only in the callback that receives the record. A finished
 * segment closes the loop: its handler can dispatch a forced request that leads back to the choice
 * of the next segment. What must outlast one event, such as a chained id, a pending challenge id
 * or the road-start record, is kept in the commands' fields until it is used, replaced or disposed
 * of.
 */
#include "roads/actor/RoadCommands.h"

#include "content/api/ISegmentContentData.h"
#include "content/api/ISegmentContentProvider.h"
#include "content/db/JsonSegmentContentData.h"
#include "core/config/CoreGameConfig.h"
#include "engine/base/Log.h"
#include "roads/actor/NaturalRoadsManager.h"
#include "roads/api/ISegmentMeshManager.h"
#include "roads/generation/SectionFactory.h"
#include "roads/mesh/SegmentMesh.h"
#include "roads/road/Intersection.h"
#include "roads/road/Road.h"
#include "roads/road/RoadConfig.h"
#include "roads/road/RoadRecords.h"
#include "roads/road/Segment.h"
#include "roads/road/SegmentPool.h"
#include "runner/api/ICameraFrustumManager.h"
#include "runner/api/IRunnerChallengeProvider.h"
#include "runner/api/IRunnerGameplayManager.h"
#include "runner/api/IRunnersManager.h"
#include "runner/api/RunnerSettings.h"
#include "services/api/IGameModeProvider.h"
#include "ui/devtools/SegmentQueueMonitor.h"

namespace Tarvo {
namespace {

/// Answered by the segment content, which comes with the runner framework.
constexpr std::string_view EVT_CTR_SUBDIVIDE_SEGMENT = "EVT_CTR_SUBDIVIDE_SEGMENT";
/// Answered by the placed content's release, likewise.
constexpr std::string_view EVT_CTR_RELEASE_SUBDIVISIONS = "EVT_CTR_RELEASE_SUBDIVISIONS";
/// The run generation settings' default: how many segments the road keeps ahead without forcing.
constexpr int OPTIMAL_SEGMENT_COUNT = 1;

// Asks the configuration afresh on each call, so a callback can get another answer than the
// handler that sent the request.
bool HasRunner() {
    return CoreGameConfig::Instance()->IsKeshRunnerEnabled();
}

} // namespace

CmdComputeNewSegments::CmdComputeNewSegments(Handle<ISegmentContentDbManager> contentDb,
                                             Handle<INaturalRoadsManager> roadLogic,
                                             Handle<IGameModeProvider> gameModes,
                                             Handle<ISegmentContentManager> segmentContent,
                                             Handle<IRunnerChallengeManager> challenge)
    : contentDb(contentDb), roadLogic(roadLogic), gameModes(gameModes), segmentContent(segmentContent),
      challenge(challenge) {}

// One request yields at most one segment or one database request. The first source that applies
// wins: a challenge id, a monitor's chosen id, the chained id, then the pick by difficulty.
void CmdComputeNewSegments::HandleEvent(std::string_view, IEventData* data) {
    const auto* request = As<RoadEvent>(data);
    const bool force = request && request->Force;
    // Asked before anything is chosen, so a request the road refuses here does not dequeue a
    // challenge id or draw a random number.
    if (!roadLogic || !roadLogic->CanGenerateSegment(force))
        return;
    if (!HasRunner()) {
        Log::Error("CmdComputeNewSegments error : segment generation is not provided without the runner framework");
        return;
    }
    // Without the database or a known game mode no record can be chosen, so a plain road segment
    // is laid at once, with no callback.
    if (CoreGameConfig::Instance()->IsKeshRunnerProcedural() || !contentDb || !gameModes) {
        roadLogic->GenerateSegment(SegmentType::ROAD, false, force);
        return;
    }
    const TarvoGameMode mode = gameModes->CurrentGameMode();
    // The road ends at a challenge's finish. Its content says so once it is built, a few frames after the segment, and
    // its record at once: a request in between, as a short arrival forces, laid a segment beyond the finish.
    if (const Handle<ISegment> last = roadLogic->LastSegment()) {
        // The content is found by the element's unique id, the record by the segment's database
        // id. The cast to a reference throws std::bad_cast when it fails, so a segment on the road
        // must also be an IGameElement.
        const Handle<ISegmentContentData> content =
            segmentContent ? segmentContent->GetContentData(dynamic_cast<const IGameElement&>(*last).UniqueId())
                           : nullptr;
        const auto record = contentDb->GetJsonSegmentContent(mode, 1, last->SegmentDbId());
        if ((content && content->ContentType() == SegmentContentType::CHALLENGE_ARRIVAL) ||
            (record && record->ContentType() == SegmentContentType::CHALLENGE_ARRIVAL))
            return;
    }
    // An id learnt in NORMAL names a NORMAL record.
    if (mode != TarvoGameMode::NORMAL)
        nextSegmentDbId.clear();

    std::string id;
    // Used for the monitor's pick only. It changes when a challenge run has no current challenge
    // data.
    SegmentContentType contentType = SegmentContentType::NORMAL;
    if (mode == TarvoGameMode::CHALLENGE && challenge) {
        if (const Handle<IChallengeData> data = challenge->CurrentChallengeData()) {
            // An id whose answer the road refused is asked for again before the next one.
            if (pendingChallengeId.empty())
                pendingChallengeId = data->DequeueId();
            // A copy: the pending id stays set until the road accepts its record. If the dequeue
            // gives an empty id, the choices below take over and the next request dequeues again.
            id = pendingChallengeId;
        } else {
            contentType = challenge->GetNextContentType();
        }
    }
    if (!id.empty()) {
        contentDb->RequestSegmentDataAsync(mode, 1, id, force, {this, &CmdComputeNewSegments::onChallengeSegmentData});
        return;
    }
    // The testers' chosen ids, when the monitor has some for the type, stand in for the road's own choice. An id
    // without a record would never be answered.
    if (const Handle<SegmentQueueMonitor> monitor = SegmentQueueMonitor::Instance(); monitor && monitor->useMonitor)
        if (const auto chosen = monitor->GetNextRandomChosenId(contentType);
            chosen && contentDb->HasJsonSegmentContent(mode, 1, *chosen)) {
            contentDb->RequestSegmentDataAsync(mode, 1, *chosen, force, {this, &CmdComputeNewSegments::onSegmentData});
            return;
        }
    // With a chance of 30, a draw of 12 follows the chain and a draw of 55 goes on to the pick by
    // difficulty. Without a chained id nothing is drawn, as the empty test comes first.
    if (!nextSegmentDbId.empty() && SharedRandom().Range(0, 100) < nextSegmentIdProba) {
        // A chained id without a record would never be answered: forget it and pick by difficulty.
        if (contentDb->HasJsonSegmentContent(mode, 1, nextSegmentDbId)) {
            contentDb->RequestSegmentDataAsync(mode, 1, nextSegmentDbId, force,
                                               {this, &CmdComputeNewSegments::onSegmentData});
            return;
        }
        nextSegmentDbId.clear();
        nextSegmentIdProba = 0;
    }
    // Names no id, so any record in the answer is acceptable; a null one ends as a plain road
    // segment in generate.
    contentDb->RequestSegmentDataAsync(mode, 1, 10, 50, force, {this, &CmdComputeNewSegments::onSegmentData});
}

// Takes null as a valid answer, unlike the challenge callback, so that the road still grows when
// no record was found.
void CmdComputeNewSegments::onSegmentData(std::shared_ptr<JsonSegmentData> record, bool force) {
    generate(record, force, false);
}

// A null record is dropped too: the pending id then stays, and the next request asks for it again.
// Once the road has taken "a", the pending id is empty, so another answer for "a" no longer
// matches.
void CmdComputeNewSegments::onChallengeSegmentData(std::shared_ptr<JsonSegmentData> record, bool force) {
    // A second answer for an id that the road has taken already is dropped.
    if (!record || record->dbId != pendingChallengeId)
        return;
    generate(record, force, true);
}

// The common end of both callbacks. The runner and the road are tested again because the answer
// may arrive after the configuration changed or after Dispose.
void CmdComputeNewSegments::generate(const std::shared_ptr<JsonSegmentData>& record, bool force, bool isChallengeId) {
    if (!HasRunner() || !roadLogic)
        return;
    if (!record) {
        roadLogic->GenerateSegment(SegmentType::ROAD, false, force);
        return;
    }
    // The build must stand first in the condition: with the operands swapped, a record that is not
    // a challenge's would never be built.
    if (roadLogic->GenerateJsonSegment(record.get(), force) && isChallengeId)
        pendingChallengeId.clear();
    // The mode is read again, as it may have changed since the request. Id and chance are replaced
    // together, so a record with an empty next id ends the chain.
    if (gameModes && gameModes->CurrentGameMode() == TarvoGameMode::NORMAL) {
        nextSegmentDbId = record->nextSegmentDbId;
        nextSegmentIdProba = record->nextSegmentIdProba;
    }
}

// With the road handle null and the pending id empty, a callback that still arrives finds nothing
// to build on and returns.
void CmdComputeNewSegments::Dispose() {
    contentDb = nullptr;
    roadLogic = nullptr;
    gameModes = nullptr;
    segmentContent = nullptr;
    challenge = nullptr;
    nextSegmentDbId.clear();
    nextSegmentIdProba = 0;
    pendingChallengeId.clear();
    CoreGameCommand::Dispose();
}

// Only prepares the start when a database is there; the road is then initialised in
// onRoadInitData. The other paths initialise it before this method returns.
void CmdInitRoad::HandleEvent(std::string_view, IEventData*) {
    if (!roadLogic)
        return;
    // A road that is initialised already would never announce its start again.
    if (roadLogic->DidInitRoad())
        roadLogic->Reset();
    if (HasRunner()) {
        const Handle<RunGenerationSettings> run = CoreGameConfig::Instance()->DefaultRunGenerationSettings();
        roadLogic->SetRoadOptimalSegmentCount(run ? run->OptimalSegmentCount() : OPTIMAL_SEGMENT_COUNT);
        if (contentDb && gameModes) {
            contentDb->RequestRoadInitSegmentDataAsync(gameModes->CurrentGameMode(), 1,
                                                       {this, &CmdInitRoad::onRoadInitData});
            return;
        }
        // Takes the same path as an answer without a record; the flag is not read there.
        onRoadInitData(nullptr, true);
        return;
    }
    Log::Info("CmdInitRoad : a road start without the runner framework is not provided. Starting with one segment");
    roadLogic->SetInitSegmentCount(RoadConfig::NB_SEGMENTS_MIN_AT_INIT);
    roadLogic->InitRoad();
}

void CmdInitRoad::onRoadInitData(std::shared_ptr<JsonSegmentData> record, bool) {
    if (!roadLogic || roadLogic->DidInitRoad())
        return;
    roadLogic->SetInitSegmentCount(RoadConfig::NB_SEGMENTS_MAX_AT_INIT);
    // The manager receives a bare pointer, which does not share ownership, so the field keeps the
    // record alive while the first segments are built. It is held until the next start's answer or
    // Dispose.
    roadStart = std::move(record);
    // The road-start record's own init runs the road's.
    if (roadStart)
        roadLogic->InitRoadWithJson(roadStart.get());
    else
        roadLogic->InitRoad();
}

void CmdInitRoad::Dispose() {
    roadLogic = nullptr;
    contentDb = nullptr;
    gameModes = nullptr;
    roadStart.reset();
    CoreGameCommand::Dispose();
}

// An empty database id marks a default segment. With two default segments of length 40 and one
// built from a record, the challenge grows by 80.
void CmdOnRoadInit::HandleEvent(std::string_view, IEventData*) {
    // A challenge run counts the default segments of the road's start in its length.
    if (!roadLogic || !roadLogic->DidInitRoad() || !HasRunner() || !challenge || !challenge->CurrentChallengeData())
        return;
    const Handle<IRoad> road = roadLogic->Road();
    for (int index = 0; road && index < road->SegmentsCount(); ++index)
        if (const Handle<ISegment> segment = road->GetSegment(index); segment && segment->SegmentDbId().empty())
            challenge->IncrementCurrentChallengeLength(segment->Length());
}

void CmdOnRoadInit::Dispose() {
    roadLogic = nullptr;
    challenge = nullptr;
    CoreGameCommand::Dispose();
}

// Runners are added to the segment before the next one is requested, and the segment's own content
// is asked for last.
void CmdOnRoadGeneratorDidWork::HandleEvent(std::string_view, IEventData* data) {
    auto* event = As<RoadEvent>(data);
    if (!event || !event->SegmentMutable)
        return;
    const Handle<Segment> segment = event->SegmentMutable;
    if (HasRunner()) {
        runEvt.SegmentMutable = segment;
        coreGameCommandDispatcher->DispatchEvent(RunEvent::EVT_CTR_ADD_ALL_RUNNERS_TO_SEGMENT, runEvt);
        const Handle<IChallengeData> data = challenge ? challenge->CurrentChallengeData() : nullptr;
        // A gap, or a challenge that wants its next id now, does not wait for the ordinary
        // request. Without challenge data only the gap counts.
        if (segment->SegmentType() == SegmentType::GAP ||
            (data && data->NeedForceDequeueNextId(segment->SegmentDbId()))) {
            // The flag travels with the event to CmdComputeNewSegments, which hands it to the
            // road's check, the database request and the build.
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
            // Stands outside the mesh test so that gaps are marked clean as well; otherwise they
            // would stay dirty and be gathered again at the next refresh.
            segment->SetIsDirty(false);
        }
        segmentsToClean.clear();
    } else if (type == RoadEvent::EVT_CTR_UNREGISTER_SEGMENT && event) {
        if (HasRunner() && frustum)
            frustum->UnregisterSegmentMesh(event->SegmentUID);
        if (HasRunner())
            coreGameCommandDispatcher->DispatchEvent(EVT_CTR_RELEASE_SUBDIVISIONS, event);
        // Id and flag are copied before the segment goes back to the pool, so the mesh step that
        // follows needs neither the segment nor the event.
        const std::int64_t id = event->SegmentUID;
        const bool unregisterMesh = event->UnregisterMesh;
        SegmentPool::ReleasePooledObject(event->SegmentMutable.Get());
        if (unregisterMesh && segmentMeshes)
            segmentMeshes->UnregisterMesh(id);
    } else if (type == RoadEvent::EVT_DID_REFRESH_ROAD_MESH && event && segmentMeshes) {
        // The component is updated only for a dirty mesh, but with a runner the mesh is registered
        // with the frustum either way.
        const Handle<SegmentMesh> mesh = segmentMeshes->GetSegmentMeshMutable(event->SegmentUID);
        if (mesh && event->IsDirty)
            mesh->UpdateMeshComponent();
        if (mesh && HasRunner() && frustum)
            frustum->RegisterSegmentMesh(mesh.As<ISegmentMesh>());
    }
}

void CmdRefreshRoad::Dispose() {
    roadLogic = nullptr;
    segmentMeshes = nullptr;
    frustum = nullptr;
    segmentsToClean.clear();
    CoreGameCommand::Dispose();
}

// Segments come first, with their meshes and content, then the runners' corridors, so that both
// follow the same change of width. Before the road is initialised there is nothing to refit.
void CmdRefreshRoadWidth::HandleEvent(std::string_view, IEventData*) {
    if (!roadLogic || !roadLogic->DidInitRoad())
        return;
    const Handle<Road> road = roadLogic->RoadMutable();
    for (int index = 0; index < road->SegmentsCount(); ++index) {
        const Handle<Segment> segment = road->GetSegmentMutable(index);
        if (segment && segment->SegmentType() != SegmentType::GAP && segmentMeshes)
            segmentMeshes->RefreshMesh(segment.Get(), roadLogic->RoadWidthLarge(), roadLogic->RoadWidthSmall(), true,
                                       false);
        // Gaps too: a gap built from a record may hold content.
        if (segment && HasRunner() && segmentContent)
            if (const Handle<ISegmentContentData> content = segmentContent->GetContentData(segment->UniqueId()))
                content->RealignSubdivisions(roadLogic->RoadWidthLarge());
    }
    if (!HasRunner() || !runners)
        return;
    const float width = road->LargeWidth();
    if (const Handle<IRunnerGameplayProvider> main = runners->MainRunnerGameplay())
        if (const Handle<ICorridorSwitcher> switcher = main->CorridorSwitchBehaviour())
            switcher->SetReferenceWidth(width);
    // The fallback makes a missing list an empty loop. value_or returns the vector by value, and
    // the range-for keeps that temporary alive until the loop ends. Assailants that are not placed
    // are passed over.
    for (const Handle<IRunnerGameplayProvider>& assailant :
         runners->NonPersistentRunners().value_or(std::vector<Handle<IRunnerGameplayProvider>>{}))
        if (assailant && assailant->IsPlaced())
            if (const Handle<ICorridorSwitcher> switcher = assailant->CorridorSwitchBehaviour())
                switcher->SetReferenceWidth(width);
}

void CmdRefreshRoadWidth::Dispose() {
    roadLogic = nullptr;
    segmentMeshes = nullptr;
    segmentContent = nullptr;
    runners = nullptr;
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
        // A two-sided intersection has no direction of its own, so the rotation follows the one
        // chosen: LEFT chosen gives a LEFT increment.
        mode = intersection->ChosenDirection();
        break;
    case IntersectionType::NONE:
        break;
    }
    // Also reached with NONE, when the intersection has no type or its chosen direction is NONE.
    roadFactory->IncrementRotation(mode);
}

void CmdRoadIncrementRotation::Dispose() {
    roadFactory = nullptr;
    roadLogic = nullptr;
    CoreGameCommand::Dispose();
}

} // namespace Tarvo
