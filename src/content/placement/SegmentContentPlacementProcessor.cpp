/*
 * Puts coins, speeders, traps and decor on road segments and takes them away again, spreading the
 * work over frames with coroutines. PlaceContent walks a segment's content and starts one short
 * routine per item; each takes a pooled object, binds its record and ends in finishObject, which
 * shows it and dispatches the event that adds its meshes to the combined mesh. ReleaseContent
 * stops those routines, takes the segment's objects at once and hands them back family by family.
 * CmdUpdateRoadObjectMeshes handles the mesh events and calls back into the processor, whose
 * pendingRemovals map keeps a slow removal from clashing with a later add. Routines receive the
 * processor as a handle and test it again after waiting, as it may be gone by then.
 */
#include "content/placement/SegmentContentPlacementProcessor.h"

#include "content/api/ISegmentContentProvider.h"
#include "content/fragments/ContentRecords.h"
#include "content/fragments/FragmentSubdivision.h"
#include "content/fragments/SegmentContentData.h"
#include "content/fragments/SegmentContentFragment.h"
#include "content/generation/SegmentTrapManager.h"
#include "content/objects/CatchableObjects.h"
#include "content/objects/SegmentContentProps.h"
#include "content/objects/SegmentDecor.h"
#include "core/config/CoreGameConfig.h"
#include "core/game/CoreGame.h"
#include "engine/scene/Scenes.h"
#include "roads/api/ICombinedMeshManager.h"
#include "roads/api/ISegmentMeshManager.h"
#include "roads/combined/PropsMeshAbstractComponent.h"
#include "roads/mesh/KeshRunnerSegmentMesh.h"

namespace Tarvo {

namespace {

// Holds the shared instance: Instance() fills it on first use and onDestroy() empties it.
struct ProcessorSlot {
    Handle<SegmentContentPlacementProcessor> instance;
};

// The order in which a fragment's traps are started. With all three present, the right one starts
// a frame after the left and the centre one a frame after that; a missing trap costs no frame.
constexpr SubdivisionCorridor TRAP_LANES[] = {SubdivisionCorridor::LEFT, SubdivisionCorridor::RIGHT,
                                              SubdivisionCorridor::CENTER};
// The order for coins and speeders, which goes straight across the road, unlike the traps' order.
constexpr SubdivisionCorridor LANES[] = {SubdivisionCorridor::LEFT, SubdivisionCorridor::CENTER,
                                         SubdivisionCorridor::RIGHT};

} // namespace

// Returns the cached processor, else one found in the scenes, else a newly created one. The result
// can still be null, so callers test it.
Handle<SegmentContentPlacementProcessor> SegmentContentPlacementProcessor::Instance() {
    Handle<SegmentContentPlacementProcessor>& instance = The<ProcessorSlot>().instance;
    // While the engine quits, the slot is returned as it is, even if empty, so that no new scene
    // object is created during shutdown.
    if (instance || Engine::Current().IsQuitting())
        return instance;
    instance = The<Scenes>().FindComponent<SegmentContentPlacementProcessor>(Search::All);
    if (!instance)
        instance = SceneObject::Create("SegmentContentPlacementProcessor")->Add<SegmentContentPlacementProcessor>();
    if (!instance)
        Log::Error("SegmentContentPlacementProcessor::Instance:: SegmentContentPlacementProcessor initialisation "
                   "error!");
    return instance;
}

// Caches the managers that the routines use later. Until the core game is ready, PlaceContent,
// CleanCombinedMesh and ReleaseContent return without doing anything.
void SegmentContentPlacementProcessor::onCoreGameReady() {
    CoreGameScript::onCoreGameReady();
    trapManager = coreGame->GetGameActor<ISegmentTrapManager>();
    meshManager = coreGame->GetGameActor<ISegmentMeshManager>();
    coinsManager = coreGame->GetGameActor<ISegmentCoinsManager>();
    speedManager = coreGame->GetGameActor<ISegmentSpeedManager>();
    commandDispatcher = coreGame->CoreGameCommandDispatcher();
    decorManager = coreGame->GetGameActor<ISegmentDecorManager>();
    // Requests the same actor type as meshManager. finishObject attaches objects through
    // meshManager, while releaseContentRoutine clears them through this field, so both must refer
    // to the manager that owns the segment's mesh.
    segmentMeshManager = coreGame->GetGameActor<ISegmentMeshManager>();
    combinedMeshManager = coreGame->GetGameActor<ICombinedMeshManager>();
    segmentContentManager = coreGame->GetGameActor<ISegmentContentManager>();
}

// Empties the slot only if it holds this very object, so destroying a second processor leaves the
// registered one reachable.
void SegmentContentPlacementProcessor::onDestroy() {
    if (The<ProcessorSlot>().instance == this)
        The<ProcessorSlot>().instance = nullptr;
    CoreGameScript::onDestroy();
}

// Starts the placement and returns; most content appears over the following frames. The routine is
// filed under the segment's id, which is how ReleaseContent finds it.
void SegmentContentPlacementProcessor::PlaceContent(const Handle<SegmentContentData>& content, bool hasPaths) {
    if (!isCoreGameReady || !content)
        return;
    const std::int64_t segmentUID = content->SegmentUID();
    startForSegment(segmentUID, placeContentRoutine(this, content, hasPaths, segmentUID));
}

// Runs a routine and files its handle under the segment, so that a release can stop everything
// still under way there. Calls nest: the first step of placeContentRoutine already calls this for
// the same segment, so the handles of its items are stored before its own.
void SegmentContentPlacementProcessor::startForSegment(std::int64_t segmentUID, Routine routine) {
    std::vector<RoutineHandle>& routines = placements[segmentUID].routines;
    // Each item adds a handle, so finished ones are dropped here to keep the list from growing for
    // as long as the segment is in use.
    std::erase_if(routines, [](const RoutineHandle& handle) { return !handle.IsRunning(); });
    routines.push_back(StartRoutine(std::move(routine)));
}

// Takes the object's meshes out of the combined mesh, one per frame. The entry in pendingRemovals
// records how far that has got, so that FinishPendingRemoval can complete it early.
void SegmentContentPlacementProcessor::CleanCombinedMesh(const Handle<RoadObjectComponent>& object) {
    if (!isCoreGameReady || !object)
        return;
    // An object has one entry, so an earlier removal is completed before a new one starts counting
    // from zero.
    FinishPendingRemoval(*object);
    // The entry must exist before the routine starts, because its first step already counts a
    // mesh. For an object with one mesh, removed is 1 by the time StartRoutine returns.
    pendingRemovals[object.Get()].removed = 0;
    // The routine's first step runs at once, and one with nothing to wait for has already taken its entry away.
    RoutineHandle routine = StartRoutine(cleanCombinedMeshRoutine(this, object));
    if (const auto pending = pendingRemovals.find(object.Get()); pending != pendingRemovals.end())
        pending->second.routine = std::move(routine);
}

// Completes in one go a removal that is still spread over frames, and does nothing if none is
// pending. It is needed before the object's meshes are added again, or the old routine would
// remove them in later frames.
void SegmentContentPlacementProcessor::FinishPendingRemoval(RoadObjectComponent& object) {
    const auto found = pendingRemovals.find(&object);
    if (found == pendingRemovals.end())
        return;
    // Read before Stop() below. If the routine has already ended, its entry is merely dropped;
    // this happens, for example, when the object has no props list, as the routine then returns
    // without erasing the entry.
    const bool running = found->second.routine.IsRunning();
    // The number of list positions already handled, with null meshes counted too. With three
    // meshes and removed at 2, the loop below passes over the first two, reaches the third with
    // skip at 0 and removes only that one. This holds as long as the order of props and meshes has
    // not changed since the routine began.
    int skip = found->second.removed;
    found->second.routine.Stop();
    pendingRemovals.erase(found);
    if (!running || !combinedMeshManager)
        return;
    // The rest, in the routine's order.
    if (const auto props = object.Props())
        for (const Handle<SegmentContentProps>& prop : *props)
            if (prop)
                for (const Handle<PropsMeshAbstractComponent>& mesh : prop->Meshes())
                    if (skip-- <= 0 && mesh)
                        combinedMeshManager->RemovePropsMesh(mesh);
}

// Ends one use of a segment. A partial release covers coins and speeders and leaves traps and
// decor in place. Placement has to stop before the objects are taken, as a routine left running
// would go on to attach and show an object already on its way back to the pool.
void SegmentContentPlacementProcessor::ReleaseContent(std::int64_t segmentUID, SegmentType segmentType, bool partial) {
    if (!isCoreGameReady)
        return;
    // What is still being placed for the segment stops here: its content is about to go.
    if (const auto found = placements.find(segmentUID); found != placements.end()) {
        for (const RoutineHandle& routine : found->second.routines)
            routine.Stop();
        placements.erase(found);
    }
    // The objects of this use of the segment, taken now: a pooled segment keeps its id for its next use.
    auto families = std::make_shared<std::vector<Taken>>();
    // Adds an entry even if the manager is null or has no objects. The release routine spends a
    // frame on each entry, so a partial release has two such frames and a full one has four.
    const auto take = [&](const Handle<IRoadObjectGenericManager>& manager) {
        Taken taken{manager, {}};
        if (manager)
            if (auto objects = manager->TakeRegisteredObjects(segmentUID))
                taken.objects = std::move(*objects);
        families->push_back(std::move(taken));
    };
    take(coinsManager);
    take(speedManager);
    if (!partial) {
        take(trapManager);
        take(decorManager);
    }
    // The list holds weak pointers, and the release routine owns the objects. An expired pointer
    // therefore means that the routine is gone and Reset has nothing left to hand back for it.
    std::erase_if(pendingReleases, [](const auto& pending) { return pending.expired(); });
    // Stored before the shared pointer is moved into the routine below, after which this function
    // no longer holds it.
    pendingReleases.push_back(families);
    // Remembered now and compared at the end of the release, to tell whether the segment's content
    // has been renewed in the meantime.
    const int generation = segmentContentManager ? segmentContentManager->ContentGeneration(segmentUID) : 0;
    StartRoutine(releaseContentRoutine(this, segmentUID, segmentType, partial, generation, std::move(families)));
}

// Stops all work and clears the bookkeeping. Each family's objects are exchanged for an empty list
// as they are handed back, so none can be returned twice.
void SegmentContentPlacementProcessor::Reset() {
    // A stopped release still hands back what it took, all at once: nothing else would.
    for (const auto& pending : std::exchange(pendingReleases, {}))
        if (const auto families = pending.lock())
            for (Taken& family : *families)
                if (family.manager && !family.objects.empty())
                    family.manager->ReleaseTakenObjects(std::exchange(family.objects, {}));
    // Has to follow the loop above: the running routines own the taken objects, and once they are
    // stopped the weak pointers may find nothing left to return.
    StopAllRoutines();
    placements.clear();
    pendingRemovals.clear();
}

// Walks the content and starts a routine for each item without waiting for it to finish, so the
// work of neighbouring items overlaps. With paths, it goes through the subdivisions of the primary
// and then the secondary path and places traps, coins and speeders. Without paths, it goes through
// the fragments and places decor as well.
Routine SegmentContentPlacementProcessor::placeContentRoutine(Handle<SegmentContentPlacementProcessor> self,
                                                              Handle<SegmentContentData> content, bool hasPaths,
                                                              std::int64_t segmentUID) {
    if (!self || !self->isCoreGameReady || !content)
        co_return;
    const SegmentContentType contentType = content->ContentType();
    // Initial road content on paths is placed without a single wait, so it is complete when
    // PlaceContent returns. Other content gets three frames per subdivision: a path of 10
    // subdivisions takes 30 frames. In the fragment walk, this flag affects decor only; traps,
    // coins and speeders wait there in either case.
    const bool wait = contentType != SegmentContentType::ROAD_INIT;
    if (hasPaths) {
        for (const SubdivisionPath path : {SubdivisionPath::PRIMARY, SubdivisionPath::SECONDARY}) {
            const auto subdivisions = content->GetPath(path);
            if (!subdivisions)
                continue;
            for (const Handle<FragmentSubdivision>& subdivision : *subdivisions) {
                if (!self || !subdivision)
                    co_return;
                // Started even if the subdivision has no trap: placeTrap then returns at once, and
                // the frame below is spent all the same. Coins and speeders follow the same
                // pattern.
                self->startForSegment(segmentUID, placeTrap(self, subdivision->GetTrapMutable(),
                                                            subdivision->SegmentUID(), subdivision->FragmentUID(),
                                                            content->ContentType(), content->SegmentType(), wait));
                if (wait)
                    co_await EndOfFrame{};
                if (!self)
                    co_return;
                self->startForSegment(
                    segmentUID, placeCoin(self, subdivision, content->ContentType(), content->SegmentType(), wait));
                if (wait)
                    co_await EndOfFrame{};
                if (!self)
                    co_return;
                self->startForSegment(
                    segmentUID, placeSpeeder(self, subdivision, content->ContentType(), content->SegmentType(), wait));
                if (wait)
                    co_await EndOfFrame{};
            }
        }
        co_return;
    }
    // A copy, so the loop can go on across its waits even if the content's own list changes.
    const std::vector<Handle<SegmentContentFragment>> fragments = content->FragmentsMutable();
    for (const Handle<SegmentContentFragment>& fragment : fragments) {
        if (!self)
            co_return;
        if (!fragment)
            continue;
        const int decorCount = fragment->DecorCount();
        for (int i = 0; i < decorCount; ++i) {
            self->startForSegment(segmentUID, placeDecor(self, fragment, fragment->GetDecorDataMutable(i),
                                                         content->ContentType(), content->SegmentType(), wait));
            if (wait)
                co_await EndOfFrame{};
            if (!self)
                co_return;
        }
        for (const SubdivisionCorridor lane : TRAP_LANES) {
            const Handle<SegmentTrapData> trap = fragment->GetTrapMutable(lane);
            if (!trap)
                continue;
            self->startForSegment(segmentUID, placeTrap(self, trap, fragment->SegmentUID(), fragment->UniqueId(),
                                                        content->ContentType(), content->SegmentType(), true));
            co_await EndOfFrame{};
            if (!self)
                co_return;
        }
        for (const SubdivisionCorridor lane : LANES) {
            const Handle<FragmentSubdivision> subdivision =
                fragment->GetSubdivisionMutable(lane, SubdivisionPath::NONE);
            if (!subdivision)
                continue;
            // Tested here as well as in placeCoin, so that an empty lane costs no frame in this
            // walk.
            if (subdivision->CoinType() != CoinType::NONE) {
                self->startForSegment(
                    segmentUID, placeCoin(self, subdivision, content->ContentType(), content->SegmentType(), true));
                co_await EndOfFrame{};
                if (!self)
                    co_return;
            }
            if (subdivision->SpeederType() != SegmentSpeederType::NONE) {
                self->startForSegment(
                    segmentUID, placeSpeeder(self, subdivision, content->ContentType(), content->SegmentType(), true));
                co_await EndOfFrame{};
                if (!self)
                    co_return;
            }
        }
    }
}

// Takes a pooled trap, binds its record and shows it. With wait set, these are three steps in
// successive frames; without it, they run in one go. A record that is already placed is passed
// over before the pool is asked for an object.
Routine SegmentContentPlacementProcessor::placeTrap(Handle<SegmentContentPlacementProcessor> self,
                                                    Handle<SegmentTrapData> trap, std::int64_t segmentUID,
                                                    std::int64_t fragmentUID, SegmentContentType contentType,
                                                    SegmentType segmentType, bool wait) {
    if (!trap || trap->IsPlaced() || !self->trapManager)
        co_return;
    const Handle<SegmentTrapComponent> object =
        self->trapManager->GetPooledTrap(segmentUID, segmentType, trap, fragmentUID);
    if (!object)
        co_return;
    // The pooled object stays hidden while it waits for its record; finishObject activates it.
    object->SetActive(false);
    if (wait)
        co_await EndOfFrame{};
    // The processor, the object and the record may each have gone away during the wait, so all
    // three are tested again before use.
    if (!self || !object || !trap)
        co_return;
    object->SetTrapData(trap);
    if (wait)
        co_await EndOfFrame{};
    if (self && object)
        self->finishObject(*object, segmentUID, contentType);
}

// Works in the same steps as placeTrap, with one more for reward coins. The caller may pass a
// subdivision without a coin, which ends the routine before the pool is asked.
Routine SegmentContentPlacementProcessor::placeCoin(Handle<SegmentContentPlacementProcessor> self,
                                                    Handle<FragmentSubdivision> subdivision,
                                                    SegmentContentType contentType, SegmentType segmentType,
                                                    bool wait) {
    if (!subdivision || subdivision->CoinType() == CoinType::NONE || !self->coinsManager)
        co_return;
    // Read before the first wait, because the last step needs the id but no longer checks that the
    // subdivision exists.
    const std::int64_t segmentUID = subdivision->SegmentUID();
    const Handle<SegmentCoinComponent> object =
        self->coinsManager->GetPooledCoin(segmentUID, segmentType, subdivision->CoinType(), subdivision->FragmentUID());
    if (!object)
        co_return;
    object->SetActive(true);
    if (wait)
        co_await EndOfFrame{};
    if (!self || !object || !subdivision)
        co_return;
    object->SetSubdivision(subdivision);
    // The fall starts only after the subdivision is bound. With wait set, the extra frame means
    // that a reward coin is finished three frames after it was taken from the pool, while other
    // coins need two.
    if (contentType == SegmentContentType::COIN_REWARD) {
        if (wait)
            co_await EndOfFrame{};
        if (!self || !object)
            co_return;
        object->InitFallFromTheSky();
    }
    if (wait)
        co_await EndOfFrame{};
    if (self && object)
        self->finishObject(*object, segmentUID, contentType);
}

// Follows placeCoin without the reward step, and keeps the speeder hidden until finishObject. A
// subdivision without a speeder is a normal case on paths, where this is started for each
// subdivision.
Routine SegmentContentPlacementProcessor::placeSpeeder(Handle<SegmentContentPlacementProcessor> self,
                                                       Handle<FragmentSubdivision> subdivision,
                                                       SegmentContentType contentType, SegmentType segmentType,
                                                       bool wait) {
    if (!subdivision || subdivision->SpeederType() == SegmentSpeederType::NONE || !self->speedManager)
        co_return;
    const std::int64_t segmentUID = subdivision->SegmentUID();
    const Handle<SegmentSpeederComponent> object = self->speedManager->GetPooledSpeeder(
        segmentUID, segmentType, subdivision->SpeederType(), subdivision->FragmentUID());
    if (!object)
        co_return;
    object->SetActive(false);
    if (wait)
        co_await EndOfFrame{};
    if (!self || !object || !subdivision)
        co_return;
    object->SetSubdivision(subdivision);
    if (wait)
        co_await EndOfFrame{};
    if (self && object)
        self->finishObject(*object, segmentUID, contentType);
}

// Follows placeTrap, but the record must also be initialised. Only the fragment walk starts it, so
// content placed by paths gets no decor from here.
Routine SegmentContentPlacementProcessor::placeDecor(Handle<SegmentContentPlacementProcessor> self,
                                                     Handle<SegmentContentFragment> fragment,
                                                     Handle<SegmentDecorData> decor, SegmentContentType contentType,
                                                     SegmentType segmentType, bool wait) {
    if (!fragment || !decor || !decor->IsInit() || decor->IsPlaced() || !self->decorManager)
        co_return;
    const std::int64_t segmentUID = fragment->SegmentUID();
    const Handle<SegmentDecorComponent> object =
        self->decorManager->GetPooledDecor(segmentUID, segmentType, decor, fragment->UniqueId());
    if (!object)
        co_return;
    object->SetActive(false);
    if (wait)
        co_await EndOfFrame{};
    if (!self || !object || !decor)
        co_return;
    object->SetDecorData(decor);
    if (wait)
        co_await EndOfFrame{};
    if (self && object)
        self->finishObject(*object, segmentUID, contentType);
}

// The last step shared by all four kinds of object: attach it to the segment's mesh, show it, then
// announce its meshes. The object is parented before it is activated, so it first appears under
// its segment.
void SegmentContentPlacementProcessor::finishObject(RoadObjectComponent& object, std::int64_t segmentUID,
                                                    SegmentContentType contentType) {
    object.SetCommandDispatcher(commandDispatcher);
    // Objects on gap content are not attached to a segment mesh, but they are still activated and
    // announced below.
    if (contentType != SegmentContentType::GAP_3D && contentType != SegmentContentType::GAP_2D && meshManager) {
        const Handle<SegmentMesh> mesh = meshManager->GetSegmentMeshMutable(segmentUID);
        // The cast gives null both for a missing mesh and for another mesh type; the object then
        // keeps its current parent.
        if (auto* runnerMesh = dynamic_cast<KeshRunnerSegmentMesh*>(mesh.Get())) {
            runnerMesh->AddAttachedObject(&object);
            if (const Handle<SceneObject> meshObject = runnerMesh->MeshGo())
                object.Owner().SetParent(meshObject);
        }
    }
    object.SetActive(true);
    // One event member serves every object. CmdUpdateRoadObjectMeshes clears the reference once it
    // has handled the event.
    graphicsEvent.RoadObject = &object;
    if (commandDispatcher)
        commandDispatcher->DispatchEvent(GraphicsEvent::EVT_CTR_ADD_OBJECT_TO_COMBINED_MESH, &graphicsEvent);
}

// Returns the taken objects over several frames and then, for a full release, the segment's
// content records. The part before the first wait runs within ReleaseContent itself, so the mesh
// drops its list of attached objects before any of them goes back to a pool.
Routine SegmentContentPlacementProcessor::releaseContentRoutine(Handle<SegmentContentPlacementProcessor> self,
                                                                std::int64_t segmentUID, SegmentType segmentType,
                                                                bool partial, int contentGeneration,
                                                                std::shared_ptr<std::vector<Taken>> families) {
    if (segmentType != SegmentType::GAP && self->segmentMeshManager) {
        const Handle<SegmentMesh> mesh = self->segmentMeshManager->GetSegmentMeshMutable(segmentUID);
        if (auto* runnerMesh = dynamic_cast<KeshRunnerSegmentMesh*>(mesh.Get()))
            runnerMesh->ClearAttachedObjects();
    }
    co_await EndOfFrame{};
    // Coins, speeders, then, for a full release, traps and decor: one family a frame.
    std::vector<RoutineHandle> returning;
    for (Taken& family : *families) {
        if (!self)
            co_return;
        // The exchange leaves the family empty, so a Reset between two frames returns only the
        // families not yet handled. The routine handle is kept because the records must wait for
        // it.
        if (family.manager && !family.objects.empty())
            returning.push_back(family.manager->ReleaseTakenObjects(std::exchange(family.objects, {})));
        co_await EndOfFrame{};
    }
    // The records go back only once no object shows them; the traps and decor that a partial release leaves stay
    // bound to theirs until the segment's full release.
    if (partial)
        co_return;
    // The managers' own return routines overlap, and this waits until the last has ended. If the
    // generation was 4 when the release began and reads 5 afterwards, the records are left alone.
    for (const RoutineHandle& each : returning)
        co_await each;
    // The segment may have gone back to its pool and come out again meanwhile, under the same id: the content that
    // its next use has begun to build is not this use's to release.
    if (self && self->segmentContentManager &&
        self->segmentContentManager->ContentGeneration(segmentUID) == contentGeneration)
        self->segmentContentManager->ReleaseSubdivisions(segmentUID);
}

// Removes one mesh per frame and counts each position in the object's entry, which it erases at
// the end. FinishPendingRemoval repeats this same walk, so a change to the order or to the
// counting has to be made in both.
Routine SegmentContentPlacementProcessor::cleanCombinedMeshRoutine(Handle<SegmentContentPlacementProcessor> self,
                                                                   Handle<RoadObjectComponent> object) {
    if (!object || !object->Props())
        co_return;
    // Copies of the props and, below, of each prop's meshes let the walk continue across waits
    // even if the object disappears.
    const std::vector<Handle<SegmentContentProps>> props(object->Props()->begin(), object->Props()->end());
    for (const Handle<SegmentContentProps>& prop : props) {
        if (!prop)
            continue;
        const std::vector<Handle<PropsMeshAbstractComponent>> meshes(prop->Meshes().begin(), prop->Meshes().end());
        for (const Handle<PropsMeshAbstractComponent>& mesh : meshes) {
            if (!self)
                co_return;
            if (self->combinedMeshManager && mesh)
                self->combinedMeshManager->RemovePropsMesh(mesh);
            // The entry is looked up afresh each time, since it may have been erased between
            // frames. The count rises for a null mesh too, because it stands for a position in the
            // list and not for a number of removals.
            if (const auto pending = object ? self->pendingRemovals.find(object.Get()) : self->pendingRemovals.end();
                pending != self->pendingRemovals.end())
                ++pending->second.removed;
            // Also waits after the last mesh, so the entry outlives the work by a frame. If
            // FinishPendingRemoval comes in that frame, with three meshes and a count of 3, it
            // skips them all and removes nothing.
            co_await EndOfFrame{};
        }
    }
    if (self && object)
        self->pendingRemovals.erase(object.Get());
}

CmdUpdateRoadObjectMeshes::CmdUpdateRoadObjectMeshes(Handle<ICombinedMeshManager> manager)
    : combinedMeshManager(std::move(manager)) {}

// Adds an object's meshes at once, or starts their gradual removal. Every event type other than
// the add event is treated as a removal, so this command should be bound only to those two kinds
// of event.
void CmdUpdateRoadObjectMeshes::HandleEvent(std::string_view type, IEventData* data) {
    auto* event = dynamic_cast<GraphicsEvent*>(data);
    const Handle<CoreGameConfig> config = CoreGameConfig::Instance();
    // A null or different kind of event data makes the cast give null, and the event is then
    // ignored. The same goes for every event while the runner mesh is disabled in the config.
    if (!event || !event->RoadObject || !config || !config->IsKeshRunnerEnabled())
        return;
    const Handle<RoadObjectComponent> object = event->RoadObject;
    if (type == GraphicsEvent::EVT_CTR_ADD_OBJECT_TO_COMBINED_MESH) {
        // A removal still pending from its last use would take out what is added now.
        if (const Handle<SegmentContentPlacementProcessor> processor = SegmentContentPlacementProcessor::Instance())
            processor->FinishPendingRemoval(*object);
        // Only meshes that allow combining are added. The removal does not apply this test, so
        // RemovePropsMesh is also called for meshes that were never added.
        if (const auto props = object->Props())
            for (const Handle<SegmentContentProps>& prop : *props)
                if (prop && combinedMeshManager)
                    for (const Handle<PropsMeshAbstractComponent>& mesh : prop->Meshes())
                        if (mesh && mesh->CamCombine())
                            combinedMeshManager->AddPropsMesh(mesh);
    } else if (const Handle<SegmentContentPlacementProcessor> processor =
                   SegmentContentPlacementProcessor::Instance()) {
        // The processor does this, as it runs the routine and keeps the pending entry.
        processor->CleanCombinedMesh(object);
    }
    // The sender reuses its event object, so the reference is cleared to keep it from pointing at
    // this object after the event is handled.
    event->RoadObject = nullptr;
}

// Once the manager is dropped, a late add event still completes a pending removal but adds no
// meshes.
void CmdUpdateRoadObjectMeshes::Dispose() {
    combinedMeshManager = nullptr;
    CoreGameCommand::Dispose();
}

} // namespace Tarvo
