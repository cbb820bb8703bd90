#pragma once

#include "core/commands/CoreGameCommand.h"
#include "services/Service.h"
#include "services/api/IPlayerStatsProvider.h"

#include <map>
#include <optional>
#include <vector>

namespace Tarvo {

class IBackupProvider;

/// Keeps the player's counters and flags in the profile file, and compares this version with the live one.
class PlayerStatsManager final : public Service, public IPlayerStatsManager {
public:
    void InitGameActor(Handle<IBackupProvider> backup);
    int OnGameInitHandlingRank() const override { return 900; }

    bool HasSeenIntro() const override { return hasSeenIntro; }
    void SetHasSeenIntro(bool seen) override { setFlag(hasSeenIntro, seen, UserBackupTags::USER_HAS_SEEN_INTRO); }
    bool DidAcceptPrivacy() const override { return didAcceptPrivacy; }
    void SetDidAcceptPrivacy(bool accepted) override {
        setFlag(didAcceptPrivacy, accepted, UserBackupTags::USER_HAS_ACCEPTED_PRIVACY);
    }
    int GetIncrementalStatValue(std::string_view key) const override;
    int IncrementStatValue(std::string_view key) override;
    void SetIncrementalStatValue(std::string_view key, int value) override;
    bool IsPlayingLiveVersion() const override {
        return !liveVersion || !currentVersion || *liveVersion <= *currentVersion;
    }
    void SetLiveVersionNumber(std::string_view version) override;

private:
    using Version = std::vector<int>;

    /// Nothing unless the text is two to four numbers with dots between them.
    static std::optional<Version> parseVersion(std::string_view text);
    void setFlag(bool& flag, bool value, std::string_view tag);

    Handle<IBackupProvider> backupProvider;
    std::map<std::string_view, int> incrementalStats;
    bool hasSeenIntro = false;
    bool didAcceptPrivacy = false;
    std::optional<Version> currentVersion;
    std::optional<Version> liveVersion;
};

/// Applies the live version that an answer carried.
class CmdUpdateLiveVersion final : public CoreGameCommand {
public:
    explicit CmdUpdateLiveVersion(Handle<IPlayerStatsManager> stats) : stats(stats) {}
    void HandleEvent(std::string_view type, IEventData* data) override;

private:
    Handle<IPlayerStatsManager> stats;
};

} // namespace Tarvo
