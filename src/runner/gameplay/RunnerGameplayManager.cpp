/*
 * Runs one runner along the road: binds it to its scene object, places it, moves it each frame and
 * clears it for reuse. Its place is held as a distance along the current road section; each frame
 * the speed changes that distance, the run logic turns it into a point and a direction, and jump
 * and lane offsets are laid on top. `Init` comes first, then placing and starting, and `Reset`
 * makes way for another `Init`. A call made during the update may reset the runner, so `isInit` is
 * tested again on the way. Spawned effects are timed in a list of pooled records.
 */
#include "runner/gameplay/RunnerGameplayManager.h"

#include "core/elements/GameElement.h"
#include "core/helpers/MathTools.h"
#include "core/text/IdHelper.h"
#include "engine/animation/Animator.h"
#include "engine/assets/Assets.h"
#include "engine/base/Log.h"
#include "engine/physics/Collider.h"
#include "engine/render/ParticleSystem.h"
#include "engine/scene/ObjectPool.h"
#include "engine/scene/Template.h"
#include "flow/api/GameOverEvent.h"
#include "roads/road/IRoad.h"
#include "roads/road/ISegment.h"
#include "roads/road/ISegmentSection.h"
#include "roads/road/Segment.h"
#include "runner/api/IRunLogicProvider.h"
#include "runner/gameplay/RunnerComponent.h"
#include "runner/segments/RunZoneData.h"

namespace Tarvo {

void ParticleDespawnInfo::Init(Handle<SceneObject> despawnable, float time, bool stopOnJump) {
    Time = time;
    Despawnable = std::move(despawnable);
    StopOnJump = stopOnJump;
    PartSystem = Despawnable ? Despawnable->Get<ParticleSystem>() : nullptr;
}

void ParticleDespawnInfo::Reset() {
    PartSystem = nullptr;
    Despawnable = nullptr;
    Time = 0;
    StopOnJump = false;
    HidesWhileStill = false;
}

std::int64_t SegmentUniqueId(const Handle<ISegment>& segment) {
    const Handle<IGameElement> element = segment.As<IGameElement>();
    return element ? element->UniqueId() : -1;
}

// The UID is made once per object: it survives `Reset`, so a reused runner keeps it, until
// `Dispose` sets it to -1.
RunnerGameplayManager::RunnerGameplayManager() : uniqueId(IdHelper::GenerateUID()), lateralVector(Axis::LEFT) {}

RunnerGameplayManager::~RunnerGameplayManager() = default;

// A refused call logs why, apart from a repeated one, which returns silently. `isInit` is set at
// the very end, so a runner whose component is null or has no colliders is left not initialised,
// and `StartRun` will refuse it. The main runner goes forward whatever direction is given.
void RunnerGameplayManager::Init(std::int64_t initDataUID, Handle<IInputProvider> inputProvider,
                                 Handle<IRunLogicProvider> runLogicProvider,
                                 Handle<IEventDispatcher> coreCommandDispatcher, Handle<IRoutiner>, bool mainRunner,
                                 Tarvo::RunDirection direction, int initRenderQ, RunnerPersistency initPersistency,
                                 Handle<RunnerComponent> component) {
    if (!inputProvider || !runLogicProvider) {
        Log::Error("RunnerGameplay error : cannot init runner of type {} with null managers. Aborting.",
                   NameOf(runnerType));
        return;
    }
    if (!runLogicProvider->DidInitRoad()) {
        Log::Error("RunnerGameplay error : cannot init runner while road is not init. Aborting.");
        return;
    }
    if (isInit)
        return;
    persistency = initPersistency;
    isMainRunner = mainRunner;
    initActions(inputProvider, runLogicProvider);
    commandDispatcher = std::move(coreCommandDispatcher);
    runDirection = isMainRunner ? Tarvo::RunDirection::FORWARD : direction;
    runnerStaticPosition = std::make_shared<TarvoTransform>();
    isPlaced = false;
    renderQ = initRenderQ;

    bool isBound = false;
    if (!component) {
        Log::Error("Component null");
    } else {
        runnerComponent = component;
        runnerGo = &component->Owner();
        runnerTransform = runnerGo;
        runnerTransform->SetPosition(currentPosition);
        runnerTransform->SetRotation(LookRotation(currentForward));
        cameraInterestPosition = currentPosition;
        originalRunnerLocalScale = runnerTransform->LocalScale();
        // Called after the transform is set, because the particle pool is created as a child of
        // it.
        isBound = getEngineComponents();
    }
    if (!isBound) {
        Log::Error("Error : could not set runner component");
        return;
    }
    dataUID = initDataUID;
    if (!upBumpInterpolator)
        upBumpInterpolator.emplace(0.0f, UpdateType::UPDATE);
    if (!forwardBumpInterpolator)
        forwardBumpInterpolator.emplace(Vec3(0), UpdateType::UPDATE);
    isInit = true;
}

bool RunnerGameplayManager::getEngineComponents() {
    if (!runnerGo)
        return false;
    runnerComponent->SetRunnerData(runnerType, uniqueId);
    runnerComponent->SetRenderQ(renderQ);
    if (runnerComponent->colliders.empty()) {
        Log::Error("Error : Collider is null while runner of type {} is expecting a collider.", NameOf(runnerType));
        return false;
    }
    runnerColliders = runnerComponent->colliders;
    loadParticlesPool();
    return true;
}

std::vector<GameplayAction> RunnerGameplayManager::GetActions(InputType input) const {
    return RunnerActions::GetActions(input).value_or(std::vector<GameplayAction>());
}

float RunnerGameplayManager::Speed() const {
    return speeder ? speeder->Speed() : 0;
}

Box RunnerGameplayManager::VisibilityBounds() const {
    if (!runnerColliders)
        return MathTools::ZERO_BOUNDS;
    // The box starts as a point at the runner, so it holds the runner's position besides the
    // colliders: at (0, 0, 5) with a collider from (-1, 1, 6) to (1, 2, 7) it spans (-1, 0, 5) to
    // (1, 2, 7).
    Box bounds{runnerTransform ? runnerTransform->Position() : Vec3(0), Vec3(0)};
    for (const Handle<Collider>& collider : *runnerColliders) {
        if (!collider)
            continue;
        const Box box = collider->Bounds();
        bounds.Encapsulate(box.Min());
        bounds.Encapsulate(box.Max());
    }
    return bounds;
}

// Asks for a placement rather than doing it: the request goes out as a command, and
// `onDidPlaceRunner` finishes the work when the run logic reports it.
void RunnerGameplayManager::PlaceRunner(int segmentIndex, int sectionIndex, float ratio) {
    runnerEvt.SegmentIndex = segmentIndex;
    runnerEvt.SectionIndex = sectionIndex;
    runnerEvt.Ratio = ratio;
    runnerEvt.RunnerUID = uniqueId;
    // Added before the command goes out, so that an answer given during the dispatch is heard.
    // `listenToRunLogic(false)` removes it along with the listeners that it adds itself.
    if (runLogic)
        runLogic->AddEventListener(RunnerEvent::EVT_DID_PLACE_RUNNER, this, &RunnerGameplayManager::onDidPlaceRunner);
    if (commandDispatcher)
        commandDispatcher->DispatchEvent(RunnerEvent::EVT_CTR_PLACE_RUNNER_ON_ROAD, runnerEvt);
    // A non-persistent runner becomes a child of its segment. This follows the command, since the
    // segment to ask for is the one it was placed on.
    if (persistency == RunnerPersistency::NON_PERSISTENT && runLogic && runnerTransform)
        if (const Handle<ISegment> segment = runLogic->GetCurrentSegment(uniqueId))
            if (const Handle<SceneObject> parent = segment->SegmentTransform())
                runnerTransform->SetParent(parent.Get());
    isPlaced = true;
}

void RunnerGameplayManager::PlaceRunner(const Handle<RunZoneData>& zone) {
    if (!zone) {
        Log::Error("Trying to place a runner with a null run zone. Aborting");
        return;
    }
    if (!zone->IsInit()) {
        Log::Error("Trying to place a runner with a non init run zone. Aborting");
        return;
    }
    const Handle<IRoad> road = runLogic ? runLogic->Road() : nullptr;
    if (!road) {
        Log::Error("Error. Could not place runner. Road is null. Aborting.");
        return;
    }
    const Handle<ISegment> segment = road->GetSegmentById(zone->SegmentUID);
    if (!segment) {
        Log::Error("Error. Could not place runner on null segment. Aborting.");
        return;
    }
    // Stored only after the checks have passed, so a refused zone leaves the former one in place,
    // and before the placement, whose handler reads the zone. The runner keeps the zone from here,
    // and `Reset` returns it to its pool.
    didLeaveRunZone = false;
    runZone = zone;
    PlaceRunner(segment->IndexOnRoad(), zone->StartSectionIndex, zone->StartRatio);
}

void RunnerGameplayManager::onDidPlaceRunner(IEventData* data) {
    const auto* event = dynamic_cast<RunEvent*>(data);
    if (!event || event->RunnerUID != uniqueId)
        return;
    if (runnerComponent)
        runnerComponent->SetShadowActive(true);
    // The runner does not hear the section change of its placement, yet it stands on a segment from now on.
    if (const Handle<ISegment> segment = runLogic->GetCurrentSegment(uniqueId)) {
        currentSegment = segment;
        lastSegmentDbId = segment->SegmentDbId();
        currentSegmentUID = runZone && runZone->IsInit() ? runZone->SegmentUID : SegmentUniqueId(segment);
    }
    currentDistanceOnSection = runLogic->GetDistanceOnCurrentSegmentSection(uniqueId);
    refreshPositions();
    applyLaneOffset();
    runnerEvt.RunnerUID = uniqueId;
    if (commandDispatcher)
        commandDispatcher->DispatchEvent(RunnerEvent::EVT_CTR_UPDATE_RUN_DISTANCE, runnerEvt);
    wasPlacedOnce = true;
}

void RunnerGameplayManager::StartRun() {
    if (!isInit || IsDisposed()) {
        Log::Error("Will not start run for {} - {}. It is not init or disposed", uniqueId, NameOf(runnerType));
        return;
    }
    if (canRun) {
        Log::Warning("Will not start run for {} - {}. Already running", uniqueId, NameOf(runnerType));
        return;
    }
    listenToRunLogic(true);
    if (!wasPlacedOnce)
        PlaceRunner(0, 0, 0);
    if (runnerGo && runnerTransform) {
        runnerGo->SetActive(true);
    } else {
        Log::Error("Trying to activate a runner game object that is null. Pooling problem ?");
        Log::Error("runnerGo : {} runnerTransform : {}", runnerGo ? runnerGo->Path() : "null",
                   runnerTransform ? runnerTransform->Path() : "null");
    }
    // Set before the hook and the event, so that whoever they reach already finds the runner
    // running; `StopRun`, for instance, does nothing while `canRun` is false.
    canRun = true;
    onDidStartRunning();
    runnerEvt.RunnerUID = uniqueId;
    DispatchEvent(RunnerEvent::EVT_RUNNER_STARTED_RUNNING, runnerEvt);
}

// A second call does nothing, so one start gives at most one stopped event. The run logic
// listeners stay until `Reset`.
void RunnerGameplayManager::StopRun() {
    if (!canRun)
        return;
    canRun = false;
    onDidStopRunning();
    runnerEvt.RunnerUID = uniqueId;
    DispatchEvent(RunnerEvent::EVT_RUNNER_STOPPED_RUNNING, runnerEvt);
}

void RunnerGameplayManager::listenToRunLogic(bool isListening) {
    if (!runLogic)
        return;
    if (isListening) {
        runLogic->AddEventListener(RunEvent::EVT_ROAD_DID_CHANGE_SECTION, this,
                                   &RunnerGameplayManager::onDidChangeSection);
        runLogic->AddEventListener(RunEvent::EVT_CTR_ON_DID_CHANGE_SEGMENT, this,
                                   &RunnerGameplayManager::onDidChangeSegment);
        runLogic->AddEventListener(RunEvent::EVT_INTERSECTION_DID_NOT_MANAGE_TO_CHOOSE, this,
                                   &RunnerGameplayManager::onIntersectionFailure);
        return;
    }
    runLogic->RemoveEventListener(RunEvent::EVT_ROAD_DID_CHANGE_SECTION, this,
                                  &RunnerGameplayManager::onDidChangeSection);
    runLogic->RemoveEventListener(RunEvent::EVT_CTR_ON_DID_CHANGE_SEGMENT, this,
                                  &RunnerGameplayManager::onDidChangeSegment);
    runLogic->RemoveEventListener(RunEvent::EVT_INTERSECTION_DID_NOT_MANAGE_TO_CHOOSE, this,
                                  &RunnerGameplayManager::onIntersectionFailure);
    runLogic->RemoveEventListener(RunnerEvent::EVT_DID_PLACE_RUNNER, this, &RunnerGameplayManager::onDidPlaceRunner);
}

// The events may concern another runner, hence the UID test. The segment test lets the caller use
// `SegmentMutable` without checking it again.
bool RunnerGameplayManager::isOwnSectionChange(IEventData* data) const {
    const auto* event = dynamic_cast<RunEvent*>(data);
    return event && event->SegmentMutable && event->RunnerUID == uniqueId;
}

void RunnerGameplayManager::onDidChangeSection(IEventData* data) {
    if (!isOwnSectionChange(data))
        return;
    const auto* event = static_cast<RunEvent*>(data);
    currentSegment = event->SegmentMutable;
    lastSegmentDbId = currentSegment->SegmentDbId();
    currentSegmentUID = SegmentUniqueId(currentSegment);
    if (runZone && runZone->IsInit())
        currentSegmentUID = runZone->SegmentUID;
}

void RunnerGameplayManager::onDidChangeSegment(IEventData* data) {
    const auto* event = dynamic_cast<RunEvent*>(data);
    if (event && event->SegmentMutable && event->RunnerUID == uniqueId)
        ++segmentRunCount;
}

// Effects and a bump go on even while the run itself is held. The rest follows a fixed order:
// behaviours, distance, curve point, camera and jump offsets, ground test, lane offset.
void RunnerGameplayManager::UpdateGameplay() {
    updateParticleTimers();
    if (isBumping && runnerTransform) {
        Vec3 position = runnerTransform->Position();
        if (upBumpInterpolator && upBumpInterpolator->isAnimated())
            position.y = upBumpInterpolator->value();
        if (forwardBumpInterpolator && forwardBumpInterpolator->isAnimated()) {
            position.x = forwardBumpInterpolator->value().x;
            position.z = forwardBumpInterpolator->value().z;
        }
        runnerTransform->SetPosition(position);
    }
    // The zone is asked last, because asking may send the event that the runner left it.
    if (!CanUpdateGameplay() || !runZoneAllows())
        return;
    updateBehaviours();
    // Added to the starting scale, not to the current one, so it never builds up: a starting
    // height of 1 with a stretch of -0.2 gives 0.8 on each frame that it lasts.
    if (runnerTransform && jumper)
        runnerTransform->SetLocalScale(originalRunnerLocalScale + Vec3(0, jumper->SquashAndStretch(), 0));
    speedInUse = speeder ? speeder->Speed() : 0;
    if (speeder && corridorSwitcher) {
        const SegmentSpeederType type = speeder->CurrentSpeederType();
        corridorSwitcher->SetSlowMode(type == SegmentSpeederType::MEDIUM_SPEEDER ||
                                      type == SegmentSpeederType::HIGH_SPEEDER);
    }
    // At 10 units per second a frame of 0.02 seconds covers 0.2 units. A runner that does not go
    // forward counts down, so its `runDistance` falls below zero from a start at 0.
    const float frameTime = Time().delta;
    const float distance = speedInUse * frameTime;
    if (runDirection == Tarvo::RunDirection::FORWARD) {
        currentDistanceOnSection += distance;
        runDistance += distance;
    } else {
        currentDistanceOnSection -= distance;
        runDistance -= distance;
    }
    runTime += frameTime;
    // The query may move the runner on, or end the run, before it answers.
    refreshPositions();
    if (!isInit)
        return;
    // `refreshPositions` has just set the camera point back to the curve, so the roll, jump and
    // lane offsets are added anew each frame and do not pile up.
    if (roller)
        cameraInterestPosition += roller->RollCameraVector();
    if (jumper) {
        if (runnerTransform)
            runnerTransform->Move(jumper->JumpVector());
        if (ANIMATE_JUMP_CAMERA && canAnimateJumpCamera && (jumper->IsJumping() || jumper->IsFalling()))
            cameraInterestPosition += ClampLength(jumper->JumpVector(), 1);
    }
    // Tested while the runner is still over the curve point, with the jump added but not the lane
    // offset. A hook called in here may reset the runner, hence the `isInit` test that follows.
    groundingTest();
    if (!isInit)
        return;
    applyLaneOffset();
    if (runnerTransform)
        currentPosition = runnerTransform->Position();
}

void RunnerGameplayManager::refreshPositions() {
    if (!runLogic)
        return;
    curvePosition = runLogic->GetPositionOnCurrentSection(currentDistanceOnSection, uniqueId);
    // The query above can end in a `Reset`, which clears `runLogic` and `runnerStaticPosition`;
    // going on without this test would use null handles.
    if (!isInit || !runLogic)
        return;
    runnerStaticPosition->position = curvePosition;
    const Vec3 tangent = runLogic->GetTangentOnCurrentSection(currentDistanceOnSection, uniqueId);
    runnerStaticPosition->forward = tangent;
    runnerStaticPosition->left = Cross(Axis::UP, tangent);
    // `runnerStaticPosition` keeps the road's own direction, while the facing is turned round for
    // a backward runner.
    currentForward = runDirection == Tarvo::RunDirection::BACKWARD ? -tangent : tangent;
    if (runnerTransform) {
        runnerTransform->SetPosition(curvePosition);
        runnerTransform->SetRotation(LookRotation(currentForward));
        cameraInterestPosition = curvePosition;
    }
}

// Adds to the runner's present position, so it must follow a fresh `refreshPositions`; called
// twice, it would shift the runner twice.
void RunnerGameplayManager::applyLaneOffset() {
    if (!corridorSwitcher || !runLogic)
        return;
    lateralVector =
        runLogic->GetNormalOnCurrentSection(currentDistanceOnSection, uniqueId) * corridorSwitcher->LateralValue();
    if (runnerTransform)
        runnerTransform->Move(lateralVector);
    // The camera goes a little further than the runner, up to 3 units: an offset of 2 moves it
    // 2.4, and one of 3 moves it 3 instead of 3.6.
    cameraInterestPosition += ClampLength(lateralVector * 1.2f, 3.0f);
}

void RunnerGameplayManager::UpdateGameplayFixed() {
    if (!CanUpdateGameplay())
        return;
    updateBehavioursFixed();
    groundingTest();
}

// Without a jumper the runner counts as grounded. With one it is grounded at or below the curve's
// height, and a fall is stopped before the hooks hear of it. `onGroundedChanged` comes on a change
// alone, `onGrounded` on every grounded test; both updates run the test, so `onGrounded` may come
// more than once in a frame.
void RunnerGameplayManager::groundingTest() {
    const bool wasGrounded = isGrounded;
    if (jumper) {
        isGrounded = runnerTransform && runnerTransform->Position().y <= curvePosition.y;
        if (isGrounded && jumper->IsFalling())
            jumper->StopFall();
    } else {
        isGrounded = true;
    }
    if (isGrounded != wasGrounded)
        onGroundedChanged();
    if (isGrounded)
        onGrounded();
}

// With no zone the runner is free. In a zone it is held while its section is unknown or its
// segment is another, and it runs freely through sections other than the end one.
bool RunnerGameplayManager::runZoneAllows() {
    if (!runZone)
        return true;
    const Handle<ISegmentSection> section = runLogic ? runLogic->GetCurrentSection(uniqueId) : nullptr;
    if (!section || currentSegmentUID != runZone->SegmentUID)
        return false;
    if (section->Index() != runZone->EndSectionIndex)
        return true;
    // An `EndRatio` of 0.8 stops a forward runner at 0.8 or beyond, and a backward one at 0.8 or
    // less.
    const float ratio = runLogic->GetRatioOnCurrentSegmentSection(uniqueId);
    bool hasReachedEnd = false;
    if (runDirection == Tarvo::RunDirection::FORWARD)
        hasReachedEnd = ratio >= runZone->EndRatio;
    else if (runDirection == Tarvo::RunDirection::BACKWARD)
        hasReachedEnd = ratio <= runZone->EndRatio;
    if (!hasReachedEnd)
        return true;
    // The runner may be held here for many frames; the flag sends the event once, until a new zone
    // or `Reset` clears it.
    if (!didLeaveRunZone) {
        onDidLeaveRunZone();
        didLeaveRunZone = true;
    }
    return false;
}

void RunnerGameplayManager::onDidLeaveRunZone() {
    runnerEvt.RunnerUID = uniqueId;
    DispatchEvent(RunnerEvent::EVT_RUNNER_DID_LEAVE_RUN_ZONE, runnerEvt);
}

void RunnerGameplayManager::SetGameOverData(Tarvo::GameOverReason reason, const std::string& trapId) {
    gameOverReason = reason;
    gameOverTrapId = trapId;
}

// The flag is raised even when a reason is already known, and stays up until `Reset`. A reason set
// through `SetGameOverData` also keeps the request from going out.
void RunnerGameplayManager::dispatchGameOver() {
    // A runner that touches a gap's floor again before it is stopped asks nothing more: a run ends once.
    if (std::exchange(didRequestGameOver, true) || gameOverReason != Tarvo::GameOverReason::NONE)
        return;
    GameOverEvent request(Tarvo::GameOverReason::FALL_IN_GAP);
    if (commandDispatcher)
        commandDispatcher->DispatchEvent(GameOverEvent::EVT_CTR_START_GAME_OVER, request);
}

void RunnerGameplayManager::SetRunnerSceneObjectActive(bool active) {
    if (runnerComponent && runnerComponent->Owner().IsActiveSelf() != active)
        runnerComponent->Owner().SetActive(active);
}

void RunnerGameplayManager::LerpColor(Color color, float time, float delay, bool deactivateAtEnd) {
    if (runnerComponent)
        runnerComponent->LerpColor(color, time, delay, deactivateAtEnd);
}

// `ShowHit` accepts the point only at this very time, so the two belong in the same frame, this
// one first.
void RunnerGameplayManager::MarkHit(const Vec3& point) {
    hitPoint = point;
    hitTime = Time().now;
}

void RunnerGameplayManager::ShowHit() {
    // On the blow: where he met the trap, a little in front of its face so that the trap does not cover the burst, and
    // raised so that, seen from the low shot behind him, its stars fly over his head rather than on it.
    // A blow without a touch (the crowd, a missed turn) bursts at the top of his head, a little ahead. Small and
    // brief, so that what he ran into is seen under it. The flash fades before the bump lands.
    constexpr float FLASH_SECONDS = 0.35f;
    constexpr float BURST_BEFORE_FACE = 0.3f;
    constexpr float BURST_RISE = 1.3f;
    constexpr float BURST_AHEAD = 0.6f;
    constexpr float BURST_HEIGHT = 3.8f;
    constexpr float BURST_SECONDS = 1.6f;
    if (runnerComponent)
        runnerComponent->Flash(Colors::WHITE, FLASH_SECONDS);
    if (!runnerTransform)
        return;
    const bool wasTouched = hitTime && *hitTime == Time().now;
    // Facing (0, 0, 1), a touch at (0, 1, 10) puts the burst at (0, 2.3, 9.7); without one, a
    // runner at (0, 0, 9) gets it at (0, 3.8, 9.6).
    const Vec3 at = wasTouched ? hitPoint - currentForward * BURST_BEFORE_FACE + Vec3{0, BURST_RISE, 0}
                               : runnerTransform->Position() + currentForward * BURST_AHEAD + Vec3{0, BURST_HEIGHT, 0};
    SpawnParticle("PARTICLES_onHit", at, BURST_SECONDS, false);
}

void RunnerGameplayManager::GoBackwards() {
    if (runnerComponent)
        runnerComponent->GoBackwards();
}

void RunnerGameplayManager::MoveForward() {
    if (runnerComponent && canRun)
        runnerComponent->MoveForward();
}

void RunnerGameplayManager::setSwitchCorridorAnimationCurve() {
    if (runnerComponent && corridorSwitcher)
        corridorSwitcher->SetSwitchAnimationCurve(runnerComponent->SwitchCorridorCurve);
}

// Decided as the jump begins: if a roll is moving the camera at that moment, the jump does not add
// its own move to the camera point.
void RunnerGameplayManager::onJumpBegan() {
    canAnimateJumpCamera = !(roller && roller->IsAnimatingRollCamera());
    stopParticlesOnJump();
}

Handle<Animator> RunnerGameplayManager::firstAnimator() const {
    if (!runnerComponent || runnerComponent->Animators.empty())
        return nullptr;
    return runnerComponent->Animators.front();
}

void RunnerGameplayManager::warnWithoutAnimators() const {
    if (!runnerComponent)
        Log::Warning("Runner Component is null");
    else if (runnerComponent->Animators.empty())
        Log::Warning("AnimatipnController in Runner Component is null");
}

// The runner's effects

void RunnerGameplayManager::loadParticlesPool() {
    // Dropping a former pool first keeps a repeated init from leaving two. With an empty name the
    // runner simply has no pool, and its spawns return null.
    unloadParticlesPool();
    setParticlePoolName();
    if (particlePoolName.empty() || PARTICLE_TEMPLATE_ROOT_PATH.empty())
        return;
    const std::string path = std::string(PARTICLE_TEMPLATE_ROOT_PATH) + particlePoolName;
    const Handle<Template> source = The<Assets>().Load<Template>(path);
    const Handle<SceneObject> instance = source ? source->Instantiate(runnerTransform.Get()) : nullptr;
    const Handle<ObjectPool> pool = instance ? instance->Get<ObjectPool>() : nullptr;
    if (!pool) {
        if (instance)
            instance->Destroy();
        Log::Error("CharacterGameplayManager error :  Could not load pool at path {}", path);
        return;
    }
    particlesPool = pool;
    particlesPoolTransform = instance;
}

void RunnerGameplayManager::unloadParticlesPool() {
    if (!particlesPool)
        return;
    particlesPool->DespawnAll();
    particlesPool->Owner().Destroy();
    particlesPool = nullptr;
    particlesPoolTransform = nullptr;
}

// Refuses only when the tracked count is above the limit, so a count equal to it still spawns. The
// caller must `track` the result, or no timer will send it back.
Handle<SceneObject> RunnerGameplayManager::spawn(std::string_view templateName, int limit) {
    if (templateName.empty() || !particlesPool || TrackedParticlesCount() > limit)
        return nullptr;
    return particlesPool->Spawn(templateName);
}

// The record is taken from a shared pool and goes back there when its time is up or on `Reset`.
// The time asked for is held between the two limits.
void RunnerGameplayManager::track(const Handle<SceneObject>& instance, float time, bool stopOnJump) {
    const Handle<ParticleDespawnInfo> record = ParticleDespawnInfoPool::GetPooledObject();
    record->Init(instance, Clamp(time, MIN_PARTICLE_TIME, MAX_PARTICLE_TIME), stopOnJump);
    particleDespawnList.push_back(record);
}

Handle<SceneObject> RunnerGameplayManager::SpawnParticle(std::string_view templateName, const Vec3& position,
                                                         float time, bool stopOnJump) {
    const Handle<SceneObject> instance = spawn(templateName, MAX_TRACKED_PARTICLES);
    if (!instance)
        return nullptr;
    instance->SetParent(nullptr);
    instance->SetPosition(position);
    track(instance, time, stopOnJump);
    return instance;
}

Handle<SceneObject> RunnerGameplayManager::SpawnParticleLocal(std::string_view templateName, const Vec3& localPosition,
                                                              float time, bool stopOnJump) {
    const Handle<SceneObject> instance = spawn(templateName, MAX_TRACKED_PARTICLES);
    if (!instance)
        return nullptr;
    // As a child the effect travels with the runner; the parent is set first, because the local
    // position is measured from it.
    instance->SetParent(runnerTransform.Get(), Keep::Local);
    instance->SetLocalPosition(localPosition);
    track(instance, time, stopOnJump);
    return instance;
}

void RunnerGameplayManager::SpawnParticleLocal(std::string_view templateName, const Vec3& localPosition,
                                               const Quat& localRotation, float time, bool stopOnJump) {
    const Handle<SceneObject> instance = spawn(templateName, MAX_TRACKED_ROTATED_PARTICLES);
    if (!instance)
        return;
    instance->SetParent(runnerTransform.Get(), Keep::Local);
    instance->SetLocalPosition(localPosition);
    instance->SetLocalRotation(localRotation);
    track(instance, time, stopOnJump);
    particleDespawnList.back()->HidesWhileStill = true;
}

void RunnerGameplayManager::updateParticleTimers() {
    if (!particlesPool || particleDespawnList.empty())
        return;
    const bool isStill = Time().scale == 0;
    bool hasExpired = false;
    for (const Handle<ParticleDespawnInfo>& record : particleDespawnList) {
        // The test is true when the effect is enabled while time stands still, or disabled while
        // it runs. Either way the state is flipped, so the effect vanishes during the standstill
        // and comes back after it.
        if (record->HidesWhileStill && record->PartSystem && record->PartSystem->IsEnabled() == isStill)
            record->PartSystem->SetEnabled(!isStill);
        record->Time -= Time().delta;
        // A record expires below zero, not at it: 0.05 seconds with frames of 0.02 goes 0.03,
        // 0.01, -0.01, and ends on the third frame.
        hasExpired = hasExpired || record->Time < 0;
    }
    if (!hasExpired)
        return;
    // Gathered first, because erasing from the list while walking it would break the loop.
    std::vector<Handle<ParticleDespawnInfo>> expired;
    for (const Handle<ParticleDespawnInfo>& record : particleDespawnList)
        if (record->Time < 0)
            expired.push_back(record);
    for (const Handle<ParticleDespawnInfo>& record : expired) {
        std::erase(particleDespawnList, record);
        if (record->Despawnable) {
            particlesPool->Despawn(record->Despawnable.Get());
            // Back under the pool's object, since the spawn moved it to the runner or to no
            // parent. The record is released last, as its fields are read until then.
            record->Despawnable->SetParent(particlesPoolTransform.Get());
        }
        ParticleDespawnInfoPool::ReleasePooledObject(record.Get());
    }
}

void RunnerGameplayManager::stopParticlesOnJump() {
    for (const Handle<ParticleDespawnInfo>& record : particleDespawnList)
        if (record->StopOnJump && record->PartSystem)
            record->PartSystem->Stop();
}

void RunnerGameplayManager::StopAllSpwanedParticles() {
    for (const Handle<ParticleDespawnInfo>& record : particleDespawnList)
        if (record->PartSystem)
            record->PartSystem->Stop();
}

// Lifetime

void RunnerGameplayManager::Reset() {
    unloadParticlesPool();
    for (const Handle<ParticleDespawnInfo>& record : particleDespawnList)
        ParticleDespawnInfoPool::ReleasePooledObject(record.Get());
    particleDespawnList.clear();
    if (runnerTransform) {
        runnerTransform->SetPosition(Vec3(0));
        runnerTransform->SetParent(nullptr);
        runnerTransform->SetLocalScale(Vec3(1));
    }
    if (runnerGo)
        runnerGo->SetActive(false);
    wasPlacedOnce = false;
    isMainRunner = false;
    isAssailant = false;
    isPlaced = false;
    runDirection = Tarvo::RunDirection::NONE;
    originalRunnerLocalScale = Vec3(1);
    if (runZone)
        RunZoneDataPool::ReleasePooledObject(runZone.Get());
    runZone = nullptr;
    canAnimateJumpCamera = true;
    didLeaveRunZone = false;
    segmentRunCount = 0;
    lastSegmentDbId.clear();
    gameOverReason = Tarvo::GameOverReason::NONE;
    gameOverTrapId.clear();
    didRequestGameOver = false;
    currentPosition = cameraInterestPosition = curvePosition = Vec3(0);
    currentForward = Vec3(1);
    lateralVector = Axis::LEFT;
    runDistance = 0;
    speedInUse = 0;
    currentSegment = nullptr;
    runnerStaticPosition = nullptr;
    runnerColliders.reset();
    currentDistanceOnSection = 0;
    isGrounded = true;
    canRun = false;
    currentSegmentUID = -1;
    isBumping = false;
    if (runnerComponent)
        runnerComponent->CancelLerpColor();
    // Needs `runLogic`, which the calls below clear, so it has to come before them.
    listenToRunLogic(false);
    // Drops the input listeners, the behaviours and their listeners, and the run logic.
    resetActions();
    initActions(nullptr, nullptr);
    commandDispatcher = nullptr;
    dataUID = -1;
    // The interpolators are kept for the next `Init`, which creates them only when missing, so
    // they are brought back to zero here.
    if (forwardBumpInterpolator)
        forwardBumpInterpolator->setTarget(Vec3(0));
    if (upBumpInterpolator)
        upBumpInterpolator->setTarget(0.0f);
    isInit = false;
}

void RunnerGameplayManager::Dispose() {
    RunnerActions::Dispose();
    // Runs while the scene handles are still set, because it needs them to detach the runner's
    // object, hide it and give its materials their shaders back.
    Reset();
    particleDespawnList.clear();
    runnerGo = nullptr;
    upBumpInterpolator.reset();
    forwardBumpInterpolator.reset();
    runnerTransform = nullptr;
    runnerComponent = nullptr;
    runnerType = Tarvo::RunnerType::NONE;
    persistency = RunnerPersistency::NONE;
    renderQ = 0;
    runTime = 0;
    uniqueId = -1;
}

} // namespace Tarvo
