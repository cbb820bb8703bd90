#pragma once

#include "core/events/EventDispatcher.h"
#include "runner/api/IRunLogicProvider.h"

#include <vector>

namespace Tarvo {

/// What the behaviours and the runner's actions ask of the run logic: the road's width, and where the chosen turns go.
class TestRunLogic final : public EventDispatcher, public IRunLogicProvider {
public:
    float RoadWidthLarge() const override { return width; }
    void SaveChosenDirection(RoadRotationMode direction) override { chosenDirections.push_back(direction); }

    float width = 12;
    std::vector<RoadRotationMode> chosenDirections;
};

} // namespace Tarvo
