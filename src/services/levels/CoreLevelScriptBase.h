#pragma once

#include "core/game/CoreGameScript.h"
#include "services/levels/LevelBehaviour.h"

namespace Tarvo {

/// The script of a level's scene, through which the scene flow reaches the level's behaviour.
class CoreLevelScriptBase : public CoreGameScript, public virtual ILevelFlowHandler {
public:
    void InitLevel(Handle<IStepLogicProvider> stepLogic);
    Handle<LevelSetting> LevelSettings() const { return levelSettings; }

    void EnableGameplay() override;
    void DisableGameplay() override;
    void ResetLevel() override;
    ILevelFlowHandler* MainBehaviour() override { return levelBehaviour.Get(); }

    void Describe(Fields& fields) override;
    void onFrame() override;

protected:
    void onCoreGameReady() override;

    Handle<LevelBehaviour> levelBehaviour;
    Handle<LevelSetting> levelSettings;
    Handle<IEventDispatcher> commandDispatcher;
    Handle<ILevelProvider> levelProvider;
};

} // namespace Tarvo
