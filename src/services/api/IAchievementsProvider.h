#pragma once

#include "core/events/IEventDispatcher.h"
#include "services/api/TarvoGameMode.h"

namespace Tarvo {

class AchievementData;

/// One achievement and the progress towards it.
class IAchievementData : public virtual Object {
public:
    virtual const std::string& AchievementId() const = 0;
    virtual const std::string& GameServicesId() const = 0;
    virtual float CompletionRatio() const = 0;
    virtual int CompletionTarget() const = 0;
    virtual int CompletionValue() const = 0;
    virtual int RemainingForCompletion() const = 0;
    virtual bool IsCompleted() const = 0;
    virtual bool PostOnCompletion() const = 0;
    virtual bool UseSteps() const = 0;
    virtual TarvoGameMode GameMode1() const = 0;
    virtual TarvoGameMode GameMode2() const = 0;
};

struct AchievementsEvent : IEventData {
    static constexpr std::string_view EVT_ACHIEVEMENT_COMPLETED = "EVT_ACHIEVEMENT_COMPLETED";
    static constexpr std::string_view EVT_ACHIEVEMENT_PROGRESS_CHANGED = "EVT_ACHIEVEMENT_PROGRESS_CHANGED";

    Handle<IAchievementData> AchievementData;
};

/// The achievements, by the ids in UserBackupTags.
class IAchievementsProvider : public virtual IEventDispatcher {
public:
    virtual bool IsCompleted(std::string_view id) const = 0;
    virtual const IAchievementData* GetAchievementData(std::string_view id) const = 0;
    virtual void SetCompletionValue(std::string_view id, int value) = 0;
    /// Signs in to the game services first, if need be.
    virtual void ShowGameServicesView() = 0;
};

/// Reports to the game services. While the player is signed out of them, nothing is reported or loaded.
class IAchievementsManager : public virtual IAchievementsProvider {
public:
    virtual bool PostAchievementToGameServices(std::string_view id) = 0;
    virtual void PostAllAchievementsToGameServices() = 0;
    virtual void PostDirtyAchievementsToGameServices() = 0;
    virtual AchievementData* GetAchievementDataMutable(std::string_view id) const = 0;
    virtual void SynchronizeGameServices() = 0;
};

} // namespace Tarvo
