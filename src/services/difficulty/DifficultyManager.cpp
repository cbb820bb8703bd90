/*
 * Turns one gameplay measure into a difficulty and a set of factor values, recomputed on each
 * frame. Callers feed evolutionValues, evolutionRange supplies the bounds, and onFrame writes the
 * results that the getters return. Until InitGameActor has fetched the settings, onFrame does
 * nothing.
 */
#include "services/difficulty/DifficultyManager.h"

#include "core/config/CoreGameConfig.h"
#include "services/Numbers.h"

namespace Tarvo {

void DifficultyManager::InitGameActor() {
    if (isInit)
        return;
    currentDifficultySettings = CoreGameConfig::Instance()->DefaultDifficultySettings();
    finishInit();
}

void DifficultyManager::Reset() {
    currentDifficulty = 0;
    valuesPerfactor.clear();
    evolutionValues.clear();
    ComponentService::Reset();
}

float DifficultyManager::GetFactorEvolutionValue(DifficultyFactorType type) const {
    return ValueOrZero(valuesPerfactor, type);
}

void DifficultyManager::OverrideEvolutionValue(bool isOverridden, float min, float max) {
    overriddenRange = isOverridden ? std::optional(Range{min, max}) : std::nullopt;
}

DifficultyManager::Range DifficultyManager::evolutionRange() const {
    // An override wins even without settings; with neither, the range is the empty 0 to 0.
    if (overriddenRange || !currentDifficultySettings)
        return overriddenRange.value_or(Range{});
    return {currentDifficultySettings->evolutionSetting.minValue, currentDifficultySettings->evolutionSetting.maxValue};
}

void DifficultyManager::onFrame() {
    if (!currentDifficultySettings)
        return;
    const DifficultySettings& settings = *currentDifficultySettings;
    const auto [min, max] = evolutionRange();
    // An empty range measures no progress.
    const float progress =
        min == max ? 0 : (ValueOrZero(evolutionValues, settings.evolutionSetting.mode) - min) / (max - min);
    // Progress may leave 0 to 1, so the curve's result is clamped. In a range of 0 to 200, a value
    // of 50 gives progress 0.25.
    const float ratio = std::clamp(settings.difficultyCurve.Evaluate(progress), 0.f, 1.f);

    // A ratio of 0.25 between 1 and 5 gives 2 at full percentage, and 1.375 at 0.5, which GROUPS
    // cuts to 1.
    currentDifficulty = std::lerp(settings.minDifficulty, settings.maxDifficulty * difficultyClampPercentage, ratio);
    if (settings.difficultyMode == DifficultyMode::GROUPS)
        currentDifficulty = std::trunc(currentDifficulty);
    // The factor curves take the curved ratio, not the raw progress.
    for (const DifficultyFactorSetting& factor : settings.evolutionSetting.factors)
        valuesPerfactor[factor.factorType] =
            std::lerp(factor.minValue, factor.maxValue, std::clamp(factor.factorCurve.Evaluate(ratio), 0.f, 1.f));
}

} // namespace Tarvo
