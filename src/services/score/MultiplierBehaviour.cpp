/*
 * Turns a running count into a position in a list of multiplier steps. InitGameElement lays the
 * steps end to end; after that SetCount moves the index up or down and reports each move.
 */
#include "services/score/MultiplierBehaviour.h"

namespace Tarvo {

void MultiplierBehaviour::InitGameElement() {
    if (std::exchange(isInit, true))
        return;
    // Lengths 10, 20 and 30 become the ranges 0 to 10, 10 to 30 and 30 to 60. An end belongs to
    // the next step.
    int end = 0;
    for (MultiplierStep& step : steps) {
        step.StepStart = std::max(end, 0);
        step.StepEnd = end = step.StepStart + step.stepLength;
    }
    currentStepIndex = 0;
}

int MultiplierBehaviour::NextMultiplierValue() const {
    return HasNextStep() ? steps[currentStepIndex + 1].multiplierValue : MultiplierValue();
}

float MultiplierBehaviour::CurrentStepRatio() const {
    return static_cast<float>(CountInCurrentStep()) / static_cast<float>(CurrentStepLength());
}

std::string_view MultiplierBehaviour::IncrString() const {
    static constexpr std::array<std::string_view, 6> TEXTS{"+1", "+2", "+3", "+4", "+5", "+6"};
    const int value = MultiplierValue();
    // A value of 3 gives "+3"; 0 or 7 gives empty text.
    return value >= 1 && value <= std::ssize(TEXTS) ? TEXTS[value - 1] : std::string_view();
}

void MultiplierBehaviour::IncrementCount() {
    // Starting again at 0 avoids overflowing the integer.
    SetCount(globalCounter == std::numeric_limits<int>::max() ? 0 : globalCounter + 1);
}

void MultiplierBehaviour::SetCount(int count) {
    globalCounter = std::max(count, 0);
    // A large jump passes through each step in between with its own events. The last step has no
    // upper limit.
    while (globalCounter >= CurrentStepEnd() && HasNextStep()) {
        ++currentStepIndex;
        DispatchEvent(ScoreEvent::EVT_DID_CHANGE_MULTIPLIER_STEP);
        DispatchEvent(ScoreEvent::EVT_DID_INCREASE_MULTIPLIER_STEP);
    }
    // Going down reports the change but no increase.
    while (globalCounter < CurrentStepStart() && currentStepIndex > 0) {
        --currentStepIndex;
        DispatchEvent(ScoreEvent::EVT_DID_CHANGE_MULTIPLIER_STEP);
    }
}

void MultiplierBehaviour::Cancel() {
    // Listeners are told before the reset, while count and step still hold their old values.
    DispatchEvent(ScoreEvent::EVT_WILL_CANCEL_MULTIPLIER);
    ResetInternals();
}

void MultiplierBehaviour::ResetInternals() {
    globalCounter = 0;
    currentStepIndex = 0;
}

void MultiplierBehaviour::Reset() {
    ResetInternals();
    AssetGameElement::Reset();
}

void MultiplierBehaviour::Dispose() {
    Reset();
    AssetGameElement::Dispose();
}

void MultiplierBehaviour::Describe(Fields& fields) {
    AssetGameElement::Describe(fields);
    fields("gameMode", gameMode);
    fields("componentType", componentType);
    fields("steps", steps);
}

} // namespace Tarvo
