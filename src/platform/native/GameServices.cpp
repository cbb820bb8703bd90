/*
 * Keeps a local profile whose secret, once read at sign-in, marks the player as signed in and
 * serves to make auth codes. Answers go through the frame queue, and are worked out when the queue
 * runs. Achievement progress is held in memory, raised by reports and written back by a queued
 * save.
 */
#include "platform/native/GameServices.h"

#include "backend/Secrets.h"
#include "platform/FrameQueue.h"
#include "platform/storage/DataFolder.h"
#include "platform/storage/SaveFiles.h"

#include <algorithm>

namespace Tarvo {
namespace {

constexpr std::string_view SecretFile = "game_services/profile.secret";
constexpr std::string_view ProgressFile = "game_services/achievements.kesh";

/// Also mends what a damaged file may hold, NaN included.
float percentOf(double value) {
    // NaN fails the comparison and becomes 0, like negative values; 150 becomes 100.
    return value > 0 ? float(std::min(value, 100.0)) : 0.f;
}

} // namespace

GameServices::GameServices(DataFolder& folder, SaveFiles& files, FrameQueue& nextFrame)
    : folder(folder), files(files), nextFrame(nextFrame), progress(files.LoadAll(ProgressFile)) {}

GameServices::~GameServices() {
    // Catches progress whose queued save has not run or has failed. The save files must therefore
    // outlive this object.
    saveProgress();
}

void GameServices::SignIn(Callback<bool, const std::string&> onDone) {
    nextFrame.Post([this, onDone] {
        // Set before the game is called, so its callback already finds the player signed in.
        profileSecret = folder.Secret(SecretFile);
        CallGame(onDone, IsSignedIn(), IsSignedIn() ? "" : "The profile cannot be stored in the data folder");
    });
}

void GameServices::SignOut() {
    profileSecret.reset();
    setViewShowing(false);
}

std::string GameServices::UserName() const {
    return {};
}

void GameServices::RequestAuthCode(Callback<const std::optional<std::string>&> onDone) {
    // The secret is looked up when the queue runs, so a request made right after SignIn in the
    // same frame still gets a code if the sign-in works.
    nextFrame.Post([this, onDone] {
        CallGame(onDone, profileSecret ? std::optional(Secrets::MakeAuthCode(*profileSecret)) : std::nullopt);
    });
}

void GameServices::RegisterAchievements(std::vector<AchievementDescription> descriptions) {
    registered = std::move(descriptions);
}

bool GameServices::ReportProgress(std::string_view platformId, double percent) {
    if (!IsSignedIn() || std::ranges::count(registered, platformId, &AchievementDescription::platformId) == 0)
        return false;
    // A report that is not higher changes nothing but still succeeds: with 40 saved, 30 returns
    // true and 40 stays.
    if (percentOf(percent) > percentOf(FindSaved<float>(progress, platformId).value_or(0))) {
        progress[std::string(platformId)] = percentOf(percent);
        // Reports come in batches; one write serves them all.
        isProgressUnsaved = true;
        nextFrame.Post([this] { saveProgress(); });
    }
    return true;
}

void GameServices::LoadAchievements(Callback<const std::optional<std::vector<AchievementProgress>>&> onDone) {
    nextFrame.Post([this, onDone] { CallGame(onDone, IsSignedIn() ? std::optional(Achievements()) : std::nullopt); });
}

std::vector<AchievementProgress> GameServices::Achievements() const {
    std::vector<AchievementProgress> all;
    // An achievement without saved progress is listed at 0.
    for (const AchievementDescription& description : registered)
        all.push_back({description, percentOf(FindSaved<float>(progress, description.platformId).value_or(0))});
    return all;
}

void GameServices::ShowAchievementsView() {
    setViewShowing(IsSignedIn());
}

void GameServices::CloseAchievementsView() {
    setViewShowing(false);
}

void GameServices::setViewShowing(bool showing) {
    // The signal fires on a real change only, so closing a closed view is silent.
    if (std::exchange(isViewShowing, showing) != showing)
        achievementsViewChanged.CallGuarded(showing);
}

void GameServices::saveProgress() {
    // The first save of a batch clears the flag and the rest do nothing. A failed write leaves it
    // set, for a later save to try again.
    if (isProgressUnsaved)
        isProgressUnsaved = !files.Replace(ProgressFile, progress);
}

} // namespace Tarvo
