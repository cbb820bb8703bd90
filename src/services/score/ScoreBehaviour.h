#pragma once

#include "core/elements/GameElement.h"
#include "engine/assets/Fields.h"
#include "services/api/IScoreProvider.h"

namespace Tarvo {

/// One share of a mode's points: a measured value, placed between two references and scaled.
struct ScoreComponent {
    std::string name;
    ScoreComponentType type = ScoreComponentType::NONE;
    bool useCurve = true;
    Curve curve;
    float maxValue = 1000;

    /// The references may fall, as for a time where less is better.
    float Evaluate(float value, float referenceMin, float referenceMax) const;
    /// Halves go to the even neighbour.
    int EvaluateInteger(float value, float referenceMin, float referenceMax) const;
    void Describe(Fields& fields);
};

/// How one mode turns measured values into points.
class ScoreBehaviour final : public AssetGameElement, public IScoreBehaviour {
public:
    TarvoGameMode GameMode() const { return gameMode; }
    int GetScore(ScoreComponentType type, float value, float referenceMin, float referenceMax) const override;

    void InitGameElement() override;
    void DeInit() { isInit = false; }
    void Describe(Fields& fields) override;

private:
    TarvoGameMode gameMode = TarvoGameMode::NONE;
    std::vector<ScoreComponent> scoreComponents;
};

} // namespace Tarvo
