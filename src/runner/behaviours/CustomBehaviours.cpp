/*
 * Writes tuned values into running behaviours, skipping equal ones and settling the current action
 * around each real change.
 */
#include "runner/behaviours/CustomBehaviours.h"

namespace Tarvo {

namespace {

constexpr int MIN_CORRIDOR_COUNT = 2;
constexpr int MAX_CORRIDOR_COUNT = 3;

} // namespace

void CustomJumpBehaviour::write(float& field, float value) {
    if (field == value)
        return;
    ExecuteSecondary();
    field = value;
}

void CustomSpeedBehaviour::write(float& field, float value) {
    if (field == value)
        return;
    field = value;
    // Runs after the store, so that the reset finds the new value.
    resetSpeedValues();
}

void CustomSwitchCorridorBehaviour::SetCorridorCount(int count) {
    // Clamped before the comparison: asking for 5 while 3 is set changes nothing.
    write(corridorCount, std::clamp(count, MIN_CORRIDOR_COUNT, MAX_CORRIDOR_COUNT));
}

template <class T>
void CustomSwitchCorridorBehaviour::write(T& field, T value) {
    if (field == value)
        return;
    cancelAnimation();
    field = value;
}

void CustomRollBehaviour::write(float& field, float value) {
    if (field == value)
        return;
    ResetInternals();
    field = value;
}

} // namespace Tarvo
