/*
 * Turns touches between runners and placed objects into coin and speeder events. A component is
 * spun and lifted when it is placed; a collision starts one routine per prop, which flies the prop
 * to the runner, counts it and dispatches the subclass's event. Once the count equals the number
 * of props, the component asks for its own release, and Reset clears it for another use. The
 * managers hand out pooled components, and the coin command turns a caught coin into running coins
 * and a particle.
 */
#include "content/objects/CatchableObjects.h"

#include "content/fragments/ContentRecords.h"
#include "content/fragments/FragmentSubdivision.h"
#include "content/objects/PropAnimations.h"
#include "content/objects/RunnerCollider.h"
#include "content/objects/SegmentContentProps.h"
#include "core/config/CoreGameConfig.h"
#include "core/game/CoreGame.h"
#include "engine/base/Log.h"
#include "roads/combined/PropsMeshAbstractComponent.h"
#include "runner/api/IRunnersManager.h"
#include "runner/gameplay/RunnerGameplayManager.h"
#include "services/api/IGameModeProvider.h"
#include "services/api/IScoreProvider.h"

namespace Tarvo {

namespace {

const SegmentContentSettings* contentSettings() {
    const Handle<CoreGameConfig> config = CoreGameConfig::Instance();
    return config ? config->DefaultSegmentContentSettings().Get() : nullptr;
}

} // namespace

std::optional<std::string_view> RoadObjectStringTypes::GetCoinType(CoinType type) {
    // TRIPLE_COIN_HORIZONTAL is taken as the highest value: a type added after it would get no
    // name until this bound is moved.
    if (static_cast<int>(type) < 0 || static_cast<int>(type) > static_cast<int>(CoinType::TRIPLE_COIN_HORIZONTAL))
        return std::nullopt;
    return NameOf(type);
}

// Catchable objects

void CatchableRoadObjectComponent::Describe(Fields& fields) {
    RoadObjectComponent::Describe(fields);
    fields("rotationComponents", rotationComponents);
    fields("fallFromTheSkyComponents", fallFromTheSkyComponents);
    fields("scaleComponents", scaleComponents);
    fields("baseRotationSpeed", baseRotationSpeed);
    fields("catchInitialLerpSpeed", catchInitialLerpSpeed);
    fields("catchLerpStep", catchLerpStep);
    fields("collisionScaleDownTime", collisionScaleDownTime);
    fields("arrivalScaleDownTime", arrivalScaleDownTime);
    fields("collisionScaleTarget", collisionScaleTarget);
    fields("rotationMaxRand", rotationMaxRand);
}

void CatchableRoadObjectComponent::onWake() {
    evt.emplace();
    graphicsEvent.emplace();
    // A null blob still adds an entry, so that placeBlobs can use one index for both lists.
    for (const Handle<PropsMeshAbstractComponent>& blob : ShadowBlobs())
        blobLocalPositions.push_back(blob ? blob->Owner().LocalPosition() : Vec3{0, 0, 0});
    RoadObjectComponent::onWake();
}

void CatchableRoadObjectComponent::onDestroy() {
    RoadObjectComponent::onDestroy();
    rand.reset();
    evt.reset();
    graphicsEvent.reset();
}

void CatchableRoadObjectComponent::InitFallFromTheSky() {
    for (const Handle<FallFromTheSky>& fall : fallFromTheSkyComponents)
        if (fall)
            fall->SetHeight(50);
}

void CatchableRoadObjectComponent::StartFallFromtheSky() {
    if (fallFromTheSkyComponents.empty())
        return;
    for (const Handle<FallFromTheSky>& fall : fallFromTheSkyComponents)
        if (fall)
            fall->FallFromSky({0, 0, 0});
    for (const Handle<Rotation>& rotation : rotationComponents)
        if (rotation)
            rotation->AnimateRotationSpeed(50, 2, true);
}

void CatchableRoadObjectComponent::refinePlacement() {
    randomizeRotation();
}

// Draws a direction and a speed for each rotation: a base of 100 with a rotationMaxRand of 50
// gives 100 to 150. The owner is activated too, but only if it has rotations.
void CatchableRoadObjectComponent::randomizeRotation() {
    if (rotationComponents.empty())
        return;
    Owner().SetActive(true);
    // Seeded once from the clock and kept until onDestroy. Objects seeded at the same reading draw
    // the same directions, while their speeds come from the shared generator.
    if (!rand)
        rand.emplace(Engine::Current().DeviceTime());
    for (const Handle<Rotation>& rotation : rotationComponents) {
        if (!rotation)
            continue;
        rotation->SetInvert(rand->Range(0, 2) == 1);
        rotation->SetSpeed(baseRotationSpeed + SharedRandom().Range(0.f, rotationMaxRand));
        rotation->OnAnimationStarted();
    }
}

// Callers have just moved the owner up by addedHeight, so the blobs go down by as much, less 0.1,
// to stay behind: a lift of 5.5 moves a blob by -5.4.
void CatchableRoadObjectComponent::placeBlobs(const Vec3& addedHeight) {
    const auto blobs = ShadowBlobs();
    for (size_t i = 0; i < blobs.size(); ++i) {
        if (!blobs[i])
            continue;
        // From the template's position, so that placing the object again does not sink its blobs.
        if (i < blobLocalPositions.size())
            blobs[i]->Owner().SetLocalPosition(blobLocalPositions[i]);
        blobs[i]->Owner().Move(-addedHeight + Axis::UP * 0.1f);
    }
}

// A touch while the placement is dirty or no dispatcher is set does not mark the prop as caught,
// so a later touch can still count.
void CatchableRoadObjectComponent::onCollisionEnter(RunnerCollider& collider) {
    if (IsPlacementDirty() || !CommandDispatcher())
        return;
    const Handle<SegmentContentProps> prop = collider.Props();
    if (!prop)
        return;
    // A prop that was caught already is on its way, or gone: it counts once.
    if (!caughtProps.insert(prop->IndexInRoadObject()).second)
        return;
    // The index pairs a prop with its ScaleDown; without one the prop still flies, but does not
    // shrink.
    const int index = prop->IndexInRoadObject();
    const Handle<ScaleDown> shrink =
        index >= 0 && index < static_cast<int>(scaleComponents.size()) ? scaleComponents[index] : nullptr;
    StartRoutine(bringObjectToPlayer(this, prop, collider.RunnerTransform(), shrink, collider.RunnerUID()));
}

// Runs over many frames, in which the component, the prop or the runner may go away. The handles
// are taken by value, so that they live in the coroutine, and are tested again after each wait.
// Without a runner at the start the flight is left out, but the prop is still counted.
Routine CatchableRoadObjectComponent::bringObjectToPlayer(Handle<CatchableRoadObjectComponent> self,
                                                          Handle<SegmentContentProps> prop, Handle<SceneObject> runner,
                                                          Handle<ScaleDown> shrink, std::int64_t runnerUID) {
    if (!prop)
        co_return;
    if (!runner) {
        if (shrink)
            shrink->PlayScale(0, self->arrivalScaleDownTime, true);
        if (self->onObjectDidReachPlayer(prop, runnerUID))
            co_await Seconds{0.2f};
        if (self && prop)
            self->cleanCombinedMesh(prop);
        if (self)
            self->checkAllObjectsCollided();
        co_return;
    }
    float moved = 0;
    float speed = self->catchInitialLerpSpeed;
    if (shrink)
        shrink->PlayScale(self->collisionScaleTarget, self->collisionScaleDownTime, true);
    for (;;) {
        // A flight cut short here sends no event and does not raise collidedObjCount.
        if (!self || !prop || !runner)
            co_return;
        const auto meshes = prop->Meshes();
        // Looked up again in each frame, because this raw pointer must not be kept across the wait
        // below.
        SceneObject* first = meshes.empty() || !meshes[0] ? &prop->Owner() : &meshes[0]->Owner();
        // The growing sum is itself the step of each frame, so the prop speeds up even with a
        // catchLerpStep of 0. With a delta of 0.02, a speed of 10 and a catchLerpStep of 1, the
        // first frame moves it 0.2 and the second 0.2 + 0.02 * 11 = 0.42.
        moved += Time().delta * speed;
        const Vec3 target = runner->Position() + Vec3{0, 2, 0};
        const Vec3 from = first->Position();
        const float distance = Distance(from, target);
        // Going straight to a target within reach prevents an overshoot, and also a division by a
        // distance of zero.
        first->SetPosition(distance <= moved ? target : from + (target - from) / distance * moved);
        speed += self->catchLerpStep;
        if (Distance(first->Position(), target) <= 0.1f)
            break;
        co_await NextFrame{};
    }
    if (shrink)
        shrink->PlayScale(0, self->arrivalScaleDownTime, false);
    if (self->onObjectDidReachPlayer(prop, runnerUID))
        co_await Seconds{0.2f};
    if (self && prop)
        self->cleanCombinedMesh(prop);
    if (self)
        self->checkAllObjectsCollided();
}

// Counts the prop before dispatching, so it counts even when the subclass sends nothing. The
// position is that of the first mesh, since that is what the routine moved.
bool CatchableRoadObjectComponent::onObjectDidReachPlayer(SegmentContentProps* prop, std::int64_t runnerUID) {
    if (!prop)
        return false;
    ++collidedObjCount;
    const auto meshes = prop->Meshes();
    dispatchHandleCollision(meshes.empty() || !meshes[0] ? prop->Owner().Position() : meshes[0]->Owner().Position(),
                            runnerUID);
    prop->EnableHalo(false);
    return true;
}

void CatchableRoadObjectComponent::cleanCombinedMesh(SegmentContentProps* prop) {
    if (!prop)
        return;
    prop->EnableHalo(false);
    for (const Handle<PropsMeshAbstractComponent>& mesh : prop->Meshes()) {
        if (!mesh)
            continue;
        mesh->SetIsAnimated(false);
        // Takes the game's dispatcher if none is set and keeps it. If there is still none, the
        // loop goes on so that SetIsAnimated reaches the other meshes.
        if (!CommandDispatcher())
            if (const Handle<CoreGame> game = CoreGame::Instance())
                SetCommandDispatcher(game->CoreGameCommandDispatcher());
        if (!CommandDispatcher() || !graphicsEvent)
            continue;
        // One event object is refilled for each mesh, so a handler that kept the pointer would
        // later read another mesh.
        graphicsEvent->PropsMeshCmpt = mesh;
        CommandDispatcher()->DispatchEvent(GraphicsEvent::EVT_CTR_REMOVE_FROM_COMBINED_MESH, &*graphicsEvent);
    }
}

// Asked after each arrival; with three props the release waits for a count of 3. Stopping the
// routines also keeps another one, still in its wait, from releasing the component a second time.
bool CatchableRoadObjectComponent::checkAllObjectsCollided() {
    const auto all = Props();
    if (!all || static_cast<int>(all->size()) != collidedObjCount)
        return false;
    // This stops the routine that asks too: it goes no further than its end, just below.
    StopAllRoutines();
    dispatchReleaseComponent();
    return true;
}

// Clearing the count is not enough: a routine still in flight would add to the count of the next
// use. With caughtProps empty, the same indices can be caught again.
void CatchableRoadObjectComponent::Reset() {
    RoadObjectComponent::Reset();
    StopAllRoutines();
    for (const Handle<Rotation>& rotation : rotationComponents)
        if (rotation)
            rotation->ResetProps();
    for (const Handle<FallFromTheSky>& fall : fallFromTheSkyComponents)
        if (fall)
            fall->Reset();
    for (const Handle<ScaleDown>& scale : scaleComponents)
        if (scale)
            scale->Reset();
    collidedObjCount = 0;
    caughtProps.clear();
}

// Coins

void SegmentCoinComponent::InitFallFromTheSky() {
    CatchableRoadObjectComponent::InitFallFromTheSky();
    // Raised after the runner entered its segment: nothing would drop it any more.
    if (coinsManager && coinsManager->HasFallStarted(SegmentUID()))
        StartFallFromtheSky();
}

// An arc is lifted by 1 whatever the trap. Other coins get 5 or 5.5 for a jumpable trap, 0.5 for a
// glidable one or BOTH, 5 in a gap without a trap, and otherwise 1. Move is relative, so a second
// call without placing the owner anew would add the lift again.
void SegmentCoinComponent::refinePlacement() {
    randomizeRotation();
    if (!subdivision)
        return;
    float lift = 1;
    const CoinType coin = subdivision->CoinType();
    if (coin == CoinType::COIN_ARC)
        lift = 1;
    else if (!trapData)
        lift = SegmentType() == SegmentType::GAP ? 5.f : 1.f;
    else if (trapData->Type() == SegmentTrapType::JUMPABLE)
        lift = coin == CoinType::DOUBLE_COIN_VERTICAL ? 5.f : 5.5f;
    else if (trapData->Type() == SegmentTrapType::GLIDABLE || trapData->Type() == SegmentTrapType::BOTH)
        lift = 0.5f;
    const Vec3 added = Axis::UP * lift;
    Owner().Move(added);
    placeBlobs(added);
}

void SegmentCoinComponent::dispatchHandleCollision(const Vec3& position, std::int64_t) {
    if (!CommandDispatcher() || !evt)
        return;
    evt->Position = position;
    CommandDispatcher()->DispatchEvent(SegmentCoinEvent::EVT_CTR_HANDLE_COIN_COLLISION, &*evt);
}

// Coins and speeders share this event name; here CoinComponent is set, in the speeders' version
// SpeederComponent.
void SegmentCoinComponent::dispatchReleaseComponent() {
    if (!CommandDispatcher() || !evt)
        return;
    evt->SegmentUID = SegmentUID();
    evt->CoinComponent = this;
    evt->FragmentUID = FragmentUID();
    CommandDispatcher()->DispatchEvent(SegmentContentEvent::EVT_CTR_RELEASE_CONTENT, &*evt);
}

void SegmentCoinsManager::InitGameActor() {
    if (isInit)
        return;
    // The settings are assigned before the base initialises, so that it can already find them.
    // Without a config they stay as they are and the base still runs.
    if (const SegmentContentSettings* settings = contentSettings())
        defaultSettings = currentSettings() = {settings->CoinsSettings()};
    RoadObjectGenericManager::InitGameActor();
}

void SegmentCoinsManager::LoadObjects(int levelId, bool force) {
    loadObjects(currentSettings(), levelId, force);
}

Handle<SegmentCoinComponent> SegmentCoinsManager::GetPooledCoin(std::int64_t segmentUID, SegmentType segmentType,
                                                                CoinType type, std::int64_t fragmentUID) {
    if (!currentSettings().IsEnabled())
        return nullptr;
    if (type == CoinType::NONE) {
        Log::Error("CoinManager error : tring to load coin of non authorized type {}. Returning null.", NameOf(type));
        return nullptr;
    }
    const std::optional<std::string_view> name = RoadObjectStringTypes::GetCoinType(type);
    const Handle<SegmentCoinComponent> coin = GetPooledObject(segmentUID, segmentType, name.value_or(""), fragmentUID);
    // The coin needs its manager before InitFallFromTheSky, which asks it whether the segment's
    // fall has started.
    if (coin)
        coin->SetCoinsManager(this);
    return coin;
}

// The value changes before the event goes out, so listeners read the new one.
void SegmentCoinsManager::IncrementRunningCoins(int amount) {
    runningCoins += amount;
    DispatchEvent(SegmentCoinEvent::EVT_COIN_RUNNING_VALUE_CHANGED);
}

void SegmentCoinsManager::ResetRunningCoins() {
    runningCoins = 0;
    DispatchEvent(SegmentCoinEvent::EVT_COIN_RUNNING_VALUE_CHANGED);
}

void SegmentCoinsManager::StartFallFromTheSky(std::int64_t segmentUID) {
    // Noted even if no coin is registered yet: those set up later start their own fall in
    // InitFallFromTheSky.
    fallenSegments.insert(segmentUID);
    if (const auto coins = GetRegisteredObjects(segmentUID))
        for (const Handle<SegmentCoinComponent>& coin : *coins)
            if (coin)
                coin->StartFallFromtheSky();
}

std::optional<std::vector<Handle<RoadObjectComponent>>>
SegmentCoinsManager::TakeRegisteredObjects(std::int64_t segmentUID) {
    // The segment is forgotten with its objects, so that its id does not count as fallen if it is
    // used again.
    fallenSegments.erase(segmentUID);
    return RoadObjectGenericManager::TakeRegisteredObjects(segmentUID);
}

CmdHandleCoinCollision::CmdHandleCoinCollision(Handle<ISegmentCoinsManager> coinsManager,
                                               Handle<IRunnersManager> runnersManager,
                                               Handle<IGameModeProvider> gameModeManager,
                                               Handle<IScoreManager> scoreManager)
    : coinsManager(std::move(coinsManager)), runnersManager(std::move(runnersManager)),
      gameModeManager(std::move(gameModeManager)), scoreManager(std::move(scoreManager)) {}

// Adds one coin, or in CHALLENGE mode the multiplier's value, read after this coin was counted in
// it: a value of 3 adds 3. The coins are added before the runner is looked up, so without a main
// runner only the particle is left out.
void CmdHandleCoinCollision::HandleEvent(std::string_view, IEventData* data) {
    int amount = 1;
    const TarvoGameMode mode = gameModeManager ? gameModeManager->CurrentGameMode() : TarvoGameMode::NONE;
    if (mode == TarvoGameMode::CHALLENGE && scoreManager) {
        const IMultiplierBehaviour* multiplier =
            scoreManager->IncrementCountInMultiplier(mode, ScoreComponentType::COINS);
        amount = multiplier ? multiplier->MultiplierValue() : 1;
    }
    if (coinsManager)
        coinsManager->IncrementRunningCoins(amount);
    const Handle<IRunnerGameplayManager> main = runnersManager ? runnersManager->MainGameplayMutable() : nullptr;
    auto* runner = dynamic_cast<RunnerGameplayManager*>(main.Get());
    if (!runner)
        return;
    // The cast also gives null for null data, and the particle then takes a fixed offset instead
    // of the event's position.
    if (const auto* event = dynamic_cast<SegmentContentEvent*>(data))
        runner->SpawnParticle("PARTICLES_onCatchCoin", event->Position, 0.5f, false);
    else
        runner->SpawnParticleLocal("PARTICLES_onCatchCoin", {0, 2, 0}, 0.5f, false);
}

// HandleEvent tests each handle, so a call after this adds no coins and spawns nothing.
void CmdHandleCoinCollision::Dispose() {
    coinsManager = nullptr;
    runnersManager = nullptr;
    gameModeManager = nullptr;
    scoreManager = nullptr;
    CoreGameCommand::Dispose();
}

// Speeders

void SegmentSpeederComponent::refinePlacement() {
    randomizeRotation();
    if (!subdivision)
        return;
    // Unlike coins, speeders have no special height for a gap: 5.5 for a jumpable trap, 0.5 for a
    // glidable one or BOTH, otherwise 1.
    float lift = 1;
    if (trapData && trapData->Type() == SegmentTrapType::JUMPABLE)
        lift = 5.5f;
    else if (trapData && (trapData->Type() == SegmentTrapType::GLIDABLE || trapData->Type() == SegmentTrapType::BOTH))
        lift = 0.5f;
    const Vec3 added = Axis::UP * lift;
    Owner().Move(added);
    placeBlobs(added);
}

// The event carries the runner's id and the type held by the subdivision. After an early return
// the prop stays counted, so the component can still be released.
void SegmentSpeederComponent::dispatchHandleCollision(const Vec3&, std::int64_t runnerUID) {
    if (!CommandDispatcher())
        return;
    if (!subdivision) {
        Log::Error("Null subdivision while a speeder was collided...");
        return;
    }
    speedEvent.RunnerUID = runnerUID;
    speedEvent.SpeederType = subdivision->SpeederType();
    CommandDispatcher()->DispatchEvent(SegmentSpeedEvent::EVT_CTR_HANDLE_SPEED_COLLISION, &speedEvent);
}

void SegmentSpeederComponent::dispatchReleaseComponent() {
    if (!CommandDispatcher() || !evt)
        return;
    evt->SegmentUID = SegmentUID();
    evt->SpeederComponent = this;
    evt->FragmentUID = FragmentUID();
    CommandDispatcher()->DispatchEvent(SegmentContentEvent::EVT_CTR_RELEASE_CONTENT, &*evt);
}

void SegmentSpeedManager::InitGameActor() {
    if (isInit)
        return;
    // Settings first, then the base, as for the coins.
    if (const SegmentContentSettings* settings = contentSettings())
        defaultSettings = currentSettings() = {settings->SpeedSettings()};
    RoadObjectGenericManager::InitGameActor();
}

void SegmentSpeedManager::LoadObjects(int levelId, bool force) {
    loadObjects(currentSettings(), levelId, force);
}

// The type is only checked against NONE and not passed to the pool: all speeders come from the
// default template, and a collision reads the type from the subdivision.
Handle<SegmentSpeederComponent> SegmentSpeedManager::GetPooledSpeeder(std::int64_t segmentUID, SegmentType segmentType,
                                                                      SegmentSpeederType type,
                                                                      std::int64_t fragmentUID) {
    if (!currentSettings().IsEnabled())
        return nullptr;
    if (type == SegmentSpeederType::NONE) {
        Log::Error("SpeedManager error : tring to load speeder of non authorized type {}. Returning null.",
                   NameOf(type));
        return nullptr;
    }
    return GetPooledObject(segmentUID, segmentType, currentSettings().DefaultTemplateName(), fragmentUID);
}

} // namespace Tarvo
