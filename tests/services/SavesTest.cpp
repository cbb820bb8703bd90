/*
 * Checks when saved values reach the disk and what a later launch makes of them. Values go in
 * through the backup, stats or wallet services, OnDisk shows what the files really hold, and a
 * second ServicesGame on the same folder shows what is loaded again. Time passes only as the tests
 * run frames, so the limit of one write a minute can be tested without waiting.
 */
#include "services/ServicesGame.h"
#include "services/api/IPlayerStatsProvider.h"
#include "services/date/DateManager.h"

namespace Tarvo {

namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;

constexpr std::string_view SCORES = UserBackupFiles::SCORING_BACKUP;
constexpr std::string_view PROFILE = UserBackupFiles::USER_PROFILE_BACKUP;

TEST(Saves, AreWrittenInFullBatchesOnceAMinuteAndNeverDuringPlay) {
    const ScratchFolder data;
    ServicesGame game(data);
    const auto backup = game.Get<IBackupProvider>();
    // Saves the numbers from "from" up to but not including "to", each under its own text as tag,
    // and returns how many entries the file then holds.
    const auto save = [&](int from, int to) {
        for (int i = from; i < to; ++i)
            backup->SaveDataToBackup(i, std::to_string(i), SCORES);
        return game.OnDisk(SCORES).size();
    };
    EXPECT_EQ(save(0, 10), 0) << "in the first minute";
    EXPECT_EQ(backup->LoadIntFromBackup("7", SCORES), 7);
    game.RunSeconds(60);
    // Twelve values pile up: ten in the first minute, one during play and one back in the hub.
    // Only the last call meets every condition, and it writes all twelve.
    game.Get<TestScreens>()->step = SceneFlowStep::WORLD;
    EXPECT_EQ(save(10, 11), 0);
    game.Get<TestScreens>()->step = SceneFlowStep::HUB;
    EXPECT_EQ(save(11, 12), 12);
    EXPECT_EQ(save(12, 22), 12) << "too soon";
    // Writes the 22 values at once. More than a minute later nine new ones still wait, and the
    // tenth completes a batch: 22 + 10 = 32.
    game.Request(UserBackupEvent::EVT_CTR_FORCE_SAVE_BACKUP);
    game.RunSeconds(61);
    EXPECT_EQ(save(22, 31), 22) << "nine do not fill the buffer";
    EXPECT_EQ(save(31, 32), 32);
    // Preloaded data is what the file held at the start of the launch, so a value saved since then
    // gives the default.
    EXPECT_EQ(backup->GetBackupPreloadedData("7", SCORES, -1), -1);
}

TEST(Saves, SurviveAFailedWriteAndQuitting) {
    const ScratchFolder data;
    {
        ServicesGame game(data);
        const auto backup = game.Get<IBackupManager>();
        // A plain file now has the name of the save folder, so writing into it must fail. The
        // value has to stay in memory until the folder is back.
        std::filesystem::rename(data.Path() / "user", data.Path() / "away");
        data.Write("user", "a file in the folder's way");
        backup->SaveDataToBackup(std::int64_t{5}, "WIDE", SCORES);
        backup->SaveBackupNow();
        EXPECT_THAT(game.OnDisk(SCORES), IsEmpty());
        // Empties the log, so that the check below sees only the error about the empty tag.
        game.log.TakeErrors();
        std::filesystem::remove(data.Path() / "user");
        std::filesystem::rename(data.Path() / "away", data.Path() / "user");

        backup->SaveDataToBackup(1, "", SCORES);
        EXPECT_THAT(game.log.TakeErrors(), ElementsAre(HasSubstr("empty tag")));
        // The stat changes after the focus is lost, so only the save made on quitting can carry it
        // into the next launch.
        game.engine.SetFocus(false);
        game.Get<IPlayerStatsProvider>()->IncrementStatValue(UserBackupTags::NB_BOMB_KILLED);
        EXPECT_EQ(game.Get<IPlayerStatsProvider>()->IncrementStatValue("UNKNOWN"), 0);
    }
    ServicesGame game(data);
    EXPECT_EQ(game.Get<IBackupProvider>()->GetBackupPreloadedData<std::int64_t>("WIDE", SCORES, 0), 5);
    // The value was saved as 64 bits wide, and reading it as an int gives the default instead of
    // converting it.
    EXPECT_EQ(game.Get<IBackupProvider>()->LoadIntFromBackup("WIDE", SCORES, -1), -1);
    EXPECT_EQ(game.Get<IPlayerStatsProvider>()->GetIncrementalStatValue(UserBackupTags::NB_BOMB_KILLED), 1);
}

TEST(Saves, WithAbsurdValuesStillStartTheGame) {
    const ScratchFolder data;
    // Extreme numbers and a value of the wrong type must neither stop the start nor shift the
    // clock. A negative balance reads as 0 until the sign-in brings the backend's own.
    data.Write(PROFILE, SaveFormat::Encode({{"USER_SAFE_TIME_OFFSET", INT64_MAX},
                                            {"USER_CONTINUE_AD_END_DATE", INT64_MIN},
                                            {"USER_COUNTER_ATTACK_END_DATE", INT64_MAX},
                                            {"MEDALS_BALANCE", INT32_MIN},
                                            {"USER_HAS_SEEN_INTRO", 1.5f}}));
    ServicesGame game(data);
    EXPECT_EQ(game.Medals(), 0);
    game.LogIn();
    EXPECT_NEAR(DateManager::SafeNowTimestampUTC(), game.engine.DeviceTime(), 100);
    EXPECT_EQ(game.Medals(), Protocol::StartingMedals);
}

TEST(PlayerStats, TakeTheFirstWellFormedLiveVersion) {
    // Compared with the game's version 1.2.1. Parts compare as numbers, so 1.10 is newer and gives
    // false, while 1.2.0 is older and gives true. The first well-formed entry counts, so 2.0 after
    // 1.0 changes nothing, and a list with none leaves the answer true.
    const std::vector<std::pair<std::vector<std::string>, bool>> cases{{{"1.2.0"}, true},
                                                                       {{"1.2.1"}, true},
                                                                       {{"1.10"}, false},
                                                                       {{"1.0", "2.0"}, true},
                                                                       {{"", "9", "9.x", "9.0.0.0.0", "9..0"}, true},
                                                                       {{"junk", "1.3"}, false}};
    const ScratchFolder data;
    for (const auto& [versions, isLive] : cases) {
        ServicesGame game(data, {.backend = BackendKind::Offline});
        PlayStatsEvent event;
        for (const std::string& version : versions) {
            event.LiveVersion = version;
            game.Request(PlayStatsEvent::EVT_CTR_UPDATE_LIVE_VERSION, &event);
        }
        EXPECT_EQ(game.Get<IPlayerStatsProvider>()->IsPlayingLiveVersion(), isLive) << versions.back();
    }
}

} // namespace

} // namespace Tarvo
