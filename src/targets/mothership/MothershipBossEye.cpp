/*
 * Moves the eyelids and works out when an open eye makes the boss vulnerable. closeEye() ends that
 * at once, while openEye() only sets the lids moving, and updateEyelids() calls onEyeOpen() when
 * they arrive. The eye cycle and the blinks both schedule openEye(), so stopEyeCycle() cancels
 * that call as well as the routine.
 */
#include "engine/scene/Engine.h"
#include "targets/mothership/MothershipBoss.h"

namespace Tarvo {

void MothershipBoss::openEye() {
    moveEyelids(false);
}

void MothershipBoss::openEyeAfter(float delay) {
    CallAfter(delay, {this, &MothershipBoss::openEye});
}

void MothershipBoss::closeEye() {
    moveEyelids(true);
    enableCollisionGameplay = false;
}

// Ends a running movement without calling onEyeOpen(), so callers see to the vulnerability
// themselves.
void MothershipBoss::forceEyeOpen() {
    eyelidsT = 0;
    isAnimatingEyelids = false;
    for (const Eyelid& lid : eyelids)
        lid.object->SetLocalRotation(lid.openPose->LocalRotation());
}

void MothershipBoss::moveEyelids(bool closing) {
    // Starting from the present pose lets a movement turn back halfway without a jump.
    for (Eyelid& lid : eyelids)
        lid.start = lid.object->LocalRotation();
    areEyelidsClosing = closing;
    isAnimatingEyelids = true;
    eyelidsT = 0;
}

void MothershipBoss::updateEyelids() {
    if (!isAnimatingEyelids)
        return;
    eyelidsT += Time().delta * eyelidSpeed;
    for (const Eyelid& lid : eyelids) {
        const Quat pose = (areEyelidsClosing ? lid.closedPose : lid.openPose)->LocalRotation();
        lid.object->SetLocalRotation(Slerp(lid.start, pose, eyelidsT));
    }
    if (eyelidsT <= 1)
        return;
    isAnimatingEyelids = false;
    if (!areEyelidsClosing)
        onEyeOpen();
}

void MothershipBoss::onEyeOpen() {
    // It blinks after the last hit too. One more would take its life below 0, where it no longer counts as dead.
    if (!targetMagnet)
        enableCollisionGameplay = !isBlinking && currentLife > 0;
}

void MothershipBoss::startEyeCycle(float delay) {
    eyeCycleRoutine = StartRoutine(eyeCycle(delay));
}

void MothershipBoss::stopEyeCycle() {
    eyeCycleRoutine.Stop();
    CancelCall({this, &MothershipBoss::openEye});
}

Routine MothershipBoss::eyeCycle(float delay) {
    co_await Seconds{delay};
    while (true) {
        // With 2 kills the eye is closed for 3.5 s, and the next closing follows 1.9 s after it
        // starts to open.
        const float closedTime = byKills(2.5f, 5);
        closeEye();
        openEyeAfter(closedTime);
        co_await Seconds{closedTime + byKills(2.5f, 1)};
    }
}

RoutineHandle MothershipBoss::startBlinking(float delay, bool restartCycle) {
    std::erase_if(blinkRoutines, [](const RoutineHandle& routine) { return !routine.IsRunning(); });
    return blinkRoutines.emplace_back(StartRoutine(blink(delay, restartCycle)));
}

void MothershipBoss::stopBlinking() {
    // A stopped blink leaves isBlinking set; capture() starts another one soon after, which clears
    // it at its end.
    for (const RoutineHandle& routine : std::exchange(blinkRoutines, {}))
        routine.Stop();
}

Routine MothershipBoss::blink(float delay, bool restartCycle) {
    stopEyeCycle();
    isBlinking = true;
    co_await Seconds{delay};
    // At the default eyelid speed a movement needs just over 0.1 s, so the 0.08 s steps turn back
    // before the lids arrive.
    for (const float seconds : {0.08f, 0.08f, 0.12f, 0.12f}) {
        openEyeAfter(0);
        co_await Seconds{seconds};
        closeEye();
        co_await Seconds{seconds};
    }
    isBlinking = false;
    // A cycle may have begun during the delay. This has to come before the opening below, which it
    // would otherwise cancel.
    stopEyeCycle();
    openEyeAfter(0);
    if (restartCycle)
        startEyeCycle(SharedRandom().Range(1.0f, 2.0f));
}

} // namespace Tarvo
