#pragma once

#include "core/helpers/Helpers.h"
#include "flow/api/ISceneFlowProvider.h"
#include "flow/api/TransitionSetting.h"

namespace Tarvo {

/// The step machine's control side. Delays are in frames, clamped to 0..1000.
class ISceneFlowManager : public ISceneFlowProvider {
public:
    /// The step counts as loaded once its scenes and all of `awaited` have reported. Refused during another change.
    virtual void GoToStep(SceneFlowStep step, WaitTable awaited = {}, int framesDelay = 0) = 0;
    /// The next change of step is shown with this transition in place of its step's setting; a cancelled change
    /// forgets it.
    virtual void ShowNextChangeWith(const TransitionSetting& transition) = 0;
    /// How the exit clean-up command of the step being left lets the change go on.
    virtual void StartCleanupProcess(WaitTable awaited = {}, int framesDelay = 0) = 0;
    /// Leaves the machine at rest at its current step, for a caller that is about to ask for another change.
    virtual void CancelFlow() = 0;
    /// Cancels a change that cannot be completed, and shows the current step again.
    virtual void AbandonFlow() = 0;
};

} // namespace Tarvo
