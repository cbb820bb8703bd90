/*
 * Turns what the shared runner base reports into behaviour for two kinds of runner, the player's
 * character and the chasing crowd. The character answers jumps, rolls, lane switches and landings
 * with an animation trigger and often a burst of particles, and a roll also lowers his capsule
 * until it ends. His section changes open and close intersections, where turn inputs are added and
 * others locked, with hasOpenIntersection keeping the two halves paired. A bump or a fall into the
 * void stops the run and hands his movement to the interpolators. The crowd has no such inputs
 * here: it jumps by itself when it reaches a gap, and its attached particles pause while it is in
 * the air.
 */
#include "runner/gameplay/RunnerKinds.h"

#include "engine/animation/Animator.h"
#include "engine/base/Log.h"
#include "engine/physics/Collider.h"
#include "engine/render/ParticleSystem.h"
#include "presentation/world/GlobalEffectsManager.h"
#include "roads/road/IIntersection.h"
#include "roads/road/ISegment.h"
#include "runner/gameplay/RunnerComponent.h"

namespace Tarvo {

namespace {

/// Leaves a landing's dust where it rose.
Routine detachFromParent(Handle<SceneObject> effect, float wait) {
    // Both parameters are taken by value, so the coroutine keeps its own copies while suspended.
    // The effect is tested after the wait rather than before it.
    co_await Seconds{wait};
    if (effect)
        effect->SetParent(nullptr);
}

} // namespace

// The character

void CharacterGameplayManager::Init(std::int64_t dataUID, Handle<IInputProvider> inputProvider,
                                    Handle<IRunLogicProvider> runLogicProvider,
                                    Handle<IEventDispatcher> coreCommandDispatcher, Handle<IRoutiner> routiner,
                                    bool mainRunner, Tarvo::RunDirection direction, int initRenderQ,
                                    RunnerPersistency initPersistency, Handle<RunnerComponent> component) {
    // Set ahead of the base's Init, so the kind is already known while the body is bound;
    // getEngineComponents names it in its error line.
    runnerType = Tarvo::RunnerType::CHARACTER;
    RunnerGameplayManager::Init(dataUID, std::move(inputProvider), std::move(runLogicProvider),
                                std::move(coreCommandDispatcher), std::move(routiner), mainRunner, direction,
                                initRenderQ, initPersistency, std::move(component));
}

// The base must bind the body first, since runnerComponent is used without a test below. The first
// collider in the list has to be the capsule; a capsule further down is not looked for.
bool CharacterGameplayManager::getEngineComponents() {
    if (!RunnerGameplayManager::getEngineComponents())
        return false;
    capCollider = dynamic_cast<CapsuleCollider*>(runnerComponent->colliders.front().Get());
    if (!capCollider) {
        Log::Error("Error : runner of type {} is expecting a capsule collider.", NameOf(runnerType));
        return false;
    }
    // Read while the body still stands: each roll divides this height and each roll's end returns
    // to it, so a value taken mid-roll would leave him short.
    colliderOriginalHeight = capCollider->Height();
    return true;
}

void CharacterGameplayManager::setTrigger(std::string_view trigger) {
    const Handle<Animator> animator = firstAnimator();
    if (!animator)
        return;
    // Clears the movement triggers first, so one set earlier and not yet taken cannot play after
    // the new one. The last call therefore wins.
    resetAllTriggers();
    animator->SetTrigger(trigger);
}

// Uses the animator untested, so call it only once one is known to exist, as setTrigger does. The
// collision and cheer triggers are not in the list and are left as they are.
void CharacterGameplayManager::resetAllTriggers() {
    const Handle<Animator> animator = firstAnimator();
    for (const std::string_view trigger :
         {run_Hash, roll_01_Hash, jump_01_Hash, jump_02_Hash, slide_right_Hash, slide_left_Hash})
        animator->ResetTrigger(trigger);
}

void CharacterGameplayManager::onJumpBegan() {
    RunnerGameplayManager::onJumpBegan();
    if (!jumper)
        return;
    // Cancelled before the jump trigger is set: onRollEnded sets the run trigger, and coming later
    // it would wipe out the jump's.
    if (roller)
        roller->CancelRoll();
    setTrigger(SharedRandom().Range(0, 2) == 1 ? jump_01_Hash : jump_02_Hash);
    if (runnerTransform)
        SpawnParticleLocal("PARTICLES_onJumpBegan", runnerTransform->Forward() + runnerTransform->Up(), 1, false);
}

void CharacterGameplayManager::onFallEnded() {
    setTrigger(run_Hash);
    const bool isStrong = jumper && jumper->IsFallingFast();
    const Handle<SceneObject> dust = SpawnParticleLocal(
        isStrong ? "PARTICLES_onFallEndedStrong" : "PARTICLES_onFallEnded", {0, 0.5f, 1.5f}, 1, false);
    // Turns the effect's up axis to point behind the runner. The dust starts as his child and is
    // let go after a short wait, so it does not follow him down the road.
    if (dust && runnerTransform) {
        dust->SetRotation(FromToRotation(Axis::UP, -runnerTransform->Forward()));
        if (runnerComponent)
            runnerComponent->StartRoutine(detachFromParent(dust, waitForAbit));
    }
    // A landing early in a high speeder's time shows its streaks again: a ratio of 0.4 spawns
    // them, while 0.7 or exactly 0 does not.
    if (speeder && speeder->CurrentSpeederType() == SegmentSpeederType::HIGH_SPEEDER) {
        const float ratio = speeder->CurrentSpeederTimeRatio();
        if (ratio != 0 && ratio < 0.65f)
            SpawnParticleLocal("PARTICLES_onSpeederSmall", {0, 0.5f, 1}, 0.8f, true);
    }
}

// Does not call the base's version; the camera flag below is all that one sets, so a change there
// must be repeated here.
void CharacterGameplayManager::onRollBegan() {
    canAnimateJumpCamera = false;
    setTrigger(roll_01_Hash);
    // Height and centre change together. A capsule shrinks about its centre, so a lower height
    // alone would lift its bottom off the road.
    setCapsule(colliderOriginalHeight / ROLL_HEIGHT_DIVIDER, ROLL_Y_CENTER);
    SpawnParticleLocal("PARTICLES_onRollBegan", {0, 0.5f, 3.5f}, 1, true);
}

void CharacterGameplayManager::onRollEnded() {
    warnWithoutAnimators();
    setTrigger(run_Hash);
    setCapsule(colliderOriginalHeight, colliderOrginialYCenter);
}

// Without a collider it does nothing, which lets Reset call it on a runner that never had a body.
// The centre's x and z are kept.
void CharacterGameplayManager::setCapsule(float height, float centerY) {
    if (!capCollider)
        return;
    capCollider->SetHeight(height);
    Vec3 center = capCollider->Center();
    center.y = centerY;
    capCollider->SetCenter(center);
}

void CharacterGameplayManager::onSwitchStarted(std::string_view trigger) {
    warnWithoutAnimators();
    // A jump, a fast fall or a roll keeps its own animation, and the runner changes lane without
    // the slide or its particles. An ordinary fall does not hold the slide back.
    if ((jumper && (jumper->IsJumping() || jumper->IsFallingFast())) || (roller && roller->IsRolling()))
        return;
    setTrigger(trigger);
    playSwitchCorridorParticles();
}

void CharacterGameplayManager::playSwitchCorridorParticles() {
    if (runnerTransform)
        SpawnParticleLocal("PARTICLES_onSwitchBegan", runnerTransform->Up() * 0.5f, 0.5f, false);
}

void CharacterGameplayManager::onSwitchEnded(IEventData*) {
    warnWithoutAnimators();
    // Unlike the start of a switch, this also holds back in an ordinary fall. Nothing is lost by
    // returning: onFallEnded and onRollEnded set the run trigger themselves.
    if ((jumper && (jumper->IsFalling() || jumper->IsJumping() || jumper->IsFallingFast())) ||
        (roller && roller->IsRolling()))
        return;
    setTrigger(run_Hash);
}

bool CharacterGameplayManager::canExecuteAction(GameplayAction action) {
    switch (action) {
    case GameplayAction::JUMP:
    case GameplayAction::ROLL:
        return isGrounded;
    case GameplayAction::FALL:
        return !isGrounded;
    case GameplayAction::SWITCH_LEFT:
    case GameplayAction::SWITCH_RIGHT:
        // A lane switch is refused in the first part of a jump and allowed from SWITCH_JUMP_RATIO
        // onwards, but a fast fall or a roll blocks it throughout.
        return !(jumper && jumper->IsJumping() && jumper->JumpRatio() < SWITCH_JUMP_RATIO) &&
               !(jumper && jumper->IsFallingFast()) && !(roller && roller->IsRolling());
    case GameplayAction::RUN:
    case GameplayAction::TURN_LEFT:
    case GameplayAction::TURN_RIGHT:
        break;
    }
    return true;
}

// Touching ground while on a gap segment means the jump fell short, so the run ends; clearing the
// gap in the air never gets here.
void CharacterGameplayManager::onGrounded() {
    if (currentSegment && currentSegment->SegmentType() == SegmentType::GAP)
        dispatchGameOver();
}

void CharacterGameplayManager::onDidChangeSection(IEventData* data) {
    RunnerGameplayManager::onDidChangeSection(data);
    if (!currentSegment || !isOwnSectionChange(data))
        return;
    // At most one of these acts on a given change: opening needs the current segment to be an
    // intersection, ending needs it not to be.
    checkOpenIntersections();
    checkIntersectionEnded();
}

void CharacterGameplayManager::checkOpenIntersections() {
    // The flag stays up across further sections of the same intersection, so listeners and locks
    // are not added twice. If no intersection object is found, it stays down and the next section
    // change tries again.
    if (!currentSegment->IsIntersection() || hasOpenIntersection)
        return;
    const Handle<IIntersection> intersection = currentSegment->Intersection();
    if (!intersection)
        return;
    addIntersectionInputListeners(intersection->IntersectionType());
    if (corridorSwitcher)
        corridorSwitcher->GoToCenter();
    lockInputs(INTERSECTION_LOCKED_INPUTS);
    hasOpenIntersection = true;
}

void CharacterGameplayManager::addIntersectionInputListeners(IntersectionType type) {
    if (type == IntersectionType::LEFT || type == IntersectionType::BOTH)
        AddInputListener(InputType::SWIPE_LEFT, GameplayAction::TURN_LEFT);
    if (type == IntersectionType::RIGHT || type == IntersectionType::BOTH)
        AddInputListener(InputType::SWIPE_RIGHT, GameplayAction::TURN_RIGHT);
}

void CharacterGameplayManager::checkIntersectionEnded() {
    // Ends only on a segment past the junction: an index of 0 keeps the intersection open, 1
    // closes it.
    if (!hasOpenIntersection || !currentSegment || currentSegment->IsIntersection() ||
        currentSegment->IndexWithinIntersection() < 1)
        return;
    // Both turns are removed whichever the intersection's type had added, so the type need not be
    // remembered.
    RemoveInputListener(InputType::SWIPE_LEFT, GameplayAction::TURN_LEFT);
    RemoveInputListener(InputType::SWIPE_RIGHT, GameplayAction::TURN_RIGHT);
    unlockInputs(INTERSECTION_LOCKED_INPUTS);
    hasOpenIntersection = false;
}

void CharacterGameplayManager::onIntersectionFailure() {
    checkIntersectionEnded();
    StopRun();
}

void CharacterGameplayManager::onDidStartRunning() {
    // Brings back the shadow that startBump and fallInTheVoid switch off.
    if (runnerComponent)
        runnerComponent->SetShadowActive(true);
}

void CharacterGameplayManager::startBump() {
    StopRun();
    if (runnerTransform && upBumpInterpolator && forwardBumpInterpolator) {
        const Vec3 position = runnerTransform->Position();
        // The target without timings sets where the movement starts, the next one where it goes.
        // Hit 1.5 above a curve at height 0, he comes down from 1.5 to 0 while being pushed back
        // by bumpLength against his heading.
        upBumpInterpolator->setTarget(position.y);
        upBumpInterpolator->setTarget(curvePosition.y, 0.1f, 0.2f, AnimatedInterpolationMode::EaseInOut);
        forwardBumpInterpolator->setTarget(position);
        forwardBumpInterpolator->setTarget(position - currentForward * bumpLength, 0.5f, 0,
                                           AnimatedInterpolationMode::EaseInOut);
    }
    if (runnerComponent) {
        setTrigger(collision_01_Hash);
        runnerComponent->SetShadowActive(false);
    }
    isBumping = true;
}

void CharacterGameplayManager::cheer() {
    // Confetti bursts over the way ahead, and he runs out through it.
    constexpr float CONFETTI_AHEAD = 10;
    constexpr float CONFETTI_HEIGHT = 6.5f;
    constexpr float CONFETTI_SECONDS = 4;
    if (runnerComponent)
        setTrigger(cheer_Hash);
    // Placed in the world rather than carried, so he can run through it. At (0, 0, 100) heading
    // along z, it bursts at (0, 6.5, 110).
    if (runnerTransform)
        SpawnParticle("PARTICLES_onArrival",
                      runnerTransform->Position() + currentForward * CONFETTI_AHEAD + Vec3{0, CONFETTI_HEIGHT, 0},
                      CONFETTI_SECONDS, false);
}

void CharacterGameplayManager::fallInTheVoid() {
    StopRun();
    if (runnerTransform && upBumpInterpolator) {
        // Drops 20 metres from where he is, so from height 3 he ends at -17. The forward
        // interpolator gets no target here, unlike in a bump.
        const float height = runnerTransform->Position().y;
        upBumpInterpolator->setTarget(height);
        upBumpInterpolator->setTarget(height - 20, 1, 0, AnimatedInterpolationMode::EaseInOut);
    }
    if (runnerComponent) {
        setTrigger(collision_01_Hash);
        runnerComponent->LerpColor(GlobalEffectsManager::StaticFogColor(), 0.5f, 0.1f, true);
        runnerComponent->SetShadowActive(false);
    }
    isBumping = true;
}

void CharacterGameplayManager::Reset() {
    hasOpenIntersection = false;
    // The order matters: the capsule is restored while the collider and its measured height are
    // still held. A 1.8 body reset in mid-roll gets 1.8 back, not the default 2.
    setCapsule(colliderOriginalHeight, colliderOrginialYCenter);
    capCollider = nullptr;
    colliderOriginalHeight = 2;
    RunnerGameplayManager::Reset();
}

// The chasing crowd

void AssailantGroupGameplayManager::Init(std::int64_t dataUID, Handle<IInputProvider> inputProvider,
                                         Handle<IRunLogicProvider> runLogicProvider,
                                         Handle<IEventDispatcher> coreCommandDispatcher, Handle<IRoutiner>,
                                         bool mainRunner, Tarvo::RunDirection direction, int initRenderQ,
                                         RunnerPersistency initPersistency, Handle<RunnerComponent> component) {
    runnerType = Tarvo::RunnerType::ASSAILANTS_GROUP;
    // The routiner it is given is dropped, and the base gets none.
    RunnerGameplayManager::Init(dataUID, std::move(inputProvider), std::move(runLogicProvider),
                                std::move(coreCommandDispatcher), nullptr, mainRunner, direction, initRenderQ,
                                initPersistency, std::move(component));
}

void AssailantGroupGameplayManager::onJumpBegan() {
    RunnerGameplayManager::onJumpBegan();
    if (runnerComponent)
        for (const Handle<ParticleSystem>& particles : runnerComponent->attachedParticleSystems)
            if (particles)
                particles->Stop();
}

void AssailantGroupGameplayManager::onGroundedChanged() {
    // Restarts what onJumpBegan stopped, on landing only, and not while the back-and-forth part of
    // the body is itself inactive.
    if (!isGrounded || !runnerComponent || !runnerComponent->backAndForthTransform ||
        !runnerComponent->backAndForthTransform->IsActiveSelf())
        return;
    for (const Handle<ParticleSystem>& particles : runnerComponent->attachedParticleSystems)
        if (particles)
            particles->Play();
}

void AssailantGroupGameplayManager::onDidChangeSection(IEventData* data) {
    RunnerGameplayManager::onDidChangeSection(data);
    // Stands in for a player's swipe: the crowd jumps as its own section change puts it on a gap,
    // and other runners' changes are ignored.
    if (isOwnSectionChange(data) && currentSegment && currentSegment->SegmentType() == SegmentType::GAP && jumper)
        jumper->ExecutePrimary();
}

} // namespace Tarvo
