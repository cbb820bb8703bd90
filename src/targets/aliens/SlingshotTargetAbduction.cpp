// How a target beams a cow up, and how it leaves, with or without one.

#include "engine/physics/Body.h"
#include "engine/physics/Collider.h"
#include "engine/scene/Engine.h"
#include "presentation/api/AudioNames.h"
#include "presentation/audio/AudioManager.h"
#include "slingshot/lives/SlingshotMagnetComponent.h"
#include "targets/aliens/SlingshotTarget.h"

namespace Tarvo {

namespace {

// Degrees a second
constexpr float BEAMING_SPIN = 500;
constexpr float LEAVING_SPIN = 600;

constexpr float LEAVE_TIME = 5;
// Shorter than LEAVE_TIME, so a target that shrinks is down to nothing half a second before its
// flight ends.
constexpr float LEAVE_SHRINK_TIME = 4.5f;
constexpr float LEAVE_SIDE_SPEED = 1.5f;
/// Up and past the camera. The way into the background is its opposite.
constexpr Vec3 LEAVE_VELOCITY{0, 4, -5};

} // namespace

// Runs once until Reset clears didTriggerAbducationRay, and not at all without a ray object. From
// here on the target has a single life left.
void SlingshotTarget::startAbductionRay() {
    if (!abductionRay || didTriggerAbducationRay)
        return;
    dropRootCollider();
    ActivateLifeBar(false);
    DangerGlow(true);
    RotateBody(BEAMING_SPIN, 0);
    abductionRay->SetActive(true);
    // The life and the flag must be set before checkCurrentLife. With the flag still false, a
    // bouncy target would be made solid and have its rotation frozen again.
    currentLife = 1;
    didTriggerAbducationRay = true;
    checkCurrentLife();
    startAbductionRaySound();
    DispatchEvent(SlingshotEvent::EVT_DID_TRIGGER_ABDUCTION_RAY);
}

void SlingshotTarget::hideAbductionRay() {
    if (abductionRay)
        abductionRay->SetActive(false);
    stopAbductionRaySound();
}

void SlingshotTarget::startAbductionRaySound() {
    stopAbductionRaySound();
    currAbducationRaySound = AudioManager::Instance()->PlayAndGetSound(AudioGroups::ABDUCTION_RAY);
}

void SlingshotTarget::stopAbductionRaySound() {
    // The handle is emptied as the sound stops, so a later call does not stop the same sound
    // again.
    std::exchange(currAbducationRaySound, {}).Stop();
}

void SlingshotTarget::dropRootCollider() {
    if (!targetRootCollider)
        return;
    targetRootCollider->SetEnabled(false);
    // With the root collider off, all but the FAT type may tumble. Reset freezes the rotation
    // again.
    targetRigidBody->SetConstraints(targetType == TargetType::FAT ? Freeze::ROTATION : Freeze::NONE);
}

// Needs a targetMagnet. An ally gives the cow up and asks to despawn at once, while another target
// waits out realCaptureTime before it leaves.
void SlingshotTarget::takeMagnet() {
    aiEnabled = false;
    targetMagnet->GetTaken(this);
    if (isAlly) {
        ReleaseMagnet(false, false);
        RequestDespawn();
    } else {
        waitAndLeaveWithMagnetRoutine = StartRoutine(waitAndLeaveWithMagnet());
    }
}

Routine SlingshotTarget::waitAndLeaveWithMagnet() {
    co_await Seconds{realCaptureTime};
    // Does nothing if the aim was lost during the wait, and the target then leaves without a cow.
    attachMagnet();
    // A routine of its own: the flight must outlive a stop of the capture.
    StartRoutine(leave());
}

void SlingshotTarget::attachMagnet() {
    if (!targetMagnet)
        return;
    targetMagnet->StopMoving();
    targetMagnet->StartPanicking();
    attachedTransform = &targetMagnet->Owner();
    // Read before the new parent is set, since detachMagnet hangs the cow back there.
    originalParentToMagnet = attachedTransform->Parent();
    attachedTransform->SetParent(&Owner());
    // With a cow the way out is past the camera, whatever was set before.
    leaveInBackground = false;
    // MagnetsCount reads this list, so a herd of four now counts three.
    if (magnets)
        std::erase_if(*magnets, [this](const auto& magnet) { return magnet.Get() == targetMagnet.Get(); });
    const Handle<AudioManager> audio = AudioManager::Instance();
    audio->FadeOutVariation(audio->PlayAndGetSound(AudioGroups::COW_AGGRESSION), 1.5f, 1);
}

void SlingshotTarget::detachMagnet() {
    // A continue or a new game may have taken the cow back already.
    if (attachedTransform && attachedTransform->IsInside(Owner()))
        attachedTransform->SetParent(originalParentToMagnet);
    attachedTransform = nullptr;
}

void SlingshotTarget::LeaveBattleField() {
    if (isBeingExpulsed || isLeavingSafe)
        return;
    // One that is sent off over a cow goes without it.
    waitAndLeaveWithMagnetRoutine.Stop();
    dropRootCollider();
    ActivateLifeBar(false);
    StartRoutine(leave());
    aiEnabled = false;
}

Routine SlingshotTarget::leave() {
    isLeavingSafe = true;
    DispatchEvent(SlingshotEvent::EVT_WILL_LEAVE_BATTLEFIELD);
    freeClusterLocation();
    ReleaseMagnet(false, false);
    const Handle<AudioManager> audio = AudioManager::Instance();
    audio->PlaySound(SharedRandom().Range(0, 2) == 1 ? AudioGroups::LAUGH_2 : AudioGroups::LAUGH_3);
    if (currAbducationRaySound)
        audio->FadeOutVariation(currAbducationRaySound, 1, 1);

    // The loop below moves the target itself, so physics must neither push it nor let it hit
    // anything on the way.
    targetRigidBody->SetKinematic(true);
    targetRigidBody->SetDetectCollisions(false);
    localPositionInterpolator.setTarget(Vec3(0));
    RotateBody(LEAVING_SPIN, 0);
    if (leaveInBackground)
        BodyScaleToZero(LEAVE_SHRINK_TIME);
    // Sideways is away from the middle. At x = 2 the velocity is (1.5, 4, -5), which over 5
    // seconds makes 7.5 sideways, 20 up and 25 past the camera. Into the background it is (1.5,
    // -4, 5).
    const Vec3 velocity = Axis::RIGHT * Sign(Owner().Position().x) * LEAVE_SIDE_SPEED +
                          (leaveInBackground ? -LEAVE_VELOCITY : LEAVE_VELOCITY);
    for (float elapsed = 0; elapsed < LEAVE_TIME; elapsed += Time().delta) {
        Owner().Move(velocity * Time().delta);
        co_await NextFrame{};
    }
    // The cow must be out of the hierarchy before the target asks to go back to its pool.
    detachMagnet();
    RequestDespawn();
}

} // namespace Tarvo
