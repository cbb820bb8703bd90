// How a target is thrown in, falls, and finds its cow.

#include "engine/physics/Body.h"
#include "engine/render/ParticleSystem.h"
#include "engine/scene/Engine.h"
#include "slingshot/lives/SlingshotMagnetComponent.h"
#include "targets/aliens/SlingshotTarget.h"
#include "targets/aliens/TargetLayers.h"

#include <algorithm>

namespace Tarvo {

namespace {

/// What losing the whole herd adds.
constexpr float MAX_EXTRA_FALL_SPEED = 0.5f;
constexpr float MAX_EXTRA_PULL = 4;

// Brings a target that is out of view back towards the centre of the play zone.
constexpr float RETURN_ACCELERATION = 20;
/// This near to its cow, the pull is multiplied.
constexpr float GRIP_DISTANCE = 1;
constexpr float GRIP_FACTOR = 4;

} // namespace

// Falling faster means less drag: with a range from 2 to 10, a fallSpeed of 0 gives 10, 0.5 gives
// 6 and 1 gives 2.
void SlingshotTarget::updateDrag() {
    targetRigidBody->SetDrag(Lerp(usedMaxDrag, usedMinDrag, fallSpeed));
}

// Reads the drag back from the body, so updateDrag has to run first, as it does in
// SetInitialFallSpeed.
void SlingshotTarget::takeDragAsInitial() {
    initialDrag = targetRigidBody->Drag();
    targetRigidBody->SetAngularDrag(initialAngularDrag);
}

// Draws up to 2 below the initial drag, so 6 becomes something from 4 to 6. It holds until the
// next updateDrag, which works from fallSpeed again.
void SlingshotTarget::RandomizeInitialDrag() {
    targetRigidBody->SetDrag(SharedRandom().Range(initialDrag - 2, initialDrag));
}

// The sum is kept from 0 to 1, so 0.6 + 0.3 + 0.2 ends at 1. updateAI later adds to
// initialFallSpeed, not to the changing fallSpeed.
void SlingshotTarget::SetInitialFallSpeed(float speed, float spread) {
    fallSpeed = initialFallSpeed = Clamp01(addedFallSpeed + speed + spread);
    updateDrag();
    takeDragAsInitial();
}

// onPhysicsStep applies this to targets from the top while they are above the height. The
// direction is not normalized, so its length scales the force.
void SlingshotTarget::SetTopAccelerationParameters(float height, const Vec3& direction) {
    topAccelerationHeight = height;
    topAccelerationDirection = direction;
    topAccelerationForce = SharedRandom().Range(10.f, 14.f);
}

void SlingshotTarget::ThrowInGame(SpawnSource source, float screenT) {
    if (source == SpawnSource::NONE)
        return;
    // Starts afresh from the configured range, because throwImpulse may lower usedMaxDrag.
    // Otherwise the cut would add up over repeated throws.
    usedMinDrag = minDrag;
    usedMaxDrag = maxDrag;
    if (persistantTrail) {
        persistantTrail->Owner().SetActive(true);
        persistantTrail->Clear();
        StartRoutine(playTrailNextFrame());
    }
    if (source == SpawnSource::MOTHERSHIP) {
        dropRootCollider();
        targetRigidBody->SetConstraints(Freeze::ROTATION);
    }
    targetRigidBody->AddForce(throwImpulse(source, screenT), Push::Impulse, Axes::Body);
    if (!isAlly) {
        // A raider that stands in for a bonus starts where its trajectory does, behind a side wall.
        const bool isFromSide =
            source == SpawnSource::LEFT || source == SpawnSource::RIGHT || source == SpawnSource::BONUS;
        // The side test comes first, so a fat raider from the side also gets SIDE_ALIEN. Allies
        // keep the layer they have.
        Owner().SetLayer(isFromSide                      ? TargetLayers::SIDE_ALIEN
                         : targetType == TargetType::FAT ? TargetLayers::FAT_ALIEN
                                                         : TargetLayers::ALIEN);
    }
    // Comes after throwImpulse, to take in the usedMaxDrag it may have lowered.
    updateDrag();
}

// Returns the opening push, and for a target from the top also cuts usedMaxDrag, so call it once
// per throw.
Vec3 SlingshotTarget::throwImpulse(SpawnSource source, float screenT) {
    // Each force is drawn twice: for a slow fall, with its high drag, and for a fast one.
    const auto drawForce = [this](Vec2 slowRange, Vec2 fastRange) {
        const float slow = SharedRandom().Range(slowRange.x, slowRange.y);
        const float fast = SharedRandom().Range(fastRange.x, fastRange.y);
        return Lerp(slow, fast, fallSpeed);
    };
    // At a fallSpeed of 0.5, draws of 52 and 8 give a sideways push of 30.
    const float side = drawForce({50, 55}, {7, 9});
    const float up = drawForce({7, 12}, {20, 25});
    // Bombs drop straight down whatever their source, and keep their full drag.
    if (targetType == TargetType::BOMB)
        return {0, -side / 2, 0};
    switch (source) {
    // With a maxDrag of 10, a screenT of 0 lowers the upper drag to 8, 0.5 to 9, and 1 leaves it
    // alone.
    case SpawnSource::TOP:
        // A tall screen is a longer way down.
        usedMaxDrag -= 0.2f * maxDrag * (1 - screenT);
        return {0, -drawForce({4.5f, 7}, {0.1f, 0.5f}), 0};
    case SpawnSource::RIGHT:
        return {-side, up, 0};
    case SpawnSource::LEFT:
        return {side, up, 0};
    // Targets from the mothership or on a bonus trajectory get no push here.
    default:
        return Vec3(0);
    }
}

Routine SlingshotTarget::playTrailNextFrame() {
    co_await NextFrame{};
    persistantTrail->Play();
}

// Runs from 0 with a full herd to 1 with none left; half of FULL_HERD gives 0.5. updateAI and
// onPhysicsStep use it to make the raiders faster and their pull stronger.
float SlingshotTarget::herdLoss() const {
    return 1 - Clamp01(static_cast<float>(MagnetsCount()) / FULL_HERD);
}

// Applies one acceleration per step, and the first case that fits wins: coming back into view,
// then the push at the top, then the pull to the cow.
void SlingshotTarget::onPhysicsStep() {
    if (isKinematicTarget)
        return;
    const Vec3 position = Owner().Position();
    Vec3 acceleration(0);
    if (!isInView) {
        // Depth is dropped before normalizing, so the way back stays in the plane of play.
        acceleration = Normalized(Vec3(Vec2(playZoneBounds.center - position), 0)) * RETURN_ACCELERATION;
    } else if (spawnSource == SpawnSource::TOP && position.y > topAccelerationHeight) {
        acceleration = topAccelerationDirection * topAccelerationForce;
    } else if (targetMagnet) {
        const Vec3 toMagnet = targetMagnet->Owner().Position() - position;
        // Stored for updateAI, which decides on the ray and the capture by it. It stays at
        // FAR_AWAY after a new aim until a physics step gets here.
        distanceToMagnet = Length(toMagnet);
        const float pull = targetMagnet->GetPullForce(distanceToMagnet) + MAX_EXTRA_PULL * herdLoss();
        // A pull of 5 acts as 5 at a distance of 1.2 and as 20 at 0.8.
        acceleration = Normalized(toMagnet) * pull * (distanceToMagnet <= GRIP_DISTANCE ? GRIP_FACTOR : 1);
    }
    targetRigidBody->AddForce(acceleration, Push::Acceleration, Axes::Body);
}

// Updates the fall speed, then moves the hunt one stage on, from choosing a cow to the ray to the
// capture, and last decides whether to leave.
void SlingshotTarget::updateAI() {
    if (!aiEnabled || !magnets)
        return;
    // Built on the initial value, so calls do not add up: 0.3 with half the herd lost is 0.55 at
    // each call.
    fallSpeed = Clamp01(initialFallSpeed + MAX_EXTRA_FALL_SPEED * herdLoss());
    updateDrag();

    if (!targetMagnet) { // NOLINT(bugprone-branch-clone): the cases between must be tested first
        chooseMagnet();
    } else if (std::ranges::find(*magnets, targetMagnet.Get(), &Handle<SlingshotMagnetComponent>::Get) ==
               magnets->end()) {
        // The cow is no longer in the herd. Forgetting it clears targetMagnet, so the next call
        // can choose another.
        ReleaseMagnet(true, true);
        stopAbductionRaySound();
    } else if (!targetMagnet->EnemyObject()) {
        // Nobody holds the cow yet. The ray starts at one distance and the capture follows at its
        // own.
        if (distanceToMagnet < abducationRayDistance)
            startAbductionRay();
        if (distanceToMagnet < captureDistance) {
            takeMagnet();
            return;
        }
    } else if (!IsHoldingMagnet()) {
        // Another target has caught this cow. If no free one accepts, the old aim stays.
        chooseMagnet();
    }

    const float height = Owner().Position().y;
    // With a cow in its sights, only a raider that already holds it may leave by height. Without
    // one, the limit is noAvailableTargetHeight.
    const bool isTooLow =
        targetMagnet ? IsHoldingMagnet() && !isAlly && height < offScreenHeight : height < noAvailableTargetHeight;
    if (magnets->empty() || isTooLow)
        LeaveBattleField();
}

// Lists the cows nobody holds, nearest first, and aims at the first that accepts this target.
// Failing that, a target without an aim tries to take over a rival's.
void SlingshotTarget::chooseMagnet() {
    const Vec3 position = Owner().Position();
    availableMagnets.clear();
    for (const auto& magnet : *magnets) {
        if (!magnet || magnet->EnemyObject())
            continue;
        const float distance = Distance(magnet->Owner().Position(), position);
        // Inserting at the upper bound keeps the list sorted as it grows: 5, 2, 5 becomes 2, 5, 5,
        // with equals in herd order.
        availableMagnets.insert(std::ranges::upper_bound(availableMagnets, distance, {}, &FreeMagnet::distance),
                                {magnet, distance});
    }
    if (availableMagnets.empty()) {
        if (position.y < tooLowForMagnetHeight)
            LeaveBattleField();
        return;
    }
    for (const FreeMagnet& free : availableMagnets) {
        if (free.magnet->GetTargeted(this)) {
            aimAt(*free.magnet);
            return;
        }
    }
    if (!targetMagnet)
        stealAimFromFartherTargets();
}

// A rival gives way if it is farther from the cow than this target: at 3 against 5 it is asked to
// stop, at 5 against 5 it is left alone.
void SlingshotTarget::stealAimFromFartherTargets() {
    for (const auto& [magnet, distance] : availableMagnets) {
        const auto isFarther = [&](const SlingshotTarget* rival) {
            return rival && Distance(rival->Owner().Position(), magnet->Owner().Position()) > distance;
        };
        // The search spares most frames the copy.
        if (std::ranges::none_of(magnet->TargetingObjects(), isFarther))
            continue;
        // Goes through a copy, because StopTargeting and GetTargeted may change the cow's own list
        // during the loop.
        for (const auto rivals = magnet->TargetingObjects(); const auto& rival : rivals)
            if (isFarther(rival) && rival->StopTargeting() && magnet->GetTargeted(this))
                aimAt(*magnet);
    }
}

// Call this after the cow has accepted through GetTargeted. Aiming again at the same cow changes
// nothing, so the measured distance is kept.
void SlingshotTarget::aimAt(SlingshotMagnetComponent& magnet) {
    if (targetMagnet == &magnet)
        return;
    StopTargeting();
    targetMagnet = &magnet;
    // The distance to the last cow must not start the ray over this one.
    distanceToMagnet = FAR_AWAY;
}

// If the cow refuses, the aim stays and false tells a rival that it cannot take over.
bool SlingshotTarget::StopTargeting() {
    if (!targetMagnet || !targetMagnet->StopBeingTargeted(this))
        return false;
    targetMagnet = nullptr;
    return true;
}

// Aiming is not holding: the cow's EnemyObject decides, and several targets may aim at one cow.
bool SlingshotTarget::IsHoldingMagnet() const {
    return targetMagnet && targetMagnet->EnemyObject() == this;
}

// With hard, the cow is released even if this target does not hold it. With forget, the aim and
// the ray's state go too; without it both stay for the caller to use. Nothing happens while
// lockReleaseMagnet is set.
void SlingshotTarget::ReleaseMagnet(bool hard, bool forget) {
    if (lockReleaseMagnet || !targetMagnet)
        return;
    if (hard || IsHoldingMagnet())
        targetMagnet->GetReleased();
    targetMagnet->StopBeingTargeted(this);
    if (forget) {
        if (abductionRay)
            abductionRay->SetActive(false);
        didTriggerAbducationRay = false;
        targetMagnet = nullptr;
    }
}

} // namespace Tarvo
