/*
 * Moves a runner sideways between lanes by animating one offset from the road's centre. An input
 * passes takesInput, which weighs how far the present move has come; switchTowards chooses the
 * lane and switchToCorridor starts the move. UpdateBehaviour follows the animation and, once it
 * has ended, names the lane reached and announces EVT_DID_SWITCH. Until then currentCorridor is
 * the lane left, nextCorridor the goal, and a startTime other than 0 marks the move as open. A
 * blocked corridor overrides all this and holds the runner on its lane.
 */
#include "runner/behaviours/SwitchCorridorBehaviour.h"

#include "engine/assets/Fields.h"
#include "engine/base/Log.h"
#include "engine/scene/Engine.h"

namespace Tarvo {

namespace {

/// A double switch crosses the centre lane this much faster.
constexpr float DOUBLE_SWITCH_FACTOR = 1.5f;
constexpr float MAX_SLOW_MODE_DIVIDER = 100;
/// How far into a move an input is taken: one that reverses it from half-way, one the same way from 70 %.
constexpr float REVERSAL_INPUT_RATIO = 0.5f;
constexpr float SAME_WAY_INPUT_RATIO = 0.7f;
/// A move back to the centre lets a move in its first half go on to its lane.
constexpr float CENTER_RETURN_RATIO = 0.5f;

// Meant for the two sides: CENTER and NONE also give LEFT.
RunCorridor opposite(RunCorridor side) {
    return side == RunCorridor::LEFT ? RunCorridor::RIGHT : RunCorridor::LEFT;
}

/// A speed of 0 or less moves at once.
float durationOf(float distance, float speed) {
    return speed > 0 ? distance / speed : 0;
}

} // namespace

void SwitchCorridorBehaviour::Describe(Fields& fields) {
    AssetGameElement::Describe(fields);
    fields("behaviourType", behaviourType);
    fields("corridorCount", corridorCount);
    fields("switchSpeed", switchSpeed);
    fields("slowModeDivider", slowModeDivider);
    fields("switchCurve", switchCurve);
}

void SwitchCorridorBehaviour::InitGameElement(SwitchCorridorBehaviourType type, float width, int count, float speed,
                                              float divider, RunCorridor blocked) {
    if (isInit)
        return;
    behaviourType = type;
    referenceWidth = width;
    corridorCount = count;
    switchSpeed = speed;
    slowModeDivider = divider;
    blockedCorridor = blocked;
    // Comes after the fields, because a blocked corridor is applied here and needs the width and
    // the count.
    SetInitialValues();
    AssetGameElement::InitGameElement();
}

void SwitchCorridorBehaviour::SetInitialValues() {
    lateralValue = 0;
    currentCorridor = RunCorridor::CENTER;
    nextCorridor = RunCorridor::NONE;
    if (!lateralPosInterpolator)
        lateralPosInterpolator.emplace(0.0f, Tarvo::UpdateType::FIXED_UPDATE);
    lateralPosInterpolator->clampOutput = true;
    lateralPosInterpolator->setTarget(0);
    if (blockedCorridor != RunCorridor::NONE) {
        cancelAnimation();
        switchToCorridor(blockedCorridor, false);
    }
}

void SwitchCorridorBehaviour::Reset() {
    ResetInternals();
    AssetGameElement::Reset();
}

void SwitchCorridorBehaviour::Dispose() {
    Reset();
    AssetGameElement::Dispose();
}

std::string SwitchCorridorBehaviour::Name() const {
    return std::string(NameOf(BehaviourType()));
}

void SwitchCorridorBehaviour::ResetInternals() {
    if (lateralPosInterpolator)
        lateralPosInterpolator->setTarget(0);
    lateralValue = 0;
    // Leaves the runner on no lane and lifts a block. SetInitialValues is what puts it on the
    // centre lane again.
    currentCorridor = nextCorridor = blockedCorridor = RunCorridor::NONE;
    startTime = 0;
    isCancelingSwitch = isDoubleSwitching = false;
}

// A width of 9 puts the lanes at -3, 0 and 3. Negative is left, which UpdateBehaviour relies on
// when it names the lane.
float SwitchCorridorBehaviour::offsetOf(RunCorridor corridor) const {
    switch (corridor) {
    case RunCorridor::LEFT:
        return -referenceWidth / 3;
    case RunCorridor::RIGHT:
        return referenceWidth / 3;
    default:
        return 0;
    }
}

// Starts from the offset the runner has now, so a move that cuts another short does not jump. The
// callers make sure that the interpolator exists.
void SwitchCorridorBehaviour::animateTo(float target, float time) {
    lateralPosInterpolator->setTarget(lateralValue);
    if (switchCurve)
        lateralPosInterpolator->setTarget(target, time, 0, *switchCurve);
    else
        lateralPosInterpolator->setTarget(target, time, AnimatedInterpolationMode::EaseInOut);
    // A move without time is there at once, and ends at the next step. A move that has not been stepped yet is at its
    // start, not where the last one ended: the inputs read its ratio.
    if (!isMoving())
        lateralValue = target;
    else
        lateralPosInterpolator->evaluateAt(lateralPosInterpolator->startTime());
}

void SwitchCorridorBehaviour::switchToCorridor(RunCorridor corridor, bool isDouble) {
    if (corridor == RunCorridor::NONE || corridorCount < 2 || !lateralPosInterpolator)
        return;
    // Opens the move. Without it UpdateBehaviour would not close the move or announce its end.
    startTime = Time().now;
    isDoubleSwitching = isDouble;
    nextCorridor = corridor;
    const float target = offsetOf(corridor);
    if (blockedCorridor != RunCorridor::NONE) {
        // Held on a lane: there at once, and the move ends at the next step.
        currentCorridor = blockedCorridor;
        nextCorridor = RunCorridor::NONE;
        lateralValue = target;
        lateralPosInterpolator->setTarget(target);
        return;
    }
    // The divider is kept from 1 to 100, so slow mode can neither speed a move up nor divide by 0.
    float speed = switchSpeed;
    if (slowMode)
        speed /= Clamp(slowModeDivider, 1, MAX_SLOW_MODE_DIVIDER);
    if (isDouble)
        speed *= DOUBLE_SWITCH_FACTOR;
    // Counts the distance still to go. From -1.5 to the right lane at 3 is 4.5 units: a double
    // switch at a switch speed of 6 goes at 9 and takes 0.5 s, or 1 s in slow mode with a divider
    // of 2.
    animateTo(target, durationOf(std::abs(target - lateralValue), speed));
}

void SwitchCorridorBehaviour::switchTowards(RunCorridor side) {
    if (blockedCorridor != RunCorridor::NONE || corridorCount < 2)
        return;
    // During a move its goal counts, not the lane left, so asking again for the same side does
    // nothing and sends no notice.
    const RunCorridor heading = nextCorridor != RunCorridor::NONE ? nextCorridor : currentCorridor;
    if (heading == side)
        return;
    // A reversal goes back to the lane the move came from, which currentCorridor still names.
    if (isCancelingSwitch)
        switchToCorridor(currentCorridor, false);
    else if (corridorCount >= 3 && currentCorridor != RunCorridor::CENTER) {
        // From the far side: to the centre, or across it when already on the way there. On this side, or on no lane
        // after a reset: nowhere.
        if (currentCorridor == opposite(side))
            switchToCorridor(nextCorridor == RunCorridor::CENTER ? side : RunCorridor::CENTER,
                             nextCorridor == RunCorridor::CENTER);
    } else {
        // From the centre of three lanes, or with two lanes, where the other side is reached
        // without a stop.
        switchToCorridor(side, false);
    }
    DispatchEvent(side == RunCorridor::LEFT ? GameBehaviourEvent::EVT_WILL_SWITCH_LEFT
                                            : GameBehaviourEvent::EVT_WILL_SWITCH_RIGHT);
}

// More than a test: it also records whether the input reverses the move, which switchTowards then
// reads. Call it just before the switch.
bool SwitchCorridorBehaviour::takesInput(RunCorridor side) {
    if (!isInit || isCancelingSwitch)
        return false;
    const RunCorridor other = opposite(side);
    // For a left input, a reversal is a move from the left lane to the centre or from the centre
    // to the right lane. A move straight from one side to the other is not one, so it takes no
    // input before 70 %.
    const bool isReversal = (nextCorridor == RunCorridor::CENTER && currentCorridor == side) ||
                            (nextCorridor == other && currentCorridor == RunCorridor::CENTER);
    if (isMoving() &&
        lateralPosInterpolator->CurrentCoefficient() < (isReversal ? REVERSAL_INPUT_RATIO : SAME_WAY_INPUT_RATIO))
        return false;
    isCancelingSwitch = isReversal;
    return true;
}

void SwitchCorridorBehaviour::ExecutePrimary() {
    if (takesInput(RunCorridor::LEFT))
        SwitchLeft();
}

void SwitchCorridorBehaviour::ExecuteSecondary() {
    if (takesInput(RunCorridor::RIGHT))
        SwitchRight();
}

// Uses the plain switch speed, whatever the slow mode. The notice gives the way the runner
// travels: from the left lane it is EVT_WILL_SWITCH_RIGHT.
void SwitchCorridorBehaviour::GoToCenter() {
    if (blockedCorridor != RunCorridor::NONE || lateralValue == 0 || !lateralPosInterpolator)
        return;
    startTime = Time().now;
    isCancelingSwitch = false;
    if (isMoving() && lateralPosInterpolator->CurrentCoefficient() < CENTER_RETURN_RATIO)
        return;
    const bool fromLeft = lateralValue < 0;
    animateTo(0, durationOf(std::abs(lateralValue), switchSpeed));
    nextCorridor = RunCorridor::CENTER;
    DispatchEvent(fromLeft ? GameBehaviourEvent::EVT_WILL_SWITCH_RIGHT : GameBehaviourEvent::EVT_WILL_SWITCH_LEFT);
}

void SwitchCorridorBehaviour::UpdateBehaviour() {
    if (!isInit)
        return;
    if (isMoving()) {
        lateralValue = lateralPosInterpolator->value();
        return;
    }
    // No open move, so there is no lane to name and nothing to announce at this step.
    if (startTime == 0)
        return;
    // The move is cleared before the notice goes out, so that a new move started by a listener is
    // not wiped here.
    nextCorridor = RunCorridor::NONE;
    startTime = 0;
    isCancelingSwitch = isDoubleSwitching = false;
    // The lane is read from the offset's sign; exactly 0 is the centre.
    currentCorridor = lateralValue == 0  ? RunCorridor::CENTER
                      : lateralValue > 0 ? RunCorridor::RIGHT
                                         : RunCorridor::LEFT;
    DispatchEvent(GameBehaviourEvent::EVT_DID_SWITCH);
}

// Finishes the open move at once instead of undoing it: the runner is put at the goal, which
// becomes its lane, and the end is announced. Without an open move nothing happens, and nothing is
// sent.
void SwitchCorridorBehaviour::cancelAnimation() {
    if (nextCorridor == RunCorridor::NONE)
        return;
    lateralValue = lateralPosInterpolator->targetValue();
    lateralPosInterpolator->setTarget(lateralValue);
    startTime = 0;
    isCancelingSwitch = isDoubleSwitching = false;
    currentCorridor = std::exchange(nextCorridor, RunCorridor::NONE);
    DispatchEvent(GameBehaviourEvent::EVT_DID_SWITCH);
}

void SwitchCorridorBehaviour::BlockToCorridor(RunCorridor corridor) {
    // Goes first, so that a running move ends on its own lane with its own notice before the block
    // takes over. Blocking to NONE lifts the block and leaves the runner where it then is.
    cancelAnimation();
    blockedCorridor = corridor;
    switchToCorridor(corridor, false);
}

void SwitchCorridorBehaviour::SetReferenceWidth(float width) {
    referenceWidth = width;
    // Lane offsets follow the width, so a held runner has to be placed again: when the width goes
    // from 9 to 12, the right lane moves from 3 to 4.
    if (blockedCorridor != RunCorridor::NONE) {
        cancelAnimation();
        switchToCorridor(blockedCorridor, false);
    } else if (corridorCount == 2) {
        if (lateralValue < 0)
            SwitchLeft();
        else
            SwitchRight();
    } else {
        GoToCenter();
    }
}

float SwitchCorridorBehaviour::SwitchRatio() const {
    return isMoving() ? lateralPosInterpolator->CurrentCoefficient() : 0;
}

void SwitchCorridorBehaviour::SetCorridorCount(int) {
    Log::Warning("You cannot set the corridor count in an unmutable behaviour. Please create a custom object.");
}

} // namespace Tarvo
