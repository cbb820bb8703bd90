/*
 * Registers the runners of a run, starts them at once, after a delay or on a road trigger, and
 * steps them each frame and physics step. The lists of (id, runner) pairs are the shared state:
 * allRunners is what gets stepped, and the persistent and non-persistent lists split it for limits
 * and queries. Unregistering stops a runner and only marks it; onFrame takes it off the lists
 * after the stepping, and its release follows at once or after a delay. InitGameActor must run
 * before registration, and the road must be initialised by then.
 */
#include "runner/manager/RunnersManager.h"

#include "core/config/CoreGameConfig.h"
#include "core/game/CoreGame.h"
#include "engine/assets/Assets.h"
#include "engine/base/Log.h"
#include "engine/math/Math.h"
#include "engine/scene/Template.h"
#include "presentation/api/GraphicsConsts.h"
#include "presentation/api/ICameraManager.h"
#include "roads/api/INaturalRoadsManager.h"
#include "roads/road/ISegment.h"
#include "runner/api/IRunLogicProvider.h"
#include "runner/api/ITensionManager.h"
#include "runner/api/RunnerSettings.h"
#include "runner/gameplay/RunnerComponent.h"
#include "runner/gameplay/RunnerKinds.h"
#include "runner/segments/RunZoneData.h"
#include "services/api/IDifficultyProvider.h"
#include "services/api/IGameModeProvider.h"

namespace Tarvo {

namespace {

// The collections are plain vectors of pairs searched from the front, so they keep the order of
// insertion and runners are stepped in the order of their registration. Absence is the end
// iterator, which callers must test before use.
template <class Entries>
auto findIn(Entries& entries, std::int64_t uid) {
    return std::ranges::find_if(entries, [&](const auto& entry) { return entry.first == uid; });
}

template <class V>
bool contains(const std::vector<std::pair<std::int64_t, V>>& entries, std::int64_t uid) {
    return findIn(entries, uid) != entries.end();
}

template <class V>
void eraseFrom(std::vector<std::pair<std::int64_t, V>>& entries, std::int64_t uid) {
    std::erase_if(entries, [&](const auto& entry) { return entry.first == uid; });
}

} // namespace

void RunTriggerData::SetData(std::int64_t runnerUID, std::int64_t segmentUID, RunnerOnSegmentTrigger trigger) {
    RunnerUID = runnerUID;
    SegmentUID = segmentUID;
    TriggerType = trigger;
}

RunnersManager::RunnersManager() = default;

RunnersManager::~RunnersManager() = default;

// Static access for code without a handle to the manager. It gives null without a running game,
// without a registered manager, and before InitGameActor has read the config.
Handle<RunnersGlobalSettings> RunnersManager::Settings() {
    const Handle<CoreGame> game = CoreGame::Instance();
    const Handle<RunnersManager> manager = game ? game->GetGameActor<RunnersManager>() : nullptr;
    return manager ? manager->settings : nullptr;
}

void RunnersManager::InitGameActor(Handle<INaturalRoadsProvider> roads, Handle<IInputProvider> inputProvider,
                                   Handle<IRunLogicProvider> runLogicProvider, Handle<ICameraProvider> camera,
                                   Handle<ITensionProvider> tension, Handle<IRoutiner> routines,
                                   Handle<IGameModeProvider> gameModes, Handle<IDifficultyProvider> difficulty) {
    if (isInit)
        return;
    roadLogic = std::move(roads);
    inputs = std::move(inputProvider);
    runLogic = std::move(runLogicProvider);
    cameraProvider = std::move(camera);
    tensionManager = std::move(tension);
    routiner = std::move(routines);
    gameModeProvider = std::move(gameModes);
    difficultyProvider = std::move(difficulty);
    const Handle<CoreGameConfig> config = CoreGameConfig::Instance();
    settings = config ? config->RunnersGlobalSettings() : nullptr;
    // Marks the collections as usable. Reset empties them but leaves this set, so runners can be
    // registered again; Dispose clears it, and from then on registration, frames and physics steps
    // return early.
    hasCollections = true;
    setReadyForGameInit();
    BasicComponentGameActor::InitGameActor();
}

// Reading

RunnerType RunnersManager::MainRunnerType() const {
    return settings ? settings->MainRunnerType() : RunnerType::NONE;
}

RunnerType RunnersManager::MainFollowerRunnerType() const {
    return settings ? settings->MainFollowerRunnerType() : RunnerType::NONE;
}

bool RunnersManager::MainRunnerIsRunning() const {
    return mainRunner && mainRunner->CanRun();
}

Handle<RunnerGameplayManager> RunnersManager::find(std::int64_t runnerUID) const {
    const auto found = findIn(allRunners, runnerUID);
    return found == allRunners.end() ? nullptr : found->second;
}

Handle<IRunnerGameplayProvider> RunnersManager::GetGameplay(std::int64_t runnerUID) const {
    return find(runnerUID);
}

Handle<IRunnerGameplayManager> RunnersManager::GetGameplayMutable(std::int64_t runnerUID, bool logOnFailure) const {
    const Handle<RunnerGameplayManager> runner = find(runnerUID);
    if (!runner && logOnFailure)
        Log::Warning("Runners warning : trying to get unregistered runner gameplay of id {}. Returning null.",
                     runnerUID);
    return runner;
}

// Counts a runner that was unregistered but not yet taken off the lists, so its place under the
// limit becomes free only after the removal in onFrame.
int RunnersManager::RegisteredRunnersCount() const {
    return static_cast<int>(persistentRunnersMutable.size());
}

Handle<IRunnerGameplayProvider> RunnersManager::MainFollowerGameplay() const {
    return mainFollowerRunner;
}

Handle<IRunnerGameplayProvider> RunnersManager::MainRunnerGameplay() const {
    return mainRunner;
}

Handle<IRunnerGameplayManager> RunnersManager::MainGameplayMutable() const {
    return mainRunner;
}

Handle<IRunnerGameplayManager> RunnersManager::MainFollowerGameplayMutable() const {
    return mainFollowerRunner;
}

std::int64_t RunnersManager::MainRunnerUID() const {
    return mainRunner ? mainRunner->RunnerUID() : -1;
}

// No value means that the manager is not initialised or was disposed of; an empty vector means
// that it is ready but has no such runner. The result is a copy, so callers may register or
// unregister while they walk it.
std::optional<std::vector<Handle<IRunnerGameplayProvider>>> RunnersManager::NonPersistentRunners() const {
    if (!hasCollections)
        return std::nullopt;
    std::vector<Handle<IRunnerGameplayProvider>> runners;
    for (const auto& [uid, runner] : nonPersistentRunnersMutable)
        runners.emplace_back(runner);
    return runners;
}

std::optional<std::vector<Handle<IRunnerGameplayManager>>> RunnersManager::PersistentRunners() const {
    if (!hasCollections)
        return std::nullopt;
    std::vector<Handle<IRunnerGameplayManager>> runners;
    for (const auto& [uid, runner] : persistentRunnersMutable)
        runners.emplace_back(runner);
    return runners;
}

bool RunnersManager::IsStartingWithDelay(std::int64_t runnerUID) const {
    return contains(startRunDelays, runnerUID);
}

bool RunnersManager::IsStartingWithTrigger(std::int64_t runnerUID) const {
    return contains(awaitingTriggers, runnerUID);
}

float RunnersManager::GetStartRunDelay(std::int64_t runnerUID) const {
    const auto found = findIn(startRunDelays, runnerUID);
    return found == startRunDelays.end() ? 0 : found->second;
}

// NONE is the answer for a runner that waits for no trigger.
RunnerOnSegmentTrigger RunnersManager::GetTriggerType(std::int64_t runnerUID) const {
    const auto found = findIn(awaitingTriggers, runnerUID);
    return found == awaitingTriggers.end() ? RunnerOnSegmentTrigger::NONE : found->second->TriggerType;
}

Handle<RunnerComponent> RunnersManager::GetRunnerComponent(RunnerType type) const {
    if (type == RunnerType::NONE)
        return nullptr;
    const auto found =
        std::ranges::find(preloadedRunners, type, &std::pair<RunnerType, Handle<RunnerComponent>>::first);
    return found == preloadedRunners.end() ? nullptr : found->second;
}

// Bodies

void RunnersManager::LoadRunner(RunnerType type) {
    // Loading a type twice keeps the body already there, so each type has at most one preloaded
    // body.
    if (type == RunnerType::NONE || GetRunnerComponent(type))
        return;
    // A body destroyed with its scene is loaded again.
    std::erase_if(preloadedRunners, [&](const auto& entry) { return entry.first == type; });
    // Missing settings, an empty path and a failed load all end as a null instance, so the one
    // branch below handles them and picks the message by whether settings were found.
    const RunnerSettings* runnerSettings = settings ? settings->GetRunnerSettings(type) : nullptr;
    const std::string path = runnerSettings ? runnerSettings->TemplatePath() : std::string();
    const Handle<Template> source = path.empty() ? nullptr : The<Assets>().Load<Template>(path);
    const Handle<SceneObject> instance = source ? source->Instantiate(&Owner()) : nullptr;
    if (!instance) {
        if (runnerSettings)
            Log::Error("Runners error : could not load the template of runner type {}", NameOf(type));
        else
            Log::Error("Runners error : no settings for runner type {}", NameOf(type));
        Log::Error("{} - {} not found...", path, NameOf(type));
        return;
    }
    const Handle<RunnerComponent> component = instance->Get<RunnerComponent>();
    if (!component) {
        Log::Error("Error : RunnerComponent is null while runner of type {} is expecting to have such a component.",
                   NameOf(type));
        // The instance already hangs under the manager's object, so without this a body that
        // nothing refers to would stay in the scene.
        instance->Destroy();
        return;
    }
    preloadedRunners.emplace_back(type, component);
    // The body waits inactive under the manager's object until a runner is given it through
    // GetRunnerComponent.
    instance->SetActive(false);
}

void RunnersManager::UnloadRunner(RunnerType type) {
    if (const Handle<RunnerComponent> component = GetRunnerComponent(type))
        component->Owner().Destroy();
    std::erase_if(preloadedRunners, [&](const auto& entry) { return entry.first == type; });
}

// Takes back bodies that were moved under another parent while in use and switches them off for
// the next runner. Bodies already under the manager are skipped, and so are entries whose body was
// destroyed with its scene.
void RunnersManager::keepBodies() {
    for (const auto& [type, component] : preloadedRunners) {
        if (!component || component->Owner().Parent().Get() == &Owner())
            continue;
        component->Owner().SetParent(&Owner());
        component->Owner().SetActive(false);
    }
}

// Registration

Handle<RunnerGameplayManager> RunnersManager::create(RunnerType type) {
    // Characters and assailant groups are owned here through ownedRunners, and the handle returned
    // is not what keeps them alive. The fat and slim assailants belong to their pools. release has
    // to follow the same split, so a new type needs a case in both.
    switch (type) {
    case RunnerType::CHARACTER:
        return ownedRunners.emplace_back(std::make_shared<CharacterGameplayManager>()).get();
    case RunnerType::ASSAILANTS_GROUP:
        return ownedRunners.emplace_back(std::make_shared<AssailantGroupGameplayManager>()).get();
    case RunnerType::ASSAILANT_FAT:
        return AssailantFatPool::GetPooledObject();
    case RunnerType::ASSAILANT_SLIM:
        return AssailantSlimPool::GetPooledObject();
    case RunnerType::NONE:
        break;
    }
    return nullptr;
}

Handle<IRunnerGameplayManager> RunnersManager::RegisterRunner(std::int64_t dataUID, RunnerPersistency persistency,
                                                              RunnerType type, RunDirection direction) {
    // Without a type or before initialisation the call ends silently; the refusals that follow are
    // logged, except that of a persistent runner that fits neither role.
    if (type == RunnerType::NONE || !hasCollections)
        return nullptr;
    if (!roadLogic || !roadLogic->DidInitRoad()) {
        Log::Error("Runners error : trying to register a runner of type {} while the road is not init. Aborting",
                   NameOf(type));
        return nullptr;
    }
    // That mode has no run: its follower would never start, and the road would wait for it without end.
    if (gameModeProvider && gameModeProvider->CurrentGameMode() == TarvoGameMode::SPECIAL_0) {
        Log::Warning("Runners warning : there is no run in SPECIAL_0; the runner of type {} is refused.", NameOf(type));
        return nullptr;
    }
    const int renderQ = GraphicsConsts::CHARACTER_RENDER_QUEUE;
    Handle<RunnerGameplayManager> runner;
    bool isMain = false;
    if (persistency == RunnerPersistency::PERSISTENT) {
        // The limit is reached when the count equals it: with a maximum of 2, the third persistent
        // runner is refused. Without settings there is no limit here.
        if (settings && RegisteredRunnersCount() == settings->MaxPersistentRunners()) {
            Log::Warning("Runners warning : You have reached the maximum of allowed runners.");
            return nullptr;
        }
        // A persistent runner must fill one of two roles, main or main follower, and each role
        // takes one runner at a time. Another type, or a second runner for a role already filled,
        // gets null.
        if (type == MainRunnerType() && !mainRunner) {
            runner = mainRunner = create(type);
            isMain = true;
        } else if (type == MainFollowerRunnerType() && !mainFollowerRunner) {
            runner = mainFollowerRunner = create(type);
        } else {
            return nullptr;
        }
        // Persistent runners run forward whatever the caller asked for; only non-persistent ones
        // keep the requested direction.
        direction = RunDirection::FORWARD;
    } else {
        if (settings && static_cast<int>(nonPersistentRunnersMutable.size()) == settings->MaxNonPersistentRunners()) {
            Log::Warning("Runners warning : You have reached the maximum of non persistent runners");
            return nullptr;
        }
        runner = create(type);
    }
    if (!runner)
        return nullptr;
    // The body may be null if LoadRunner was not called for this type; whether Init succeeded is
    // read from IsInit below.
    runner->Init(dataUID, inputs, runLogic, CoreGameCommandDispatcher(), routiner, isMain, direction, renderQ,
                 persistency, GetRunnerComponent(type));
    if (!runner->IsInit()) {
        // A runner that cannot run is not announced: whoever asked for it sees the refusal.
        Log::Error("Runners error : could not init a runner of type {}. Aborting", NameOf(type));
        // The role is given up before the release, so that neither pointer keeps a runner that is
        // gone and a later registration can fill the role again.
        if (runner == mainRunner)
            mainRunner = nullptr;
        if (runner == mainFollowerRunner)
            mainFollowerRunner = nullptr;
        release(runner);
        return nullptr;
    }
    // The listeners are attached before the runner is announced, so a start set off by the
    // announcements below is already heard.
    runner->AddEventListener(RunnerEvent::EVT_RUNNER_STARTED_RUNNING, this, &RunnersManager::onRunnerStarted);
    runner->AddEventListener(RunnerEvent::EVT_RUNNER_STOPPED_RUNNING, this, &RunnersManager::onRunnerStopped);
    runner->AddEventListener(RunnerEvent::EVT_RUNNER_DID_LEAVE_RUN_ZONE, this, &RunnersManager::onRunnerLeftRunZone);
    addToCollections(runner);

    runEvt.RunnerUID = runner->RunnerUID();
    runEvt.MainRunnerUID = MainRunnerUID();
    runEvt.RunDirection = direction;
    // The request to the controller goes out before the notice to this manager's own listeners,
    // and both come after the runner is in the collections, so whoever reacts can already look it
    // up by its id.
    DispatchEventToController(RunEvent::EVT_CTR_REGISTER_RUNNER_FOR_RUN, runEvt);
    runnerEvt.RunnerUID = runner->RunnerUID();
    DispatchEvent(RunnerEvent::EVT_DID_REGISTER_RUNNER, runnerEvt);
    return runner;
}

void RunnersManager::addToCollections(const Handle<RunnerGameplayManager>& runner) {
    if (!runner || !runner->IsInit() || runner->Persistency() == RunnerPersistency::NONE) {
        Log::Error("Error : could not add runner gameplay to RunnersManager collections. Aborting");
        return;
    }
    const std::int64_t uid = runner->RunnerUID();
    const bool isPersistent = runner->Persistency() == RunnerPersistency::PERSISTENT;
    auto& own = isPersistent ? persistentRunnersMutable : nonPersistentRunnersMutable;
    // An id may appear once in the runner's own list and once in allRunners. A duplicate would be
    // stepped twice a frame, so neither list is touched when either already has it.
    if (contains(own, uid) || contains(allRunners, uid)) {
        Log::Warning("Trying to add twice runner with persistency {} and id {}. Abording...",
                     NameOf(runner->Persistency()), uid);
        Log::Warning("Found in the {} runners: {}", isPersistent ? "persistent" : "non persistent", contains(own, uid));
        Log::Warning("Found among all runners: {}", contains(allRunners, uid));
        return;
    }
    own.emplace_back(uid, runner);
    allRunners.emplace_back(uid, runner);
}

// The runner leaves its role at once but stays in the collections until the end of the stepping in
// onFrame, so GetGameplay still finds it while the events below are handled. A delay of 0 releases
// it on removal, a positive one that many seconds later; a negative one only takes it off the
// lists.
void RunnersManager::UnregisterRunner(std::int64_t runnerUID, float disposeDelay) {
    const Handle<RunnerGameplayManager> runner = find(runnerUID);
    if (!runner) {
        Log::Warning("Runners warning : did not manage to locate and unregister  {} in collections.", runnerUID);
        return;
    }
    runEvt.RunnerUID = runnerUID;
    if (runner == mainRunner) {
        // Cleared before the stop and the events, so a listener that asks for the main runner
        // during them gets null, and MainRunnerUID gives -1.
        mainRunner = nullptr;
        runEvt.MainRunnerUID = -1;
    }
    if (runner == mainFollowerRunner)
        mainFollowerRunner = nullptr;
    // Stopped while the listeners are still attached, so a stop event that it sends still reaches
    // onRunnerStopped.
    runner->StopRun();
    runner->RemoveEventListener(RunnerEvent::EVT_RUNNER_STARTED_RUNNING, this, &RunnersManager::onRunnerStarted);
    runner->RemoveEventListener(RunnerEvent::EVT_RUNNER_STOPPED_RUNNING, this, &RunnersManager::onRunnerStopped);
    runner->RemoveEventListener(RunnerEvent::EVT_RUNNER_DID_LEAVE_RUN_ZONE, this, &RunnersManager::onRunnerLeftRunZone);
    DispatchEventToController(RunEvent::EVT_CTR_UNREGISTER_RUNNER_FROM_RUN, runEvt);
    runnerEvt.RunnerUID = runnerUID;
    DispatchEvent(RunnerEvent::EVT_DID_UNREGISTER_RUNNER, runnerEvt);
    // A second call before the next removal must not mark the runner twice: its second removal
    // would find nothing and log a warning.
    if (std::ranges::find(toRemove, runnerUID) == toRemove.end())
        toRemove.push_back(runnerUID);
    // The latest call decides: an earlier delay is dropped even when the new one is negative.
    eraseFrom(releaseDelays, runnerUID);
    if (disposeDelay >= 0)
        releaseDelays.emplace_back(runnerUID, disposeDelay);
}

void RunnersManager::removeFromCollections(std::int64_t runnerUID) {
    const Handle<RunnerGameplayManager> runner = find(runnerUID);
    if (!runner) {
        Log::Warning("Runners warning : trying to unregister runner with id  {} while it's not registered.", runnerUID);
        return;
    }
    eraseFrom(allRunners, runnerUID);
    eraseFrom(persistentRunnersMutable, runnerUID);
    eraseFrom(nonPersistentRunnersMutable, runnerUID);
    // A waiting trigger or start delay goes with the runner; otherwise it would later try to start
    // an id that is no longer registered.
    dropTrigger(runnerUID);
    eraseFrom(startRunDelays, runnerUID);
    // Only now that nothing steps it any more is it released, and once.
    const auto delay = findIn(releaseDelays, runnerUID);
    // No entry means that the runner was unregistered with a negative delay, so it is not released
    // here.
    if (delay == releaseDelays.end())
        return;
    const float seconds = delay->second;
    releaseDelays.erase(delay);
    if (seconds == 0) {
        release(runner);
    } else {
        // Kept in a list as well as in the routine, because Reset stops the routines and then has
        // to release the runners that were still waiting.
        pendingReleases.push_back(runner);
        StartRoutine(releaseAfter(runner, seconds));
    }
}

Routine RunnersManager::releaseAfter(Handle<RunnerGameplayManager> runner, float delay) {
    co_await Seconds{delay};
    // Whoever takes the runner out of pendingReleases releases it. If it is no longer there, it
    // has been released already, and a second release would hand the same object back twice.
    if (std::erase(pendingReleases, runner) > 0)
        release(runner);
}

void RunnersManager::release(const Handle<RunnerGameplayManager>& runner) {
    if (!runner)
        return;
    // The counterpart of create: pooled types go back to their own pool, owned ones are disposed
    // of and deleted, and a runner found in neither place is only reset.
    if (runner->RunnerType() == RunnerType::ASSAILANT_FAT)
        AssailantFatPool::ReleasePooledObject(dynamic_cast<AssailantFatGameplayManager*>(runner.Get()));
    else if (runner->RunnerType() == RunnerType::ASSAILANT_SLIM)
        AssailantSlimPool::ReleasePooledObject(dynamic_cast<AssailantSlimGameplayManager*>(runner.Get()));
    else if (const auto owned =
                 std::ranges::find(ownedRunners, runner.Get(), &std::shared_ptr<RunnerGameplayManager>::get);
             owned != ownedRunners.end()) {
        // Ownership is moved out and the entry erased before Dispose, so anything that Dispose
        // sets off can change ownedRunners without upsetting this iterator. The deletion is
        // deferred because a method of the runner may still be on the call stack.
        std::shared_ptr<RunnerGameplayManager> doomed = std::move(*owned);
        ownedRunners.erase(owned);
        doomed->Dispose();
        Engine::Current().DeleteLater(std::move(doomed));
    } else {
        runner->Reset();
    }
    // Last, because a body can be taken back only after its runner has let go of it.
    keepBodies();
}

// Starting

void RunnersManager::startNow(const Handle<RunnerGameplayManager>& runner, bool setsFieldOfView) {
    runner->StartRun();
    // The rest concerns the main runner alone: the camera's field of view and the notice that the
    // run began. For other runners this is just StartRun.
    if (runner != mainRunner)
        return;
    if (setsFieldOfView && cameraProvider)
        if (const Handle<ISpeeder> speed = runner->SpeedBehaviour())
            cameraProvider->SetFieldOfView(GameCameraType::GAME_MAIN, speed->FieldOfView(), false);
    DispatchEvent(RunnerEvent::EVT_MAIN_RUNNER_DID_START_RUN);
}

void RunnersManager::StartRun(std::int64_t runnerUID, int segmentIndex, int sectionIndex, float ratio, float delay) {
    // An unknown id is logged by GetGameplayMutable and comes back as null; the cast of null is
    // null again, so the test below covers both cases.
    const Handle<RunnerGameplayManager> runner =
        Handle<RunnerGameplayManager>(dynamic_cast<RunnerGameplayManager*>(GetGameplayMutable(runnerUID, true).Get()));
    if (!runner)
        return;
    runner->PlaceRunner(segmentIndex, sectionIndex, ratio);
    // A runner that already runs is still placed anew above, but it is not started a second time.
    if (runner->CanRun())
        return;
    // Zero and negative delays start at once. A positive one is queued only if the runner is not
    // queued yet, so a repeated call with a delay neither restarts nor changes the countdown.
    if (delay <= 0)
        startNow(runner, true);
    else if (!contains(startRunDelays, runnerUID))
        startRunDelays.emplace_back(runnerUID, delay);
}

void RunnersManager::StartRun(std::int64_t runnerUID, const Handle<RunZoneData>& runZone,
                              RunnerOnSegmentTrigger trigger) {
    // -1 is the id of a zone without a segment; no trigger could match it, so the runner is not
    // even placed.
    if (!runZone || runZone->SegmentUID == -1)
        return;
    const Handle<RunnerGameplayManager> runner =
        Handle<RunnerGameplayManager>(dynamic_cast<RunnerGameplayManager*>(GetGameplayMutable(runnerUID, true).Get()));
    if (!runner)
        return;
    runner->PlaceRunner(runZone);
    // Both of these start at once. An older trigger is dropped first, or it would start the runner
    // again when the main runner reached that segment.
    if (trigger == RunnerOnSegmentTrigger::NONE || trigger == RunnerOnSegmentTrigger::ON_CREATE) {
        dropTrigger(runnerUID);
        startNow(runner, true);
        return;
    }
    const Handle<RunTriggerData> waiting = RunTriggerDataPool::GetPooledObject();
    waiting->SetData(runnerUID, runZone->SegmentUID, trigger);
    // A runner waits for one trigger at most: the new one replaces the old, whose record goes back
    // to the pool.
    dropTrigger(runnerUID);
    awaitingTriggers.emplace_back(runnerUID, waiting);
    if (runLogic) {
        // Removed before it is added, so that several waiting runners share one subscription and
        // checkTriggers is not called once for each of them.
        runLogic->RemoveEventListener(RunEvent::EVT_ROAD_DID_CHANGE_SECTION, this, &RunnersManager::checkTriggers);
        runLogic->AddEventListener(RunEvent::EVT_ROAD_DID_CHANGE_SECTION, this, &RunnersManager::checkTriggers);
    }
}

void RunnersManager::dropTrigger(std::int64_t runnerUID) {
    const auto found = findIn(awaitingTriggers, runnerUID);
    if (found == awaitingTriggers.end())
        return;
    // The record goes back before the erase, which makes the iterator invalid.
    RunTriggerDataPool::ReleasePooledObject(found->second.Get());
    awaitingTriggers.erase(found);
}

void RunnersManager::checkTriggers(IEventData* data) {
    const auto* event = dynamic_cast<RunEvent*>(data);
    // Only section changes of the main runner count, and only while it updates its gameplay;
    // others running into the same segment set nothing off.
    if (!mainRunner || !mainRunner->CanUpdateGameplay() || awaitingTriggers.empty() || !event ||
        event->RunnerUID != mainRunner->RunnerUID())
        return;
    const Handle<ISegment> segment = runLogic ? runLogic->GetCurrentSegment(mainRunner->RunnerUID()) : nullptr;
    if (!segment)
        return;
    std::vector<std::int64_t> started;
    // Walks a copy, because StartRun sends events whose listeners may add or drop triggers and so
    // move the vector under the loop.
    for (const auto& [uid, waiting] : std::vector(awaitingTriggers)) {
        // The trigger fires when the main runner's current segment is the one stored with it. With
        // a trigger on segment 7, changes of section within segments 5 and 6 pass by and the first
        // one seen in 7 starts the runner.
        if (waiting->TriggerType != RunnerOnSegmentTrigger::ON_ENTER_SEGMENT ||
            waiting->SegmentUID != SegmentUniqueId(segment))
            continue;
        if (const Handle<IRunnerGameplayManager> runner = GetGameplayMutable(uid, true)) {
            runner->StartRun();
            started.push_back(uid);
        }
    }
    // Dropped after the walk and by id, so a trigger already removed by a listener is simply not
    // found.
    for (const std::int64_t uid : started)
        dropTrigger(uid);
    // Once nobody waits, the subscription ends; the next StartRun with a trigger adds it again.
    if (awaitingTriggers.empty() && runLogic)
        runLogic->RemoveEventListener(RunEvent::EVT_ROAD_DID_CHANGE_SECTION, this, &RunnersManager::checkTriggers);
}

void RunnersManager::StopAllRunners(bool stopMain) {
    // The main runner is left out here and stopped last, and only on request, so the others can be
    // halted while it runs on. The copy keeps the walk valid if a stop event changes the list.
    for (const auto& [uid, runner] : std::vector(allRunners))
        if (runner != mainRunner)
            runner->StopRun();
    if (stopMain && mainRunner)
        mainRunner->StopRun();
}

// Each frame and step

void RunnersManager::onFrame() {
    if (!hasCollections || !mainRunner)
        return;
    if (difficultyProvider)
        difficultyProvider->SetDifficultyEvolutionValue(DifficultyEvolutionMode::DISTANCE, mainRunner->RunDistance());
    // Comes before the stepping, so a runner whose delay ends in this frame is also updated in it.
    updateStartDelays();
    // Unregistration only marks a runner: none leaves the list while it is walked.
    for (const auto& [uid, runner] : std::vector(allRunners))
        if (runner)
            runner->UpdateGameplay();
    if (!toRemove.empty()) {
        // The marks are taken out first, so a runner unregistered during the removals is marked in
        // a fresh list and waits for the next frame.
        for (const std::int64_t uid : std::exchange(toRemove, {}))
            removeFromCollections(uid);
        // UnregisterRunner sent this event while the runner was still listed; this one follows
        // when the lists no longer have it. It goes out once for the whole batch, with the id last
        // written to runnerEvt.
        DispatchEvent(RunnerEvent::EVT_DID_UNREGISTER_RUNNER, runnerEvt);
    }
    // The main runner is tested again, because the updates above may have unregistered it.
    if (mainRunner && mainRunner->CanUpdateGameplay() && cameraProvider)
        if (const Handle<ISpeeder> speed = mainRunner->SpeedBehaviour(); speed && speed->IsAnimatingFieldOfView())
            cameraProvider->SetFieldOfView(GameCameraType::GAME_MAIN, speed->FieldOfView(), false);
    // After the stepping, so the camera and the follower's distance use the positions of this
    // frame and not those of the last.
    alignCamera();
    updateFollowerDistance();
}

void RunnersManager::updateStartDelays() {
    if (startRunDelays.empty())
        return;
    // The copy gives the ids to visit, while the time is counted in the live list, looked up anew
    // for each id, because a start may change that list. A delay of 0.05 s with frames of 0.02 s
    // goes to 0.03, 0.01 and -0.01, so the runner starts in the third frame.
    for (const auto& [uid, delay] : std::vector(startRunDelays)) {
        const auto entry = findIn(startRunDelays, uid);
        if (entry == startRunDelays.end())
            continue;
        entry->second -= Time().delta;
        if (entry->second > 0)
            continue;
        // Erased before the start, so IsStartingWithDelay is already false for listeners of the
        // start events.
        startRunDelays.erase(entry);
        const Handle<IRunnerGameplayManager> runner = GetGameplayMutable(uid, true);
        if (!runner)
            continue;
        runner->StartRun();
        if (mainRunner && runner == Handle<IRunnerGameplayManager>(mainRunner))
            DispatchEvent(RunnerEvent::EVT_MAIN_RUNNER_DID_START_RUN);
    }
}

void RunnersManager::alignCamera() {
    // Seconds in which the camera, held at the exit, comes round behind the citizen's lane.
    constexpr float ARRIVAL_SLIDE_SECONDS = 0.25f;
    if (!mainRunner || !cameraProvider)
        return;
    const Handle<SceneObject> root = cameraProvider->GetCameraRootTransform(GameCameraType::GAME_MAIN);
    if (!root)
        return;
    // In the normal case the camera root is set straight onto the runner's point of interest,
    // without smoothing.
    if (canAlignCameraOnMainRunner) {
        root->SetPosition(mainRunner->CameraInterestPosition());
    } else if (mainRunner->GameOverReason() == GameOverReason::CHALLENGE_ARRIVAL) {
        // At the exit the camera stays where the arrival found it as he runs on into the light, but it slides across
        // behind his lane, since it follows the lanes only part of the way: he runs out in the middle of the picture.
        const Vec3 across = Cross(Axis::UP, mainRunner->CurrentForward());
        // The projection keeps only the sideways part of the gap, so the camera does not follow
        // him forward. With an offset of 2 and a frame of 0.025 s it moves by a tenth, 0.2, and
        // leaves 1.8. The clamp keeps a frame longer than 0.25 s from carrying it past his lane.
        const float offset = glm::dot(mainRunner->CurrentPosition() - root->Position(), across);
        root->Move(across * (offset * Clamp01(Time().delta / ARRIVAL_SLIDE_SECONDS)));
    }
}

void RunnersManager::SetCanAlignCameraOnMainRunner(bool value) {
    if (canAlignCameraOnMainRunner == value)
        return;
    canAlignCameraOnMainRunner = value;
    // Switching it on aligns the camera at once instead of leaving it where it was until the next
    // frame.
    if (value)
        alignCamera();
}

float RunnersManager::distanceToMainRunner(const Handle<RunnerGameplayManager>& runner) const {
    // 0 is also the answer where no distance applies: without a main runner, for the main runner
    // itself, for one not in the collections, and for one that does not run forward, whose run
    // distance cannot be compared.
    if (!mainRunner || !runner || runner == mainRunner || !find(runner->RunnerUID()) ||
        runner->RunDirection() != RunDirection::FORWARD)
        return 0;
    // Compares distances run and not positions in space: 120 for the main runner and 95 for the
    // other give 25. The sign is dropped, so a runner ahead counts like one behind.
    return std::abs(mainRunner->RunDistance() - runner->RunDistance());
}

void RunnersManager::updateFollowerDistance() {
    if (!tensionManager)
        return;
    // The tension logic needs both runners under way; as soon as either is missing or not
    // updating, it is switched off until both are back.
    if (!mainRunner || !mainFollowerRunner || !mainRunner->CanUpdateGameplay() ||
        !mainFollowerRunner->CanUpdateGameplay()) {
        tensionManager->SetAssailantsLogicActive(false);
        return;
    }
    tensionManager->SetAssailantsLogicActive(true);
    // Other modes keep the assailants' logic active, but nothing here measures the distance, hides
    // the follower or changes its speed.
    if (!gameModeProvider || gameModeProvider->CurrentGameMode() != TarvoGameMode::NORMAL)
        return;
    const float distance = distanceToMainRunner(mainFollowerRunner);
    // The follower's scene object is hidden when it is farther away than the limit; its gameplay
    // is still stepped, so it can come back into view.
    mainFollowerRunner->SetRunnerSceneObjectActive(distance <= FOLLOWER_VISIBLE_DISTANCE);
    tensionManager->SetDistance(distance);
    // Outside any tension phase, a follower at or beyond the maximum distance gets its maximum
    // speed mode, and loses it in the first frame in which it is nearer. During a phase the mode
    // is left as it is.
    if (tensionManager->CurrentTensionPhase() == TensionPhase::NONE)
        if (const Handle<ISpeeder> speed = mainFollowerRunner->SpeedBehaviour())
            speed->SetMaxSpeedMode(distance >= tensionManager->MaxDistance());
}

void RunnersManager::onPhysicsStep() {
    // A main runner that cannot run halts the physics step of every runner; without a main runner
    // the others are still stepped.
    if (!hasCollections || (mainRunner && !mainRunner->CanRun()))
        return;
    for (const auto& [uid, runner] : std::vector(allRunners))
        if (runner && runner->CanUpdateGameplay())
            runner->UpdateGameplayFixed();
}

// Lifetime

void RunnersManager::Reset() {
    // First, so that no delayed release resumes while the runners it waits for are being released
    // below.
    StopAllRoutines();
    // Every runner is released once: those still collected, and those waiting for their delay.
    std::vector<Handle<RunnerGameplayManager>> runners = std::exchange(pendingReleases, {});
    for (const auto& [uid, runner] : allRunners)
        runners.push_back(runner);
    // The lists and both roles are emptied before the releases, so code that a release sets off
    // finds no runner that is half gone.
    allRunners.clear();
    persistentRunnersMutable.clear();
    nonPersistentRunnersMutable.clear();
    startRunDelays.clear();
    toRemove.clear();
    releaseDelays.clear();
    for (const auto& [uid, waiting] : awaitingTriggers)
        RunTriggerDataPool::ReleasePooledObject(waiting.Get());
    awaitingTriggers.clear();
    isInDangerMode = false;
    // The handles collected above still name the runners, so clearing the roles here loses none of
    // them.
    mainRunner = nullptr;
    mainFollowerRunner = nullptr;
    for (const Handle<RunnerGameplayManager>& runner : runners)
        release(runner);
    canAlignCameraOnMainRunner = true;
    // The triggers are gone, so the subscription goes too. The providers are kept, and the manager
    // can take new runners after a reset.
    if (runLogic)
        runLogic->RemoveEventListener(RunEvent::EVT_ROAD_DID_CHANGE_SECTION, this, &RunnersManager::checkTriggers);
    BasicComponentGameActor::Reset();
}

void RunnersManager::Dispose() {
    // Must come before the handles are cleared: it needs runLogic to remove the listener from it.
    Reset();
    hasCollections = false;
    roadLogic = nullptr;
    inputs = nullptr;
    runLogic = nullptr;
    cameraProvider = nullptr;
    tensionManager = nullptr;
    routiner = nullptr;
    gameModeProvider = nullptr;
    difficultyProvider = nullptr;
    closeDispatcher();
}

} // namespace Tarvo
