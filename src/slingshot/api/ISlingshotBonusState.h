#pragma once

#include "engine/base/Object.h"
#include "slingshot/api/BonusType.h"

namespace Tarvo {

/// The slingshot's running bonuses, as the HUD shows them.
class ISlingshotBonusState : public virtual Object {
public:
    virtual BonusType CurrentBonus() const = 0;
    /// Shots left.
    virtual int CurrentBonusAmount() const = 0;
    virtual bool HasTimeBonus() const = 0;
    /// The part of a timed bonus that is left, from 1 down to 0.
    virtual float BonusRatio() const = 0;

    virtual ScoreBonusType CurrentScoreBonus() const = 0;
    virtual float BonusScoreRatio() const = 0;
};

} // namespace Tarvo
