/*
 * Checks how a Road keeps its order, its lengths and its set of dirty segments in step as segments
 * come, go and change state, and how an intersection's branches join the road or are released. A
 * segment counts towards the length only while it is clean, so the tests enqueue dirty segments
 * and then clean them by hand. Releases go out through the world's dispatcher, and the world
 * records the ids, which lets the tests check their order. The fork fixture adds an intersection
 * with both branches ready but not yet chosen.
 */
#include "roads/road/Road.h"

#include "roads/road/Intersection.h"
#include "roads/road/RoadTestWorld.h"

namespace Tarvo {

namespace {

struct RoadModel : testing::Test {
    RoadModel() { road.InitGameElement(&world.commands); }

    /// A built segment, dirty as its sections left it.
    Handle<Segment> built(float length = 12) {
        return world.BuildSegment({{SectionType::STRAIGHT, SectionTopology::FLAT, length}});
    }

    std::vector<int> indices() const {
        std::vector<int> found;
        for (const Handle<ISegment>& segment : road.GetSegments())
            found.push_back(segment->IndexOnRoad());
        return found;
    }

    /// As the road refresh does with every dirty segment.
    void cleanAll() {
        for (const Handle<Segment>& segment : road.GetDirtySegments())
            segment->SetIsDirty(false);
    }

    // The order of these three matters: the log is destroyed before the road it listens to, and
    // the road before the world whose dispatcher it uses.
    RoadTestWorld world;
    Road road;
    EventLog events{road};
};

} // namespace

TEST_F(RoadModel, EnqueuedSegmentsCountOnceCleanAndRemovingOneRenumbersTheOthers) {
    const Handle<Segment> first = built(12), second = built(24), third = built(36);
    for (const Handle<Segment>& segment : {first, second, third})
        road.EnqueueSegment(segment, true);
    EXPECT_EQ(indices(), (std::vector{0, 1, 2}));
    EXPECT_EQ(road.DirtyCount(), 3);
    // Enqueued but still dirty, the segments have their indices and add no length yet.
    EXPECT_EQ(road.RoadLength(), 0);
    events.Take();

    cleanAll();
    EXPECT_FLOAT_EQ(road.RoadLength(), 72);
    // Each segment reports itself clean, but the road does so once, when the last dirty one is
    // done.
    EXPECT_EQ(events.Count(RoadEvent::EVT_ROAD_IS_CLEAN), 1);
    EXPECT_EQ(events.Count(RoadEvent::EVT_SEGMENT_IS_CLEAN), 3);

    road.RemoveSegment(first);
    EXPECT_EQ(indices(), (std::vector{0, 1}));
    EXPECT_EQ(road.GetSegment(0), second.As<ISegment>());
    // The present length drops to 24 + 36 = 60. The cumulated length keeps what has passed and
    // stays at 72.
    EXPECT_FLOAT_EQ(road.RoadLength(), 60);
    EXPECT_FLOAT_EQ(road.RoadCumulatedLength(), 72);
    EXPECT_THAT(world.released, testing::ElementsAre(first->UniqueId()));
    EXPECT_EQ(events.Take().back(), RoadEvent::EVT_ROAD_DID_REMOVE_SEGMENT);

    // Dirty again, it stops counting until it is clean.
    second->SetIsDirty(true);
    // Only the third segment is clean now, which leaves 36. Cleaning the second again adds its 24
    // m to both figures, so the cumulated length counts it twice: 72 + 24 = 96.
    EXPECT_FLOAT_EQ(road.RoadLength(), 36);
    second->SetIsDirty(false);
    EXPECT_FLOAT_EQ(road.RoadLength(), 60);
    EXPECT_FLOAT_EQ(road.RoadCumulatedLength(), 96);
}

TEST_F(RoadModel, ASegmentRemovedWhileDirtyTakesOffNothingAndLeavesTheDirtySet) {
    const Handle<Segment> clean = built(12), dirty = built(24);
    road.EnqueueSegment(clean, true);
    clean->SetIsDirty(false);
    road.EnqueueSegment(dirty, true);
    ASSERT_EQ(road.DirtyCount(), 1);

    road.RemoveSegment(dirty->UniqueId());
    // The dirty segment's 24 m were never added. Taking them off on removal would give 12 - 24 =
    // -12.
    EXPECT_FLOAT_EQ(road.RoadLength(), 12);
    EXPECT_FLOAT_EQ(road.RoadCumulatedLength(), 12);
    EXPECT_EQ(road.DirtyCount(), 0);
    EXPECT_FALSE(road.IsDirty());
    events.Take();
    // With the dirty set empty, a refresh must not announce the road as dirty again.
    road.RefreshRoadMesh();
    EXPECT_EQ(events.Count(RoadEvent::EVT_ROAD_IS_DIRTY), 0);
}

TEST_F(RoadModel, AGapLeavesWithItsMeshAndAnExpiredSegmentLeavesTheRoad) {
    const Handle<Segment> gap = world.BuildSegment({{}}, Vec3(0), SegmentType::GAP);
    const Handle<Segment> segment = built();
    road.EnqueueSegment(gap, true);
    road.EnqueueSegment(segment, true);
    // Starts as true so that the false expected after the gap's removal can only come from the
    // command.
    bool unregistersMesh = true;
    world.commands.AddEventListener(RoadEvent::EVT_CTR_UNREGISTER_SEGMENT, world.curves, [&](IEventData* data) {
        unregistersMesh = dynamic_cast<RoadEvent*>(data)->UnregisterMesh;
    });
    road.RemoveSegment(gap);
    EXPECT_FALSE(unregistersMesh);

    // Runner 7 is the only one on the segment, so its expiry ends the segment. The test does not
    // remove it; the road does so in response.
    segment->AddRunner(7, false);
    EXPECT_TRUE(segment->SetHasExpired(7));
    EXPECT_EQ(road.SegmentsCount(), 0);
    EXPECT_TRUE(unregistersMesh);
}

TEST_F(RoadModel, AnIndexOutOfRangeGivesTheLastSegmentWithAnError) {
    // An empty road has no last segment to fall back on, so this gives null. It is the first of
    // the three errors counted below; the indices -1 and 4 add the others.
    EXPECT_EQ(road.GetSegmentMutable(0), nullptr);
    std::vector<Handle<Segment>> segments;
    for (int i = 0; i < 4; ++i) {
        segments.push_back(built());
        road.EnqueueSegment(segments.back(), true);
    }
    EXPECT_EQ(road.GetSegmentMutable(-1), segments[3]);
    EXPECT_EQ(road.GetSegment(4), segments[3].As<ISegment>());
    EXPECT_EQ(world.log.TakeErrors().size(), 3u);
    EXPECT_EQ(road.GetSegmentById(segments[1]->UniqueId()), segments[1].As<ISegment>());
    EXPECT_EQ(road.GetSegmentById(-5), nullptr);
}

TEST_F(RoadModel, ASecondIntersectionAndAMissingBranchAreRefused) {
    const Handle<Segment> base = world.NewSegment(SegmentType::ROAD, 0, true);
    road.SetIntersection(base->IntersectionMutable());
    road.SetIntersection(base->IntersectionMutable());
    // The second call with the same intersection logs an error and sends no further event.
    EXPECT_EQ(events.Count(RoadEvent::EVT_ROAD_DID_ADD_INTERSECTION), 1);
    EXPECT_EQ(world.log.TakeErrors().size(), 1u);
    road.AddSegments(std::nullopt, std::vector<Handle<Segment>>());
    EXPECT_EQ(world.log.TakeWarnings().size(), 1u);
}

/// A two-sided fork as the road actor builds it: the intersection segment on the road, three left and two right
/// branch segments only watched, all clean.
struct RoadFork : RoadModel {
    void SetUp() override {
        base = world.NewSegment(SegmentType::ROAD, 0, true);
        ASSERT_EQ(base->SegmentType(), SegmentType::ROAD);
        // The kind is set before the sections are made and the branches handed over, since
        // branches that do not fit it cause a warning. This is why the base is put together step
        // by step here and not with built().
        base->IntersectionMutable()->SetIntersectionType(IntersectionType::BOTH);
        world.MakeSections(base, {{SectionType::STRAIGHT, SectionTopology::FLAT, 10}});
        ASSERT_TRUE(world.RunUntil([&] { return base->SegmentSectionCount() == 1; }));
        base->CurveObject()->SetActive(true);
        base->CurveMutable()->ComputeCurve(true);
        ASSERT_TRUE(world.RunUntil([&] { return base->HasUpdatedCurve(); }));
        road.EnqueueSegment(base, true);
        for (int i = 1; i <= 5; ++i) {
            const Handle<Segment> branch = built(24);
            (i <= 3 ? left : right).push_back(branch);
            // With false the road follows the segment's state but gives it no place or index, so
            // the road still holds one segment after this loop.
            road.EnqueueSegment(branch, false);
        }
        cleanAll();
        base->IntersectionMutable()->SetIntersectionSegments(left, right);
    }

    // Adds up the segments on the road directly, as a check on the length that the road keeps by
    // adding and subtracting.
    float lengthOnRoad() const {
        float total = 0;
        for (const Handle<ISegment>& segment : road.GetSegments())
            total += segment->Length();
        return total;
    }

    Handle<Segment> base;
    std::vector<Handle<Segment>> left, right;
};

TEST_F(RoadFork, ChoosingRightKeepsTheRightBranchAndDropsTheLeftOneFromTheLength) {
    ASSERT_EQ(road.SegmentsCount(), 1);
    EXPECT_FALSE(base->CanHoldContent());
    // The road takes the same segments twice, as read-only views and as mutable handles, so both
    // lists must have the same order.
    std::vector<Handle<ISegment>> views(right.begin(), right.end());
    road.AddSegments(views, right);
    base->IntersectionMutable()->ChooseIntersectionDirection(RoadRotationMode::RIGHT);
    EXPECT_EQ(indices(), (std::vector{0, 1, 2}));

    // The runners leave the fork behind: its segment goes, and takes the branch that was not taken with it.
    road.RemoveSegment(base);
    std::vector<std::int64_t> leftIds;
    for (const Handle<Segment>& segment : left)
        leftIds.push_back(segment->UniqueId());
    // The first id released is the base, so it is skipped. The left branch must follow complete
    // and in its own order.
    EXPECT_THAT(std::vector(world.released.begin() + 1, world.released.end()), testing::ElementsAreArray(leftIds));
    EXPECT_FLOAT_EQ(road.RoadLength(), lengthOnRoad());
    // Two right segments of 24 m remain. Neither the base nor the 3 * 24 = 72 m of the left branch
    // may be left in the figure.
    EXPECT_FLOAT_EQ(road.RoadLength(), 48);
    EXPECT_EQ(SegmentPool::GetUsedCount(), 2);
}

TEST_F(RoadFork, AResetWithTheForkPendingReleasesItsFiveBranchSegments) {
    // The base and its five branch segments. The road holds only the base, so a reset that went
    // through the road's own list would leave five in use.
    ASSERT_EQ(SegmentPool::GetUsedCount(), 6);
    road.Reset();
    EXPECT_EQ(SegmentPool::GetUsedCount(), 0);
    EXPECT_EQ(IntersectionPool::GetUsedCount(), 0);
    EXPECT_EQ(road.RoadLength(), 0);
    EXPECT_EQ(road.SegmentsCount(), 0);
}

TEST(Intersection, BranchesThatDoNotMatchTheKindAreKeptWithAWarning) {
    RoadTestWorld world;
    const Handle<Segment> base = world.NewSegment(SegmentType::GAP, 0, true);
    const Handle<Intersection> intersection = base->IntersectionMutable();
    const Handle<Segment> other = world.NewSegment();
    // The base was set when the segment was made, and a second Init with another segment does not
    // replace it.
    intersection->Init(&world.commands, other);
    EXPECT_EQ(intersection->BaseSegment(), base);

    intersection->SetIntersectionType(IntersectionType::BOTH);
    // A two-sided fork with no right branch is accepted as it is: one warning, the left branch
    // kept, the right one empty.
    intersection->SetIntersectionSegments(std::vector{other}, std::nullopt);
    EXPECT_EQ(world.log.TakeWarnings().size(), 1u);
    EXPECT_EQ(intersection->LeftSegments().size(), 1u);
    EXPECT_TRUE(intersection->RightSegments().empty());

    // Released with no direction taken, it removes nothing.
    SegmentPool::ReleasePooledObject(base);
    EXPECT_TRUE(world.released.empty());
    EXPECT_EQ(IntersectionPool::GetUsedCount(), 0);
}

} // namespace Tarvo
