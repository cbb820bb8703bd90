#pragma once

#include "core/elements/GameElement.h"
#include "engine/assets/Fields.h"
#include "services/api/IScoreProvider.h"

namespace Tarvo {

/// Covers the counts from its start up to, but not including, its end.
struct MultiplierStep {
    int multiplierValue = 0;
    int stepLength = 0;
    int StepStart = 0;
    int StepEnd = 0;

    void Describe(Fields& fields) {
        fields("multiplierValue", multiplierValue);
        fields("stepLength", stepLength);
    }
};

/// Counts one kind of event in one mode, and announces each step that the count crosses.
class MultiplierBehaviour final : public AssetGameElement, public IMultiplierBehaviour {
public:
    TarvoGameMode GameMode() const { return gameMode; }
    ScoreComponentType ComponentType() const { return componentType; }

    int MultiplierValue() const override { return currentStep().multiplierValue; }
    int NextMultiplierValue() const override;
    int CounterValue() const override { return globalCounter; }
    int CurrentStepStart() const override { return currentStep().StepStart; }
    int CurrentStepEnd() const override { return currentStep().StepEnd; }
    int CountInCurrentStep() const override { return steps.empty() ? 0 : globalCounter - CurrentStepStart(); }
    int CurrentStepLength() const override { return currentStep().stepLength; }
    float CurrentStepRatio() const override;
    bool HasNextStep() const override { return currentStepIndex + 1 < steps.size(); }
    std::string_view IncrString() const override;

    void IncrementCount();
    void SetCount(int count);
    /// Falls back to the first step without announcing the steps on the way.
    void Cancel();
    void ResetInternals();

    void InitGameElement() override;
    void DeInit() { isInit = false; }
    void Reset() override;
    void Dispose() override;
    void Describe(Fields& fields) override;

private:
    MultiplierStep currentStep() const {
        return steps.empty() ? MultiplierStep{.multiplierValue = 1} : steps[currentStepIndex];
    }

    TarvoGameMode gameMode = TarvoGameMode::NONE;
    ScoreComponentType componentType = ScoreComponentType::NONE;
    std::vector<MultiplierStep> steps;
    int globalCounter = 0;
    size_t currentStepIndex = 0;
};

} // namespace Tarvo
