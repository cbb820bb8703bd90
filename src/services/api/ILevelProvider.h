#pragma once

#include "core/events/IEventDispatcher.h"
#include "services/api/LevelSetting.h"

namespace Tarvo {

struct LevelEvent : IEventData {
    static constexpr std::string_view EVT_DID_CHANGE_LEVEL = "EVT_DID_CHANGE_LEVEL";
    static constexpr std::string_view EVT_FAILED_CHANGING_LEVEL = "EVT_FAILED_CHANGING_LEVEL";

    int LevelIndex = 0;
    Handle<LevelSetting> Level;
};

/// The level that the world step plays. Its settings belong to the configuration.
class ILevelProvider : public virtual IEventDispatcher {
public:
    virtual int CurrentLevelIndex() const = 0;
    virtual Handle<LevelSetting> CurrentLevelSettings() const = 0;
    virtual int AvailableLevelsCount() const = 0;
};

class ILevelManager : public virtual ILevelProvider {
public:
    virtual Handle<LevelSetting> SetCurrentLevelIndex(int index) = 0;
};

/// How the scene flow drives a level's gameplay.
class ILevelFlowHandler : public virtual IEventDispatcher {
public:
    virtual void EnableGameplay() = 0;
    virtual void DisableGameplay() = 0;
    virtual void ResetLevel() = 0;
    virtual ILevelFlowHandler* MainBehaviour() = 0;
};

} // namespace Tarvo
