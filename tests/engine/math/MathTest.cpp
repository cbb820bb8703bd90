/*
 * Pins down the conventions of the math library with small hand-checkable values: rotation order
 * and degenerate directions, rounding and wrapping, curves, planes and frustums, and seeded random
 * draws.
 */
#include "engine/math/Curve.h"
#include "engine/math/Geometry.h"
#include "engine/math/Random.h"

#include <glm/gtc/matrix_transform.hpp>
#include <gtest/gtest.h>

namespace Tarvo {
namespace {

void expectNear(const Vec3& actual, const Vec3& expected, float tolerance = 1e-4f) {
    EXPECT_LT(Distance(actual, expected), tolerance) << actual.x << ", " << actual.y << ", " << actual.z;
}

TEST(Rotation, EulerAnglesTurnAboutZThenXThenY) {
    expectNear(FromEuler({0, 90, 0}) * Axis::FORWARD, Axis::RIGHT);
    expectNear(FromEuler({90, 0, 0}) * Axis::FORWARD, Axis::DOWN);
    // Traces the order: the Z turn takes RIGHT to UP, the X turn takes UP to FORWARD, and the Y
    // turn takes FORWARD back to RIGHT.
    expectNear(FromEuler({90, 90, 90}) * Axis::RIGHT, Axis::RIGHT);
    expectNear(ToEuler(FromEuler({-30, 200, -45})), {330, 200, 315}, 1e-2f);
    // At a pitch of 90 the other two angles are not unique, so the rotations are compared and not
    // the angles.
    EXPECT_TRUE(Approximately(FromEuler(ToEuler(FromEuler({90, 20, 50}))), FromEuler({90, 20, 50})));
}

TEST(Rotation, DegenerateDirectionsGiveUsableRotations) {
    expectNear(FromToRotation(Axis::UP, Axis::DOWN) * Axis::UP, Axis::DOWN);
    // Opposite vectors leave the turning axis open; keeping FORWARD in place fixes it as a half
    // turn about that axis.
    expectNear(FromToRotation(Axis::UP, Axis::DOWN) * Axis::FORWARD, Axis::FORWARD);
    expectNear(FromToRotation(Axis::UP, Vec3(0)) * Axis::UP, Axis::UP);
    expectNear(LookRotation(Axis::UP) * Axis::FORWARD, Axis::UP);
    expectNear(LookRotation(Axis::RIGHT) * Axis::UP, Axis::UP);
    // Lengths are blended too: halfway between 1 and 3 is 2, which is the length of (1, 1, 0)
    // times the root of 2.
    expectNear(Slerp(Axis::RIGHT, Axis::UP * 3.0f, 0.5f), Vec3(1, 1, 0) * std::sqrt(2.0f));
}

TEST(Scalars, WrapAndRoundAsTheGameExpects) {
    EXPECT_EQ(RoundToInt(2.5), 2);
    EXPECT_EQ(RoundToInt(3.5), 4);
    EXPECT_EQ(Lerp(4, 1, 0.5f), 2.5f);
    EXPECT_EQ(Repeat(-1, 3), 2);
    EXPECT_EQ(PingPong(5, 3), 1);
    EXPECT_EQ(DeltaAngle(350, 10), 20);
    EXPECT_EQ(Normalized(Vec3(1e-5f, 0, 0)), Vec3(0));
}

TEST(Curve, FollowsItsTangentsAndClampsOutsideItsKeys) {
    EXPECT_FLOAT_EQ(Curve::Linear(1, 10, 3, 20).Evaluate(1.5f), 12.5f);
    // Flat tangents at both ends give 3t² - 2t³, so 0.25 yields 0.1875 - 0.03125.
    EXPECT_FLOAT_EQ(Curve::EaseInOut(0, 0, 1, 1).Evaluate(0.25f), 0.15625f);
    EXPECT_EQ(Curve::Linear(1, 10, 3, 20).Evaluate(-5), 10);
    EXPECT_EQ(Curve::Linear(1, 10, 3, 20).Evaluate(5), 20);
}

TEST(Geometry, RaysMeetPlanesAndFrustumsSeeBoxes) {
    const Plane wall = Plane::Through({0, 0, 4}, Axis::BACK);
    EXPECT_EQ(wall.Raycast({{1, 1, -1}, Axis::FORWARD}), 5);
    EXPECT_FALSE(wall.Raycast({{1, 1, -1}, Axis::BACK}));

    const Frustum view = Frustum::FromMatrix(glm::perspective(PI / 2, 1.0f, 1.0f, 100.0f));
    // With a right-angled field of view the sides lie at x = ±z. At depth 10 a box centred on 10.5
    // still reaches in, while one on 13 does not.
    EXPECT_TRUE(view.Intersects({{10.5f, 0, 10}, Vec3(1)}));
    EXPECT_FALSE(view.Intersects({{13, 0, 10}, Vec3(1)}));
    EXPECT_FALSE(view.Intersects({{0, 0, -10}, Vec3(1)}));
    // Across its top a box is in view, and not held under it.
    const Box acrossTop{{0, 9.5f, 10}, Vec3(1)};
    EXPECT_TRUE(view.Intersects(acrossTop));
    EXPECT_FALSE(view.Top().Holds(acrossTop));
    EXPECT_TRUE(view.Top().Holds({{0, 7.5f, 10}, Vec3(1)}));
}

TEST(Random, WholeDrawsAreHalfOpenAndEveryDrawAdvances) {
    Random random(7);
    std::set<int> seen;
    for (int i = 0; i < 200; ++i)
        seen.insert(random.Range(-1, 2));
    EXPECT_EQ(seen, (std::set{-1, 0, 1}));

    Random a(7);
    Random b(7);
    // An empty range has just one answer, but must still use up as much of the sequence as Value()
    // does, or the two generators would drift apart.
    EXPECT_EQ(a.Range(5, 5), 5);
    b.Value();
    EXPECT_EQ(a.NextBits(), b.NextBits());
}

} // namespace
} // namespace Tarvo
