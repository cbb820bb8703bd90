/*
 * Times a roll by the game clock, plays the camera's dip beside it, and passes on the side chosen
 * at an intersection. ExecutePrimary starts clock and dip together; UpdateBehaviour then reads the
 * dip's offset each frame and ends the roll when its time is up. The two can be stopped apart, so
 * Reset and ResetInternals stop both. A roll's end is announced once, by the update or by
 * CancelRoll, whichever clears isRolling first.
 */
#include "runner/behaviours/RollBehaviour.h"

#include "engine/assets/Fields.h"
#include "engine/base/Log.h"
#include "engine/scene/Engine.h"

namespace Tarvo {

void RollBehaviour::Describe(Fields& fields) {
    AssetGameElement::Describe(fields);
    fields("behaviourType", behaviourType);
    fields("rollTime", rollTime);
    fields("rollCameraVectorLength", rollCameraVectorLength);
}

void RollBehaviour::InitGameElement(RollBehaviourType type, float time, float length) {
    if (isInit)
        return;
    behaviourType = type;
    rollTime = time;
    rollCameraVectorLength = length;
    if (!cameraInterpolator)
        cameraInterpolator.emplace(Vec3(0), Tarvo::UpdateType::UPDATE);
    cameraInterpolator->clampOutput = true;
    CancelRoll();
    AssetGameElement::InitGameElement();
}

void RollBehaviour::Reset() {
    cancelCameraAnimation();
    CancelRoll();
    AssetGameElement::Reset();
}

void RollBehaviour::Dispose() {
    Reset();
    AssetGameElement::Dispose();
}

std::string RollBehaviour::Name() const {
    return std::string(NameOf(BehaviourType()));
}

void RollBehaviour::ExecutePrimary() {
    if (isRolling)
        return;
    // A negative length would lift the camera instead of dipping it.
    rollCameraVectorLength = std::abs(rollCameraVectorLength);
    rollEndTime = Time().now + rollTime;
    isRolling = true;
    // Bounce reaches the full dip at half time and comes back by the end.
    if (cameraInterpolator)
        cameraInterpolator->setTarget(Axis::DOWN * rollCameraVectorLength, rollTime, AnimatedInterpolationMode::Bounce);
    DispatchEvent(GameBehaviourEvent::EVT_ROLL_BEGAN);
}

void RollBehaviour::UpdateBehaviour() {
    // Goes back to zero once the dip is over, so that no offset stays on the camera.
    rollCameraVector = IsAnimatingRollCamera() ? cameraInterpolator->value() : Vec3(0);
    // With a roll time of 0.8 s, a roll begun at 12 s ends at the first update from 12.8 s on. A
    // time of 0 still gives both notices, the end at the next update.
    if (isRolling && Time().now >= rollEndTime) {
        isRolling = false;
        rollEndTime = 0;
        DispatchEvent(GameBehaviourEvent::EVT_ROLL_ENDED);
    }
}

void RollBehaviour::ResetInternals() {
    cancelCameraAnimation();
    CancelRoll();
}

void RollBehaviour::CancelRoll() {
    if (!isRolling)
        return;
    isRolling = false;
    rollEndTime = 0;
    DispatchEvent(GameBehaviourEvent::EVT_ROLL_ENDED);
}

float RollBehaviour::RollRemainingTime() const {
    return isRolling ? static_cast<float>(rollEndTime - Time().now) : 0;
}

void RollBehaviour::SetRollTime(float) {
    Log::Warning("You cannot set the roll time in an unmutable behaviour. Please create a custom object.");
}

void RollBehaviour::SetRollCameraVectorLength(float) {
    Log::Warning("You cannot set the camera vector length in an unmutable behaviour. Please create a custom object.");
}

void RollBehaviour::cancelCameraAnimation() {
    // Also false while there is no interpolator, which keeps the lines below from using an empty
    // optional.
    if (!IsAnimatingRollCamera())
        return;
    rollCameraVector = Vec3(0);
    cameraInterpolator->setTarget(Vec3(0));
}

void IntersectionTurnBehaviour::Dispose() {
    behaviourType = IntersectionTurnBehaviourType::NONE;
    chosenDirection = RoadRotationMode::NONE;
    EventDispatcher::Dispose();
}

void IntersectionTurnBehaviour::DispatchChosenDirection() {
    if (chosenDirection != RoadRotationMode::NONE) {
        behaviourEvent.Direction = chosenDirection;
        DispatchEvent(GameBehaviourEvent::EVT_INTERSECTION_DID_CHOOSE, behaviourEvent);
    }
    // Forgotten once sent, so a later call does not announce the same turn again.
    chosenDirection = RoadRotationMode::NONE;
}

} // namespace Tarvo
