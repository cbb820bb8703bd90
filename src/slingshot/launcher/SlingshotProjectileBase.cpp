/*
 * Takes a pooled projectile from waking through its flight and hits to its return. onWake records
 * the layer, scales and constraints that later calls restore or build on. On a contact the
 * projectile sets its own bounce velocity from the one saved in onPhysicsStep, then squashes and
 * plays the impact. RequestDespawn turns collisions off, shrinks the projectile if asked and sends
 * the event that gives it back, and Reset prepares it for another flight. The bomb extends
 * PlayHit, so that a hit also explodes and despawns it.
 */
#include "slingshot/launcher/SlingshotProjectileBase.h"

#include "core/game/CoreGame.h"
#include "engine/physics/Contact.h"
#include "engine/render/ParticleSystem.h"
#include "engine/scene/ObjectPool.h"
#include "presentation/animation/ColorPingPong.h"
#include "presentation/audio/AudioManager.h"

namespace Tarvo {
namespace {

/// Meets all that a projectile does, except other projectiles.
constexpr int LONE_PROJECTILE_LAYER = 31;

constexpr float BOUNCE_KICK = 1.5f;
constexpr float BOUNCE_GAIN = 1.1f;
constexpr float RUBBER_BOUNCE_GAIN = 1.3f;
constexpr float MAX_BOUNCE_SPEED = 18;

/// The squared speed at which these two are reached in full.
constexpr float FULL_DEFORMATION_SPEED_SQUARED = 1000;
constexpr Vec3 FULL_STRETCH{-0.03f, 0.12f, -0.03f};
constexpr Vec3 FULL_SQUASH{1.6f, -0.5f, 1.6f};
constexpr float SQUASH_SECONDS = 0.12f;

constexpr float SHRINK_SECONDS = 0.5f;
constexpr float EXPLOSION_SOUND_DELAY = 0.1f;

// The deformation follows the squared speed. At speed 20 it is 0.4 of the full one, so a stretch
// makes Y 1.048 times as long and X and Z 0.988 times; above a speed of about 31.6 it grows no
// more.
Vec3 deformed(const Vec3& scale, const Vec3& fullDeformation, float speedSquared) {
    return scale * (Vec3(1) + fullDeformation * std::min(1.0f, speedSquared / FULL_DEFORMATION_SPEED_SQUARED));
}

} // namespace

void SlingshotProjectileBase::Describe(Fields& fields) {
    fields("enableSquashAndStrecth", enableSquashAndStrecth);
    fields("projectileRigidbody", projectileRigidbody);
    fields("projectileCollider", projectileCollider);
    fields("trail", trail);
    fields("colorPingPong", colorPingPong);
    fields("visualObject", visualObject);
    fields("rotationObject", rotationObject);
    fields("scaleObject", scaleObject);
}

void SlingshotProjectileBase::onWake() {
    ComponentDispatcher::onWake();
    layer = Owner().Layer();
    initialConstraints = projectileRigidbody->Constraints();
    originalGlobalLocalScale = Owner().LocalScale();
    scaleInterpolator.setTarget(originalGlobalLocalScale);
    isRubber = Owner().Tag() == RUBBER_TAG;
    if (scaleObject)
        originalLocalScale = scaleObject->LocalScale();
    if (enableSquashAndStrecth) {
        squashAndStretch.setTarget(originalLocalScale);
        // The body itself does not turn, because stretch sets the rotation of the visible parts on
        // each frame.
        projectileRigidbody->SetConstraints(initialConstraints | Freeze::ROTATION);
    }
    hitPool = ObjectPool::Find(HIT_POOL_NAME);
    // Once under the game object, the trail neither moves nor dies with the projectile: onFrame
    // has to carry it along and onDestroy has to destroy it.
    detachEffect(trail);
    EnableColorPingPong(false);
}

void SlingshotProjectileBase::onEnable() {
    // A bomb's blast goes on counting its victims after the bomb has been reset.
    EnemyTouchCount = 0;
    if (trail) {
        // The detached trail still lies where the last flight left it, so it is moved before it
        // plays.
        trail->Owner().SetPosition(Owner().Position());
        trail->Play();
    }
}

void SlingshotProjectileBase::onDisable() {
    if (trail)
        trail->Stop();
}

void SlingshotProjectileBase::onDestroy() {
    destroyEffect(trail);
    ComponentDispatcher::onDestroy();
}

void SlingshotProjectileBase::detachEffect(ParticleSystem* effect) {
    if (!effect)
        return;
    effect->Stop();
    // Without a running game the effect is stopped but keeps its parent.
    if (const Handle<CoreGame> game = CoreGame::Instance())
        effect->Owner().SetParent(&game->Owner());
}

void SlingshotProjectileBase::destroyEffect(ParticleSystem* effect) {
    if (effect)
        effect->Owner().Destroy();
}

void SlingshotProjectileBase::onFrame() {
    if (trail)
        trail->Owner().SetPosition(Owner().Position());
    if (enableSquashAndStrecth)
        stretch();
    // The scale is written only during an animation; at rest, this leaves the object's scale
    // alone.
    if (scaleInterpolator.isAnimated())
        Owner().SetLocalScale(scaleInterpolator.value());
}

void SlingshotProjectileBase::stretch() {
    const Vec3 velocity = CurrentVelocity();
    // Up is turned onto the flight because Y is the axis that FULL_STRETCH lengthens.
    const Quat alongFlight = FromToRotation(Axis::UP, Normalized(velocity));
    rotationObject->SetRotation(alongFlight);
    // The shot stretches along its flight but stays turned as the projectile is, facing the player as it did in the
    // pouch: turned back by the heading in the world's frame, it showed its shaded underside and its stem edge on.
    visualObject->SetRotation(Owner().Rotation());
    // A running squash takes precedence over the stretch. The stretch is worked out from the
    // original scale each time, so it does not build up from frame to frame.
    if (scaleObject)
        scaleObject->SetLocalScale(squashAndStretch.isAnimated()
                                       ? squashAndStretch.value()
                                       : deformed(originalLocalScale, FULL_STRETCH, LengthSquared(velocity)));
}

void SlingshotProjectileBase::squash(float speedSquared) {
    if (!enableSquashAndStrecth)
        return;
    // Puts the animation back to the resting scale, so that a squash that interrupts another does
    // not start from a shape already deformed.
    squashAndStretch.setTarget(originalLocalScale);
    squashAndStretch.setTarget(deformed(originalLocalScale, FULL_SQUASH, speedSquared), SQUASH_SECONDS,
                               AnimatedInterpolationMode::Bounce);
}

void SlingshotProjectileBase::onPhysicsStep() {
    oldVel = CurrentVelocity();
}

void SlingshotProjectileBase::onContact(const Contact& contact) {
    const Handle<SlingshotProjectileBase> other = contact.otherObject.Get<SlingshotProjectileBase>();
    // Comes before the squash, whose strength is taken from the speed after the bounce.
    bounce(contact);
    if (enableSquashAndStrecth) {
        const float speedSquared = LengthSquared(CurrentVelocity());
        squash(speedSquared);
        if (other) {
            // The call is virtual, so touching a bomb sets that bomb off.
            other->PlayHit(other->Owner().Position(), false);
            other->squash(speedSquared);
        }
    }
    // Follows the squash because metal halves the velocity in here, and the squash is meant for
    // the speed before that.
    playImpact(contact, other != nullptr);
}

void SlingshotProjectileBase::bounce(const Contact& contact) {
    const std::string& tag = contact.otherObject.Tag();
    // Against these two the velocity stays as the physics solver left it.
    if (tag == BOSS_TAG || tag == METAL_TAG)
        return;
    // Reflects the saved velocity, since the current one may already hold the solver's answer. A
    // fall at 10 onto level ground gives 10 + 1.5 upwards, which becomes 12.65 after the usual
    // gain and 14.95 on rubber; the result is capped at 18.
    const Vec3 velocity = Reflect(oldVel, contact.normal) + contact.normal * BOUNCE_KICK;
    const float gain = tag == RUBBER_TAG ? RUBBER_BOUNCE_GAIN : BOUNCE_GAIN;
    projectileRigidbody->SetVelocity(ClampLength(velocity * gain, MAX_BOUNCE_SPEED));
}

void SlingshotProjectileBase::playImpact(const Contact& contact, bool isProjectile) {
    const std::string& tag = contact.otherObject.Tag();
    // Objects tagged neither hay, rubber nor metal, the boss among them, get no sound and no hit
    // from here. For a bomb the PlayHit calls below are what makes it explode.
    if (tag == HAY_TAG || tag == RUBBER_TAG) {
        AudioManager::Instance()->PlaySound(AudioGroups::IMPACT_HAY);
        PlayHit(isProjectile ? Owner().Position() : contact.point, false);
    } else if (tag == METAL_TAG) {
        AudioManager::Instance()->PlaySound(AudioGroups::IMPACT_MOTHERSHIP);
        // No bounce was applied to metal, so this halves the solver's own velocity.
        projectileRigidbody->SetVelocity(CurrentVelocity() / 2.0f);
        PlayHit(contact.point, false);
    }
}

void SlingshotProjectileBase::PlayHit(const Vec3& position, bool kill) {
    if (isInPool() || !hitPool)
        return;
    // Chosen by this projectile's own tag, not by that of the object it has hit.
    if (isRubber)
        hitPool->Spawn(kill ? HIT_KILL_BOUNCY_TEMPLATE_NAME : HIT_BOUNCY_TEMPLATE_NAME, position);
    else
        hitPool->Spawn(kill ? HIT_KILL_TEMPLATE_NAME : HIT_TEMPLATE_NAME, position);
}

void SlingshotProjectileBase::AddForce(const Vec3& impulse) {
    if (!isInPool())
        projectileRigidbody->AddForce(impulse, Push::Impulse);
}

void SlingshotProjectileBase::AddRelativeForce(const Vec3& impulse) {
    if (!isInPool())
        projectileRigidbody->AddForce(impulse, Push::Impulse, Axes::Body);
}

void SlingshotProjectileBase::ScaleInTime(float time, float factor, bool fromZero) {
    if (isInPool())
        return;
    scaleInterpolator.setTarget(fromZero ? Vec3(0) : originalGlobalLocalScale);
    // The factor applies to the scale recorded on waking, not to the current one, so two calls
    // with 2 end at twice the size and not at four times.
    scaleInterpolator.setTarget(originalGlobalLocalScale * factor, time);
}

void SlingshotProjectileBase::IgnoreProjectileCollisions(float time) {
    // Stops an earlier wait, which would otherwise put the layer back before the new time is over.
    restoreLayer();
    ignoreCollisionsRoutine = StartRoutine(ignoreCollisions(time));
}

Routine SlingshotProjectileBase::ignoreCollisions(float time) {
    Owner().SetLayer(LONE_PROJECTILE_LAYER);
    co_await Seconds{time};
    Owner().SetLayer(layer);
}

void SlingshotProjectileBase::restoreLayer() {
    // A stopped routine never reaches its own last line, so the layer has to be put back here.
    ignoreCollisionsRoutine.Stop();
    Owner().SetLayer(layer);
}

void SlingshotProjectileBase::EnableCollisions(bool enable) {
    if (isInPool())
        return;
    restoreLayer();
    projectileCollider->SetEnabled(enable);
}

void SlingshotProjectileBase::ForceZFreeze(bool lock) {
    projectileRigidbody->SetConstraints(lock ? initialConstraints | Freeze::POSITION_Z : initialConstraints);
}

void SlingshotProjectileBase::EnableColorPingPong(bool enable) {
    if (colorPingPong)
        colorPingPong->enable = enable;
}

void SlingshotProjectileBase::RequestDespawn(bool onHit, bool animate) {
    if (isInPool())
        return;
    evt.Projectile = this;
    evt.OnHit = onHit;
    // Replaces any growth still running and lets the shrinking start from the size now seen,
    // without a jump.
    scaleInterpolator.setTarget(Owner().LocalScale());
    // Done before the shrinking, so that a projectile on its way out hits nothing more.
    EnableCollisions(false);
    if (!animate)
        return dispatchDespawn();
    // With animation the event waits until the scale has reached zero, half a second later.
    scaleInterpolator.interpolationEndedCallbackBlank = {this, &SlingshotProjectileBase::dispatchDespawn};
    scaleInterpolator.setTarget(Vec3(0), SHRINK_SECONDS);
}

void SlingshotProjectileBase::dispatchDespawn() {
    if (trail)
        trail->Stop();
    DispatchEvent(SlingshotEvent::EVT_DID_WILL_DESTROY_PROJECTILE, evt);
}

void SlingshotProjectileBase::Reset() {
    // Motion left over from this flight would add to the impulse of the next shot.
    projectileRigidbody->SetVelocity(Vec3(0));
    projectileRigidbody->SetAngularVelocity(Vec3(0));
    // Left in place, the callback of the shrinking could despawn the projectile when a ScaleInTime
    // of its next flight ends.
    scaleInterpolator.ResetCallbackBlank();
    scaleInterpolator.setTarget(originalGlobalLocalScale);
    // Written directly, because onFrame passes the scale on only while it is animated.
    Owner().SetLocalScale(originalGlobalLocalScale);
    // Also puts the original layer back. EnableCollisions does nothing on an inactive object, so
    // Reset has to run before the projectile is deactivated.
    EnableCollisions(true);
    EnemyTouchCount = 0;
}

void SlingshotProjectileBomb::Describe(Fields& fields) {
    SlingshotProjectileBase::Describe(fields);
    fields("explosion", explosion);
}

void SlingshotProjectileBomb::onWake() {
    SlingshotProjectileBase::onWake();
    detachEffect(explosion);
}

void SlingshotProjectileBomb::onDestroy() {
    destroyEffect(explosion);
    SlingshotProjectileBase::onDestroy();
}

void SlingshotProjectileBomb::PlayHit(const Vec3& position, bool kill) {
    if (isInPool())
        return;
    SlingshotProjectileBase::PlayHit(position, kill);
    if (explosion) {
        // The explosion was detached on waking, so it has to be brought to the bomb before it
        // plays.
        explosion->Owner().SetPosition(Owner().Position());
        explosion->Owner().SetActive(true);
        explosion->Play();
    }
    AudioManager::Instance()->PlaySound(AudioGroups::EXPLODE, EXPLOSION_SOUND_DELAY);
    // Without animation the event goes out within this call, and a listener may put the bomb back
    // in its pool. It therefore comes last, after the hit, the explosion and the sound.
    RequestDespawn(true, false);
}

} // namespace Tarvo
