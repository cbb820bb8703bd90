#include "content/ContentRoadGame.h"
#include "ui/devtools/SegmentQueueMonitor.h"

namespace Tarvo {

namespace {

struct SegmentQueueRoad : ContentRoadGame, testing::Test {
    std::string nextSegment() {
        addSection();
        settle();
        return lastSegment()->SegmentDbId();
    }
};

TEST_F(SegmentQueueRoad, TheChosenIdsMakeTheNextSegmentsWhileTheMonitorIsOn) {
    // The road's own pick is the record closest to difficulty 10.
    useDatabase(LevelText({{"easy", 10}, {"hard", 60}, {"harder", 70}}));
    initRoad();
    const Handle<SegmentQueueMonitor> monitor = SegmentQueueMonitor::Instance();
    EXPECT_EQ(nextSegment(), "easy");

    monitor->AddChosenId(SegmentContentType::NORMAL, "hard");
    EXPECT_EQ(nextSegment(), "hard");
    EXPECT_EQ(nextSegment(), "hard");
    // An id added later reaches the road once the bag is refilled.
    monitor->AddChosenId(SegmentContentType::NORMAL, "harder");
    const std::string first = nextSegment();
    const std::string second = nextSegment();
    EXPECT_NE(first, second);
    EXPECT_TRUE((first == "hard" || first == "harder") && (second == "hard" || second == "harder")) << first << second;

    monitor->useMonitor = false;
    EXPECT_EQ(nextSegment(), "easy");
    // The records have no content to place.
    boot.test.log.TakeErrors();
}

} // namespace

} // namespace Tarvo
