#pragma once

#include "core/events/IEventDispatcher.h"
#include "flow/api/SceneFlowStep.h"

namespace Tarvo {

/// The step machine's read side. It announces the SceneFlowEvent notices.
class ISceneFlowProvider : public virtual IEventDispatcher {
public:
    virtual SceneFlowStep CurrentStep() const = 0;
    virtual SceneFlowStep NextStep() const = 0;
    virtual SceneFlowStep PreviousStep() const = 0;
    virtual bool IsTransitingToNextStep() const = 0;
};

} // namespace Tarvo
