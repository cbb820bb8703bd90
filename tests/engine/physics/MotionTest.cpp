/*
 * Checks how bodies move over time: bouncing, free flight, repeatability, pushes and drag, drawing
 * between steps, coming to rest, and memory use. Each test builds a rig, sets bodies going,
 * advances by steps, frames or seconds, and compares positions and velocities with values worked
 * out by hand. The arena builder supplies a busy scene to the two tests that need many collisions
 * at once.
 */
#include "engine/physics/PhysicsRig.h"
#include "support/AllocationCounter.h"

namespace Tarvo {
namespace {

/// Balls that bounce for ever between four walls, spinning, all in one Z plane.
std::vector<Thing> fillArena(PhysicsRig& rig, int count) {
    // The walls are 1 thick and centred on ±4, so their inner faces are at ±3.5, the limit that
    // the determinism test checks.
    for (const float side : {-1.0f, 1.0f}) {
        rig.Block("Wall", {side * 4, 0, 3}, {1, 9, 10});
        rig.Block("Floor", {0, side * 4, 3}, {9, 1, 10});
    }
    // Tilted about three axes, so its faces can push a ball along z as well; a ball that stays at
    // z = 3 has withstood that.
    rig.Block("Rock", {0, -3, 3}, Vec3(1)).object->SetEuler({20, 30, 40});
    rig.Make("Log", {2, 3, 3}, R"("CapsuleCollider": {"radius": 0.2, "axis": "X"})");
    std::vector<Thing> balls;
    for (int i = 0; i < count; ++i) {
        // Drawn from the shared generator, so the rig must already exist with its seed. The speed
        // is at most 15, with no z part.
        const Vec2 direction = SharedRandom().InsideUnitCircle();
        // Rows of six: x runs from -2.5 to 2.5, and integer division moves every seventh ball up a
        // row, starting at y = -1.
        const Thing ball = rig.Ball("Ball", {i % 6 - 2.5f, i / 6 - 1, 3}, Vec3(direction * 15.0f, 0));
        ball.collider->GetMaterial()->bounciness = 1;
        ball.body->SetUseGravity(true);
        ball.body->SetAngularVelocity({3, 5, 0});
        balls.push_back(ball);
    }
    return balls;
}

TEST(Motion, AFastBallBouncesOffAThinWallWhereverTheStepsFall) {
    for (const float speed : {20.0f, 40.0f}) {
        for (int start = 0; start < 30; ++start) {
            SCOPED_TRACE(fmt::format("speed {}, start {}", speed, start));
            PhysicsRig rig;
            rig.Block("Wall", {}, {0.1f, 10, 10});
            // At speed 40 a step of 0.015 s covers 0.6, six times the wall's thickness. Thirty
            // starts 0.02 apart shift the ball by up to 0.58, so nearly each way a step can fall
            // around the wall is tried.
            const Thing ball = rig.Ball("Ball", {-2 - 0.02f * start, 0, 0}, {speed, 0, 0});
            rig.RunSteps(15);
            EXPECT_LT(ball.object->Position().x, 0);
            // The ball should keep 0.8 of its speed, give or take 7 percent of that.
            EXPECT_NEAR(-ball.body->Velocity().x / speed, 0.8f, 0.8f * 0.07f);
            EXPECT_THAT(ball.listener->heard, testing::ElementsAre("contact Wall", "leave Wall"));
        }
    }
}

TEST(Motion, AFreeShotFollowsItsParabola) {
    PhysicsRig rig;
    const Vec3 launch(12, 16, 0);
    const Thing ball = rig.Ball("Ball", {});
    ball.body->SetUseGravity(true);
    ball.body->AddForce(launch, Push::Impulse);
    for (int frame = 0; frame < 61; ++frame) {
        rig.RunFrames();
        // The drawn position trails the clock by one physics step, so the parabola is taken that
        // much earlier and held at 0 until the first step has passed.
        const float t = std::max(0.0f, static_cast<float>(Time().now) - Time().physicsStep);
        EXPECT_THAT(ball.object->Position(), IsNear(launch * t + Vec3(0, -9.81f, 0) * t * t / 2.0f, 0.15f));
    }
}

TEST(Motion, OneSeedGivesTheSameBitsAfterTenThousandStepsAndNothingLeavesItsPlane) {
    const auto play = [](std::int64_t seed) {
        PhysicsRig rig({.seed = seed});
        const std::vector<Thing> balls = fillArena(rig, 12);
        rig.RunSteps(10'000);
        std::vector<float> coordinates;
        for (const Thing& ball : balls) {
            const Vec3 position = ball.object->Position();
            EXPECT_LT(std::max(std::abs(position.x), std::abs(position.y)), 3.5f);
            // Exact on purpose: even a tiny drift out of the plane fails.
            EXPECT_EQ(position.z, 3);
            coordinates.insert(coordinates.end(), {position.x, position.y});
        }
        return coordinates;
    };
    const std::vector<float> first = play(7);
    // Playing another seed between the two runs of 7 also shows that no state leaks from one rig
    // into the next.
    EXPECT_NE(play(8), first);
    EXPECT_EQ(play(7), first);
}

TEST(Motion, PushesDragAndConstraintsTakeEffectInTheNextStep) {
    // A force of 100 on mass 2 gives 0.75 in one step, so a step lasts 0.015 s. Drag 12 then
    // leaves 10 * (1 - 0.18) = 8.2, and drag 500 stops the body instead of reversing it. Pushes
    // wait for the step: SetVelocity does not wipe them, so 1 + 4 = 5, but being kinematic or
    // deactivated drops them. Spin is capped at 7.
    const struct {
        const char* fields;
        void (*act)(Body&);
        // Expected values after the single step; a case that leaves them out expects zero.
        Vec3 velocity;
        Vec3 spin;
    } cases[] = {
        {R"("mass": 2)", [](Body& b) { b.AddForce({100, 0, 0}); }, {0.75f, 0, 0}},
        {R"("mass": 2)", [](Body& b) { b.AddForce({100, 0, 0}, Push::Acceleration); }, {1.5f, 0, 0}},
        {R"("mass": 2)", [](Body& b) { b.AddForce({4, 0, 0}, Push::Impulse, Axes::Body); }, {0, 2, 0}},
        {R"("mass": 1)", [](Body& b) { b.AddForce({4, 0, 0}, Push::Impulse), b.SetVelocity({1, 0, 0}); }, {5, 0, 0}},
        {R"("drag": 12)", [](Body& b) { b.SetVelocity({10, 0, 0}); }, {8.2f, 0, 0}},
        {R"("drag": 500)", [](Body& b) { b.SetVelocity({10, 0, 0}); }},
        {R"("mass": 1)", [](Body& b) { b.AddTorque({0.1f, 0, 0}, Push::Impulse, Axes::Body); }, {}, {0, 1, 0}},
        {R"("mass": 1)", [](Body& b) { b.AddTorque({0, 0, 400}, Push::Impulse); }, {}, {0, 0, 7}},
        {R"("constraints": ["POSITION_Z", "ROTATION"])",
         [](Body& b) { b.SetVelocity(Vec3(1)), b.SetAngularVelocity(Vec3(1)); },
         {1, 1, 0}},
        {R"("isKinematic": true)", [](Body& b) { b.AddForce(Vec3(1), Push::Impulse), b.SetKinematic(false); }},
        {R"("mass": 1)",
         [](Body& b) { b.AddForce(Vec3(1), Push::Impulse), b.Owner().SetActive(false), b.Owner().SetActive(true); }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(&c - cases);
        PhysicsRig rig;
        const Thing ball = rig.Make(
            "Ball", {},
            fmt::format(R"("Body": {{"useGravity": false, "angularDrag": 0, {}}}, "SphereCollider": {{}})", c.fields));
        // A quarter turn about z points the body's x axis along the world's y, so pushes in body
        // axes show up in y.
        ball.object->SetEuler({0, 0, 90});
        c.act(*ball.body);
        rig.RunSteps();
        EXPECT_THAT(ball.body->Velocity(), IsNear(c.velocity, 1e-4f));
        EXPECT_THAT(ball.body->AngularVelocity(), IsNear(c.spin, 1e-4f));
    }
}

TEST(Motion, ABodyIsDrawnEvenlyWhileItIsScaledTurnedAndReparentedAndMovingItTeleportsIt) {
    PhysicsRig rig;
    const Thing ball = rig.Ball("Ball", {}, {6, 0, 0});
    const auto holder = SceneObject::Create("Holder");
    holder->SetPosition({1, 2, 3});
    holder->SetEuler({10, 20, 30});
    rig.RunFrames(2);
    for (int frame = 1; frame <= 30; ++frame) {
        const Vec3 before = ball.object->Position();
        // Shrinks to exactly zero on frame 30, so a scale that cannot be inverted is covered too.
        ball.object->SetLocalScale(Vec3(1 - frame / 30.0f));
        ball.object->Rotate({0, 5, 0});
        // Switches between a moved and turned parent and none on alternate frames; the world
        // position must not show it.
        ball.object->SetParent(frame % 2 ? holder : nullptr);
        rig.RunFrames();
        // Speed 6 at a sixtieth of a second per frame is 0.1 along x, with no jump or stall.
        EXPECT_THAT(ball.object->Position() - before, IsNear(Vec3(0.1f, 0, 0), 1e-3f));
    }

    ball.object->SetPosition({0, 50, 0});
    rig.RunFrames();
    // Within 0.1 of the target after one frame, so the drawing must not blend from the old place
    // to the new one.
    EXPECT_THAT(ball.object->Position(), IsNear(Vec3(0.05f, 50, 0), 0.1f));
}

TEST(Motion, EachShapeComesToRestOnAFloorAndTouchesItOnce) {
    // The number is half the shape's height before scaling. At scale 2 the sphere rests at 0.6,
    // the box at 0.4 and the capsule at 1.5 above the floor's top, which is at y = 0.
    const std::pair<const char*, float> shapes[] = {{R"("SphereCollider": {"radius": 0.3})", 0.3f},
                                                    {R"("BoxCollider": {"size": [1, 0.4, 1]})", 0.2f},
                                                    {R"("CapsuleCollider": {"radius": 0.25, "height": 1.5})", 0.75f}};
    for (const auto& [shape, height] : shapes) {
        SCOPED_TRACE(shape);
        PhysicsRig rig;
        rig.Block("Floor", {0, -0.5f, 0}, {10, 1, 10});
        const Thing thing =
            rig.Make("Thing", {0, 3, 0}, std::string(R"("Body": {"constraints": ["ROTATION"]}, )") + shape);
        thing.object->SetLocalScale(Vec3(2));
        rig.RunSeconds(3);
        EXPECT_THAT(thing.object->Position(), IsNear(Vec3(0, 2 * height, 0), 0.02f));
        // A single contact and no leave means that the shape does not hop or flicker once it has
        // landed.
        EXPECT_THAT(thing.listener->heard, testing::ElementsAre("contact Floor"));
    }
}

TEST(Motion, AFrameInWhichNothingNewHappensAllocatesNothing) {
    // Wakes every 0.1 s, so routines are resumed several times within the measured frames.
    struct Sleeper : Component {
        void onStart() override { StartRoutine(doze()); }
        static Routine doze() {
            while (true)
                co_await Seconds{0.1f};
        }
    };
    PhysicsRig rig;
    rig.Create<Sleeper>();
    rig.Block("Zone", {}, Vec3(20), true);
    for (const Thing& ball : fillArena(rig, 12))
        ball.collider->GetMaterial()->bounciness = 0;
    // Listeners add a string to heard for each event, which would allocate and hide what the
    // engine itself does.
    for (const auto& listener : The<Scenes>().FindComponents<Listener>())
        listener->SetEnabled(false);
    // Gives the scene time to settle and buffers time to reach their full size before counting
    // starts.
    rig.RunSeconds(20);

    const AllocationCounter allocations;
    rig.RunFrames(100);
    EXPECT_EQ(allocations.Count(), 0u);
    // Creating a ball must raise the count; otherwise the zero above could come from a counter
    // that sees nothing.
    rig.Ball("Proof that it counts", {});
    EXPECT_GT(allocations.Count(), 0u);
}

} // namespace
} // namespace Tarvo
