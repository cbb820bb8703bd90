/*
 * Declares the service through which achievements are read, set, shown and reported, and which is
 * also told when the app becomes active. InitGameActor has to come before
 * PostAllAchievementsToGameServices and ShowGameServicesView, which use what it stores; lookups
 * made earlier find no achievement.
 */
#pragma once

#include "core/lifecycle/ILifeCycleAware.h"
#include "platform/native/GameServices.h"
#include "services/Service.h"
#include "services/api/AchievementData.h"

namespace Tarvo {

class CoreGameConfig;
class IAuthenticationProvider;
class IBackupProvider;
class IGameModeProvider;

/// Saves the achievements' progress, and exchanges it with the game services.
class AchievementsManager final : public Service, public IAchievementsManager, public ILifeCycleAware {
public:
    void InitGameActor(Handle<IBackupProvider> backup, ILifeCycleEventsProvider* lifeCycle,
                       Handle<IAuthenticationProvider> authentication, Handle<IGameModeProvider> gameModes);
    int OnGameInitHandlingRank() const override { return 3; }

    bool IsCompleted(std::string_view id) const override;
    // The read-only view of the same lookup, with the same null when there is no achievement.
    const IAchievementData* GetAchievementData(std::string_view id) const override {
        return GetAchievementDataMutable(id);
    }
    void SetCompletionValue(std::string_view id, int value) override;
    void ShowGameServicesView() override;

    bool PostAchievementToGameServices(std::string_view id) override;
    void PostAllAchievementsToGameServices() override;
    void PostDirtyAchievementsToGameServices() override;
    AchievementData* GetAchievementDataMutable(std::string_view id) const override;
    void SynchronizeGameServices() override;

    int DidBecomActiveCycleRank() const override { return DEFAULT_RANK; }
    // Returning to the app is another chance to report what changed while signed out.
    void OnAppDidBecomeActive() override { PostDirtyAchievementsToGameServices(); }
    int WillResignActiveCycleRank() const override { return DEFAULT_RANK; }
    // Nothing is left to save here, because progress is written to the backup at each change.
    void OnAppWillResignActive() override {}

private:
    void onProgressChanged(std::string_view type, IEventData* data);
    void onCompleted(std::string_view type, IEventData* data);
    void saveAndMarkDirty(const IAchievementData& achievement);
    void onAchievementsLoaded(const std::optional<std::vector<AchievementProgress>>& loaded);
    void onSignInOutcome(std::string_view type);

    // Null until InitGameActor has run, which GetAchievementDataMutable tests for.
    Handle<CoreGameConfig> config;
    Handle<IBackupProvider> backupProvider;
    Handle<IAuthenticationProvider> authProvider;
    Handle<IGameModeProvider> gameModeProvider;
    /// The ids of those that changed since they were last reported.
    std::set<std::string, std::less<>> dirtyAchievements;
};

} // namespace Tarvo
