#pragma once

#include "core/game/CoreGameScript.h"
#include "flow/api/ILeavingStepLogic.h"
#include "flow/api/IStepScene.h"

namespace Tarvo {

class Camera;
class CoreLevelScriptBase;
class ISceneFlowProvider;
class StepLogic;

/// Ties a step's scene to the step machine: registers its camera, and calls its logic's hooks.
class CoreSceneFlowScript final : public CoreGameScript, public IStepScene, public ILeavingStepLogic {
public:
    SceneFlowStep GetSceneFlowStep() const override { return sceneFlowStep; }
    SceneObject& StepObject() const override { return Owner(); }
    void SetCamera(Handle<CameraRootComponent> root) override;
    void Leave(bool animate) override;
    Handle<Camera> StepCamera() const { return stepCamera; }

    void Describe(Fields& fields) override;
    void onFrame() override;
    void onDestroy() override;

private:
    void onCoreGameReady() override;
    void registerCamera();
    void onDidGoToStep();
    void onWillGoToStep();

    SceneFlowStep sceneFlowStep = SceneFlowStep::NONE;
    Handle<CameraRootComponent> cameraComponent;
    Handle<CoreLevelScriptBase> levelScript;
    Handle<StepLogic> stepLogic;

    Handle<Camera> stepCamera;
    /// Where the camera root hung in this scene; empty at its top.
    Handle<SceneObject> cameraParent;
    Handle<IEventDispatcher> commandDispatcher;
    Handle<ISceneFlowProvider> sceneFlowProvider;
};

} // namespace Tarvo
