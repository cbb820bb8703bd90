/*
 * Carries out the fixed order of a level's life and leaves the content of each stage to the
 * subclass hooks.
 */
#include "services/levels/LevelBehaviour.h"

namespace Tarvo {

void LevelBehaviour::Init(Handle<Component> routineHost, Handle<IStepLogicProvider> stepLogic,
                          Handle<LevelSetting> settings) {
    routineHandler = routineHost;
    stepLogicProvider = stepLogic;
    levelSettings = settings;
    getCoreGameManagers();
    if (!isInit)
        init();
    isInit = true;
}

Handle<CameraRootComponent> LevelBehaviour::CurrentCamera() const {
    if (!stepLogicProvider)
        return nullptr;
    return stepLogicProvider->CurrentCamera();
}

void LevelBehaviour::EnableGameplay() {
    registerToEvents();
    enableGameplay();
}

void LevelBehaviour::DisableGameplay() {
    unregisterToEvents();
    disableGameplay();
}

// The hook runs first, while it can still use the handles cleared below. Lowering isInit lets the
// next Init call init() again.
void LevelBehaviour::ResetLevel() {
    resetLevel();
    stepLogicProvider = nullptr;
    levelSettings = nullptr;
    routineHandler = nullptr;
    isInit = false;
}

} // namespace Tarvo
