#pragma once

#include "slingshot/api/BonusType.h"

#include <vector>

namespace Tarvo {

/// What the crates of a game hold. Bonuses are drawn without being put back, so that every kind comes round; an empty
/// bag is refilled. All draws are from the shared generator.
class BonusBags {
public:
    /// For a new game. One time in four the gameplay bag also gets a medal.
    void Fill() { initBonuses(true, false); }
    void RefillEmpty() { initBonuses(false, true); }

    /// NONE stands for the medal.
    BonusType DrawGameplayBonus();
    ScoreBonusType DrawScoreBonus();

private:
    void initBonuses(bool addMedalEntry, bool onlyIfEmpty);

    std::vector<BonusType> gameplayBonuses;
    std::vector<ScoreBonusType> scoreBonuses;
};

} // namespace Tarvo
