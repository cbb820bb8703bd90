#pragma once

#include "core/events/IEventDispatcher.h"
#include "roads/api/RoadTypes.h"

namespace Tarvo {

/// The run logic's read side: where the runners are on the road, and the road's sizes as the run sees them.
class IRunLogicProvider : public virtual IEventDispatcher {
public:
    /// The road's large width, which the lanes are a third of; 0 while the road is not initialised.
    virtual float RoadWidthLarge() const = 0;
    /// Keeps the side that the player chose for the next intersection.
    virtual void SaveChosenDirection(RoadRotationMode direction) = 0;
};

} // namespace Tarvo
