/*
 * Checks how the section factory turns requested types, lengths, bends and hills into spline
 * anchors, and then into the sections of a segment. The first two tests call its static
 * calculations directly, with no engine and no threads. The others build a RoadTestWorld: one only
 * counts turns, the rest hand requests to the factory and run frames until a result arrives or the
 * task pool is empty. A check made right after a request still sees an empty segment, so the order
 * of request, wait and check matters.
 */
#include "roads/road/RoadTestWorld.h"
#include "roads/road/SegmentSection.h"

namespace Tarvo {

namespace {

using Factory = NaturalRoadsFactory;

// Packs one section into the list form the factory takes. The lists hold a single entry each and
// GenDataCount states that number separately, so the two have to change together.
Factory::SectionGenInfo request(SectionType type, SectionTopology topology, float length, float curver, float hiller,
                                bool tiling = true) {
    Factory::SectionGenInfo info;
    info.GenTypes = {type};
    info.GenGeometries = {SectionGeometry::PLAIN};
    info.GenTopologies = {topology};
    info.GenLengthsMeters = {length};
    info.GenCurvers = {curver};
    info.GenHillers = {hiller};
    info.GenDataCount = 1;
    info.roadStructure.useTiling = tiling;
    return info;
}

/// Where a section's piece ends.
Vec3 endOf(const std::array<Vec3, 4>& anchors) {
    return BSplineCurve::Evaluate(anchors, 1);
}

// Compares each axis within 1e-4, as evaluating and turning a spline leaves float rounding that an
// exact comparison would trip over.
testing::Matcher<Vec3> Near(const Vec3& expected) {
    using testing::FloatNear;
    return testing::AllOf(testing::Field(&Vec3::x, FloatNear(expected.x, 1e-4f)),
                          testing::Field(&Vec3::y, FloatNear(expected.y, 1e-4f)),
                          testing::Field(&Vec3::z, FloatNear(expected.z, 1e-4f)));
}

} // namespace

// With tiling, 45 / 12 = 3.75 rounds to 4 tiles, hence a length of 48 and a precision of 4. A
// length of 5 is less than half a tile and still gets one, so 12 is the shortest result here.
// Without tiling the 5 stays as it is.
TEST(SectionFactory, NormalisesEachSectionsLengthBendAndHill) {
    const struct {
        const char* what;
        Factory::SectionGenInfo info;
        float length;
        int precision;
        float curver;
        float hiller;
        SectionTopology topology;
    } cases[] = {
        {"tiling takes the nearest whole tile", request(SectionType::STRAIGHT, SectionTopology::FLAT, 5, 0, 0), 12, 1,
         0, 0, SectionTopology::FLAT},
        {"without tiling the precision is the curve settings'",
         request(SectionType::STRAIGHT, SectionTopology::FLAT, 5, 0, 0, false), 5, 20, 0, 0, SectionTopology::FLAT},
        {"a negative curver counts as positive", request(SectionType::CURVED_LEFT, SectionTopology::FLAT, 12, -3, 0),
         12, 1, 3, 0, SectionTopology::FLAT},
        {"a curver is at most the length", request(SectionType::CURVED_LEFT, SectionTopology::FLAT, 12, 20, 0), 12, 1,
         12, 0, SectionTopology::FLAT},
        {"a straight section has no curver", request(SectionType::STRAIGHT, SectionTopology::FLAT, 12, 5, 0), 12, 1, 0,
         0, SectionTopology::FLAT},
        {"a down hill goes down", request(SectionType::STRAIGHT, SectionTopology::HILL_DOWN_SHARP, 45, 0, 4), 48, 4, 0,
         -4, SectionTopology::HILL_DOWN_SHARP},
        {"a hill of nothing is flat", request(SectionType::STRAIGHT, SectionTopology::HILL_UP_SHARP, 12, 0, 0), 12, 1,
         0, 0, SectionTopology::FLAT},
    };
    for (const auto& each : cases) {
        // The rows share the checks below, so this trace is what tells which one failed.
        SCOPED_TRACE(each.what);
        const std::vector<Factory::BuiltSection> built = Factory::ComputeSections(each.info);
        ASSERT_EQ(built.size(), 1u);
        EXPECT_EQ(built[0].length, each.length);
        EXPECT_EQ(built[0].precision, each.precision);
        EXPECT_EQ(built[0].curver, each.curver);
        EXPECT_EQ(built[0].hiller, each.hiller);
        EXPECT_EQ(built[0].topology, each.topology);
    }
    // The sharp down hill lowers its last anchor by 1.5 times the hiller.
    const auto hill =
        Factory::ComputeSections(request(SectionType::STRAIGHT, SectionTopology::HILL_DOWN_SHARP, 12, 0, 4));
    EXPECT_EQ(hill[0].anchors[3].y, -6);
    // The last anchor weighs one sixth at the end of a uniform cubic B-spline, so its -6 brings
    // the end of the piece down by 1 and not by the 4 asked for.
    EXPECT_THAT(endOf(hill[0].anchors), Near(Vec3(0, -1, 12)));
}

TEST(SectionFactory, TurnsSectionsByTheHeadingAndAQuarterTurnToTheirSide) {
    const Vec3 start(1, 2, 3);
    // Gives the way from the start to the end of a flat 12 m section, so the expected values do
    // not depend on the start. The heading is worked out from the turn counts, 90 degrees for each
    // right turn beyond the left ones, which keeps the arguments consistent with each other.
    const auto end = [&](SectionType type, RoadRotationMode mode, int left, int right) {
        const float heading = static_cast<float>(right - left) * 90;
        return endOf(Factory::GetSectionAnchors(type, SectionTopology::FLAT, 12, start, mode, 6, 0, left, right,
                                                heading)) -
               start;
    };
    EXPECT_THAT(end(SectionType::STRAIGHT, RoadRotationMode::NONE, 0, 0), Near(Vec3(0, 0, 12)));
    EXPECT_THAT(end(SectionType::STRAIGHT, RoadRotationMode::RIGHT, 0, 0), Near(Vec3(12, 0, 0)));
    EXPECT_THAT(end(SectionType::STRAIGHT, RoadRotationMode::NONE, 0, 1), Near(Vec3(12, 0, 0)));
    // A heading of 90 and a right quarter turn make 180, hence -z. In the next check the left turn
    // takes the 90 back and the section runs along +z again.
    EXPECT_THAT(end(SectionType::STRAIGHT, RoadRotationMode::RIGHT, 0, 1), Near(Vec3(0, 0, -12)));
    EXPECT_THAT(end(SectionType::STRAIGHT, RoadRotationMode::LEFT, 0, 1), Near(Vec3(0, 0, 12)));
    // A curved piece ends two thirds of its curver to its side.
    EXPECT_THAT(end(SectionType::CURVED_RIGHT, RoadRotationMode::NONE, 0, 0), Near(Vec3(4, 0, 12)));
    EXPECT_THAT(end(SectionType::CURVED_LEFT, RoadRotationMode::NONE, 0, 0), Near(Vec3(-4, 0, 12)));
}

TEST(SectionFactory, CountsQuarterTurnsAndResetsTheHeading) {
    RoadTestWorld world;
    // Four quarter turns are a full circle, so the count wraps: five right turns leave 1, and the
    // heading is 90 rather than 450.
    for (int i = 0; i < 5; ++i)
        world.factory->IncrementRotation(RoadRotationMode::RIGHT);
    EXPECT_EQ(world.factory->RotationsRightCount(), 1);
    EXPECT_EQ(world.factory->GlobalRotation(), 90);
    world.factory->IncrementRotation(RoadRotationMode::LEFT);
    world.factory->IncrementRotation(RoadRotationMode::LEFT);
    // One right and two left turns: (1 - 2) * 90 = -90. The heading keeps its sign and is not
    // brought into the range 0 to 360.
    EXPECT_EQ(world.factory->GlobalRotation(), -90);
    // Attached after the turns, so the log holds just what Reset sends.
    EventLog events(*world.factory);
    world.factory->Reset();
    EXPECT_EQ(world.factory->GlobalRotation(), 0);
    EXPECT_THAT(events.Take(), testing::ElementsAre(CoreGameEvent::EVT_DID_RESET_ACTOR));
}

TEST(SectionFactory, BuildsTheSectionsOnTheMainThreadAndAnnouncesTheSegment) {
    RoadTestWorld world;
    const Handle<Segment> segment = world.NewSegment();
    EventLog segmentEvents(*segment);
    Handle<Segment> completed;
    // Takes the segment from the event and not from the capture, so that the check below proves
    // which one was announced.
    world.factory->AddEventListener(BasicEventTypes::COMPLETE, segment, [&](IEventData* data) {
        completed = dynamic_cast<RoadEvent*>(data)->SegmentMutable;
    });
    world.MakeSections(segment, RoadTestWorld::DefaultSegment(), Vec3(0, 0, 30));
    EXPECT_EQ(segment->SegmentSectionCount(), 0);
    ASSERT_TRUE(world.RunUntil([&] { return completed != nullptr; }));
    EXPECT_EQ(completed, segment);
    ASSERT_EQ(segment->SegmentSectionCount(), 2);
    const Handle<ISegmentSection> second = segment->GetRoadSegmentSection(1);
    EXPECT_EQ(second->Index(), 1);
    EXPECT_EQ(second->Topology(), SectionTopology::HILL_DOWN_CURVED);
    EXPECT_EQ(second->Hiller(), -10);
    // The 5 m asked for became one whole tile of 12.
    EXPECT_EQ(second->Anchors()->ExpectedLength(), 12);
    // The first section starts where it is asked; the later ones are built around the origin.
    EXPECT_EQ(segment->GetRoadSegmentSection(0)->Anchors()->GetAnchor(1), Vec3(0, 0, 30));
    EXPECT_EQ(second->Anchors()->GetAnchor(1), Vec3(0));
    EXPECT_EQ(segment->CurveMutable()->SplinesCount(), 2);
    // Two sections but one dirty event: the segment reports the batch, not each section.
    EXPECT_THAT(segmentEvents.Take(), testing::ElementsAre(RoadEvent::EVT_SEGMENT_IS_DIRTY));
    // Index 2 is one past the end. The answer is null, and the error it logs is the one counted
    // next.
    EXPECT_EQ(segment->GetRoadSegmentSection(2), nullptr);
    EXPECT_EQ(world.log.TakeErrors().size(), 1u);
}

TEST(SectionFactory, AGapKeepsItsLengthAndBadListsAreRefused) {
    RoadTestWorld world;
    const Handle<Segment> gap = world.NewSegment(SegmentType::GAP);
    world.factory->MakeGap(gap, Vec3(0));
    ASSERT_TRUE(world.RunUntil([&] { return gap->SegmentSectionCount() == 1; }));
    EXPECT_EQ(gap->GetRoadSegmentSection(0)->Precision(), 1);
    // Rounding to tiles would have made this 12; a gap is left at 8.
    EXPECT_EQ(gap->GetRoadSegmentSection(0)->Anchors()->ExpectedLength(), 8);

    const Handle<Segment> segment = world.NewSegment();
    const std::vector<float> two{1, 2};
    // Two entries in the other lists but a single hiller, so the counts disagree.
    world.factory->MakeRoadSegmentSections(
        segment, std::vector(2, SectionType::STRAIGHT), std::vector(2, SectionGeometry::PLAIN),
        std::vector(2, SectionTopology::FLAT), two, Vec3(0), two, std::vector<float>{1}, RoadRotationMode::NONE);
    // Here the types are absent altogether, which has an error message of its own.
    world.factory->MakeRoadSegmentSections(segment, std::nullopt, std::vector(2, SectionGeometry::PLAIN),
                                           std::vector(2, SectionTopology::FLAT), two, Vec3(0), two, two,
                                           RoadRotationMode::NONE);
    EXPECT_THAT(world.log.TakeErrors(),
                testing::ElementsAre(testing::HasSubstr("non consistent data"), testing::HasSubstr("corrupt data")));
    // The workers have to be done before the count means anything, as a section delivered late
    // would otherwise go unnoticed.
    EXPECT_TRUE(world.RunUntilIdle());
    EXPECT_EQ(segment->SegmentSectionCount(), 0);
}

TEST(SectionFactory, SectionsForASegmentThatWentBackToItsPoolAreDropped) {
    RoadTestWorld world;
    const Handle<Segment> segment = world.NewSegment();
    int completed = 0;
    // Bound to the curves object and not to the segment, which is about to be released.
    world.factory->AddEventListener(BasicEventTypes::COMPLETE, world.curves, [&] { ++completed; });
    world.MakeSections(segment, RoadTestWorld::DefaultSegment());
    // Released while the request is still out. The pool then hands the same object to the next
    // caller, so comparing handles cannot tell the old request from the new owner. The assertion
    // below makes sure the test really meets that case.
    SegmentPool::ReleasePooledObject(segment);
    const Handle<Segment> again = world.NewSegment();
    ASSERT_EQ(again, segment);
    EXPECT_TRUE(world.RunUntilIdle());
    EXPECT_EQ(completed, 0);
    EXPECT_EQ(again->SegmentSectionCount(), 0);
    // No anchor wrapper may stay out for the dropped sections, or each abandoned request would
    // cost the pool some.
    EXPECT_EQ(AnchorWrapperPool::GetUsedCount(), 0);
}

} // namespace Tarvo
