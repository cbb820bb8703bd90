/*
 * Answers level queries from the game's config and changes the current index, reporting success or
 * failure by event.
 */
#include "services/levels/LevelManager.h"

#include "core/config/CoreGameConfig.h"
#include "engine/base/Log.h"

namespace Tarvo {

Handle<LevelSetting> LevelManager::CurrentLevelSettings() const {
    return CoreGameConfig::Instance()->GetLevelSetting(currentLevelIndex);
}

int LevelManager::AvailableLevelsCount() const {
    return CoreGameConfig::Instance()->LevelsCount();
}

Handle<LevelSetting> LevelManager::SetCurrentLevelIndex(int index) {
    // With 3 levels, 0 to 2 are accepted; with none, every index fails.
    if (index >= 0 && index < AvailableLevelsCount()) {
        LevelEvent event;
        // The index is stored first, because CurrentLevelSettings on the next line reads it.
        event.LevelIndex = currentLevelIndex = index;
        event.Level = CurrentLevelSettings();
        DispatchEvent(LevelEvent::EVT_DID_CHANGE_LEVEL, event);
    } else {
        if (AvailableLevelsCount() == 0)
            Log::Warning("Levels - no levels currently exist in config. Did you think of adding a level ?");
        else
            Log::Error("Levels - level for index {} is out of range. Will stay at current level", index);
        DispatchEvent(LevelEvent::EVT_FAILED_CHANGING_LEVEL);
    }
    // After a refusal these are the settings of the unchanged level.
    return CurrentLevelSettings();
}

} // namespace Tarvo
