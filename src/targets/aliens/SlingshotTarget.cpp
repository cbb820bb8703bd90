/*
 * Keeps a target's state from its wake to its despawn. onWake records the rest pose and ends in
 * Reset, which brings a used target back to it, so what a flight changes has to be undone there.
 * Each frame first refreshes isInView and isVisible, from which the collider and the life bar then
 * take their state. checkCurrentLife decides separately whether the hit collider is solid or a
 * trigger, and has to run after a change to the life, the bonus flags or didTriggerAbducationRay.
 */
#include "targets/aliens/SlingshotTarget.h"

#include "engine/assets/Fields.h"
#include "engine/physics/Body.h"
#include "engine/physics/Collider.h"
#include "engine/render/Camera.h"
#include "engine/render/ParticleSystem.h"
#include "engine/scene/Engine.h"
#include "engine/scene/ObjectPool.h"
#include "presentation/animation/Billboard.h"
#include "presentation/animation/ColorPingPong.h"
#include "targets/formations/AlienClusterLocation.h"
#include "ui/framework/UIProgress.h"

namespace Tarvo {

void SlingshotTarget::Describe(Fields& fields) {
    fields("isKinematicTarget", isKinematicTarget);
    fields("targetType", targetType);
    fields("isAlly", isAlly);
    fields("addedFallSpeed", addedFallSpeed);
    fields("initialLife", initialLife);
    fields("scoreIncrease", scoreIncrease);
    fields("lifeBar", lifeBar.bar);
    fields("lifeBarHeight", lifeBar.height);
    fields("targetRigidBody", targetRigidBody);
    fields("targetCollider", targetCollider);
    fields("targetRootCollider", targetRootCollider);
    fields("fallSpeed", fallSpeed);
    fields("minDrag", minDrag);
    fields("maxDrag", maxDrag);
    fields("colorPingPong", colorPingPong);
    fields("bodyRoot", bodyRoot);
    fields("bodyTransform", bodyTransform);
    fields("bodyRenderer", bodyRenderer);
    fields("abductionRay", abductionRay);
    fields("abducationRayDistance", abducationRayDistance);
    fields("captureTime", captureTime);
    fields("captureDistance", captureDistance);
    fields("smokeTrailStartColor", smokeTrailStartColor);
    fields("star", star);
    fields("bodyBounceCurve", bodyBounceCurve);
    fields("explosionSystem", explosionSystem);
    fields("abductionRayPouf", abductionRayPouf);
    fields("forcePoufDestruction", forcePoufDestruction);
    fields("persistantTrail", persistantTrail);
}

void SlingshotTarget::onWake() {
    ComponentDispatcher::onWake();
    usedMinDrag = minDrag;
    usedMaxDrag = maxDrag;
    hitPool = ObjectPool::Find(HIT_POOL_NAME);
    hideStar();
    // The scale and the rotation must be read before Reset, which writes them back, and the
    // trail's offset before updateTrails takes the trail from its parent.
    if (bodyRoot)
        initialBodyRootLocalScale = bodyRoot->LocalScale();
    if (persistantTrail)
        persistantTrailLocalPosition = persistantTrail->Owner().LocalPosition();
    initialAngularDrag = targetRigidBody->AngularDrag();
    initialRotation = Owner().Rotation();
    Reset();
}

void SlingshotTarget::onDisable() {
    lifeBar.Hide();
}

void SlingshotTarget::onDestroy() {
    // These leave its hierarchy once they have been shown.
    for (const Component* part :
         std::initializer_list<const Component*>{lifeBar.bar, star, explosionSystem, abductionRayPouf, persistantTrail})
        if (part && !part->Owner().IsInside(Owner()))
            part->Owner().Destroy();
    stopAbductionRaySound();
    ComponentDispatcher::onDestroy();
}

void SlingshotTarget::Reset() {
    const bool isBoss = targetType == TargetType::BOSS;
    lifeBar.isWanted = false;
    lifeBar.camera = nullptr;
    lifeBar.hud = nullptr;
    lifeBar.Hide();
    // Undoes dropRootCollider, which a ray or a departure may have called in the last flight.
    if (targetRootCollider) {
        targetRootCollider->SetEnabled(true);
        targetRigidBody->SetConstraints(Freeze::ROTATION);
    }
    if (persistantTrail)
        persistantTrail->Stop();
    bodyScaleInterpolator.ResetAllCallbacks();
    localPositionInterpolator.setTarget(Vec3(0));
    clusterLocation = nullptr;
    forceColliderInactive = false;
    // The boss keeps its parent and counts as in view at once. Another target is out of view until
    // its next frame works it out.
    if (!isBoss)
        Owner().SetParent(nullptr);
    isInView = isVisible = isBoss;
    isBeingExpulsed = isExploding = isLeavingSafe = false;
    if (!smokePool)
        smokePool = ObjectPool::Find(SMOKE_TRAIL_POOL_NAME);
    targetCollider->SetEnabled(true);
    hasBounciness = isVulnerable = false;
    stopSmokeTrail();
    didRequestDespawn = false;
    bodyScaleInterpolator.setTarget(initialBodyRootLocalScale);
    if (bodyRoot)
        bodyRoot->SetLocalScale(initialBodyRootLocalScale);

    hideAbductionRay();
    didTriggerAbducationRay = false;
    distanceToMagnet = FAR_AWAY;
    waitAndLeaveWithMagnetRoutine.Stop();
    ReleaseMagnet(false, true);
    detachMagnet();

    currentLife = initialLife;
    // Reads the life, both bonus flags and didTriggerAbducationRay, so all of them must be back at
    // their start by now. Outside the boss, an initialLife of 5 gives a solid collider and 1 gives
    // a trigger.
    checkCurrentLife();
    updateDrag();
    takeDragAsInitial();
    wasHoldingCow = false;
    DangerGlow(false);
    aiEnabled = false;
    targetRigidBody->SetVelocity(Vec3(0));
    targetRigidBody->SetAngularVelocity(Vec3(0));
    targetRigidBody->SetKinematic(isKinematicTarget);
    targetRigidBody->SetDetectCollisions(true);
    Owner().SetRotation(initialRotation);
}

void SlingshotTarget::onFrame() {
    isInView = IsInView();
    isVisible = IsVisible();
    updateColliderState();
    updateLifeBar();
    // Written only while an animation runs. At other times physics or a routine such as leave
    // moves the target.
    if (localPositionInterpolator.isAnimated())
        Owner().SetLocalPosition(localPositionInterpolator.value());
    updateTrails();
    if (bodyRoot && bodyScaleInterpolator.isAnimated())
        bodyRoot->SetLocalScale(bodyScaleInterpolator.value());
    if (!isKinematicTarget)
        updateAI();
    if (bodyTransform && bodyRotationCurrentSpeed != 0) {
        bodyTransform->Rotate({0, bodyRotationCurrentSpeed * Time().delta, 0});
        bodyRotationCurrentSpeed -= bodyRotationSpeedDecrease;
    }
}

void SlingshotTarget::updateTrails() {
    if (smokeTrail)
        smokeTrail->Owner().SetPosition(Owner().Position());
    if (persistantTrail) {
        SceneObject& trail = persistantTrail->Owner();
        // Once free of its parent the trail no longer follows by itself, so each frame puts it at
        // its recorded offset: (0, 1, 0) on an upright, unscaled target at (2, 5, 0) gives (2, 6,
        // 0).
        if (trail.Parent())
            trail.SetParent(nullptr);
        trail.SetPosition(Owner().PointToWorld(persistantTrailLocalPosition));
    }
}

// Without a renderer or frustum planes the answer is no for all but the boss, which keeps the hit
// collider off.
bool SlingshotTarget::IsInView() const {
    return targetType == TargetType::BOSS ||
           (bodyRenderer && frustumPlanes && frustumPlanes->Intersects(bodyRenderer->Bounds()));
}

bool SlingshotTarget::IsVisible() const {
    if (targetType == TargetType::BOSS)
        return true;
    // What shots hit must be wholly under the play area's top, so that none of it is behind the HUD.
    return IsInView() && (!playAreaTop || playAreaTop->Holds(targetCollider->Bounds()));
}

// Only the centre counts, so a target that partly sticks out of the zone is still in it.
bool SlingshotTarget::IsInPlayZone() const {
    return playZoneBounds.Contains(targetCollider->Bounds().center);
}

bool SlingshotTarget::IsBonusType() const {
    return targetType == TargetType::BONUS || targetType == TargetType::SCORE_BONUS ||
           targetType == TargetType::TIME_BONUS;
}

// Worked out anew each frame, so a collider switched directly holds only until the next one. A
// lasting ban needs forceColliderInactive, which stays until it is lifted or Reset clears it.
void SlingshotTarget::updateColliderState() {
    targetCollider->SetEnabled(isVisible && !forceColliderInactive && !isBeingExpulsed && !isExploding);
}

void SlingshotTarget::ForceColliderInactive(bool on) {
    if (!targetCollider)
        return;
    forceColliderInactive = on;
    updateColliderState();
}

void SlingshotTarget::setMode(bool& mode, bool on) {
    mode = on;
    checkCurrentLife();
}

// The order of the cases matters. The boss is always solid, a triggered ray outranks bounciness,
// and bounciness outranks vulnerability, so both bonuses together leave a solid collider. With
// neither, life 2 is solid and life 1 a trigger.
void SlingshotTarget::checkCurrentLife() {
    if (targetType == TargetType::BOSS) {
        targetCollider->SetTrigger(false);
    } else if (hasBounciness && !didTriggerAbducationRay) {
        targetCollider->SetTrigger(false);
        targetRigidBody->SetConstraints(Freeze::ROTATION);
    } else {
        targetCollider->SetTrigger(didTriggerAbducationRay || isVulnerable || currentLife <= 1);
    }
}

void SlingshotTarget::InitLifeBar(Camera* camera, Handle<UIHUD> hud, bool showNow) {
    if (!lifeBar.bar || !camera)
        return;
    ActivateLifeBar(showNow);
    lifeBar.camera = camera;
    lifeBar.hud = std::move(hud);
}

// The latest call wins, since it stops a switch still waiting: ask to show in 2 seconds, then to
// hide at once a second later, and the bar stays hidden. Without a delay the change shows at the
// next updateLifeBar.
void SlingshotTarget::ActivateLifeBar(bool show, float delay) {
    lifeBarRoutine.Stop();
    if (delay > 0)
        lifeBarRoutine = StartRoutine(switchLifeBarAfter(show, delay));
    else if (lifeBar.bar)
        lifeBar.isWanted = show;
}

Routine SlingshotTarget::switchLifeBarAfter(bool show, float delay) {
    co_await Seconds{delay};
    lifeBar.isWanted = show;
    updateLifeBar();
}

void SlingshotTarget::updateLifeBar() {
    lifeBar.Update(Owner().Position(), isVisible, CurrentLifeRatio());
}

void SlingshotTarget::RotateBody(float speed, float decrease) {
    bodyRotationCurrentSpeed = speed;
    bodyRotationSpeedDecrease = decrease;
}

void SlingshotTarget::DangerGlow(bool on) {
    if (colorPingPong)
        colorPingPong->enable = on;
}

void SlingshotTarget::scaleBodyFromRest(float factor, float time, float delay, AnimatedInterpolationMode mode) {
    // The first call puts the scale back at rest, so factors do not pile up when an animation is
    // cut short: a rest scale of 2 with a factor of 1.5 goes to 3, however often it is asked.
    bodyScaleInterpolator.setTarget(initialBodyRootLocalScale);
    bodyScaleInterpolator.setTarget(initialBodyRootLocalScale * factor, time, delay, mode);
}

void SlingshotTarget::BodyBounce(float time, float factor) {
    scaleBodyFromRest(factor, time, 0, AnimatedInterpolationMode::Bounce);
}

void SlingshotTarget::BodyScaleToZero(float time, float delay, Callback<> onEnded) {
    if (time > 0) {
        scaleBodyFromRest(0, time, delay, AnimatedInterpolationMode::EaseInOut);
    } else {
        // onFrame writes the scale only while it is animated, so an immediate change must be
        // written to the body here.
        bodyScaleInterpolator.setTarget(Vec3(0));
        if (bodyRoot)
            bodyRoot->SetLocalScale(Vec3(0));
    }
    if (onEnded)
        bodyScaleInterpolator.interpolationEndedCallbackBlank = std::move(onEnded);
}

// Grows to the recorded rest scale, not to 1: a body that the template has at 0.8 ends at 0.8.
void SlingshotTarget::BodyScaleToOne(float time, float delay, Callback<> onEnded) {
    bodyScaleInterpolator.setTarget(Vec3(0));
    bodyScaleInterpolator.setTarget(initialBodyRootLocalScale, time, delay);
    // Written now, so that the body does not keep its old size until the next frame.
    if (bodyRoot)
        bodyRoot->SetLocalScale(bodyScaleInterpolator.value());
    if (onEnded)
        bodyScaleInterpolator.interpolationEndedCallbackBlank = std::move(onEnded);
}

void SlingshotTarget::SetClusterLocation(AlienClusterLocation* location) {
    clusterLocation = location;
    if (!location)
        return;
    location->PlayParticleSystem();
    Owner().SetParent(&location->Owner());
    Owner().SetLocalPosition(Vec3(0));
}

void SlingshotTarget::freeClusterLocation() {
    // The member is emptied before the calls, so a call back into this method would find nothing
    // left to free.
    if (const Handle<AlienClusterLocation> location = std::exchange(clusterLocation, nullptr)) {
        location->StopParticleSystem();
        location->FreeTarget();
    }
}

// Ends the capture, the flight away and a delayed life bar switch. The despawn routine has to
// start after the stop, or it would be stopped with them.
void SlingshotTarget::RequestDespawn() {
    if (didRequestDespawn)
        return;
    StopAllRoutines();
    StartRoutine(despawnShortly());
}

Routine SlingshotTarget::despawnShortly() {
    co_await Seconds{0.15f};
    DispatchEvent(SlingshotEvent::EVT_DID_DESTROY_TARGET);
    didRequestDespawn = true;
}

} // namespace Tarvo
