/*
 * Has workers compute the curves of several segments while the main thread keeps querying them,
 * then lets a reset overtake a computation. Each segment's curve is started from the factory's
 * COMPLETE event, and the world's frames bring the results in. The second half reuses one finished
 * curve to show that only the work asked for after the reset is reported.
 */
#include "roads/road/RoadTestWorld.h"

namespace Tarvo {

// In the Threading suite, which the thread sanitizer build runs.

TEST(Threading, CurvesComputedBesideTheMainThreadArePutInThereAndStaleOnesAreDropped) {
    RoadTestWorld world;
    constexpr int SEGMENTS = 6;
    std::vector<Handle<Segment>> segments;
    int completed = 0;
    // The counter is a plain int and the listener touches scene objects, so it relies on being
    // called on the thread that runs the frames.
    world.factory->AddEventListener(BasicEventTypes::COMPLETE, world.curves, [&](IEventData* data) {
        const Handle<Segment> segment = dynamic_cast<RoadEvent*>(data)->SegmentMutable;
        segment->CurveObject()->SetActive(true);
        segment->CurveMutable()->ComputeCurve(true);
        ++completed;
    });
    for (int i = 0; i < SEGMENTS; ++i) {
        segments.push_back(world.NewSegment());
        world.MakeSections(segments.back(), {{SectionType::CURVED_RIGHT, SectionTopology::FLAT, 24, 6},
                                             {SectionType::CURVED_LEFT, SectionTopology::HILL_UP_CURVED, 36, 3, 4}});
    }
    // The main thread keeps reading the curves while the workers compute.
    const auto allUpdated = [&] {
        // Position and tangent are asked for even before a curve has results. The length query
        // waits for IsComputed, because asking for a piece that is not there logs an error.
        for (const Handle<Segment>& segment : segments) {
            const Handle<BSplineCurve> curve = segment->CurveMutable();
            curve->GetPosition(0.5f, 0);
            curve->GetTangent(0.1f, 1, 0.2f);
            if (curve->IsComputed())
                curve->GetLengthForSpline(1);
        }
        return std::ranges::all_of(segments, [](const Handle<Segment>& each) { return each->HasUpdatedCurve(); });
    };
    ASSERT_TRUE(world.RunUntil(allUpdated));
    EXPECT_EQ(completed, SEGMENTS);
    // All segments have the same sections, so any difference in length would mean that
    // computations had mixed their data.
    for (const Handle<Segment>& segment : segments)
        EXPECT_FLOAT_EQ(segment->Length(), segments.front()->Length());

    // A reset overtakes a computation: only the one that follows reports.
    const Handle<BSplineCurve> curve = segments.front()->CurveMutable();
    // Listens only from here on, so the updates of the first half are not in this log.
    EventLog events(*curve);
    curve->Owner().SetActive(true);
    curve->ComputeCurve(true);
    curve->Reset();
    const Handle<AnchorWrapper> anchors = AnchorWrapperPool::GetPooledObject();
    // A straight piece of 12 m in one step: the length 12 and the two vertices below can only come
    // from this piece, not from the sections used before.
    anchors->SetData(Vec3(0, 0, -12), Vec3(0), Vec3(0, 0, 12), Vec3(0, 0, 24), 12);
    curve->AddSpline(anchors, 1);
    curve->ComputeCurve(true);
    // Waits until no work is left, so that a late report from the overtaken computation would
    // still land in the log.
    ASSERT_TRUE(world.RunUntilIdle());
    EXPECT_THAT(events.Take(), testing::ElementsAre(CurveEvent::EVT_CURVE_DID_UPDATE));
    EXPECT_EQ(curve->TotalLength(), 12);
    EXPECT_EQ(curve->VerticeCount(), 2);
}

} // namespace Tarvo
