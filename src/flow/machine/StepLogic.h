#pragma once

#include "core/elements/GameElement.h"
#include "engine/scene/Component.h"
#include "flow/api/IStepLogicProvider.h"

namespace Tarvo {

class ILevelFlowHandler;

/// What one step does while the game is at it. It is an asset, so it outlives its scene, whose script calls the hooks.
class StepLogic : public AssetGameElement, public IStepLogicProvider {
public:
    /// On every arrival, before the arrival hook.
    void InitGameElement(Handle<Component> routineHost, Handle<ILevelFlowHandler> level,
                         Handle<CameraRootComponent> camera);
    Handle<CameraRootComponent> CurrentCamera() const override { return cameraComponent; }

    void Appear(bool animate);
    void Disappear(bool animate);

    // Routines run on the scene's script, and end with it.
    RoutineHandle StartRoutine(Routine routine);
    void StopRoutine(const RoutineHandle& routine) { routine.Stop(); }
    void StopAllRoutines();

    virtual void OnDidGoToSceneFlowStep() = 0;
    virtual void OnWillLeaveStep() = 0;
    virtual void OnDestroyStep() = 0;
    /// Every frame while its scene is loaded, whether or not its step is current.
    virtual void Update() = 0;

protected:
    /// On the first arrival, and on each that follows a departure.
    virtual void init() = 0;
    /// On every arrival, before `init`.
    virtual void getCoreGameManagers() = 0;
    virtual void registerToEvents() = 0;
    virtual void unregisterToEvents() = 0;
    virtual void appearUI(bool animate) = 0;
    virtual void disappearUI(bool animate) = 0;
    virtual void onAppear() = 0;
    virtual void onDisappear() = 0;

    Handle<Component> routineHandler;
    Handle<CameraRootComponent> cameraComponent;
    Handle<ILevelFlowHandler> levelBase;
    Handle<ILevelFlowHandler> levelBehaviour;
};

} // namespace Tarvo
