/*
 * Holds the difficulty settings as a tree: an overall range with its curve, then one evolution
 * setting, then a list of factors that each have a range and curve of their own. Every level
 * describes its own values, and the level above passes it on as a single field.
 */
#pragma once

#include "engine/assets/Fields.h"
#include "services/api/IDifficultyProvider.h"

namespace Tarvo {

/// How one factor follows the difficulty ratio.
struct DifficultyFactorSetting {
    DifficultyFactorType factorType{};
    // Both ends start at 0, which is an empty range: code that divides by their difference needs
    // them set first.
    float minValue = 0;
    float maxValue = 0;
    Curve factorCurve;

    void Describe(Fields& fields) {
        fields("factorType", factorType);
        fields("minValue", minValue);
        fields("maxValue", maxValue);
        fields("factorCurve", factorCurve);
    }
};

/// Which measure of progress counts, and over which range.
struct RunnerDifficultyEvolutionSetting {
    DifficultyEvolutionMode mode{};
    // Measured in the unit that mode selects, so a change of mode calls for a new range.
    float minValue = 0;
    float maxValue = 0;
    std::vector<DifficultyFactorSetting> factors;

    void Describe(Fields& fields) {
        fields("mode", mode);
        fields("minValue", minValue);
        fields("maxValue", maxValue);
        fields("factors", factors);
    }
};

class DifficultySettings : public SettingsAsset {
public:
    DifficultyMode difficultyMode{};
    float minDifficulty = 0;
    float maxDifficulty = 0;
    Curve difficultyCurve;
    RunnerDifficultyEvolutionSetting evolutionSetting;

    void Describe(Fields& fields) override {
        fields("difficultyMode", difficultyMode);
        fields("minDifficulty", minDifficulty);
        fields("maxDifficulty", maxDifficulty);
        fields("difficultyCurve", difficultyCurve);
        fields("evolutionSetting", evolutionSetting);
    }
};

} // namespace Tarvo
