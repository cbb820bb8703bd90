#pragma once

#include "core/events/ComponentDispatcher.h"
#include "flow/api/IStepLogicProvider.h"
#include "services/api/ILevelProvider.h"

namespace Tarvo {

/// The base of a level's gameplay. It is initialised on each arrival at the world step, enabled and disabled as that
/// step is shown and hidden, and reset when the step is left.
class LevelBehaviour : public ComponentDispatcher, public virtual ILevelFlowHandler {
public:
    void Init(Handle<Component> routineHost, Handle<IStepLogicProvider> stepLogic, Handle<LevelSetting> settings);
    bool IsInit() const { return isInit; }

    virtual Handle<CameraRootComponent> CurrentCamera() const;
    void EnableGameplay() override;
    void DisableGameplay() override;
    void ResetLevel() override;
    ILevelFlowHandler* MainBehaviour() override { return this; }

protected:
    /// Once between resets.
    virtual void init() = 0;
    /// On every Init, before `init`.
    virtual void getCoreGameManagers() = 0;
    virtual void registerToEvents() = 0;
    virtual void unregisterToEvents() = 0;
    virtual void enableGameplay() = 0;
    virtual void disableGameplay() = 0;
    virtual void resetLevel() = 0;

    /// A listener that passes an event on as its own.
    void redispatchEvent(std::string_view type, IEventData* data) { DispatchEvent(type, data); }

    Handle<LevelSetting> levelSettings;
    Handle<Component> routineHandler;
    Handle<IStepLogicProvider> stepLogicProvider;
    bool isInit = false;
};

} // namespace Tarvo
