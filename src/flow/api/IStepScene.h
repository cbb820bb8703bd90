#pragma once

#include "engine/base/Handle.h"
#include "flow/api/SceneFlowStep.h"

namespace Tarvo {

class CameraRootComponent;
class SceneObject;

/// A step's scene script, as the camera registration sees it.
class IStepScene : public virtual Object {
public:
    virtual SceneFlowStep GetSceneFlowStep() const = 0;
    /// The script's own object, under which its camera root is registered.
    virtual SceneObject& StepObject() const = 0;
    /// Hands over the root that now serves the step, which need not be the one that was offered.
    virtual void SetCamera(Handle<CameraRootComponent> root) = 0;
};

} // namespace Tarvo
