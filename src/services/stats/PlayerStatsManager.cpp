/*
 * Loads the player's flags and counters from the profile backup and writes changes back as they
 * happen. InitGameActor creates the counter entries, so it has to run before a counter is set. The
 * application's version and the live one, which arrives through an event, are parsed into lists of
 * numbers.
 */
#include "services/stats/PlayerStatsManager.h"

#include "engine/scene/Engine.h"
#include "platform/Platform.h"
#include "services/Numbers.h"
#include "services/api/IBackupProvider.h"

#include <ranges>

namespace Tarvo {

namespace {

using Tags = UserBackupTags;

constexpr std::string_view FILE = UserBackupFiles::USER_PROFILE_BACKUP;
// A new counter has to be listed here, since SetIncrementalStatValue ignores keys without an
// entry.
constexpr std::array COUNTERS{Tags::USER_ENDLESS_RUNS_COUNT, Tags::NB_ABDUCTORS_KILLED, Tags::NB_ENFORCERS_KILLED,
                              Tags::NB_COMMANDOS_KILLED,     Tags::NB_MEDALS_USED,      Tags::NB_COWARPATOR_KILLED,
                              Tags::NB_MOTHERSHIP_REPEL,     Tags::NB_CRATES_KILLED,    Tags::NB_BOMB_KILLED};

} // namespace

void PlayerStatsManager::InitGameActor(Handle<IBackupProvider> backup) {
    if (isInit)
        return;
    currentVersion = parseVersion(The<Platform>().device.ApplicationVersion());
    backupProvider = backup;
    hasSeenIntro = backup->GetBackupPreloadedData(Tags::USER_HAS_SEEN_INTRO, FILE, hasSeenIntro);
    didAcceptPrivacy = backup->GetBackupPreloadedData(Tags::USER_HAS_ACCEPTED_PRIVACY, FILE, didAcceptPrivacy);
    for (const std::string_view key : COUNTERS)
        incrementalStats[key] = backup->GetBackupPreloadedData(key, FILE, 0);
    finishInit();
}

void PlayerStatsManager::setFlag(bool& flag, bool value, std::string_view tag) {
    // The exchange returns the old flag, so setting the same value again writes nothing.
    if (std::exchange(flag, value) != value)
        backupProvider->SaveDataToBackup(value, tag, FILE);
}

int PlayerStatsManager::GetIncrementalStatValue(std::string_view key) const {
    return ValueOrZero(incrementalStats, key);
}

int PlayerStatsManager::IncrementStatValue(std::string_view key) {
    // Widened to 64 bits before adding, so a counter at the int maximum doesn't overflow ahead of
    // the clamp.
    SetIncrementalStatValue(key, ClampAmount(std::int64_t{GetIncrementalStatValue(key)} + 1));
    return GetIncrementalStatValue(key);
}

void PlayerStatsManager::SetIncrementalStatValue(std::string_view key, int value) {
    if (const auto counter = incrementalStats.find(key); counter != incrementalStats.end()) {
        counter->second = value;
        backupProvider->SaveDataToBackup(value, key, FILE);
    }
}

void PlayerStatsManager::SetLiveVersionNumber(std::string_view version) {
    // The first version that parses is kept. Text that doesn't parse leaves this empty, so a later
    // event can still fill it.
    if (!liveVersion)
        liveVersion = parseVersion(version);
}

std::optional<PlayerStatsManager::Version> PlayerStatsManager::parseVersion(std::string_view text) {
    Version version;
    for (const auto part : std::views::split(text, '.')) {
        // A part that can't be parsed becomes -1 and, like a negative number, rejects the whole
        // text.
        const int number = ParseWholeNumber({part.begin(), part.end()}).value_or(-1);
        if (number < 0)
            return std::nullopt;
        version.push_back(number);
    }
    // "1.4.2" gives 1, 4 and 2, while "7" and "1.2.3.4.5" have too few or too many parts and give
    // nothing.
    return version.size() >= 2 && version.size() <= 4 ? std::optional(version) : std::nullopt;
}

void CmdUpdateLiveVersion::HandleEvent(std::string_view, IEventData* data) {
    if (const auto* event = As<PlayStatsEvent>(data))
        stats->SetLiveVersionNumber(event->LiveVersion);
}

} // namespace Tarvo
