/*
 * Checks how a segment keeps a current section for its runners and when it expires, and how a
 * pooled run zone settles its direction. Log lines are taken and counted, so a step that logs more
 * or less than expected fails the test.
 */
#include "roads/road/RoadTestWorld.h"
#include "runner/segments/RunZoneData.h"
#include "runner/segments/StaticPools.h"

namespace Tarvo {

TEST(RunnableSegment, OnlyForwardRunnersHoldItAndTheLastOneToLeaveExpiresIt) {
    RoadTestWorld world;
    const Handle<Segment> segment = world.BuildSegment(RoadTestWorld::DefaultSegment());
    EventLog events(*segment);
    segment->AddRunner(1, false);
    segment->AddRunner(2, true);
    EXPECT_FALSE(segment->HasRegistered(1));
    EXPECT_EQ(segment->GetCurrentSectionIndex(1), 0);
    segment->GoToNextSection(2);
    // The segment starts a runner at section 0; index 1 is its last, so one more step has nowhere
    // to go and logs a warning.
    EXPECT_EQ(segment->GetCurrentSectionIndex(2), 1);
    EXPECT_EQ(segment->GetCurrentSectionTopology(2), SectionTopology::HILL_DOWN_CURVED);
    EXPECT_NEAR(segment->GetCurrentSectionLength(2), 12.454f, 0.0005f);
    EXPECT_EQ(segment->GetCurrentPosition(2, 2), segment->LastPoint());
    segment->GoToNextSection(2);
    EXPECT_EQ(world.log.TakeWarnings().size(), 1u);
    EXPECT_EQ(segment->GetCurrentSectionType(2), SectionType::STRAIGHT);

    // An unknown runner gets true as well, but no event is sent while runner 2 still holds the
    // segment.
    EXPECT_TRUE(segment->SetHasExpired(3));
    EXPECT_EQ(events.Count(RoadEvent::EVT_ROAD_SEGMENT_HAS_EXPIRED), 0);
    EXPECT_TRUE(segment->SetHasExpired(2));
    EXPECT_EQ(events.Count(RoadEvent::EVT_ROAD_SEGMENT_HAS_EXPIRED), 1);

    EXPECT_EQ(segment->GetCurrentSectionIndex(9), 0);
    segment->SetCurrentSectionIndex(1, 9);
    EXPECT_EQ(world.log.TakeErrors().size(), 2u);
}

TEST(RunZoneData, FindsItsDirectionFromItsEndsOrStaysUninitialised) {
    RoadTestWorld world;
    StaticPools::Preload();
    EXPECT_EQ(RunZoneDataPool::GetTotalCount(), 3);
    EXPECT_EQ(SegmentPool::GetTotalCount(), 5);
    const Handle<RunZoneData> zone = RunZoneDataPool::GetPooledObject();
    // The end section 5 comes out as 0, so both ends share a section and the ratios decide: 0.3 to
    // 0.7 is forward.
    zone->SetData(42, 0, 5, 0.3f, 0.7f, SubdivisionCorridor::NONE, 1);
    EXPECT_TRUE(zone->IsInit());
    EXPECT_EQ(zone->RunDirection, RunDirection::FORWARD);
    EXPECT_EQ(zone->EndSectionIndex, 0);
    EXPECT_EQ(zone->RunCorridor, SubdivisionCorridor::CENTER);
    EXPECT_EQ(zone->SegmentUID, 42);

    // Released first, so the next zone may be this one reused; its old uid 42 must not show.
    RunZoneDataPool::ReleasePooledObject(zone);
    const Handle<RunZoneData> stuck = RunZoneDataPool::GetPooledObject();
    // Equal ends give no direction.
    stuck->SetData(42, 0, 0, 0.5f, 0.5f, SubdivisionCorridor::LEFT, 1);
    EXPECT_FALSE(stuck->IsInit());
    EXPECT_EQ(stuck->SegmentUID, -1);
    EXPECT_EQ(world.log.TakeErrors().size(), 1u);
    // Sections outweigh ratios: 2 to 1 is backward, though 0.1 to 0.9 rises.
    EXPECT_EQ(RunZoneData::GetRunDirection(2, 1, 0.1f, 0.9f), RunDirection::BACKWARD);
}

} // namespace Tarvo
