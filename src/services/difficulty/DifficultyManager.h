/*
 * Keeps what is fed in, namely evolution values, an optional range and a percentage, apart from
 * what onFrame derives from it, the difficulty and the factor values. A setter therefore shows its
 * effect in the getters after the next onFrame, except that MaxEvolutionValue follows an override
 * at once.
 */
#pragma once

#include "services/Service.h"
#include "services/api/DifficultySettings.h"

namespace Tarvo {

/// Evaluates the designers' difficulty curves every frame.
class DifficultyManager final : public ComponentService, public IDifficultyManager {
public:
    void InitGameActor() override;
    /// Keeps the override and the clamp.
    void Reset() override;

    float CurrentDifficulty() const override { return currentDifficulty; }
    float GetFactorEvolutionValue(DifficultyFactorType type) const override;
    void SetDifficultyEvolutionValue(DifficultyEvolutionMode mode, float value) override {
        evolutionValues[mode] = value;
    }
    void OverrideEvolutionValue(bool isOverridden, float min, float max) override;
    float MaxEvolutionValue() const override { return evolutionRange().max; }
    // Scales the settings' maximum, not the result: 0.5 turns a maximum of 10 into 5.
    void ClampDifficultyToPercentage(float ratio) override { difficultyClampPercentage = std::clamp(ratio, 0.f, 1.f); }

    void onFrame() override;

private:
    struct Range {
        float min = 0;
        float max = 0;
    };

    Range evolutionRange() const;

    Handle<DifficultySettings> currentDifficultySettings;
    std::optional<Range> overriddenRange;
    float currentDifficulty = 0;
    float difficultyClampPercentage = 1;
    std::map<DifficultyFactorType, float> valuesPerfactor;
    // onFrame reads just the entry for the settings' mode.
    std::map<DifficultyEvolutionMode, float> evolutionValues;
};

} // namespace Tarvo
