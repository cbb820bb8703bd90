/*
 * Runs a trip from the entry gate to the exit gate as a progress value from 0 to 1, and tells the
 * gate element when to grow out of one gate and shrink into the other. Initialize parks the object
 * and deactivates it, and StartMoveAlong activates it again. A finished trip either starts the
 * next through a routine or ends in an event, depending on `loop`.
 */
#include "targets/formations/AlienClusterCurveSlave.h"

#include "engine/assets/Fields.h"
#include "targets/formations/AlienClusterGate.h"

namespace Tarvo {

void AlienClusterCurveSlave::Describe(Fields& fields) {
    fields("loop", loop);
}

void AlienClusterCurveSlave::Initialize(AlienClusterGate* entryGate, AlienClusterGate* exitGate) {
    Owner().SetPosition(entryGate->Owner().Position());
    gateElement->InitializeGateElement(entryGate, exitGate);
    Owner().SetActive(false);
}

void AlienClusterCurveSlave::StartMoveAlong(float time, float delay, const Curve& curve) {
    moveAlongTime = time;
    travelCurve = curve;
    Owner().SetActive(true);
    leaveEntryGate(delay);
}

void AlienClusterCurveSlave::leaveEntryGate(float delay) {
    if (carriesSomething())
        gateElement->LeaveFromGate(gateAnimationTime, delay);
    moveAlongInterpolator.interpolationEndedCallbackBlank = {this, &AlienClusterCurveSlave::onReachedExitGate};
    moveAlongInterpolator.setTarget(0);
    // Travel waits until the object has left the gate: after a delay of 1 s it grows for 0.25 s
    // and departs at 1.25 s. The gate time counts even if the element has nothing to show, so the
    // spacing between slaves holds.
    moveAlongInterpolator.setTarget(1, moveAlongTime, timeInGate() + delay, travelCurve);
}

void AlienClusterCurveSlave::onReachedExitGate() {
    moveAlongInterpolator.ResetCallbackBlank();
    if (carriesSomething())
        gateElement->EnterGate(gateAnimationTime, 0);
    if (loop)
        StartRoutine(goRoundAgain());
    else
        DispatchEvent(EVT_DID_REACH_END);
}

// Lets the swallowing finish first. A round of a 5 s trip thus takes 5.5 s, with 0.25 s at each
// gate.
Routine AlienClusterCurveSlave::goRoundAgain() {
    co_await Seconds{timeInGate()};
    leaveEntryGate(0);
}

void AlienClusterCurveSlave::DisableLifeBar() {
    if (carriesSomething())
        gateElement->DisableLifeBar();
}

void AlienClusterCurveSlave::Reset() {
    moveAlongInterpolator.ResetCallbackBlank();
    moveAlongInterpolator.setTarget(0);
    // A pending goRoundAgain would otherwise start a new trip after the reset.
    StopAllRoutines();
}

} // namespace Tarvo
