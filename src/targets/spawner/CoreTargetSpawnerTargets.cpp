// The life of one target, from its pool and back, and what is done to all of them at once.

#include "engine/scene/Engine.h"
#include "engine/scene/ObjectPool.h"
#include "slingshot/lives/SlingshotMagnetComponent.h"
#include "targets/aliens/SlingshotTarget.h"
#include "targets/formations/AlienClusterCurveSlave.h"
#include "targets/formations/BonusTrajectory.h"
#include "targets/formations/CounterAttackSchedule.h"
#include "targets/spawner/CoreTargetSpawner.h"
#include "targets/spawner/TargetTemplateNames.h"

namespace Tarvo {

namespace {

constexpr float TRAJECTORY_TIME = 7;
constexpr float MAX_TRAJECTORY_DELAY = 3;
constexpr float BOMB_BLAST_FORCE = 5;

/// How a target carries itself: its spin in degrees a second, and whether it glows.
struct Bearing {
    // A negative spin turns the body the other way.
    float spin = 0;
    bool glows = false;
};

constexpr Bearing DANGEROUS{500, true};

Bearing drawBearing(int templateIndex) {
    using enum TargetTemplateNames::Index;
    // Drawn before the switch, so that each spawn takes one number here whatever its template.
    // Drawn in the default case alone, it would shift the later draws of a seeded game.
    const float idleSpin = SharedRandom().Range(80.f, 200.f);
    switch (templateIndex) {
    case COMMANDO:
    case BOMB:
    case FORMATION_COMMANDO:
    case FORMATION_TRAP:
        return DANGEROUS;
    case CRATE:
    case FORMATION_ENFORCER:
        return {80, false};
    case FORMATION_ABDUCTOR:
        return {-500, false};
    case ADMINISTRATOR:
        return {650, true};
    case FORMATION_CRATE:
        return {0, false};
    default:
        return {idleSpin, false};
    }
}

void applyBearing(SlingshotTarget& target, const Bearing& bearing) {
    target.RotateBody(bearing.spin, 0);
    target.DangerGlow(bearing.glows);
}

// Decides whose abduction ray is listened to, and, with two more types, who leaves when the field
// is cleared.
bool stealsCows(TargetType type) {
    return type == TargetType::NORMAL || type == TargetType::FAT || type == TargetType::COMMANDO;
}

} // namespace

Handle<SlingshotTarget> CoreTargetSpawner::SpawnTarget(int templateIndex, SpawnSource source, float fallSpeed) {
    // The place is drawn before the pool is asked, so a stocked place is used up even when the
    // pool then gives nothing.
    const std::optional<SpawnPlaces::Place> place = places.Draw(source);
    if (!place)
        return nullptr;
    const Handle<SceneObject> object = targetsPool->Spawn(TargetTemplateNames::GetTemplateName(templateIndex));
    const Handle<SlingshotTarget> target = object ? object->GetInChildren<SlingshotTarget>() : nullptr;
    if (!target)
        return nullptr;
    // The object may come from an earlier life in the pool, so its state is cleared before
    // anything is set on it.
    target->Reset();
    target->SetSource(source);
    target->SetLeaveInBackground(false);
    // Has to come before launch, which takes the direction to a cow from here.
    object->SetPosition(place->position);
    if (place->trajectory)
        place->trajectory->StartTrajectory(TRAJECTORY_TIME, SharedRandom().Range(0.f, MAX_TRAJECTORY_DELAY),
                                           object->Get<AlienClusterCurveSlave>(), target);
    enlist(*target);
    // Comes before armRay, which may replace this bearing with the dangerous one.
    applyBearing(*target, drawBearing(templateIndex));
    armRay(*target);
    launch(*target, source, fallSpeed);
    // Sent last, so that listeners get a target that is placed, enlisted and launched.
    evt.Target = target;
    DispatchEvent(SlingshotEvent::EVT_DID_SPAWN_TARGET, evt);
    return target;
}

void CoreTargetSpawner::enlist(SlingshotTarget& target) {
    // setBonusState reaches the targets alive at the change, so a newcomer has to pick up the
    // bonuses in force here.
    if (hasBounciness)
        target.EnableEnnemyBounciness();
    if (isVulnerable)
        target.EnableEnemyVulnerability();
    target.SetFrustumPlanes(frustumPlanes);
    // The plane of this moment; when the HUD's band changes later, onFrame hands the new one to
    // the living targets.
    target.SetPlayAreaTop(playAreaTop);
    target.InitLifeBar(worldCamera, hud, GameMode() != TarvoGameMode::SPECIAL_0);
    aliveTargets.emplace_back(&target);
    target.AddEventListener(SlingshotEvent::EVT_DID_DESTROY_TARGET, this, &CoreTargetSpawner::onTargetDestroyed);
    target.AddEventListener(SlingshotEvent::EVT_WILL_DESPAWN_ENEMY, this, &CoreTargetSpawner::onTargetWillDespawn);
}

void CoreTargetSpawner::armRay(SlingshotTarget& target) {
    float captureRatio = GameMode() == TarvoGameMode::CHALLENGE ? 0.5f : 1;
    if (GameMode() == TarvoGameMode::NORMAL) {
        captureRatio = Factor(DifficultyFactorType::INITIAL_TIMER_PERCENTAGE);
        // The bound grows from 0 to 10 with the difficulty, so the draw of 0 that restores the
        // full ratio gets rarer: about one in five at half the top difficulty, one in ten at the
        // top.
        if (captureRatio < 1 && DrawByDifficulty(0, 10) == 0)
            captureRatio = 1;
    }
    target.SetCaptureSpeedRatio(captureRatio);
    if (!stealsCows(target.TargetType()))
        return;
    // A ratio below 1 shows in the target's look: in a challenge, where it is 0.5, every cow thief
    // spins fast and glows.
    if (captureRatio < 1)
        applyBearing(target, DANGEROUS);
    target.AddEventListener(SlingshotEvent::EVT_DID_TRIGGER_ABDUCTION_RAY, this, &CoreTargetSpawner::redispatchEvent);
}

void CoreTargetSpawner::launch(SlingshotTarget& target, SpawnSource source, float fallSpeed) {
    Random& random = SharedRandom();
    const float screenT = Engine::Current().screen.Wideness();
    // These heights are blended by the screen's shape: 2 for the tallest and 4 for the widest give
    // 3 halfway between.
    target.SetNoAvailableTargetHeight(runawayHeight.At(screenT));
    target.SetTooLowForMagnetHeight(tooLowForMagnetHeight.At(screenT));
    target.SetOffScreenHeight(offScreenHeight.At(screenT));
    // Without a cow left, or in SPECIAL_0, there is nothing to head for, and the acceleration is
    // left as it was.
    if (GameMode() != TarvoGameMode::SPECIAL_0 && remainingLives && !remainingLives->empty()) {
        const auto cow = static_cast<size_t>(random.Range(0, static_cast<int>(remainingLives->size()) - 1));
        const Vec3 toCow = (*remainingLives)[cow]->Owner().Position() - target.Owner().Position();
        target.SetTopAccelerationParameters(topAccelerationLimit.At(screenT), Normalized(toCow));
    }
    target.ThrowInGame(source, screenT);
    const bool isHurried = source == SpawnSource::TOP && IsInMaxiWave();
    // The variation given with the fall speed can go either way, but for a target from the top in
    // a maxi wave it is positive throughout.
    target.SetInitialFallSpeed(fallSpeed, isHurried ? random.Range(0.1f, 0.3f) : random.Range(-0.1f, 0.1f));
    // Enabled last, once the heights, the source and the speed that were set above are in place.
    target.EnableAI();
}

void CoreTargetSpawner::onTargetWillDespawn(std::string_view type, IEventData* data) {
    const auto* event = As<SlingshotEvent>(data);
    if (!event || !event->Target)
        return;
    SlingshotTarget& target = *event->Target;
    // The listeners come off as the target goes, so that it does not carry them into its next
    // life, when enlist and armRay add them again.
    target.RemoveEventListener(SlingshotEvent::EVT_DID_TRIGGER_ABDUCTION_RAY, this,
                               &CoreTargetSpawner::redispatchEvent);
    target.RemoveEventListener(type, this, &CoreTargetSpawner::onTargetWillDespawn);
    // A bomb with a projectile in its event sets off the blast and is not counted as smashed.
    // Another target counts if it had not triggered its ray and no other target is named in the
    // event.
    if (event->Projectile && target.TargetType() == TargetType::BOMB)
        ExpulseAllLivingCreatures(event->Projectile, &target, BOMB_BLAST_FORCE);
    else if (!target.DidTriggerAbducationRay() && !event->OtherTarget)
        counterAttack->CountSmashed(target.TargetType());
    DispatchEvent(type, data);
}

void CoreTargetSpawner::onTargetDestroyed(IEventDispatcher& sender) {
    SlingshotTarget* target = As<SlingshotTarget>(sender);
    if (!target)
        return;
    target->RemoveEventListener(SlingshotEvent::EVT_DID_DESTROY_TARGET, this, &CoreTargetSpawner::onTargetDestroyed);
    // Taken off the list before it goes back to the pool, so that no loop over the living meets an
    // object waiting there.
    std::erase(aliveTargets, target);
    target->Reset();
    targetsPool->Despawn(&target->Owner());
}

void CoreTargetSpawner::ExpulseAllLivingCreatures(SlingshotProjectileBase* projectile, SlingshotTarget* source,
                                                  float forceMultiplier) {
    if (!projectile)
        return;
    // Goes over a copy, since a target destroyed on the way is erased from aliveTargets, which
    // would upset a loop over the list itself.
    for (const auto targets = aliveTargets; const Handle<SlingshotTarget>& target : targets) {
        const TargetType type = target->TargetType();
        if (target == source || type == TargetType::BOSS || type == TargetType::TRAP || !target->IsVisible())
            continue;
        // Bombs and bonuses burst on the spot, while the rest are thrown forward with the given
        // force.
        if (type == TargetType::BOMB || target->IsBonusType())
            target->Explode(nullptr, false);
        else
            target->Expulse(Axis::FORWARD * forceMultiplier, nullptr, nullptr, false);
    }
}

void CoreTargetSpawner::DismissLivingTargets() {
    for (const auto targets = aliveTargets; const Handle<SlingshotTarget>& target : targets) {
        const TargetType type = target->TargetType();
        const bool isAlien = stealsCows(type) || type == TargetType::ADMINISTRATOR || type == TargetType::TRAP;
        // Out of view, the type does not matter. In view, an alien that holds a magnet or is
        // exploding is left to finish, and so are bombs, crates and bonuses.
        if (!target->IsVisible())
            target->RequestDespawn();
        else if (isAlien && !target->IsHoldingMagnet() && !target->IsExploding())
            target->LeaveBattleField();
    }
}

void CoreTargetSpawner::setBonusState(bool& state, bool on, void (SlingshotTarget::*apply)()) {
    // Stores the new state and compares the old one with it, so that switching on twice applies
    // the bonus once.
    if (std::exchange(state, on) == on)
        return;
    for (SlingshotTarget* target : aliveTargets)
        (target->*apply)();
}

void CoreTargetSpawner::EnableEnnemyBounciness() {
    setBonusState(hasBounciness, true, &SlingshotTarget::EnableEnnemyBounciness);
}

void CoreTargetSpawner::DisableEnnemyBounciness() {
    setBonusState(hasBounciness, false, &SlingshotTarget::DisableEnnemyBounciness);
}

void CoreTargetSpawner::EnableEnnemyVulnerability() {
    setBonusState(isVulnerable, true, &SlingshotTarget::EnableEnemyVulnerability);
}

void CoreTargetSpawner::DisableEnnemyVulnerability() {
    setBonusState(isVulnerable, false, &SlingshotTarget::DisableEnemyVulnerability);
}

} // namespace Tarvo
