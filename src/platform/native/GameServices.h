#pragma once

#include "engine/base/Callback.h"
#include "engine/base/Signal.h"
#include "platform/storage/SaveFormat.h"

namespace Tarvo {

class DataFolder;
class FrameQueue;
class SaveFiles;

/// An achievement as the game registers it.
struct AchievementDescription {
    std::string globalId;   ///< The game's own id.
    std::string platformId; ///< The id that progress is reported under.
    int steps = 1;
};

struct AchievementProgress {
    AchievementDescription description;
    double percentCompleted = 0; ///< 0 to 100.
};

/// The player's game-services profile, kept in the data folder: it signs in, vouches for the player to the
/// backend, and remembers achievements. Every run starts signed out.
class GameServices {
public:
    GameServices(DataFolder& folder, SaveFiles& files, FrameQueue& nextFrame);
    ~GameServices();

    /// Calls back with success and an error text. It fails when the profile cannot be stored.
    void SignIn(Callback<bool, const std::string&> onDone);
    void SignOut();
    bool IsSignedIn() const { return profileSecret.has_value(); }

    /// The profile's name. The desktop's profiles have none, so the game names its players itself.
    std::string UserName() const;

    /// Calls back with a code that the backend accepts once, or with nothing while signed out.
    void RequestAuthCode(Callback<const std::optional<std::string>&> onDone);

    void RegisterAchievements(std::vector<AchievementDescription> descriptions);

    /// Progress never goes down. False while signed out, and for an id that is not registered.
    bool ReportProgress(std::string_view platformId, double percent);

    /// Calls back with `Achievements()`, or with nothing while signed out.
    void LoadAchievements(Callback<const std::optional<std::vector<AchievementProgress>>&> onDone);

    /// Every registered achievement, in the order of registration.
    std::vector<AchievementProgress> Achievements() const;

    /// Does nothing while signed out.
    void ShowAchievementsView();
    /// For the view's own close button.
    void CloseAchievementsView();
    bool IsAchievementsViewShowing() const { return isViewShowing; }

    /// The achievements view is to be shown (true) or taken away (false).
    Signal<bool> achievementsViewChanged;

private:
    void setViewShowing(bool showing);
    void saveProgress();

    DataFolder& folder;
    SaveFiles& files;
    FrameQueue& nextFrame;
    std::optional<std::string> profileSecret;
    std::vector<AchievementDescription> registered;
    SaveEntries progress; ///< Percentages by platform id.
    bool isProgressUnsaved = false;
    bool isViewShowing = false;
};

} // namespace Tarvo
