/*
 * Connects a level's scene to the game's services and forwards the level flow to the
 * LevelBehaviour set in levelBehaviour. onCoreGameReady has to come before InitLevel, because it
 * fetches the settings that InitLevel passes on.
 */
#include "services/levels/CoreLevelScriptBase.h"

#include "engine/base/Log.h"
#include "presentation/interpolation/InterpolationClock.h"

namespace Tarvo {

void CoreLevelScriptBase::Describe(Fields& fields) {
    CoreGameScript::Describe(fields);
    fields("levelBehaviour", levelBehaviour);
}

void CoreLevelScriptBase::onCoreGameReady() {
    CoreGameScript::onCoreGameReady();
    // A missing behaviour is logged and nothing more; the flow methods test for it and then do
    // nothing.
    if (!levelBehaviour)
        Log::Error("Please set some level logic from the editor");
    commandDispatcher = coreGame->CoreGameCommandDispatcher();
    levelProvider = coreGame->GetGameActor<ILevelProvider>();
    levelSettings = levelProvider->CurrentLevelSettings();
}

void CoreLevelScriptBase::onFrame() {
    // Lets a level's scene run on its own, without the game object that normally advances the clock.
    if (!startCoreGameOnWake)
        The<AnimatedInterpolatorManager>().update(static_cast<float>(Time().now));
}

// The script passes itself as the host of the behaviour's routines.
void CoreLevelScriptBase::InitLevel(Handle<IStepLogicProvider> stepLogic) {
    if (levelBehaviour)
        levelBehaviour->Init(this, stepLogic, levelSettings);
}

void CoreLevelScriptBase::EnableGameplay() {
    if (levelBehaviour)
        levelBehaviour->EnableGameplay();
}

void CoreLevelScriptBase::DisableGameplay() {
    if (levelBehaviour)
        levelBehaviour->DisableGameplay();
}

void CoreLevelScriptBase::ResetLevel() {
    if (levelBehaviour)
        levelBehaviour->ResetLevel();
}

} // namespace Tarvo
