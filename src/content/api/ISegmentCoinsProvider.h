#pragma once

#include "core/actors/IGameActor.h"

namespace Tarvo {

/// The coins caught in the run so far; what the HUD and the game over show.
class ISegmentCoinsProvider : public virtual IGameActor {
public:
    virtual int RunningCoinsCount() const = 0;
};

/// The running count's control side. Each announces EVT_COIN_RUNNING_VALUE_CHANGED.
class IRunningCoinsManager : public virtual ISegmentCoinsProvider {
public:
    virtual void IncrementRunningCoins(int amount) = 0;
    /// When the world step is entered.
    virtual void ResetRunningCoins() = 0;
};

} // namespace Tarvo
