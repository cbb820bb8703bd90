/*
 * Turns run events into effects on runners, crowd, camera, score and coins. Each handler casts the
 * event to the type it needs and returns when the cast fails; those that act on a runner look it
 * up by its UID. Handlers can chain through the dispatcher: a trap hit sends a speeddown or a game
 * over, and a speeddown under tension sends a game over. Contacts that carry feedback pass a guard
 * per runner, which remembers the last road object and time between events. Dispose drops the
 * runners manager, and without it the handlers return early.
 */
#include "content/objects/RoadObjectCommands.h"

#include "content/api/ISegmentContentData.h"
#include "content/api/ISegmentContentProvider.h"
#include "content/objects/CatchableObjects.h"
#include "content/objects/RoadObjectComponent.h"
#include "content/objects/RunnerCollider.h"
#include "engine/base/Log.h"
#include "engine/scene/Engine.h"
#include "presentation/animation/BaseAnimationComponent.h"
#include "presentation/api/GraphicsConsts.h"
#include "presentation/api/ICameraManager.h"
#include "roads/road/Segment.h"
#include "runner/api/IRunnersManager.h"
#include "runner/api/ITensionManager.h"
#include "runner/api/RunEvent.h"
#include "runner/gameplay/RunnerGameplayManager.h"
#include "services/api/IGameModeProvider.h"
#include "services/score/MultiplierBehaviour.h"
#include "services/score/ScoreManager.h"

namespace Tarvo {

namespace {

// Particles and hit marks are called on the concrete manager, not on the interface. The cast gives
// null for another implementation, so callers check the result and skip those effects.
RunnerGameplayManager* concrete(const Handle<IRunnerGameplayManager>& gameplay) {
    return dynamic_cast<RunnerGameplayManager*>(gameplay.Get());
}

} // namespace

// Speeders

CmdHandleSpeederCollision::CmdHandleSpeederCollision(Handle<IRunnersManager> runners, Handle<ITensionManager> tension,
                                                     Handle<IGameModeProvider> modes)
    : runnersManager(std::move(runners)), tensionManager(std::move(tension)), gameModeManager(std::move(modes)) {}

// The speeder takes effect on the runner's speed before the cast to the concrete manager, so a
// runner without one still speeds up and just shows no particles.
void CmdHandleSpeederCollision::HandleEvent(std::string_view, IEventData* data) {
    const auto* event = dynamic_cast<SegmentSpeedEvent*>(data);
    if (!event || !runnersManager)
        return;
    const Handle<IRunnerGameplayManager> gameplay = runnersManager->GetGameplayMutable(event->RunnerUID, true);
    if (!gameplay || !gameplay->SpeedBehaviour())
        return;
    gameplay->SpeedBehaviour()->ApplySpeeder(event->SpeederType);
    RunnerGameplayManager* runner = concrete(gameplay);
    if (!runner)
        return;
    const Handle<IJumper> jumper = gameplay->JumpBehaviour();
    // A runner without a jumper counts as in the air, and so gets the jump particles instead of
    // the speeder ones.
    const bool inTheAir = !jumper || jumper->IsJumping() || jumper->IsFalling();
    runner->SpawnParticleLocal(inTheAir ? "PARTICLES_onJumpBegan" : "PARTICLES_onSpeeder", {0, 1, -0.2f}, 1.5f, true);
    runner->SpawnParticleLocal("PARTICLES_onCatchSpeeder", {0, 2, 0}, 0.5f, false);
    // From here on the effects belong to the main runner: the speed lines, and in a challenge the
    // end of the danger. Other runners stop after their own particles.
    if (event->RunnerUID != runnersManager->MainRunnerUID())
        return;
    runner->SpawnParticleLocal("PARTICLES_speedLines", {0, 3, 50}, FromEuler({0, 180, 0}), 1.5f, false);
    if (gameModeManager && gameModeManager->CurrentGameMode() == TarvoGameMode::CHALLENGE && tensionManager)
        tensionManager->CancelDanger();
}

void CmdHandleSpeederCollision::Dispose() {
    runnersManager = nullptr;
    CoreGameCommand::Dispose();
}

CmdHandleSpeeddown::CmdHandleSpeeddown(Handle<IRunnersManager> runners, Handle<ITensionManager> tension,
                                       Handle<ICameraManager> camera, Handle<IGameModeProvider> modes,
                                       Handle<ScoreManager> scores)
    : runnersManager(std::move(runners)), tensionManager(std::move(tension)), cameraManager(std::move(camera)),
      gameModeManager(std::move(modes)), scoreManager(std::move(scores)) {}

// Order matters here: the slowdown, the particle stop and the camera shake come first, so they
// also happen when the speeddown ends the run. The challenge penalties come last and are skipped
// in that case.
void CmdHandleSpeeddown::HandleEvent(std::string_view, IEventData* data) {
    const auto* event = dynamic_cast<SegmentSpeedEvent*>(data);
    if (!event || !runnersManager)
        return;
    const Handle<IRunnerGameplayManager> gameplay = runnersManager->GetGameplayMutable(event->RunnerUID, true);
    if (!gameplay || !gameplay->SpeedBehaviour())
        return;
    gameplay->SpeedBehaviour()->ApplySpeeder(SegmentSpeederType::SPEEDDOWN);
    gameplay->StopAllSpwanedParticles();
    if (cameraManager)
        cameraManager->HandleCameraEvent(GameCameraEventType::SHAKE_TREMLO, GameCameraType::NONE, 0);
    // Any phase but NONE means the run is over, in whatever game mode. The return also means that
    // the challenge steps below start from phase NONE when there is a tension manager.
    if (tensionManager && tensionManager->CurrentTensionPhase() != TensionPhase::NONE) {
        // The event is a member that is filled again for each dispatch, so a receiver that needs
        // its values later must copy them.
        goEvt.Reason = GameOverReason::ASSAILANTS_REACH;
        if (coreGameCommandDispatcher)
            coreGameCommandDispatcher->DispatchEvent(GameOverEvent::EVT_CTR_START_GAME_OVER, &goEvt);
        return;
    }
    if (!gameModeManager || gameModeManager->CurrentGameMode() != TarvoGameMode::CHALLENGE)
        return;
    // The phase moves on only when there is a follower. If that takes it out of NONE, the next
    // speeddown ends the run above, unless the danger is cancelled first.
    if (runnersManager->MainFollowerGameplayMutable() && tensionManager) {
        Log::Debug("Tension phase {}", NameOf(tensionManager->CurrentTensionPhase()));
        tensionManager->MoveToNextPhase();
    }
    if (scoreManager)
        if (MultiplierBehaviour* multiplier =
                scoreManager->GetMultiplierMutable(TarvoGameMode::CHALLENGE, ScoreComponentType::COINS))
            multiplier->Cancel();
}

void CmdHandleSpeeddown::Dispose() {
    runnersManager = nullptr;
    tensionManager = nullptr;
    cameraManager = nullptr;
    gameModeManager = nullptr;
    scoreManager = nullptr;
    CoreGameCommand::Dispose();
}

// Coin rewards

CmdDropRewardCoins::CmdDropRewardCoins(Handle<ISegmentContentProvider> content, Handle<IRunnersManager> runners,
                                       Handle<ISegmentCoinsManager> coins)
    : contentProvider(std::move(content)), runnersManager(std::move(runners)), coinsManager(std::move(coins)) {}

// Needs all three managers and the main runner's own event, so that followers entering the segment
// do not start the fall. A segment without content data, or with other content, is left alone.
void CmdDropRewardCoins::HandleEvent(std::string_view, IEventData* data) {
    const auto* event = dynamic_cast<RunEvent*>(data);
    if (!event || !event->SegmentMutable || !runnersManager || !contentProvider || !coinsManager ||
        event->RunnerUID != runnersManager->MainRunnerUID())
        return;
    const std::int64_t segmentUID = event->SegmentMutable->UniqueId();
    const Handle<ISegmentContentData> content = contentProvider->GetContentData(segmentUID);
    if (content && content->ContentType() == SegmentContentType::COIN_REWARD)
        coinsManager->StartFallFromTheSky(segmentUID);
}

void CmdDropRewardCoins::Dispose() {
    contentProvider = nullptr;
    runnersManager = nullptr;
    coinsManager = nullptr;
    CoreGameCommand::Dispose();
}

// Collisions

bool CollisionGuards::Accept(std::int64_t runnerUID, RunnerType runnerType, const RoadObjectComponent* roadObject,
                             float now) {
    // A runner's first contact creates its guard with a null road object, which differs from the
    // real one passed in, so that contact is accepted.
    Guard& guard = guards[runnerUID];
    // Another road object is accepted at once, whatever the time, and replaces the remembered one.
    // Touching A, B and A again within a second therefore gives three accepted contacts.
    if (guard.lastCollided != roadObject) {
        guard.lastCollisionTime = now;
        guard.lastCollided = roadObject;
        return true;
    }
    // The limit itself is accepted. After a contact at 10.0, the character's contact at 10.6 is
    // refused and leaves the time at 10.0, so one at 11.0 passes.
    if (now >= guard.lastCollisionTime + AVOID_COLLISION_TIME) {
        guard.lastCollisionTime = now;
        return true;
    }
    // Others go on, and do not renew the time.
    return runnerType != RunnerType::CHARACTER;
}

CmdOnCollisionEnter::CmdOnCollisionEnter(Handle<IRunnersManager> runners, Handle<ITensionManager> tension)
    : runnersManager(std::move(runners)), tensionManager(std::move(tension)) {}

// The collider is itself the event data. A refused contact returns before the hit mark and the
// road object's call, so it leaves no trace beyond the guard.
void CmdOnCollisionEnter::HandleEvent(std::string_view, IEventData* data) {
    auto* collider = dynamic_cast<RunnerCollider*>(data);
    if (!collider || !collider->RoadObject())
        return;
    const std::int64_t runnerUID = collider->RunnerUID();
    // Contacts without feedback skip the guard altogether: they are not held back by it, and they
    // do not change the last object or its time.
    if (collider->Feedback() != CollisionFeedback::NONE &&
        !guards.Accept(runnerUID, collider->RunnerType(), collider->RoadObject(), static_cast<float>(Time().now)))
        return;
    if (!runnersManager)
        return;
    const Handle<IRunnerGameplayManager> runner = runnersManager->GetGameplayMutable(runnerUID, false);
    const Handle<IRunnerGameplayManager> main = runnersManager->MainGameplayMutable();
    // A view of the collider's own list, not a copy, so it must not be kept beyond this call.
    std::span<const Handle<BaseAnimationComponent>> animations;
    bool particles = false;
    if (runner && runner == main) {
        // Before the road object hears of it, since a lethal trap ends the run within that call.
        if (RunnerGameplayManager* hit = concrete(main))
            hit->MarkHit(collider->ContactPoint());
        collider->CollisionEnter(*collider);
        animations = collider->FeedbackAnimations();
        particles = true;
    } else {
        // Other runners get the assailant animations, and only during a tension phase. Their
        // contacts are not passed to the road object and spawn no particles.
        if (!tensionManager || tensionManager->CurrentTensionPhase() == TensionPhase::NONE || !runner)
            return;
        animations = collider->AssailantFeedbackAnimations();
    }
    // Points against the run: a runner heading along (0, 0, 1) gives (0, 0, -1). Both branches
    // have made sure of the runner by now.
    const Vec3 direction = -runner->CurrentForward();
    for (const Handle<BaseAnimationComponent>& animation : animations)
        if (animation)
            animation->Play(direction);
    RunnerGameplayManager* spawner = concrete(main);
    // A hit from behind still plays its animations above but spawns no particles.
    if (!particles || collider->DidCollideBack() || !spawner)
        return;
    for (const ParticleFeedbackType feedback : collider->ParticleFeedbacks()) {
        // Particles start one unit above the runner, and small papers four units further ahead. At
        // (0, 0, 10) facing (0, 0, 1) that is (0, 1, 14) instead of (0, 1, 10).
        Vec3 at = main->CurrentPosition() + Vec3{0, 1, 0};
        if (feedback == ParticleFeedbackType::PAPERS_SMALL)
            at += main->CurrentForward() * 4.f;
        spawner->SpawnParticle(GraphicsConsts::GetParticleTemplateName(feedback), at, 1.5f, false);
    }
}

void CmdOnCollisionEnter::Dispose() {
    // The guards hold plain pointers to road objects, used for comparison. Clearing them keeps an
    // old address from matching a later object.
    guards.Clear();
    runnersManager = nullptr;
    tensionManager = nullptr;
    CoreGameCommand::Dispose();
}

CmdHandleGameOverTrapCollision::CmdHandleGameOverTrapCollision(Handle<IRunnersManager> runners)
    : runnersManager(std::move(runners)) {}

void CmdHandleGameOverTrapCollision::HandleEvent(std::string_view, IEventData* data) {
    const auto* event = dynamic_cast<RunnerCollisionEvent*>(data);
    if (!event)
        return;
    const Handle<IRunnerGameplayManager> runner =
        runnersManager ? runnersManager->GetGameplayMutable(event->RunnerUID, false) : nullptr;
    if (!runner) {
        Log::Error("Error : runner registered in collsion could not be retrieved");
        return;
    }
    // Tests whether the runner has a corridor switch behaviour at all, not whether a switch is
    // under way. Together with a hit from behind it turns the game over into a speeddown.
    if (runner->CorridorSwitchBehaviour() && event->DidCollideBack) {
        // The runner's UID is enough here, since CmdHandleSpeeddown applies the speeddown type
        // itself and does not read the event's own type.
        speedEvent.RunnerUID = event->RunnerUID;
        if (coreGameCommandDispatcher)
            coreGameCommandDispatcher->DispatchEvent(SegmentSpeedEvent::EVT_CTR_HANDLE_SPEEDDOWN, &speedEvent);
        return;
    }
    goEvt.Reason = GameOverReason::COLLIDE_OBSTACLE;
    // Set on each dispatch together with the reason, so that the reused event does not carry the
    // trap of an earlier hit.
    goEvt.TrapId = event->TrapId;
    if (coreGameCommandDispatcher)
        coreGameCommandDispatcher->DispatchEvent(GameOverEvent::EVT_CTR_START_GAME_OVER, &goEvt);
}

void CmdHandleGameOverTrapCollision::Dispose() {
    runnersManager = nullptr;
    CoreGameCommand::Dispose();
}

} // namespace Tarvo
