#pragma once

#include "engine/base/Object.h"
#include "flow/api/SceneFlowStep.h"

namespace Tarvo {

/// The logic of a step whose screen is sent away from outside, as soon as a change of step begins.
class ILeavingStepLogic : public virtual Object {
public:
    virtual SceneFlowStep LeavingStep() const = 0;
    virtual void Leave(bool animate) = 0;
};

} // namespace Tarvo
