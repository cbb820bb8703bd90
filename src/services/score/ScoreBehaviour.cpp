/*
 * Turns a measured value into points. GetScore adds up the rounded results of the components of
 * the wanted type, and each component places the value between two references, may bend that
 * position through its curve, and scales it to its maximum. InitGameElement has to run first, or
 * GetScore logs an error and gives 0.
 */
#include "services/score/ScoreBehaviour.h"

#include "engine/base/Log.h"

namespace Tarvo {

float ScoreComponent::Evaluate(float value, float referenceMin, float referenceMax) const {
    value = std::max(value, 0.f);
    // A zero reference bypasses the curve, the clamp and maxValue: 37.9 gives 37.
    if (referenceMin == 0 || referenceMax == 0) {
        Log::Warning("Score reference is set to zero. Will return raw value with no interpolation");
        return std::trunc(value);
    }
    // Falling references work because both differences turn negative: 40 between 60 and 20 gives
    // -20 / -40, or 0.5. Equal ones would divide by zero, so the value is measured against that
    // single reference.
    const float position =
        referenceMin == referenceMax ? value / referenceMin : (value - referenceMin) / (referenceMax - referenceMin);
    return std::clamp(useCurve && !curve.IsEmpty() ? curve.Evaluate(position) : position, 0.f, 1.f) * maxValue;
}

int ScoreComponent::EvaluateInteger(float value, float referenceMin, float referenceMax) const {
    return static_cast<int>(std::lrint(Evaluate(value, referenceMin, referenceMax)));
}

void ScoreComponent::Describe(Fields& fields) {
    fields("name", name);
    fields("type", type);
    fields("useCurve", useCurve);
    fields("curve", curve);
    fields("maxValue", maxValue);
}

void ScoreBehaviour::InitGameElement() {
    if (std::exchange(isInit, true))
        Log::Info("is already init !");
}

int ScoreBehaviour::GetScore(ScoreComponentType type, float value, float referenceMin, float referenceMax) const {
    if (!isInit) {
        Log::Error("ScoreBehaviour is not init. Will return 0");
        return 0;
    }
    int points = 0;
    for (const ScoreComponent& component : scoreComponents)
        if (component.type == type)
            points += component.EvaluateInteger(value, referenceMin, referenceMax);
    return points;
}

void ScoreBehaviour::Describe(Fields& fields) {
    AssetGameElement::Describe(fields);
    fields("gameMode", gameMode);
    fields("scoreComponents", scoreComponents);
}

} // namespace Tarvo
