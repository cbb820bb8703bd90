/*
 * Carries out the requests to place, release and load road content. Placing takes a pooled object
 * from a family's manager for each record or subdivision, gives it its data and the command
 * dispatcher, and attaches it to the segment's mesh; releasing returns it to the pool and detaches
 * it again. Work on whole segments is passed to the shared placement processor, while single
 * fragments and single caught objects are handled here. Loading splits the families in two, by
 * whether they belong to a level. Once Dispose has dropped the managers, the null checks turn
 * later requests into no-ops for them.
 */
#include "content/placement/PlacementCommands.h"

#include "content/api/SegmentContentEvent.h"
#include "content/fragments/ContentRecords.h"
#include "content/fragments/FragmentSubdivision.h"
#include "content/fragments/SegmentContentData.h"
#include "content/fragments/SegmentContentFragment.h"
#include "content/generation/SegmentTrapManager.h"
#include "content/objects/CatchableObjects.h"
#include "content/objects/SegmentDecor.h"
#include "content/placement/SegmentContentPlacementProcessor.h"
#include "flow/api/PreloadEvent.h"
#include "roads/api/INaturalRoadsManager.h"
#include "roads/api/ISegmentMeshManager.h"
#include "roads/api/RoadEvent.h"
#include "roads/mesh/KeshRunnerSegmentMesh.h"
#include "roads/road/IRoad.h"
#include "roads/road/Segment.h"

namespace Tarvo {

namespace {

// Also the order in which each fragment's lanes are filled.
constexpr SubdivisionCorridor LANES[] = {SubdivisionCorridor::LEFT, SubdivisionCorridor::CENTER,
                                         SubdivisionCorridor::RIGHT};

} // namespace

CmdPlaceContentOnSegment::CmdPlaceContentOnSegment(Handle<ISegmentTrapManager> traps,
                                                   Handle<ISegmentMeshManager> meshes,
                                                   Handle<ISegmentCoinsManager> coins,
                                                   Handle<ISegmentSpeedManager> speeders,
                                                   Handle<ISegmentDecorManager> decor)
    : trapManager(std::move(traps)), meshManager(std::move(meshes)), coinsManager(std::move(coins)),
      speedManager(std::move(speeders)), decorManager(std::move(decor)) {}

// The enable and stop requests are matched before the cast, so they work without event data. A
// stop resets the processor and also sets the flag that placeFragment checks, and it lasts until
// an enable request arrives.
void CmdPlaceContentOnSegment::HandleEvent(std::string_view type, IEventData* data) {
    if (type == SegmentContentEvent::EVT_CTR_ENABLE_PLACING_CONTENT_ON_SEGMENT) {
        processStopped = false;
        return;
    }
    if (type == SegmentContentEvent::EVT_CTR_STOP_PLACING_CONTENT_ON_SEGMENT) {
        if (const Handle<SegmentContentPlacementProcessor> processor = SegmentContentPlacementProcessor::Instance())
            processor->Reset();
        processStopped = true;
        return;
    }
    auto* event = dynamic_cast<SegmentContentEvent*>(data);
    if (!event)
        return;
    if (type == SegmentContentEvent::EVT_CTR_PLACE_CONTENT_ON_SEGMENT) {
        if (!event->ContentData)
            return;
        // A whole segment goes to the processor, together with whether its content has paths. A
        // fragment request is placed here, within the call.
        if (const Handle<SegmentContentPlacementProcessor> processor = SegmentContentPlacementProcessor::Instance())
            processor->PlaceContent(event->ContentData, event->ContentData->HasPaths());
    } else if (type == SegmentContentEvent::EVT_CTR_PLACE_CONTENT_ON_FRAGMENT) {
        if (event->FragmentMutable)
            placeFragment(*event->FragmentMutable, event->Path);
    }
}

// Traps come first, then coins and speeders, then decor. Traps and decor belong to the fragment,
// while coins and speeders are looked up for the given path. The stop flag is tested again for
// each item, so a stop raised during the work skips the rest.
void CmdPlaceContentOnSegment::placeFragment(SegmentContentFragment& fragment, SubdivisionPath path) {
    const SegmentType segmentType = fragment.SegmentType();
    const std::int64_t segmentUID = fragment.SegmentUID();
    for (const SubdivisionCorridor lane : LANES) {
        const Handle<SegmentTrapData> trap = fragment.GetTrapMutable(lane);
        // A record that is already placed is passed over, so handling the same fragment again, for
        // instance for another path, doesn't put a second trap in the lane.
        if (processStopped || !trap || trap->IsPlaced() || !trapManager)
            continue;
        const Handle<SegmentTrapComponent> object =
            trapManager->GetPooledTrap(segmentUID, segmentType, trap, fragment.UniqueId());
        if (!object) {
            Log::Error("Trap component null");
            continue;
        }
        object->SetActive(true);
        object->SetTrapData(trap);
        object->SetCommandDispatcher(coreGameCommandDispatcher);
        attach(*object, segmentUID);
    }
    for (const SubdivisionCorridor lane : LANES) {
        const Handle<FragmentSubdivision> subdivision = fragment.GetSubdivisionMutable(lane, path);
        if (processStopped || !subdivision)
            continue;
        // Coins and speeders are filed under the segment and fragment ids of their subdivision,
        // not those of the fragment argument. The same segment id is used to attach them, so pool
        // and mesh agree on the owner.
        const std::int64_t ownerUID = subdivision->SegmentUID();
        // A missing coin is skipped without a log, as is a missing speeder below; traps and decor
        // report an error instead.
        if (subdivision->CoinType() != CoinType::NONE && coinsManager)
            if (const Handle<SegmentCoinComponent> coin = coinsManager->GetPooledCoin(
                    ownerUID, segmentType, subdivision->CoinType(), subdivision->FragmentUID())) {
                coin->SetSubdivision(subdivision);
                coin->SetCommandDispatcher(coreGameCommandDispatcher);
                coin->SetActive(true);
                attach(*coin, ownerUID);
            }
        if (subdivision->SpeederType() != SegmentSpeederType::NONE && speedManager)
            if (const Handle<SegmentSpeederComponent> speeder = speedManager->GetPooledSpeeder(
                    ownerUID, segmentType, subdivision->SpeederType(), subdivision->FragmentUID())) {
                speeder->SetSubdivision(subdivision);
                speeder->SetCommandDispatcher(coreGameCommandDispatcher);
                speeder->SetActive(true);
                attach(*speeder, ownerUID);
            }
    }
    for (int i = 0; i < fragment.DecorCount(); ++i) {
        const Handle<SegmentDecorData> record = fragment.GetDecorDataMutable(i);
        // Filtered here because GetPooledDecor logs an error for a null or uninitialised record;
        // this way such a record is passed over quietly.
        if (processStopped || !record || !record->IsInit() || record->IsPlaced() || !decorManager)
            continue;
        const Handle<SegmentDecorComponent> object =
            decorManager->GetPooledDecor(segmentUID, segmentType, record, fragment.UniqueId());
        // Also reached when decor is disabled in the settings, since the manager then returns null
        // for each record.
        if (!object) {
            Log::Error("Decor component null");
            continue;
        }
        object->SetActive(true);
        object->SetDecorData(record);
        object->SetCommandDispatcher(coreGameCommandDispatcher);
        attach(*object, segmentUID);
    }
}

// A pooled object may still have a removal pending with the processor, so that is finished before
// the object joins its new mesh. Without a mesh manager, or with a mesh of another kind, the
// object stays placed but is neither registered nor given a new parent.
void CmdPlaceContentOnSegment::attach(RoadObjectComponent& object, std::int64_t segmentUID) {
    if (const Handle<SegmentContentPlacementProcessor> processor = SegmentContentPlacementProcessor::Instance())
        processor->FinishPendingRemoval(object);
    if (!meshManager)
        return;
    const Handle<SegmentMesh> mesh = meshManager->GetSegmentMeshMutable(segmentUID);
    if (auto* runnerMesh = dynamic_cast<KeshRunnerSegmentMesh*>(mesh.Get())) {
        runnerMesh->AddAttachedObject(&object);
        if (const Handle<SceneObject> meshObject = runnerMesh->MeshGo())
            object.Owner().SetParent(meshObject);
    }
}

void CmdPlaceContentOnSegment::Dispose() {
    trapManager = nullptr;
    meshManager = nullptr;
    coinsManager = nullptr;
    speedManager = nullptr;
    decorManager = nullptr;
    CoreGameCommand::Dispose();
}

CmdReleaseSegmentContent::CmdReleaseSegmentContent(Handle<ISegmentCoinsManager> coins,
                                                   Handle<ISegmentMeshManager> meshes,
                                                   Handle<ISegmentSpeedManager> speeders,
                                                   Handle<INaturalRoadsProvider> road)
    : coinsManager(std::move(coins)), speedManager(std::move(speeders)), segmentMeshManager(std::move(meshes)),
      roadLogic(std::move(road)) {}

void CmdReleaseSegmentContent::HandleEvent(std::string_view type, IEventData* data) {
    // This request carries a RoadEvent and the other one a SegmentContentEvent, so the type has to
    // be tested before the cast.
    if (type == SegmentContentEvent::EVT_CTR_RELEASE_SUBDIVISIONS) {
        const auto* event = dynamic_cast<RoadEvent*>(data);
        if (!event || !event->SegmentMutable)
            return;
        if (const Handle<SegmentContentPlacementProcessor> processor = SegmentContentPlacementProcessor::Instance())
            processor->ReleaseContent(event->SegmentMutable->UniqueId(), event->SegmentMutable->SegmentType(),
                                      event->PartialContent);
        return;
    }
    auto* event = dynamic_cast<SegmentContentEvent*>(data);
    if (!event || type != SegmentContentEvent::EVT_CTR_RELEASE_CONTENT)
        return;
    // One event may release a coin, a speeder or both. A component of another type fails the cast
    // and stays in the event. The local handle is still needed after the release, because detach
    // uses the object and the event's own reference is cleared only at the end.
    if (const Handle<SegmentCoinComponent> coin = dynamic_cast<SegmentCoinComponent*>(event->CoinComponent.Get())) {
        if (coinsManager)
            coinsManager->ReleasePooledObject(event->SegmentUID, coin, event->FragmentUID, true);
        detach(event->SegmentUID, *coin);
        // Cleared so that the event, if it is used again, doesn't release an object that is
        // already back in the pool.
        event->CoinComponent = nullptr;
    }
    if (const Handle<SegmentSpeederComponent> speeder =
            dynamic_cast<SegmentSpeederComponent*>(event->SpeederComponent.Get())) {
        if (speedManager)
            speedManager->ReleasePooledObject(event->SegmentUID, speeder, event->FragmentUID, true);
        detach(event->SegmentUID, *speeder);
        event->SpeederComponent = nullptr;
    }
}

// The road is asked first: if the segment has left it, or there is no road, the mesh isn't looked
// up and only a log line is written. The object has gone to its pool by then in either case.
void CmdReleaseSegmentContent::detach(std::int64_t segmentUID, RoadObjectComponent& object) {
    const Handle<IRoad> road = roadLogic ? roadLogic->Road() : nullptr;
    if (!road || !road->GetSegmentById(segmentUID)) {
        Log::Info("Couldn't resolve segment with uid {}. Could not remove attached object.", segmentUID);
        return;
    }
    if (!segmentMeshManager)
        return;
    const Handle<SegmentMesh> mesh = segmentMeshManager->GetSegmentMeshMutable(segmentUID);
    if (auto* runnerMesh = dynamic_cast<KeshRunnerSegmentMesh*>(mesh.Get()))
        runnerMesh->RemoveAttachedObject(&object);
}

void CmdReleaseSegmentContent::Dispose() {
    coinsManager = nullptr;
    speedManager = nullptr;
    segmentMeshManager = nullptr;
    CoreGameCommand::Dispose();
}

CmdLoadRoadObjects::CmdLoadRoadObjects(Handle<ISegmentCoinsManager> coins, Handle<ISegmentSpeedManager> speeders,
                                       Handle<ISegmentDecorManager> decor, Handle<ISegmentTrapManager> traps)
    : coinsManager(std::move(coins)), speedManager(std::move(speeders)), decorManager(std::move(decor)),
      trapManager(std::move(traps)) {}

void CmdLoadRoadObjects::HandleEvent(std::string_view type, IEventData* data) {
    // Plain pointers to the four families; an entry is null if its manager was not given or has
    // been disposed of, hence the checks in the loops.
    const std::initializer_list<IRoadObjectGenericManager*> all = {coinsManager.Get(), speedManager.Get(),
                                                                   decorManager.Get(), trapManager.Get()};
    if (type == PreloadEvent::EVT_CTR_UNLOAD_LEVEL_ASSETS) {
        for (IRoadObjectGenericManager* family : all)
            if (family)
                family->UnloadObjects();
        return;
    }
    const auto* request = dynamic_cast<PreloadEvent*>(data);
    // Any event type other than the unload one counts as a load request if its data is a
    // PreloadEvent. A negative index loads nothing.
    if (!request || request->LevelIndex < 0)
        return;
    // Index 0 loads the coins and speeders, which don't depend on a level; a positive one loads
    // decor and traps for that level. Index 3, for example, calls LoadObjects(3, false) on those
    // two and leaves coins and speeders alone, so a full load takes two requests.
    const bool level = request->LevelIndex > 0;
    for (IRoadObjectGenericManager* family :
         level ? std::initializer_list<IRoadObjectGenericManager*>{decorManager.Get(), trapManager.Get()}
               : std::initializer_list<IRoadObjectGenericManager*>{coinsManager.Get(), speedManager.Get()})
        if (family)
            family->LoadObjects(level ? request->LevelIndex : 0, false);
}

void CmdLoadRoadObjects::Dispose() {
    coinsManager = nullptr;
    speedManager = nullptr;
    decorManager = nullptr;
    trapManager = nullptr;
    CoreGameCommand::Dispose();
}

} // namespace Tarvo
