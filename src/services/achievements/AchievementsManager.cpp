/*
 * Keeps achievement progress saved and in step with the platform's game services. InitGameActor
 * listens to the config's achievements and restores their saved values; from then on a change
 * arrives in onProgressChanged or onCompleted, which save it, put its id in the dirty set and pass
 * the event on. That set holds what is still to be reported: posting while signed in takes ids
 * out, posting while signed out leaves them there. Loading works the other way, raising local
 * values to those of the services before the dirty ones are posted.
 */
#include "services/achievements/AchievementsManager.h"

#include "core/config/CoreGameConfig.h"
#include "engine/scene/Engine.h"
#include "platform/Platform.h"
#include "services/api/IAuthenticationProvider.h"
#include "services/api/IBackupProvider.h"
#include "services/api/IGameModeProvider.h"

namespace Tarvo {

namespace {

constexpr std::string_view FILE = UserBackupFiles::ACHIEVEMENTS_BACKUP;
// The events that end a sign-in attempt. ShowGameServicesView adds its listeners from this list
// and onSignInOutcome removes them from it, so the two stay matched.
constexpr std::array SIGN_IN_OUTCOMES{AuthenticationEvent::EVT_CTR_DID_AUTH_GAME_SERVICES_NATIVE,
                                      AuthenticationEvent::EVT_CTR_GAME_SERVICES_AUTH_FAILED,
                                      AuthenticationEvent::EVT_TRIED_GAME_SERVICES_AUTH_ON_HARD_LOGOUT};

GameServices& gameServices() {
    return The<Platform>().gameServices;
}

// Returns whether anything was sent. An achievement that does not use steps is sent only once
// completed; one that does is sent from its first progress on, so 1 of 4 steps goes out as 25
// percent.
bool reportProgress(const IAchievementData& achievement) {
    const float percent = achievement.CompletionRatio() * 100;
    if (achievement.GameServicesId().empty() || percent == 0 || !(achievement.UseSteps() || achievement.IsCompleted()))
        return false;
    gameServices().ReportProgress(achievement.GameServicesId(), percent);
    return true;
}

} // namespace

void AchievementsManager::InitGameActor(Handle<IBackupProvider> backup, ILifeCycleEventsProvider* lifeCycle,
                                        Handle<IAuthenticationProvider> authentication,
                                        Handle<IGameModeProvider> gameModes) {
    // A second run would add the listeners twice, and each change would then be handled twice.
    if (isInit)
        return;
    config = CoreGameConfig::Instance();
    backupProvider = backup;
    authProvider = authentication;
    gameModeProvider = gameModes;

    std::vector<AchievementDescription> descriptions;
    for (const Handle<AchievementData>& achievement : config->AchievementsMutable()) {
        // Listening first makes saved progress dirty, so that what was earned while signed out is reported too.
        achievement->AddEventListener(AchievementsEvent::EVT_ACHIEVEMENT_PROGRESS_CHANGED, this,
                                      &AchievementsManager::onProgressChanged);
        achievement->AddEventListener(AchievementsEvent::EVT_ACHIEVEMENT_COMPLETED, this,
                                      &AchievementsManager::onCompleted);
        achievement->InitGameElement(backup->GetBackupPreloadedData(achievement->AchievementId(), FILE, 0));
        // Achievements without a game services id stay local. One that does not use steps is
        // registered with a single step, whatever its own target.
        if (!achievement->GameServicesId().empty())
            descriptions.push_back({achievement->AchievementId(), achievement->GameServicesId(),
                                    achievement->UseSteps() ? achievement->CompletionTarget() : 1});
    }
    gameServices().RegisterAchievements(std::move(descriptions));
    lifeCycle->RegisterLifeCycleAware(this);
    finishInit();
}

AchievementData* AchievementsManager::GetAchievementDataMutable(std::string_view id) const {
    // Null until InitGameActor has set the config, so IsCompleted then answers false and
    // SetCompletionValue does nothing.
    return config ? config->GetAchievementDataMutable(id).Get() : nullptr;
}

bool AchievementsManager::IsCompleted(std::string_view id) const {
    const IAchievementData* achievement = GetAchievementData(id);
    return achievement && achievement->IsCompleted();
}

void AchievementsManager::SetCompletionValue(std::string_view id, int value) {
    AchievementData* achievement = GetAchievementDataMutable(id);
    if (!achievement)
        return;
    const TarvoGameMode first = achievement->GameMode1();
    const TarvoGameMode second = achievement->GameMode2();
    const TarvoGameMode current = gameModeProvider->CurrentGameMode();
    // With both modes NONE the value counts in any mode. Otherwise the current mode has to equal
    // one of the two: an achievement with NORMAL and NONE ignores values set during CHALLENGE.
    if ((first == TarvoGameMode::NONE && second == TarvoGameMode::NONE) || current == first || current == second)
        achievement->SetCompletion(value);
}

// Saves the plain value, not the ratio. The set keeps one entry for an id however often it
// changes, so several changes lead to one report of the latest state.
void AchievementsManager::saveAndMarkDirty(const IAchievementData& achievement) {
    backupProvider->SaveDataToBackup(achievement.CompletionValue(), achievement.AchievementId(), FILE);
    dirtyAchievements.insert(achievement.AchievementId());
}

// The event has to be an AchievementsEvent with its achievement set. Saving comes before passing
// it on, so listeners see progress that is already stored.
void AchievementsManager::onProgressChanged(std::string_view type, IEventData* data) {
    saveAndMarkDirty(*As<AchievementsEvent>(data)->AchievementData);
    DispatchEvent(type, data);
}

void AchievementsManager::onCompleted(std::string_view type, IEventData* data) {
    const IAchievementData& achievement = *As<AchievementsEvent>(data)->AchievementData;
    saveAndMarkDirty(achievement);
    DispatchEvent(type, data);
    // When signed out this post leaves the id dirty, and a later dirty post takes it up.
    if (achievement.PostOnCompletion())
        PostAchievementToGameServices(achievement.AchievementId());
}

bool AchievementsManager::PostAchievementToGameServices(std::string_view id) {
    const IAchievementData* achievement = GetAchievementData(id);
    if (!achievement || !gameServices().IsSignedIn())
        return false;
    // Taken out whether or not reportProgress then finds something to send; the next change puts
    // the id back.
    dirtyAchievements.erase(achievement->AchievementId());
    return reportProgress(*achievement);
}

void AchievementsManager::PostAllAchievementsToGameServices() {
    for (const Handle<AchievementData>& achievement : config->AchievementsMutable())
        PostAchievementToGameServices(achievement->AchievementId());
}

void AchievementsManager::PostDirtyAchievementsToGameServices() {
    if (gameServices().IsSignedIn())
        for (const std::string& id : std::exchange(dirtyAchievements, {}))
            PostAchievementToGameServices(id);
}

void AchievementsManager::SynchronizeGameServices() {
    if (gameServices().IsSignedIn())
        gameServices().LoadAchievements({this, &AchievementsManager::onAchievementsLoaded});
}

void AchievementsManager::onAchievementsLoaded(const std::optional<std::vector<AchievementProgress>>& loaded) {
    // Percentages were rounded to floats when they were reported: a third must not come back as 0 steps of 3.
    constexpr double ROUNDING_SLACK = 1 + 1e-6;

    // No list means nothing was loaded: local values stay, and the dirty ids wait for another
    // post.
    if (!loaded)
        return;
    for (const AchievementProgress& progress : *loaded) {
        if (AchievementData* achievement = GetAchievementDataMutable(progress.description.globalId)) {
            // The cast cuts off decimals. With a target of 3, 33.33333 percent gives 0.9999999,
            // which the slack lifts just above 1, so one step is kept.
            const auto value =
                static_cast<int>(progress.percentCompleted / 100 * achievement->CompletionTarget() * ROUNDING_SLACK);
            // Loading only raises a value, so progress made here but not yet reported is not lost.
            if (value > achievement->CompletionValue())
                achievement->SetCompletion(value);
        }
    }
    PostDirtyAchievementsToGameServices();
}

void AchievementsManager::ShowGameServicesView() {
    if (authProvider->IsGameServicesAuthenticated()) {
        // The view shows only what has been reported.
        PostDirtyAchievementsToGameServices();
        return gameServices().ShowAchievementsView();
    }
    for (const std::string_view outcome : SIGN_IN_OUTCOMES)
        authProvider->AddEventListener(outcome, this, &AchievementsManager::onSignInOutcome);
    AuthenticationEvent event;
    event.NeedLoadingScreen = true;
    DispatchEventToController(AuthenticationEvent::EVT_CTR_AUTHENTICATE_GAME_SERVICES, event);
}

void AchievementsManager::onSignInOutcome(std::string_view type) {
    // One outcome ends the wait for all of them; a listener left behind would open the view after
    // some later, unrelated sign-in.
    for (const std::string_view outcome : SIGN_IN_OUTCOMES)
        authProvider->RemoveEventListener(outcome, this, &AchievementsManager::onSignInOutcome);
    if (type == AuthenticationEvent::EVT_CTR_DID_AUTH_GAME_SERVICES_NATIVE)
        gameServices().ShowAchievementsView();
}

} // namespace Tarvo
