#pragma once

#include "engine/assets/Fields.h"
#include "engine/render/CameraTransition.h"
#include "flow/api/SceneFlowStep.h"

namespace Tarvo {

/// How a step is entered from one other step.
struct TransitionSetting {
    SceneFlowStep previousSceneFlowStep = SceneFlowStep::NONE;
    TransitionEffect transitionEffect = TransitionEffect::FADE_TO_GRAYSCALE;
    /// Scaled seconds, as is the delay.
    float transitionDuration = 1;
    float transitionDelay = 0;
    /// The first seconds of the duration through which the step left behind is still seen as it was.
    float transitionHold = 0;
    bool unloadPreviousStepMainScenes = true;
    Color color;

    void Describe(Fields& fields) {
        fields("previousSceneFlowStep", previousSceneFlowStep);
        fields("transitionEffect", transitionEffect);
        fields("transitionDuration", transitionDuration);
        fields("transitionDelay", transitionDelay);
        fields("transitionHold", transitionHold);
        fields("unloadPreviousStepMainScenes", unloadPreviousStepMainScenes);
        fields("color", color);
    }
};

} // namespace Tarvo
