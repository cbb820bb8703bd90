/*
 * Checks the curve arithmetic on bare anchor arrays first, then on segments that a test world
 * builds. The static part turns anchors into a BSplineCurve::Input with parallel lists, passes it
 * to Compute and compares the vertices, tangents, normals and lengths with values worked out by
 * hand. The later part reads the same quantities back from a segment's curve, after its results
 * are in or after computing it on the spot. Lengths are sums of chords between vertices, so each
 * expected length depends on the vertex counts as well as on the anchors.
 */
#include "roads/road/RoadTestWorld.h"

namespace Tarvo {

namespace {

using Anchors = std::array<Vec3, 4>;

constexpr float L = 12;
constexpr Anchors STRAIGHT{Vec3(0, 0, -L), Vec3(0, 0, 0), Vec3(0, 0, L), Vec3(0, 0, 2 * L)};
/// Bends to the right and ends 4 m to the side, as a right curve of 24 with curver 6 does.
constexpr Anchors BEND{Vec3(-6, 0, -24), Vec3(0, 0, 0), Vec3(6, 0, 24), Vec3(0, 0, 48)};

// Compares each axis on its own, so the tolerance bounds a coordinate and not the distance. Being
// a matcher, it also works inside Each and ElementsAre.
testing::Matcher<Vec3> Near(const Vec3& expected, float tolerance = 1e-4f) {
    using testing::FloatNear;
    return testing::AllOf(testing::Field(&Vec3::x, FloatNear(expected.x, tolerance)),
                          testing::Field(&Vec3::y, FloatNear(expected.y, tolerance)),
                          testing::Field(&Vec3::z, FloatNear(expected.z, tolerance)));
}

// Fills the lists side by side, one entry per piece. The counts are steps per piece and must match
// the pieces in number, which is left to the caller. The expected lengths stay 0, since only the
// tiling test needs them and sets its own.
BSplineCurve::Input inputOf(std::vector<Anchors> pieces, std::vector<int> counts) {
    BSplineCurve::Input input;
    for (const Anchors& piece : pieces) {
        input.anchors.push_back(piece);
        input.expectedLengths.push_back(0);
        input.aligned.push_back(BSplineCurve::AreAligned(piece));
    }
    input.counts = std::move(counts);
    return input;
}

} // namespace

TEST(BSplineCurve, AStraightPieceRunsItsLengthAlongItsAxisAndIsAligned) {
    EXPECT_THAT(BSplineCurve::Evaluate(STRAIGHT, 0), Near(Vec3(0)));
    EXPECT_THAT(BSplineCurve::Evaluate(STRAIGHT, 0.5f), Near(Vec3(0, 0, L / 2)));
    EXPECT_THAT(BSplineCurve::Evaluate(STRAIGHT, 1), Near(Vec3(0, 0, L)));
    // The raw derivative here is 12 m long at any t, so equality with the unit axis also shows
    // that Derivative returns a normalized direction.
    for (const float t : {0.0f, 0.3f, 1.0f})
        EXPECT_EQ(BSplineCurve::Derivative(STRAIGHT, t), Axis::FORWARD);
    EXPECT_TRUE(BSplineCurve::AreAligned(STRAIGHT));
    EXPECT_FALSE(BSplineCurve::AreAligned(BEND));

    const BSplineCurve::Result result = BSplineCurve::Compute(inputOf({STRAIGHT}, {10}));
    EXPECT_FLOAT_EQ(result.totalLength, L);
    // Ten steps need eleven vertices, because the start counts too.
    EXPECT_EQ(result.vertices.size(), 11u);
    // The normal is the cross product of up and the tangent: to the right of a road heading forward.
    EXPECT_THAT(result.normals, testing::Each(Near(Axis::RIGHT)));
}

TEST(BSplineCurve, APieceAfterAnotherStartsFromItsEndAndSharesItsJointVertex) {
    const BSplineCurve::Result result = BSplineCurve::Compute(inputOf({STRAIGHT, BEND}, {3, 4}));
    ASSERT_EQ(result.vertices.size(), 1u + 3 + 4);
    // One offset more than there are pieces: the start, then the end of each piece. The last is
    // the first piece's end plus the bend's own end, (4, 0, 12 + 24).
    EXPECT_THAT(result.offsets, testing::ElementsAre(Near(Vec3(0)), Near(Vec3(0, 0, L)), Near(Vec3(4, 0, L + 24))));
    // The joint vertex belongs to the piece that ends there; the next piece owns the vertices from
    // 4 on.
    EXPECT_EQ(result.pieceOfVertex[3], 0);
    EXPECT_EQ(result.pieceOfVertex[4], 1);
    EXPECT_THAT(result.vertices[3], Near(Vec3(0, 0, L)));
    // With smoothness 1 the second piece turns from the first one's end direction to its own.
    EXPECT_THAT(result.tangents[3], Near(Axis::FORWARD));
    EXPECT_THAT(result.tangents.back(), Near(BSplineCurve::Derivative(BEND, 1)));
    // A cumulated length includes its own piece, so that of the last piece is the total.
    EXPECT_FLOAT_EQ(result.cumulatedLengths[1], result.totalLength);
    EXPECT_FLOAT_EQ(result.lengths[0] + result.lengths[1], result.totalLength);
}

TEST(BSplineCurve, TheFirstPieceBlendsFromTheAlignmentOnlyWhenOneIsSet) {
    BSplineCurve::Input input = inputOf({BEND}, {4});
    // Alone, the bend sets out along (6, 0, 24), which is about 0.24 to the right once normalized.
    // This differs clearly from the forward direction that the second computation must give at the
    // same vertex.
    EXPECT_THAT(BSplineCurve::Compute(input).tangents.front(), Near(BSplineCurve::Derivative(BEND, 0)));
    input.hasAlignementTangent = true;
    input.alignementTangent = Axis::FORWARD;
    input.hasAlignementNormal = true;
    input.alignementNormal = Axis::RIGHT;
    const BSplineCurve::Result blended = BSplineCurve::Compute(input);
    EXPECT_THAT(blended.tangents.front(), Near(Axis::FORWARD));
    EXPECT_THAT(blended.normals.front(), Near(Axis::RIGHT));
    EXPECT_THAT(blended.tangents.back(), Near(BSplineCurve::Derivative(BEND, 1)));
}

TEST(BSplineCurve, TilingMeasuresWithTheVertexCountsAndFallsBackWithAnErrorWhenAPieceHasNoLength) {
    BSplineCurve::Input input = inputOf({BEND, BEND}, {2, 2});
    input.useTiling = true;
    // The 0 leaves the second piece without a distance to aim for. That must cost one error in the
    // result and still give the piece a usable length.
    input.expectedLengths = {24, 0};
    const BSplineCurve::Result result = BSplineCurve::Compute(input);
    ASSERT_EQ(result.errors.size(), 1u);
    EXPECT_THAT(result.errors[0], testing::HasSubstr("no target distance between vertices"));
    // Two chords on the first piece; the second, with the least curvy precision of 20 steps, nearly its arc.
    const Vec3 middle = BSplineCurve::Evaluate(BEND, 0.5f);
    // With the middle at (2.75, 0, 12) the chords measure about 12.311 and 12.065, 24.376 in all.
    EXPECT_FLOAT_EQ(result.lengths[0], Length(middle) + Distance(Vec3(4, 0, 24), middle));
    // Both pieces have the same anchors, so the longer length comes from the finer steps alone:
    // more chords cut fewer corners.
    EXPECT_GT(result.lengths[1], result.lengths[0]);
}

TEST(BSplineCurve, LengthQueriesOutsideThePiecesLogAndGiveZero) {
    RoadTestWorld world;
    const Handle<Segment> segment = world.BuildSegment({{SectionType::STRAIGHT, SectionTopology::FLAT, 12}});
    const Handle<BSplineCurve> curve = segment->CurveMutable();
    EXPECT_EQ(curve->GetLengthForSpline(-1), 0);
    EXPECT_EQ(curve->GetCumulatedLengthForSpline(1), 0);
    EXPECT_EQ(curve->GetCountForSpline(1), 0);
    // The vertex count is one past the last valid index, the smallest index that must be refused.
    EXPECT_EQ(curve->GetSplineIndexForVertexIndex(curve->VerticeCount()), 0);
    EXPECT_EQ(world.log.TakeErrors().size(), 4u);
    // The segment has one piece of 12 m. A length beyond it is held at ratio 1, 3 m gives 3 / 12 =
    // 0.25, and a piece that does not exist gives 0.
    EXPECT_EQ(curve->GetRatioForLength(0, 100), 1);
    EXPECT_FLOAT_EQ(curve->GetRatioForLength(0, 3), 0.25f);
    EXPECT_EQ(curve->GetRatioForLength(1, 3), 0);
}

TEST(BSplineCurve, TheDefaultSegmentHasThreePathPointsAndMeasures24Point454) {
    RoadTestWorld world;
    const Handle<Segment> segment = world.BuildSegment(RoadTestWorld::DefaultSegment());
    const Handle<ISplineCurve> curve = segment->Curve();
    EXPECT_TRUE(curve->IsComputed());
    EXPECT_EQ(segment->WorldReferencePath().size(), 3u);
    EXPECT_NEAR(segment->Length(), 24.454f, 0.0005f);
    EXPECT_THAT(segment->LastPoint(), Near(Vec3(0, -10.0f / 3, 24)));
    EXPECT_EQ(curve->CurveName(), segment->CurveObject()->Name());
    // Its results are in, so the curve's scene object is put away.
    EXPECT_FALSE(segment->CurveObject()->IsActiveSelf());
}

TEST(BSplineCurve, ARightCurveOf24WithCurver6PassesItsTwoPointsAndMeasures24Point376) {
    RoadTestWorld world;
    const Handle<Segment> segment = world.BuildSegment({{SectionType::CURVED_RIGHT, SectionTopology::FLAT, 24, 6}});
    EXPECT_THAT(segment->WorldReferencePath(),
                testing::ElementsAre(Near(Vec3(0)), Near(Vec3(2.75f, 0, 12)), Near(Vec3(4, 0, 24))));
    // The two chords between these three points, about 12.311 and 12.065, make up the length; the
    // true arc is slightly longer.
    EXPECT_NEAR(segment->Length(), 24.376f, 0.0005f);
}

TEST(BSplineCurve, ComputingImmediatelyRepeatsTheJointVertexAndAnnouncesAtOnce) {
    RoadTestWorld world;
    const Handle<Segment> segment = world.BuildSegment(RoadTestWorld::DefaultSegment());
    const Handle<BSplineCurve> curve = segment->CurveMutable();
    EventLog events(*curve);
    curve->ComputeCurveImmediate(true);
    // No frame runs between the call and this check, so the event must have been sent before the
    // call returned.
    EXPECT_THAT(events.Take(), testing::ElementsAre(CurveEvent::EVT_CURVE_DID_UPDATE));
    // The path of this segment has three points, but here the joint is stored once for each piece
    // beside it. The tangents stay at three, so vertices and tangents cannot share an index past
    // the joint. The repeated vertex adds a chord of zero and leaves the length as it was.
    EXPECT_EQ(curve->VerticeCount(), 4);
    EXPECT_NEAR(curve->TotalLength(), 24.454f, 0.0005f);
    EXPECT_EQ(curve->Tangents().size(), 3u);
}

} // namespace Tarvo
