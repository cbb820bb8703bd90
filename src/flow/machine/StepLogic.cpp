/*
 * Runs the shared part of a step's logic: arrival stores the scene's handles, and appearing or
 * disappearing switches events, UI and gameplay before the step's own hook.
 */
#include "flow/machine/StepLogic.h"

#include "services/api/ILevelProvider.h"

namespace Tarvo {

void StepLogic::InitGameElement(Handle<Component> routineHost, Handle<ILevelFlowHandler> level,
                                Handle<CameraRootComponent> camera) {
    // Replaced on each arrival, because this asset outlives the scene that the handles belong to.
    routineHandler = routineHost;
    cameraComponent = camera;
    levelBase = level;
    levelBehaviour = level ? level->MainBehaviour() : nullptr;
    getCoreGameManagers();
    if (!isInit)
        init();
    isInit = true;
}

void StepLogic::Appear(bool animate) {
    registerToEvents();
    appearUI(animate);
    if (levelBase)
        levelBase->EnableGameplay();
    onAppear();
}

void StepLogic::Disappear(bool animate) {
    unregisterToEvents();
    disappearUI(animate);
    if (levelBase)
        levelBase->DisableGameplay();
    onDisappear();
}

RoutineHandle StepLogic::StartRoutine(Routine routine) {
    // With no host or an empty routine, nothing starts and the handle is empty.
    return routineHandler && routine ? routineHandler->StartRoutine(std::move(routine)) : RoutineHandle();
}

void StepLogic::StopAllRoutines() {
    if (routineHandler)
        routineHandler->StopAllRoutines();
}

} // namespace Tarvo
