/*
 * Shrinks and grows the alien held in one formation slot as it passes through gates, with its
 * collider switched off on the way. EnterGate scales the body to zero beside the exit gate's
 * animation. LeaveFromGate scales it back beside the entry gate's, and the end of that growth
 * calls onLeftGate, which gives the collider back. While the slot is empty, the calls that act on
 * the target do nothing.
 */
#include "targets/formations/AlienClusterLocation.h"

#include "engine/assets/Fields.h"
#include "engine/render/ParticleSystem.h"
#include "targets/formations/AlienClusterGate.h"

namespace Tarvo {

void AlienClusterLocation::Describe(Fields& fields) {
    fields("forceDefaultAlienType", forceDefaultAlienType);
    fields("defaultTargetType", defaultTargetType);
    fields("forbiddTraps", forbiddTraps);
}

void AlienClusterLocation::onWake() {
    initialLocalPosition = Owner().LocalPosition();
    additionalParticleSystem = Owner().GetInChildren<ParticleSystem>();
    StopParticleSystem();
}

void AlienClusterLocation::PlayParticleSystem() {
    if (additionalParticleSystem)
        additionalParticleSystem->Play();
}

void AlienClusterLocation::StopParticleSystem() {
    if (additionalParticleSystem)
        additionalParticleSystem->Stop();
}

void AlienClusterLocation::EnableLifeBar() {
    if (target)
        target->ActivateLifeBar(true, 0);
}

void AlienClusterLocation::DisableLifeBar() {
    if (target)
        target->ActivateLifeBar(false, 0);
}

// The slot lets go of its target without despawning it, and keeps its gates for the next use.
void AlienClusterLocation::Reset() {
    StopParticleSystem();
    Owner().SetLocalPosition(initialLocalPosition);
    FreeTarget();
}

void AlienClusterLocation::SetGates(AlienClusterGate* entry, AlienClusterGate* exit) {
    entryGate = entry;
    exitGate = exit;
}

void AlienClusterLocation::InitializeGateElement(AlienClusterGate* entry, AlienClusterGate* exit) {
    if (target) {
        // Hides the target at once. There is no end action here, so the slot leaves the collider
        // off until a later LeaveFromGate has finished growing the body.
        target->ForceColliderInactive(true);
        target->BodyScaleToZero(0, 0, nullptr);
    }
    SetGates(entry, exit);
}

// Without an override the entry gate is used, so it must have been set by then. The life bar comes
// 0.4 later than the growth starts: a delay of 1 passes 1.4.
void AlienClusterLocation::LeaveFromGate(float time, float delay, AlienClusterGate* overrideGate) {
    if (!target)
        return;
    target->ForceColliderInactive(true);
    target->BodyScaleToOne(time, delay, {this, &AlienClusterLocation::onLeftGate});
    target->ActivateLifeBar(true, delay + 0.4f);
    (overrideGate ? Handle(overrideGate) : entryGate)->ExpulseElementAnimation(time, delay);
}

void AlienClusterLocation::onLeftGate() {
    if (target)
        target->ForceColliderInactive(false);
}

void AlienClusterLocation::EnterGate(float time, float delay, AlienClusterGate* overrideGate) {
    if (!target)
        return;
    target->ForceColliderInactive(true);
    // An end action of its own, so that the one which released the collider does not run again.
    target->BodyScaleToZero(time, delay, {this, [] {}});
    target->ActivateLifeBar(false, delay);
    (overrideGate ? Handle(overrideGate) : exitGate)->SwallowElementAnimation(time, delay);
}

} // namespace Tarvo
