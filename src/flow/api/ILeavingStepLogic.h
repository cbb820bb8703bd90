#pragma once

#include "engine/base/Object.h"
#include "flow/api/SceneFlowStep.h"

namespace Tarvo {

/// A step's scene script, through which its logic can be sent away as soon as a change of step begins.
class ILeavingStepLogic : public virtual Object {
public:
    virtual SceneFlowStep GetSceneFlowStep() const = 0;
    virtual void Leave(bool animate) = 0;
};

} // namespace Tarvo
