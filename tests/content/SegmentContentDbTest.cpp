/*
 * Boots a content database for each test, lets it load level files and compares what it then
 * holds, answers, logs and writes. Loading runs over frames: a mode switch or LoadCollection
 * starts it, Settle lets it finish, and only then are the queries meaningful. Requests answer
 * later through a callback, which Answers collects in order of arrival. Tests that need other data
 * write it as an asset before starting the load. Taking from a log or an event order also empties
 * it, so each expectation covers only what happened since the one before.
 */
#include "content/ContentTestBoot.h"
#include "content/api/SegmentContentEvent.h"
#include "roads/road/RoadRecords.h"

#include <filesystem>
#include <fstream>

namespace Tarvo {

namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::Optional;

// Relative to the asset folder, so the same path serves to read the fixture and to write a copy of
// it for the test.
constexpr std::string_view LEVEL_FILE = "0_DB/1/TEST_SEGMENTS_LEVEL_1.kesg";

// Read as binary, because the backup is later compared with it byte for byte. A file that can't be
// opened gives an empty string, not an error.
std::string fixture(std::string_view file) {
    std::ifstream in(TestAssetFolder() / file, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), {}};
}

/// Answers of the database's requests.
struct Answers : virtual Object {
    // A null record is kept as "none", so an answer without a record still takes its place in the
    // order.
    void take(std::shared_ptr<JsonSegmentData> record, bool force) {
        ids.push_back(record ? record->dbId : "none");
        forces.push_back(force);
    }
    SegmentDataCallback Callback() { return {this, &Answers::take}; }

    // Grows in step with forces: the same index in both belongs to the same answer.
    std::vector<std::string> ids;
    std::vector<bool> forces;
};

TEST(SegmentContentDb, LoadsTheFirstModeAtStartAndEachModeThatTheGameSwitchesTo) {
    ContentTestBoot boot;
    boot.Boot();
    boot.Settle();
    EXPECT_THAT(boot.db->GetAllIds(TarvoGameMode::NORMAL, 1),
                Optional(ElementsAre("road_start", "corridor_a", "corridor_b", "gap_1", "coin_reward", "platform_1")));
    EXPECT_THAT(boot.db->GetLoadedLevels(TarvoGameMode::NORMAL), Optional(ElementsAre(1)));

    // One order watches both dispatchers, which is what lets the test see that the switch is
    // announced before the load ends.
    EventOrder order;
    order.Watch(*boot.modes);
    order.Watch(*boot.db);
    boot.modes->SwitchToMode(TarvoGameMode::CHALLENGE);
    boot.Settle();
    EXPECT_THAT(order.Take(), ElementsAre("EVT_DID_SWITCH_GAME_MODE", "EVT_LOADING_SUCCESS"));
    EXPECT_THAT(boot.db->GameModesinRAM(), Optional(ElementsAre(TarvoGameMode::CHALLENGE)));
    // No value at all, as opposed to an empty list, says that the mode isn't in memory: the switch
    // dropped NORMAL.
    EXPECT_EQ(boot.db->GetAllIds(TarvoGameMode::NORMAL, 1), std::nullopt);
    EXPECT_THAT(boot.db->GetAllIdsForType(TarvoGameMode::CHALLENGE, 1, SegmentContentType::CHALLENGE_ARRIVAL),
                Optional(ElementsAre("challenge_arrival")));

    boot.modes->SwitchToMode(TarvoGameMode::NORMAL);
    boot.Settle();
    EXPECT_THAT(order.Take(), ElementsAre("EVT_DID_SWITCH_GAME_MODE", "EVT_LOADING_SUCCESS"));
    EXPECT_TRUE(boot.db->HasJsonSegmentContent(TarvoGameMode::NORMAL, 1, "corridor_a"));
    const auto record = boot.db->GetJsonSegmentContent(TarvoGameMode::NORMAL, 1, "corridor_a");
    ASSERT_TRUE(record);
    EXPECT_EQ(record->segment->dbId, "corridor_a");
    EXPECT_EQ(record->segment->nextSegmentDbId, "corridor_b");
}

TEST(SegmentContentDb, AMissingOrMalformedFileFailsItsLoadAndTheNextSwitchLoadsAgain) {
    ContentTestBoot boot;
    boot.Boot();
    boot.Settle();
    // Loads from here on read below this folder, which gets a file for NORMAL only, so that the
    // switch to CHALLENGE has nothing to read.
    boot.db->dbPath = "scratch_db";
    boot.test.WriteAsset("scratch_db/1/TEST_SEGMENTS_LEVEL_1.kesg", fixture(LEVEL_FILE));
    EventOrder order;
    order.Watch(*boot.db);

    boot.modes->SwitchToMode(TarvoGameMode::CHALLENGE);
    boot.Settle();
    EXPECT_THAT(order.Take(), ElementsAre("EVT_LOADING_FAILURE"));
    EXPECT_THAT(
        boot.test.log.TakeErrors(),
        ElementsAre("Can't read file at path scratch_db/1/TEST_SEGMENTS_CHALLENGE_1.kesg", HasSubstr("no such file")));
    EXPECT_FALSE(boot.db->IsLoading());

    // The text breaks off after a key, so the file can be read but not parsed.
    boot.test.WriteAsset("scratch_db/1/TEST_SEGMENTS_CHALLENGE_1.kesg", R"({"segmentContents": [{"dbId": )");
    // The game stayed in CHALLENGE although its load failed. Going to NORMAL and back makes a new
    // switch, and with it a second try.
    boot.modes->SwitchToMode(TarvoGameMode::NORMAL);
    boot.Settle();
    boot.modes->SwitchToMode(TarvoGameMode::CHALLENGE);
    boot.Settle();
    // The success belongs to NORMAL, the failure to the broken CHALLENGE file.
    EXPECT_THAT(order.Take(), ElementsAre("EVT_LOADING_SUCCESS", "EVT_LOADING_FAILURE"));
    EXPECT_THAT(boot.test.log.TakeErrors(),
                ElementsAre(HasSubstr("parse error"), "Did you use the right encryption key ?",
                            "Error : Loader state FAILED for game mode CHALLENGE"));
    EXPECT_THAT(boot.test.log.TakeWarnings(), ElementsAre("Loader state : FAILED. Could not load data for level 1"));

    boot.modes->SwitchToMode(TarvoGameMode::NORMAL);
    boot.Settle();
    EXPECT_THAT(order.Take(), ElementsAre("EVT_LOADING_SUCCESS"));
    EXPECT_TRUE(boot.db->HasJsonSegmentContent(TarvoGameMode::NORMAL, 1, "road_start"));
}

TEST(SegmentContentDb, PicksTheClosestNormalRecordWithinThePermissivity) {
    // One level file and one request on it. The picked id is "none" where the answer should hold
    // no record.
    struct Case {
        std::vector<std::pair<std::string, float>> records;
        float difficulty;
        float permissivity;
        std::string picked;
    };
    // In the first two cases both records are equally far off, by 6 and by 1, and the harder one,
    // listed second, wins. In the third the distances are 60, 10 and 20, so "twenty" wins though
    // it isn't listed first. In the fourth the nearest is 60 away, more than the 50 allowed. In
    // the last, 90 lies 5 below the request and within 10.
    const std::vector<Case> cases{
        {{{"four", 4}, {"sixteen", 16}}, 10, 50, "sixteen"},
        {{{"four", 4}, {"six", 6}}, 5, 10, "six"},
        {{{"seventy", 70}, {"twenty", 20}, {"thirty", 30}}, 10, 50, "twenty"},
        {{{"a", 70}, {"eighty", 80}}, 10, 50, "none"},
        {{{"ninety", 90}}, 95, 10, "ninety"},
    };
    ContentTestBoot boot;
    boot.Boot();
    boot.Settle();
    Answers answers;
    for (size_t i = 0; i < cases.size(); ++i) {
        // Level 1 is in memory since the boot, so the cases take levels 2 to 6, each with a file
        // of its own.
        const int level = static_cast<int>(i) + 2;
        boot.test.WriteAsset(fmt::format("0_DB/{}/TEST_SEGMENTS_LEVEL_{}.kesg", level, level),
                             LevelText(cases[i].records));
        boot.db->LoadCollection(TarvoGameMode::NORMAL, level);
        boot.Settle();
        // All three requests go out before a frame runs. Only the middle one passes true, so the
        // flags show that each answer carries its own request's flag, and the equal ids show that
        // the pick doesn't vary.
        for (int draw = 0; draw < 3; ++draw)
            boot.db->RequestSegmentDataAsync(TarvoGameMode::NORMAL, level, cases[i].difficulty, cases[i].permissivity,
                                             draw == 1, answers.Callback());
        boot.test.RunFrames(3);
        EXPECT_THAT(answers.ids, ElementsAre(cases[i].picked, cases[i].picked, cases[i].picked)) << "case " << i;
        EXPECT_THAT(answers.forces, ElementsAre(false, true, false));
        answers.ids.clear();
        answers.forces.clear();
    }
    // One warning for each draw of the fourth case and none from the other four, as the log wasn't
    // emptied in between. The lower bound reads 0 because 10 - 50 falls below zero and is clamped.
    EXPECT_THAT(boot.test.log.TakeWarnings(),
                ElementsAre("No segment for difficulty between 0 and 60. Requested difficulty was 10 with permissivity "
                            "of + or - 50. Closest segment was a with difficulty 70. Returning null.",
                            HasSubstr("Closest segment was a"), HasSubstr("Closest segment was a")));

    // No road-start record in CHALLENGE's level 2, and no record of that id: one answers with none, the other never.
    boot.db->RequestRoadInitSegmentDataAsync(TarvoGameMode::NORMAL, 2, answers.Callback());
    // Placed between two requests that do answer, to show that the silent one doesn't hold up the
    // next.
    boot.db->RequestSegmentDataAsync(TarvoGameMode::NORMAL, 2, "nobody", true, answers.Callback());
    boot.db->RequestRoadInitSegmentDataAsync(TarvoGameMode::NORMAL, 1, answers.Callback());
    boot.test.RunFrames(3);
    EXPECT_THAT(answers.ids, ElementsAre("none", "road_start"));
    // The road-init requests pass no flag, yet their answers come with true.
    EXPECT_THAT(answers.forces, ElementsAre(true, true));
    EXPECT_THAT(boot.test.log.TakeErrors(), ElementsAre("Error : request data failed with id nobody.FAILED"));
}

TEST(SegmentContentDb, SkipsARecordOfNoKnownTypeOrOfAnIdAlreadyTakenAndKeepsLoading) {
    ContentTestBoot boot;
    boot.Boot();
    boot.Settle();
    std::string text = LevelText({{"twin", 10}, {"odd", 20}, {"twin", 40}});
    // Searches from "odd" onwards, so only that record's type changes. The 16 is the length of the
    // text replaced; if the text weren't found, replace would throw.
    text.replace(text.find(R"("contentType": 0)", text.find("odd")), 16, R"("contentType": 9)");
    boot.test.WriteAsset("0_DB/2/TEST_SEGMENTS_LEVEL_2.kesg", text);
    boot.db->LoadCollection(TarvoGameMode::NORMAL, 2);
    boot.Settle();
    // One error for the unknown type 9, one for the second "twin".
    EXPECT_THAT(boot.test.log.TakeErrors(), ElementsAre("Did not manage too add the data after load.",
                                                        "Did not manage too add the data after load."));
    EXPECT_THAT(boot.db->GetAllIds(TarvoGameMode::NORMAL, 2), Optional(ElementsAre("twin")));
    // The second twin is in no list: a request near its difficulty finds only the first.
    EXPECT_EQ(boot.db->GetJsonSegmentContent(TarvoGameMode::NORMAL, 2, 40, 5), nullptr);
    // The first twin's 10 is exactly 30 away from 40, so the permissivity includes its limit. With
    // 5 it was out of reach.
    EXPECT_EQ(boot.db->GetJsonSegmentContent(TarvoGameMode::NORMAL, 2, 40, 30)->difficulty, 10);
    boot.test.log.TakeWarnings();

    // Unloading in the middle of a load leaves none running, and the next load ends with its event.
    boot.test.WriteAsset("0_DB/3/TEST_SEGMENTS_LEVEL_3.kesg", LevelText({{"three", 10}}));
    EventOrder order;
    order.Watch(*boot.db);
    boot.db->LoadCollection(TarvoGameMode::NORMAL, 3);
    boot.test.RunFrames(2);
    boot.db->UnloadGameModeData(TarvoGameMode::NORMAL);
    EXPECT_FALSE(boot.db->IsLoading());
    // Enough frames for a load that was still alive to finish and give itself away by an event.
    boot.test.RunFrames(10);
    EXPECT_THAT(order.Take(), ElementsAre());
    EXPECT_EQ(boot.db->GetAllIds(TarvoGameMode::NORMAL, 3), std::nullopt);
    boot.db->LoadCollection(TarvoGameMode::NORMAL, 3);
    boot.Settle();
    EXPECT_THAT(order.Take(), ElementsAre("EVT_LOADING_SUCCESS"));
    EXPECT_THAT(boot.db->GetAllIds(TarvoGameMode::NORMAL, 3), Optional(ElementsAre("three")));
}

TEST(SegmentContentDb, WritesARecordBackWithTheKeysItWasReadWith) {
    ContentTestBoot boot;
    boot.Boot();
    boot.Settle();
    const auto record = boot.db->GetJsonSegmentContent(TarvoGameMode::NORMAL, 1, "corridor_a");
    ASSERT_TRUE(record);
    // If this file can't be read, expected is empty and the comparison fails, because the left
    // side ends in a newline at least.
    std::ifstream golden(TestAssetFolder().parent_path() / "content/golden/corridor_a.json");
    const std::string expected{std::istreambuf_iterator<char>(golden), {}};
    // Compares the whole text, so the order of the keys and the format of the numbers count too.
    EXPECT_EQ(record->GetJsonString() + "\n", expected);
}

TEST(SegmentContentDb, SavesAnAddedRecordAfterKeepingTheOldFileAsABackup) {
    ContentTestBoot boot;
    const std::string oldText = fixture(LEVEL_FILE);
    // Has to come before the boot, so that the level is loaded from the very file that the save
    // later replaces.
    boot.test.WriteAsset(LEVEL_FILE, oldText);
    boot.Boot();
    boot.Settle();
    LogLines lines;

    auto copy = std::make_shared<JsonSegmentContentData>();
    copy->FromData(boot.db->GetJsonSegmentContent(TarvoGameMode::NORMAL, 1, "corridor_b")->ToData());
    // The id is cleaned on the way in: "My Seg!" becomes "my_seg", in lower case, with an
    // underscore for the space and without the exclamation mark.
    boot.db->AddSegmentContent(TarvoGameMode::NORMAL, copy, 1, "My Seg!", true);
    // The save ends some frames later. The loop stops at its log line or after ten frames, and the
    // check below tells which it was.
    for (int i = 0; i < 10 && !lines.Has("Did save data for level 1"); ++i)
        boot.test.RunFrames();
    EXPECT_TRUE(lines.Has("Did save data for level 1"));

    const std::filesystem::path folder = boot.test.files.Path() / "0_DB";
    JsonSegmentContentDataCollection saved;
    // Parsed from the file into a collection of its own, so the checks below look at what was
    // saved and not at the database's memory.
    saved.FromJsonString(boot.test.engine.Get<Assets>().ReadFile(LEVEL_FILE));
    ASSERT_TRUE(saved.segmentContents);
    // The six records of the level and the added one.
    EXPECT_EQ(saved.segmentContents->size(), 7);
    const auto added = std::ranges::find(*saved.segmentContents, "my_seg", &JsonSegmentContentData::dbId);
    ASSERT_NE(added, saved.segmentContents->end());
    // The id is held twice, by the record and by the segment inside it, and both must have the
    // cleaned form.
    EXPECT_EQ((*added)->segment->dbId, "my_seg");
    std::vector<std::filesystem::path> backups;
    for (const auto& entry : std::filesystem::directory_iterator(folder / "_BACKUP"))
        backups.push_back(entry.path());
    ASSERT_EQ(backups.size(), 1);
    // Something follows the level's name in the backup's file name; only the part before it is
    // fixed here.
    EXPECT_THAT(backups[0].filename().string(), HasSubstr("TEST_SEGMENTS_LEVEL_1_"));
    std::ifstream backup(backups[0], std::ios::binary);
    EXPECT_EQ(std::string(std::istreambuf_iterator<char>(backup), {}), oldText);
    // No temporary file may stay behind next to the level once the save is done.
    EXPECT_FALSE(std::filesystem::exists(folder / "1/TEST_SEGMENTS_LEVEL_1.kesg.tmp"));

    // A rename onto a used id, or to one that cleans to nothing, loses no record.
    boot.db->RenameSegmentContent(TarvoGameMode::NORMAL, 1, "my_seg", "corridor_a", false);
    boot.db->RenameSegmentContent(TarvoGameMode::NORMAL, 1, "my_seg", "!?", false);
    EXPECT_THAT(boot.test.log.TakeErrors(),
                ElementsAre("Error : invalid database Ids. Could not rename segment content in RAM db.",
                            "Error : invalid database Ids. Could not rename segment content in RAM db."));
    EXPECT_TRUE(boot.db->HasJsonSegmentContent(TarvoGameMode::NORMAL, 1, "my_seg"));
    EXPECT_TRUE(boot.db->HasJsonSegmentContent(TarvoGameMode::NORMAL, 1, "corridor_a"));
}

} // namespace

} // namespace Tarvo
