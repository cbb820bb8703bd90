#pragma once

#include "services/Service.h"
#include "services/api/ILevelProvider.h"

namespace Tarvo {

/// Holds the index of the current level, which is not saved.
class LevelManager final : public Service, public ILevelManager {
public:
    void InitGameActor() override { finishInit(); }
    int OnGameInitHandlingRank() const override { return 3; }

    int CurrentLevelIndex() const override { return currentLevelIndex; }
    Handle<LevelSetting> CurrentLevelSettings() const override;
    int AvailableLevelsCount() const override;
    Handle<LevelSetting> SetCurrentLevelIndex(int index) override;

private:
    int currentLevelIndex = 0;
};

} // namespace Tarvo
