/*
 * Runs one life's panic, its run between two ends and its force field. onFrame drives the run
 * through positionInterpolator and passes the panic state on to the cow, while the field works
 * through trigger contacts and a blinking routine. The two share no state, so a life can run,
 * panic and be protected at once.
 */
#include "slingshot/lives/SlingshotLifeComponent.h"

#include "engine/physics/Collider.h"
#include "engine/render/ParticleSystem.h"
#include "slingshot/lives/CowComponent.h"
#include "targets/aliens/SlingshotTarget.h"

namespace Tarvo {

void SlingshotLifeComponent::Describe(Fields& fields) {
    SlingshotMagnetComponent::Describe(fields);
    fields("leftMoveTransform", leftMoveTransform);
    fields("rightMoveTransform", rightMoveTransform);
    fields("moveSpeed", moveSpeed);
    fields("smokeTrailParticles", smokeTrailParticles);
    fields("cow", cow);
    fields("forceFieldContainer", forceFieldContainer);
    fields("forceFieldRenderers", forceFieldRenderers);
    fields("forceFieldCollider", forceFieldCollider);
}

void SlingshotLifeComponent::onWake() {
    forceFieldCollider->SetEnabled(false);
    forceFieldContainer->SetActive(false);
    if (leftMoveTransform)
        leftMovePosition = leftMoveTransform->LocalPosition();
    if (rightMoveTransform)
        rightMovePosition = rightMoveTransform->LocalPosition();
}

void SlingshotLifeComponent::onFrame() {
    if (isMoving && positionInterpolator.isAnimated())
        Owner().SetLocalPosition(positionInterpolator.value());
    else if (isMoving)
        runToFartherEnd();
    cow->ShakeBody(isPanicking);
    cow->RotateTail(isPanicking);
}

void SlingshotLifeComponent::onDisable() {
    // Its routines end here, and would leave a blinking field on show.
    if (!IsProtected())
        showForceField(false);
}

void SlingshotLifeComponent::onTriggerEnter(Collider& other) {
    const Handle<SlingshotTarget> target = other.Owner().GetInParents<SlingshotTarget>();
    // Aliens whose AI is off, or that have no target magnet, leave the field up.
    if (!target || !target->IsAIEnabled() || !target->TargetMagnet())
        return;
    target->Expulse(Vec3(0), nullptr, nullptr, true);
    StopProtection();
}

// The base class goes first: it stops the run and panic through the overrides here and restores
// the resting position, which holdRunHere then takes as its target. Protection is left as it is.
void SlingshotLifeComponent::Reset() {
    SlingshotMagnetComponent::Reset();
    holdRunHere();
    ResetChildren();
}

void SlingshotLifeComponent::ResetChildren() {
    if (cow)
        cow->Reset();
}

void SlingshotLifeComponent::StartMoving() {
    if (isMoving || EnemyObject())
        return;
    // With the interpolator idle, the next onFrame picks a direction by itself.
    holdRunHere();
    isMoving = true;
}

void SlingshotLifeComponent::StopMoving() {
    if (std::exchange(isMoving, false))
        holdRunHere();
}

void SlingshotLifeComponent::runToFartherEnd() {
    const Vec3 here = Owner().LocalPosition();
    // With ends at -3 and 3 and the cow at 1, the distances are 4 and 2, so it goes left, taking 2
    // s at speed 2. On a tie it also goes left.
    const bool goesRight = Distance(here, leftMovePosition) < Distance(here, rightMovePosition);
    const Vec3 end = goesRight ? rightMovePosition : leftMovePosition;
    holdRunHere();
    positionInterpolator.setTarget(end, Distance(here, end) / moveSpeed);
    cow->RotateBody(goesRight ? BodyRotationDir::RIGHT : BodyRotationDir::LEFT);
}

void SlingshotLifeComponent::StartPanicking() {
    if (!std::exchange(isPanicking, true))
        smokeTrailParticles->Play();
}

void SlingshotLifeComponent::StopPanicking() {
    if (!std::exchange(isPanicking, false))
        return;
    ResetChildren();
    smokeTrailParticles->Stop();
}

bool SlingshotLifeComponent::IsProtected() const {
    return forceFieldCollider->IsEnabled();
}

void SlingshotLifeComponent::StartProtection() {
    if (IsProtected())
        return;
    // A blink left over from the last field would otherwise hide the new one and switch off its
    // container.
    forceFieldDisableRoutine.Stop();
    forceFieldCollider->SetEnabled(true);
    showForceField(true);
    forceFieldContainer->SetActive(true);
}

void SlingshotLifeComponent::StopProtection() {
    if (!IsProtected())
        return;
    forceFieldDisableRoutine.Stop();
    // Protection ends here, before the blink: IsProtected is already false when listeners get the
    // event.
    forceFieldCollider->SetEnabled(false);
    showForceField(false);
    forceFieldDisableRoutine = StartRoutine(blinkForceFieldOut());
    DispatchEvent(SlingshotEvent::EVT_MAGNET_PROTECTION_ENDED);
}

void SlingshotLifeComponent::showForceField(bool show) {
    for (const Handle<Renderer>& renderer : forceFieldRenderers)
        renderer->SetEnabled(show);
}

Routine SlingshotLifeComponent::blinkForceFieldOut() {
    // The odd count makes the last phase a visible one. Eleven phases of 0.05 s give six flashes
    // in 0.55 s.
    constexpr int PHASES = 11;
    constexpr float PHASE_TIME = 0.05f;
    for (int phase = 0; phase < PHASES; ++phase) {
        showForceField(phase % 2 == 0);
        co_await Seconds{PHASE_TIME};
    }
    showForceField(false);
    forceFieldContainer->SetActive(false);
}

} // namespace Tarvo
