#include "ui/devtools/SegmentQueueMonitor.h"

#include "content/ContentTestBoot.h"
#include "engine/scene/Registry.h"
#include "ui/UIComponents.h"

namespace Tarvo {

namespace {

using testing::ElementsAre;
using testing::Optional;
using testing::UnorderedElementsAre;

constexpr std::string_view MONITOR = "templates/ui/SEGMENT_QUEUE_MONITOR.json";

std::vector<std::string> Ids(std::optional<std::span<const std::string>> ids) {
    return ids ? std::vector<std::string>(ids->begin(), ids->end()) : std::vector<std::string>{"none"};
}

/// The runner's database, made of NORMAL records p, y, q and x for the endless mode and c1, c2 for the challenge, and
/// a monitor whose data chooses x, an id that no database has, and y for the endless mode and c2 for the challenge.
struct MonitorGame {
    MonitorGame() {
        RegisterUIComponents(The<Registry>());
        boot.test.WriteAsset("0_DB/1/TEST_SEGMENTS_LEVEL_1.kesg",
                             LevelText({{"p", 10}, {"y", 20}, {"q", 30}, {"x", 40}}));
        boot.test.WriteAsset("0_DB/1/TEST_SEGMENTS_CHALLENGE_1.kesg", LevelText({{"c1", 10}, {"c2", 20}}));
        boot.test.WriteAsset(MONITOR, R"({"components": {"SegmentQueueMonitor": {"chosenIdsData": {
            "type": "SegmentQueueMonitorData", "chosen_ENDLESS_NORMAL": ["x", "ghost", "y"],
            "chosen_CHALLENGE_NORMAL": ["c2"]}}}})");
        boot.Boot();
    }

    ContentTestBoot boot;
};

TEST(SegmentQueueMonitor, KeepsTheChosenIdsOfTheDatabaseLoadedAtStartUpAheadOfTheOthers) {
    MonitorGame game;
    // Made while the first load runs, as the road's first request makes it.
    ASSERT_TRUE(game.boot.db->IsLoading());
    const Handle<SegmentQueueMonitor> monitor = SegmentQueueMonitor::Instance();
    game.boot.Settle();

    EXPECT_EQ(Ids(monitor->GetChosenIds(SegmentContentType::NORMAL)), (std::vector<std::string>{"x", "y"}));
    EXPECT_EQ(Ids(monitor->GetAvailableIds(SegmentContentType::NORMAL)),
              (std::vector<std::string>{"x", "y", "q", "p"}));
    EXPECT_EQ(monitor->GetIndexOf(SegmentContentType::NORMAL, "q"), 2);
    EXPECT_EQ(monitor->GetIndexOf(SegmentContentType::NORMAL, "ghost"), -1);
    EXPECT_EQ(monitor->AvailableIdsCount(), 8);
    EXPECT_EQ(SegmentQueueMonitor::Instance(), monitor);
}

TEST(SegmentQueueMonitor, FollowsTheModeSwitchAndHandsOutNoIdOfTheDatabaseLeftBehind) {
    MonitorGame game;
    game.boot.Settle();
    const Handle<SegmentQueueMonitor> monitor = SegmentQueueMonitor::Instance();
    EventOrder events;
    events.Watch(*monitor);
    // Half a bag of the endless mode's ids.
    ASSERT_TRUE(monitor->GetNextRandomChosenId(SegmentContentType::NORMAL));

    game.boot.modes->SwitchToMode(TarvoGameMode::CHALLENGE);
    game.boot.Settle();
    EXPECT_THAT(events.Take(), ElementsAre("EVT_DID_CLEAR_MONITOR", "EVT_DID_REFRESH_MONITOR", "EVT_DID_CLEAR_MONITOR",
                                           "EVT_DID_REFRESH_MONITOR"));
    EXPECT_EQ(Ids(monitor->GetChosenIds(SegmentContentType::NORMAL)), (std::vector<std::string>{"c2"}));
    EXPECT_EQ(Ids(monitor->GetAvailableIds(SegmentContentType::NORMAL)), (std::vector<std::string>{"c2", "c1"}));
    for (int draw = 0; draw < 3; ++draw)
        EXPECT_EQ(monitor->GetNextRandomChosenId(SegmentContentType::NORMAL), "c2") << "draw " << draw;

    // Back in the endless mode the dropped id is still in the data, and the refreshed database has it again.
    game.boot.modes->SwitchToMode(TarvoGameMode::NORMAL);
    game.boot.Settle();
    EXPECT_EQ(Ids(monitor->GetChosenIds(SegmentContentType::NORMAL)), (std::vector<std::string>{"x", "y"}));
}

TEST(SegmentQueueMonitor, HandsOutEachChosenIdOncePerPassAndRefusesEditsThatMakeNoSense) {
    MonitorGame game;
    game.boot.Settle();
    const Handle<SegmentQueueMonitor> monitor = SegmentQueueMonitor::Instance();
    EventOrder events;
    events.Watch(*monitor);
    monitor->AddChosenId(SegmentContentType::NORMAL, "q");
    EXPECT_THAT(events.Take(), ElementsAre("EVT_DID_REFRESH_CHOSEN"));
    EXPECT_EQ(Ids(monitor->GetAvailableIds(SegmentContentType::NORMAL)),
              (std::vector<std::string>{"x", "y", "q", "p"}));

    std::vector<std::string> firstPass, secondPass;
    for (int draw = 0; draw < 6; ++draw)
        (draw < 3 ? firstPass : secondPass).push_back(*monitor->GetNextRandomChosenId(SegmentContentType::NORMAL));
    EXPECT_THAT(firstPass, UnorderedElementsAre("x", "y", "q"));
    EXPECT_THAT(secondPass, UnorderedElementsAre("x", "y", "q"));
    // From a clean cursor: the reordering of an edit moves it with the id it stood on.
    monitor->Reset();
    EXPECT_THAT((std::vector{monitor->GetNextChosenId(SegmentContentType::NORMAL),
                             monitor->GetNextChosenId(SegmentContentType::NORMAL),
                             monitor->GetNextChosenId(SegmentContentType::NORMAL),
                             monitor->GetNextChosenId(SegmentContentType::NORMAL)}),
                ElementsAre("x", "y", "q", "x"));
    // Nothing chosen for the type: the generator keeps its own choice.
    EXPECT_EQ(monitor->GetNextRandomChosenId(SegmentContentType::GAP_3D), std::nullopt);

    monitor->AddChosenId(SegmentContentType::NORMAL, "q");
    monitor->AddChosenId(SegmentContentType::NORMAL, "ghost");
    monitor->RemoveChosenId(SegmentContentType::NORMAL, "p");
    monitor->RearrangeQueueOrder(SegmentContentType::NORMAL, 0, 9);
    EXPECT_THAT(
        game.boot.test.log.TakeErrors(),
        ElementsAre("SegmentQueueMonitor Error : the id q is already in the active list. Cannot add twice. Aborting",
                    "SegmentQueueMonitor Error : couldn't add the id ghost to active list. This id is not in the DB",
                    "SegmentQueueMonitor Error : the id p is not in the active list. Aborting",
                    "SegmentQueueMonitor Error : cannot move the place 0 to 9 among 4 ids of NORMAL. Aborting"));
    EXPECT_TRUE(events.Take().empty());

    // A drag of the third chosen id onto the first reorders the chosen ids.
    monitor->RearrangeQueueOrder(SegmentContentType::NORMAL, 2, 0);
    EXPECT_EQ(Ids(monitor->GetChosenIds(SegmentContentType::NORMAL)), (std::vector<std::string>{"q", "y", "x"}));
    monitor->useMonitor = false;
    EXPECT_EQ(monitor->GetNextRandomChosenId(SegmentContentType::NORMAL), std::nullopt);
}

TEST(SegmentQueueMonitor, ChoosesNothingInAModeWithoutLists) {
    MonitorGame game;
    game.boot.Settle();
    game.boot.modes->SwitchToMode(TarvoGameMode::SPECIAL_0);
    game.boot.Settle();
    const Handle<SegmentQueueMonitor> monitor = SegmentQueueMonitor::Instance();
    game.boot.test.log.TakeErrors();
    monitor->AddChosenId(SegmentContentType::NORMAL, "x");
    EXPECT_EQ(monitor->GetNextRandomChosenId(SegmentContentType::NORMAL), std::nullopt);
    EXPECT_THAT(game.boot.test.log.TakeErrors(),
                ElementsAre("SegmentQueueMonitor Error : couldn't find any data for type  NORMAL in active list. "
                            "This type is not in the DB"));
}

} // namespace

} // namespace Tarvo
