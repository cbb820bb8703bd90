// What happens when something touches a target: damage, the knock-out with its flight, and the explosion.

#include "engine/physics/Body.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Contact.h"
#include "engine/render/ParticleSystem.h"
#include "engine/scene/Engine.h"
#include "engine/scene/ObjectPool.h"
#include "presentation/animation/Billboard.h"
#include "presentation/api/AudioNames.h"
#include "presentation/audio/AudioManager.h"
#include "slingshot/launcher/SlingshotProjectileBase.h"
#include "targets/aliens/SlingshotTarget.h"
#include "targets/aliens/TargetLayers.h"

namespace Tarvo {

namespace {

/// Seconds after a hard hit in which no projectile counts.
constexpr float HIT_GRACE = 0.3f;
/// How far from the target's centre towards the projectile a hit is shown.
constexpr float HIT_EFFECT_OFFSET = 0.3f;
/// Two aliens that meet faster than this knock each other aside.
constexpr float BUMP_SPEED = 10;

void playSound(std::string_view group, std::optional<float> pitch = {}) {
    AudioManager::Instance()->PlaySound(group, 0, {}, 1, pitch);
}

// Gives null both for an object that is no target and for a target of another type, so callers can
// test the result in one step.
SlingshotTarget* bossOn(const SceneObject& object) {
    const Handle<SlingshotTarget> target = object.Get<SlingshotTarget>();
    return target && target->TargetType() == TargetType::BOSS ? target.Get() : nullptr;
}

} // namespace

// Sorts a contact by what the other object carries, and the order matters. A projectile is looked
// for first, then a boss that is not resting, and what remains goes to onAlienContact if this
// target is in the play zone. A resting boss therefore counts as an ordinary alien, while an
// active one does nothing to a target that did not come from the mothership.
void SlingshotTarget::onContact(const Contact& contact) {
    if (attachedTransform || !isVisible)
        return;
    if (const auto projectile = contact.otherObject.Get<SlingshotProjectileBase>()) {
        onProjectileContact(*projectile, contact);
    } else if (SlingshotTarget* boss = bossOn(contact.otherObject); boss && !boss->IsResting()) {
        if (spawnSource == SpawnSource::MOTHERSHIP)
            Expulse(contact.relativeVelocity, nullptr, boss, false);
    } else if (IsInPlayZone()) {
        onAlienContact(contact);
    }
}

// Picks one of three outcomes once the grace time is over: the knock-out path shared with
// triggers, a hard hit that costs life, or, for a boss that cannot be hurt just now, a mere show
// of the hit.
void SlingshotTarget::onProjectileContact(SlingshotProjectileBase& projectile, const Contact& contact) {
    if (Time().now < nextAllowedCollisionDate)
        return;
    const bool isBoss = targetType == TargetType::BOSS;
    // These targets skip the life count: onTriggerEnter repeats its own checks and then goes to
    // takeKillingHit. A boss is kept out, so it loses life through takeHardHit even when it is
    // flagged vulnerable.
    if ((hasBounciness || isVulnerable) && !isBoss) {
        onTriggerEnter(contact.other);
    } else if (enableCollisionGameplay && projectile.IsInPlayZone()) {
        takeHardHit(projectile, contact);
    } else if (isBoss) {
        projectile.PlayHit(contact.point, false);
        playSound(AudioGroups::IMPACT_HAY);
    }
}

void SlingshotTarget::onAlienContact(const Contact& contact) {
    const int layer = contact.otherObject.Layer();
    // The wall takes half the speed at each contact, so 8 becomes 4, then 2.
    if (layer == TargetLayers::SPECIAL_WALL) {
        targetRigidBody->SetVelocity(targetRigidBody->Velocity() / 2.f);
        return;
    }
    const Handle<SlingshotTarget> other = contact.otherObject.Get<SlingshotTarget>();
    // Compares squares to spare the root. The limit itself is still too slow: at a relative speed
    // of 10, 100 <= 100 returns.
    if (!other || (layer != TargetLayers::ALIEN && layer != TargetLayers::FAT_ALIEN) ||
        LengthSquared(contact.relativeVelocity) <= BUMP_SPEED * BUMP_SPEED)
        return;
    // This side pushes the other target and not itself. A relative speed of 20 gives an impulse of
    // 2.
    other->targetRigidBody->AddForce(contact.relativeVelocity * 0.1f, Push::Impulse, Axes::Body);
    // Looked up at the first bump and then kept. While no pool is found, the next bump searches
    // again and shows nothing.
    if (!hitPool)
        hitPool = ObjectPool::Find(HIT_POOL_NAME);
    if (hitPool)
        hitPool->Spawn(HIT_TEMPLATE_NAME, contact.point);
}

// Takes one life from a target that can stand several hits. The hit is shown first, because
// PlayHit can set off a blast that ends this target before any life is counted.
void SlingshotTarget::takeHardHit(SlingshotProjectileBase& projectile, const Contact& contact) {
    const bool isBoss = targetType == TargetType::BOSS;
    projectile.PlayHit(isBoss ? contact.point : Lerp(Owner().Position(), contact.point, HIT_EFFECT_OFFSET), isBoss);
    // A bomb's blast may just have knocked it out.
    if (isBeingExpulsed || isExploding)
        return;
    // onProjectileContact and onTriggerEnter both read this date: after a hit at 10.0, further
    // touches are dropped until 10.3.
    nextAllowedCollisionDate = Time().now + HIT_GRACE;
    // Must be read before ReleaseMagnet below, which ends the hold. The |= keeps a cow noted at an
    // earlier hit, for the event that Explode sends.
    wasHoldingCow |= IsHoldingMagnet();
    onCollisionEnterEffects();
    if (targetType == TargetType::FAT) {
        // The minus sends the projectile back with half of the relative velocity, while the target
        // is pushed the other way with a fifth of it.
        projectile.AddRelativeForce(contact.relativeVelocity * -0.5f);
        targetRigidBody->AddForce(contact.relativeVelocity * 0.2f, Push::Impulse, Axes::Body);
    }
    bodyScaleInterpolator.setTarget(initialBodyRootLocalScale);
    // Reckoned from the initial scale and not the current one, so quick hits in a row still aim at
    // 1.2 times the size and do not build up to 1.44.
    bodyScaleInterpolator.setTarget(initialBodyRootLocalScale * 1.2f, 0.5f, 0, bodyBounceCurve);
    // Forces do not move a kinematic body, so its recoil is played on the local position instead.
    // Normalizing keeps the nudge at 0.1 whatever the length of the normal.
    if (isKinematicTarget && !isBoss) {
        const Vec3 rest = Owner().LocalPosition();
        localPositionInterpolator.setTarget(rest);
        localPositionInterpolator.setTarget(rest + Normalized(contact.normal) * 0.1f, 0.25f,
                                            AnimatedInterpolationMode::Bounce);
    }
    // The cow is let go but targetMagnet stays set, so updateAI can go for the same cow again.
    ReleaseMagnet(false, false);
    waitAndLeaveWithMagnetRoutine.Stop();
    // Lowered before the event goes out, so a listener that reads currentLife finds what is left
    // after this hit.
    --currentLife;
    DispatchEvent(SlingshotEvent::EVT_DID_HIT_HARD_TARGET);
    checkCurrentLife();
}

void SlingshotTarget::onCollisionEnterEffects() {
    if (targetType == TargetType::BOSS) {
        playSound(AudioGroups::IMPACT_BOSS);
        AudioManager::Instance()->PlaySound(AudioGroups::IMPACT_BOSS_2, 0.15f);
    } else if (targetType == TargetType::FAT) {
        playSound(AudioGroups::IMPACT_OUCH, 1.8f);
    }
}

// Handles touches that kill or knock out at once. It is reached from triggers and also from
// onProjectileContact, so it has to check visibility, attachment and the grace time itself.
void SlingshotTarget::onTriggerEnter(Collider& other) {
    if (attachedTransform || Time().now < nextAllowedCollisionDate || !enableCollisionGameplay || !isVisible)
        return;
    nextAllowedCollisionDate = 0;
    // The collider may sit on a child, so the components are looked up on the object that owns the
    // body. A collider without a body stands for itself.
    const Handle<Body> otherBody = other.AttachedBody();
    const SceneObject& otherObject = otherBody ? otherBody->Owner() : other.Owner();
    if (const auto projectile = otherObject.Get<SlingshotProjectileBase>()) {
        takeKillingHit(*projectile);
    } else if (SlingshotTarget* boss = bossOn(otherObject)) {
        // A trigger carries no relative velocity, so the knock-out gets a fixed one, 7 straight
        // down, where onContact passes on the measured one.
        if (spawnSource == SpawnSource::MOTHERSHIP && !boss->IsResting())
            Expulse({0, -7, 0}, nullptr, boss, false);
        else
            targetCollider->IgnoreCollisions(other);
    }
}

// Ends the target with one hit. The collider goes off first, so that nothing else hits it during
// its flight. Raiders are knocked out; allied bombs and bonuses explode; an ally of another type
// just shows the hit.
void SlingshotTarget::takeKillingHit(SlingshotProjectileBase& projectile) {
    targetCollider->SetEnabled(false);
    projectile.PlayHit(Lerp(Owner().Position(), projectile.Owner().Position(), HIT_EFFECT_OFFSET),
                       !didTriggerAbducationRay);
    if (!isAlly) {
        playKillingSound();
        Expulse(projectile.CurrentVelocity(), &projectile, nullptr, false);
    } else if (targetType == TargetType::BOMB || IsBonusType()) {
        // The projectile is used up here, whereas the branch for raiders leaves it in play, so
        // that its EnemyTouchCount can go on rising.
        projectile.RequestDespawn(true, true);
        Explode(&projectile, true);
    }
}

// The voices share one sound group and differ by pitch, with the fat and administrator types
// lowest at 1.5.
void SlingshotTarget::playKillingSound() const {
    switch (targetType) {
    case TargetType::NORMAL:
        playSound(AudioGroups::IMPACT_OUCH, SharedRandom().Range(2.2f, 2.8f));
        break;
    case TargetType::COMMANDO:
        playSound(AudioGroups::IMPACT_OUCH, 2.f);
        break;
    case TargetType::FAT:
        playSound(AudioGroups::IMPACT_OUCH, 1.5f);
        break;
    case TargetType::ADMINISTRATOR:
        playSound(AudioGroups::IMPACT_OUCH, 1.5f);
        playSound(AudioGroups::BONUS_SCORE);
        break;
    // Bombs and bonuses get their sound in Explode.
    default:
        break;
    }
}

// Knocks the target out of the game: frees it from its parent and its cow, stops its AI, announces
// the loss and starts flyAway. Returns true only when that flight has been started.
bool SlingshotTarget::Expulse(const Vec3& velocity, SlingshotProjectileBase* projectile, SlingshotTarget* other,
                              bool forceRay) {
    if (isLeavingSafe || isBeingExpulsed)
        return false;
    if (forceRay)
        startAbductionRay();
    dropRootCollider();
    Owner().SetParent(nullptr);
    localPositionInterpolator.setTarget(Vec3(0));
    // From here on a second call returns false and takeHardHit stops early, so two hits in the
    // same moment cannot score twice.
    isBeingExpulsed = true;
    // Has to be read before ReleaseMagnet, after which IsHoldingMagnet no longer tells who had the
    // cow.
    wasHoldingCow = IsHoldingMagnet();
    // The impulses in flyAway need a body that answers to forces.
    targetRigidBody->SetKinematic(false);
    // Counts the scoring enemies this projectile has knocked out. It is raised before the event,
    // so listeners see a count that includes this one.
    if (projectile && !didTriggerAbducationRay && scoreIncrease > 0)
        ++projectile->EnemyTouchCount;
    // Must not forget: that would clear didTriggerAbducationRay, which the smoke trail below and
    // flyAway still test.
    ReleaseMagnet(false, false);
    aiEnabled = false;
    targetMagnet = nullptr;
    waitAndLeaveWithMagnetRoutine.Stop();
    // onContact and onTriggerEnter turn attached targets away, so this concerns other callers.
    // Such a target gets neither the event nor the flight.
    if (attachedTransform)
        return false;

    ActivateLifeBar(false);
    scaleBodyFromRest(targetType == TargetType::FAT ? 0.2f : 0.4f, 1, 0, AnimatedInterpolationMode::EaseInOut);
    hideAbductionRay();
    if (!didTriggerAbducationRay)
        startSmokeTrail();
    evt.WasHoldingLife = wasHoldingCow;
    evt.Target = this;
    evt.OtherTarget = other;
    evt.Projectile = projectile;
    // Sent at the knock-out itself, not when the target vanishes about 1.85 seconds later (1 + 0.5
    // + 0.35).
    DispatchEvent(SlingshotEvent::EVT_WILL_DESPAWN_ENEMY, evt);
    StartRoutine(flyAway(velocity));
    return true;
}

// Plays the way out over several frames and then asks for the despawn. A target that had started
// its ray, or is set to go in a puff, vanishes at once; any other is thrown twice, shrinks and may
// leave a star.
Routine SlingshotTarget::flyAway(Vec3 expulseVelocity) {
    freeClusterLocation();
    if (didTriggerAbducationRay || forcePoufDestruction) {
        stopSmokeTrail();
        if (abductionRayPouf) {
            playHere(*abductionRayPouf);
            playSound(AudioGroups::IMPACT_ALIEN_ABDUCTION_RAY);
        }
        RequestDespawn();
        co_return;
    }

    // The spin grows with the square of the speed: 10 gives 100, 20 gives 400.
    const float tumble = LengthSquared(expulseVelocity);
    DangerGlow(true);
    // Strong drag brakes the throw, while no angular drag lets the tumbling go on.
    targetRigidBody->SetDrag(5);
    targetRigidBody->SetAngularDrag(0);
    targetRigidBody->AddTorque(Axis::FORWARD * tumble, Push::Impulse, Axes::Body);
    targetRigidBody->AddForce(expulseVelocity + Axis::FORWARD * 30.f, Push::Impulse, Axes::Body);
    co_await Seconds{1};

    playSound(AudioGroups::EXPULSE_ALIEN);
    targetRigidBody->AddForce(Axis::FORWARD * 50.f, Push::Impulse, Axes::Body);
    targetRigidBody->AddTorque((Owner().Up() + Owner().Right() + Owner().Forward()) * tumble, Push::Impulse,
                               Axes::Body);
    co_await Seconds{0.5f};

    constexpr float VANISH_TIME = 0.35f;
    bodyScaleInterpolator.setTarget(Vec3(0), VANISH_TIME);
    stopSmokeTrail();
    // Waits exactly as long as the shrinking takes, so the body is gone before the star appears
    // and the despawn is requested.
    co_await Seconds{VANISH_TIME};

    if (star) {
        constexpr float TWINKLE_TIME = 0.8f;
        placeHere(star->Owner());
        star->Owner().SetRotation({});
        star->BounceScale(Vec3(1.2f), TWINKLE_TIME);
        // The target asks to despawn right after this, so the star, detached by placeHere,
        // twinkles on alone until the delayed call hides it.
        CallAfter(TWINKLE_TIME, {this, &SlingshotTarget::hideStar});
        playSound(AudioGroups::STAR_ALIEN);
    }
    RequestDespawn();
}

// Ends the target on the spot, without a flight. With sendEvent false it goes without telling the
// listeners.
void SlingshotTarget::Explode(SlingshotProjectileBase* projectile, bool sendEvent) {
    wasHoldingCow |= IsHoldingMagnet();
    isExploding = true;
    if (IsBonusType())
        playSound(AudioGroups::IMPACT_BREAK_BONUS);
    else if (targetType == TargetType::BOMB)
        playSound(AudioGroups::EXPLODE);
    ReleaseMagnet(false, false);
    aiEnabled = false;
    waitAndLeaveWithMagnetRoutine.Stop();
    currentLife = initialLife;
    checkCurrentLife();
    ActivateLifeBar(false);
    hideAbductionRay();
    if (explosionSystem)
        playHere(*explosionSystem);
    // An explosion wipes out what Expulse has counted: after three enemies, hitting a bomb brings
    // the projectile back to 0 before the event is sent.
    if (projectile)
        projectile->EnemyTouchCount = 0;
    evt.WasHoldingLife = wasHoldingCow;
    evt.Target = this;
    evt.Projectile = projectile;
    if (sendEvent)
        DispatchEvent(SlingshotEvent::EVT_WILL_DESPAWN_ENEMY, evt);
    RequestDespawn();
}

// Keeps to one trail at a time. If the pool yields nothing, or an object without particles,
// smokeTrail stays null and a later call can try again.
void SlingshotTarget::startSmokeTrail() {
    if (smokeTrail || !smokePool)
        return;
    const Handle<SceneObject> smoke = smokePool->Spawn(SMOKE_TEMPLATE_NAME, Owner().Position());
    smokeTrail = smoke ? smoke->Get<ParticleSystem>() : nullptr;
    if (smokeTrail) {
        smokeTrail->SetStartColor(smokeTrailStartColor);
        playHere(*smokeTrail);
    }
}

void SlingshotTarget::stopSmokeTrail() {
    // It goes back to its pool by itself, and may then serve another target.
    if (const Handle<ParticleSystem> smoke = std::exchange(smokeTrail, nullptr))
        smoke->Stop();
}

// Detaches the effect so that it stays put when the target moves on or despawns. It is activated
// last, once it is in place.
void SlingshotTarget::placeHere(SceneObject& effect) const {
    effect.SetParent(nullptr);
    effect.SetPosition(Owner().Position());
    effect.SetActive(true);
}

void SlingshotTarget::playHere(ParticleSystem& effect) const {
    placeHere(effect.Owner());
    effect.Play();
}

void SlingshotTarget::hideStar() {
    if (star)
        star->Owner().SetActive(false);
}

} // namespace Tarvo
