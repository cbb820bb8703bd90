/*
 * Slides a hatch's parts between their closed and open places. Opening and closing set timed,
 * delayed moves on the parts' interpolators, and Update copies the interpolated places to the
 * scene objects and settles the state once nothing is animated. Init has to run before a close,
 * since it records where closed is.
 */
#include "targets/mothership/TrapDoor.h"

#include "engine/assets/Fields.h"
#include "presentation/api/AudioNames.h"
#include "presentation/audio/AudioManager.h"

namespace Tarvo {

void TrapDoor::Describe(Fields& fields) {
    fields("trapDoorGroup", group.object);
    fields("trapDoorLeft", left.object);
    fields("trapDoorRight", right.object);
    fields("trapDoorUpLocation", group.openLocation);
    fields("trapDoorTopLeftLocation", left.openLocation);
    fields("trapDoorTopRightLocation", right.openLocation);
    fields("trapDoorGroupSpeed", trapDoorGroupSpeed);
    fields("trapDoorSidesSpeed", trapDoorSidesSpeed);
}

void TrapDoor::Part::MoveTo(const Vec3& target, float time, float delay) {
    // The object's present place goes in first as the start of the move, so a door reversed
    // halfway goes on from where it is.
    position.setTarget(object->LocalPosition());
    position.setTarget(target, time, delay);
}

void TrapDoor::Init() {
    for (Part* part : {&group, &left, &right}) {
        part->closedPosition = part->object->LocalPosition();
        part->position.setTarget(part->closedPosition);
    }
}

void TrapDoor::Update() {
    bool isMoving = false;
    for (Part* part : {&group, &left, &right}) {
        if (part->position.isAnimated()) {
            part->object->SetLocalPosition(part->position.value());
            isMoving = true;
        }
    }
    if (!isMoving && IsClosing())
        state = State::Closed;
    else if (!isMoving && IsOpening())
        state = State::Open;
}

float TrapDoor::Open() {
    // The group's time serves the sides both as duration and as delay: 0.8 units at 0.4 a second
    // take 2 seconds, the sides then move from 2 to 4, and 4 is returned.
    const float time = group.DistanceTo(group.openLocation->LocalPosition()) / trapDoorGroupSpeed;
    group.MoveTo(group.openLocation->LocalPosition(), time, 0);
    AudioManager::Instance()->PlaySound(AudioGroups::MOTHERSHIP_DOOR_1);
    for (Part* side : {&left, &right})
        side->MoveTo(side->openLocation->LocalPosition(), time, time);
    AudioManager::Instance()->PlaySound(AudioGroups::MOTHERSHIP_DOOR_2, time);
    state = State::Opening;
    return 2 * time;
}

float TrapDoor::Close(float delay) {
    constexpr float CLOSING_PITCH = 0.5f;
    const auto [groupStart, end] = moveShut(delay, 1);
    AudioManager::Instance()->PlaySound(AudioGroups::MOTHERSHIP_DOOR_2, delay, {}, 1, CLOSING_PITCH);
    AudioManager::Instance()->PlaySound(AudioGroups::MOTHERSHIP_DOOR_1, groupStart, {}, 1, CLOSING_PITCH);
    return end;
}

void TrapDoor::ForceClose(float delay) {
    moveShut(delay, 0.5f);
}

std::pair<float, float> TrapDoor::moveShut(float delay, float timeFactor) {
    // The left side's distance sets the time for both sides. With a delay of 1, sides 0.4 away at
    // 0.2 a second and a group 0.8 away at 0.4, the sides move from 1 to 3 and the group from 3 to
    // 5; a factor of 0.5 makes that 1 to 2 and 2 to 3.
    const float sidesTime = left.DistanceTo(left.closedPosition) / trapDoorSidesSpeed * timeFactor;
    const float groupTime = group.DistanceTo(group.closedPosition) / trapDoorGroupSpeed * timeFactor;
    for (Part* side : {&left, &right})
        side->MoveTo(side->closedPosition, sidesTime, delay);
    group.MoveTo(group.closedPosition, groupTime, delay + sidesTime);
    state = State::Closing;
    return {delay + sidesTime, delay + sidesTime + groupTime};
}

} // namespace Tarvo
