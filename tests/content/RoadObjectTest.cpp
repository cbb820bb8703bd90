/*
 * Moves kinematic runners through a trap built from JSON and checks what comes of each contact: an
 * event on the command dispatcher, a direct call on the trap, or nothing. The fixture gives the
 * trap a dispatcher with a log on it, so a test can read both paths, events for the first and
 * heard for the second. Trap has to run before anything reads trap or collider, which stay empty
 * until then. Contacts arise only while frames run, so setting a position means nothing until
 * RunFrames follows.
 */
#include "content/ContentComponents.h"
#include "content/objects/RoadObjectComponent.h"
#include "content/objects/RunnerCollider.h"
#include "content/objects/SegmentContentProps.h"
#include "core/events/EventDispatcher.h"
#include "engine/physics/Body.h"
#include "engine/physics/Collider.h"
#include "engine/physics/PhysicsComponents.h"
#include "runner/api/IRunnerComponent.h"
#include "support/TestCoreGame.h"

namespace Tarvo {

namespace {

using testing::ElementsAre;
using testing::IsEmpty;

/// A trap in all but its placement, which hears its props' contacts.
struct TestRoadObject final : RoadObjectComponent {
    void refinePlacement() override {}
    void onCollisionEnter(RunnerCollider& collider) override {
        heard.push_back(fmt::format("enter {}", NameOf(collider.RunnerType())));
    }
    void onCollisionExit(RunnerCollider&) override { heard.emplace_back("exit"); }

    std::vector<std::string> heard;
};

struct TestRunner final : Component, IRunnerComponent {
    void Describe(Fields& fields) override { fields("type", type); }
    Tarvo::RunnerType RunnerType() const override { return type; }
    // A fixed id, which the side-step test reads back from the collider to tell whose contact it
    // holds.
    std::int64_t RunnerUID() const override { return 7; }
    SceneObject& RunnerTransform() const override { return Owner(); }

    Tarvo::RunnerType type = Tarvo::RunnerType::CHARACTER;
};

/// A road object of two props that share one runner collider, and runners that the game moves along +z.
struct RoadObjects : testing::Test {
    // Members are built before this body runs, so the test engine already exists when the registry
    // is filled.
    RoadObjects() {
        RegisterPhysicsComponents(The<Registry>());
        RegisterContentComponents(The<Registry>());
        The<Registry>().Add<TestRoadObject, TestRunner>();
    }

    /// The trap stands at z 10, 1.5 deep.
    void Trap(std::string_view colliderFields = "") {
        // The extra fields land right after the RunnerCollider's "props", so a non-empty argument
        // has to begin with a comma. Doubled braces are fmt's escape for single ones. Second has
        // no Box child and names the one under First, which is how the two props come to share a
        // collider.
        trap = test.Instantiate(fmt::format(R"({{"position": [0, 0, 10], "components": {{"TestRoadObject": {{"props":
            ["First", "Second"]}}}}, "children": [
                {{"name": "First", "components": {{"SegmentContentProps": {{"runnerColliders": ["Box"]}}}}, "children": [
                    {{"name": "Box", "components": {{"BoxCollider": {{"size": [4, 4, 1.5], "isTrigger": true}},
                        "RunnerCollider": {{"props": "First"{}}}}}}}]}},
                {{"name": "Second", "components": {{"SegmentContentProps": {{"runnerColliders": ["Box"]}}}}}}
            ]}})",
                                            colliderFields))
                   ->Get<TestRoadObject>();
        trap->SetCommandDispatcher(&commands);
        test.RunFrames();
        collider = trap->Owner().GetInChildren<RunnerCollider>();
    }

    Handle<SceneObject> Runner(Tarvo::RunnerType type, float z) {
        const auto runner = test.Instantiate(fmt::format(R"({{"components": {{"Body": {{"isKinematic": true,
            "isSwept": true}}, "SphereCollider": {{"radius": 0.4}}, "TestRunner": {{"type": "{}"}}}}}})",
                                                         NameOf(type)));
        runner->SetPosition({0, 0, z});
        return runner;
    }

    /// One step at a time, as long frames would make them.
    void RunTo(SceneObject& runner, float z) {
        // Steps of 2.6, the last one cut short to end on z: from 0.5 to 16 the stops are 3.1, 5.7,
        // 8.3, 10.9, 13.5 and 16. The trap spans z 9.25 to 10.75, so with a radius of 0.4 the
        // runner touches it at 10.9 only. A runner already at z or past it gets no frame.
        for (float at = runner.Position().z; at < z;) {
            runner.SetPosition({0, 0, at = std::min(z, at + 2.6f)});
            test.RunFrames();
        }
    }

    TestEngine test;
    EventDispatcher commands;
    EventLog events{commands};
    Handle<TestRoadObject> trap;
    Handle<RunnerCollider> collider;
};

TEST_F(RoadObjects, ARunnersContactReachesItsRoadObjectThroughTheFirstPropToStart) {
    Trap();
    // The JSON asks for a trigger, so the switch to solid happens during start.
    EXPECT_FALSE(collider->ThisCollider()->IsTrigger()) << "a runner collider is solid";
    const auto props = *trap->Props();
    EXPECT_TRUE(props[0]->IsCollidable());
    EXPECT_EQ(props[0]->ParentRoadObject(), trap);
    EXPECT_EQ(props[1]->IndexInRoadObject(), 1);

    const auto runner = Runner(RunnerType::CHARACTER, 0.5f);
    RunTo(*runner, 16);
    EXPECT_THAT(events.Take(), ElementsAre("EVT_COLLIDER_ENTER"));
    EXPECT_EQ(collider->RunnerType(), RunnerType::NONE) << "forgotten once the contact ended";
    // Nothing but the log listens on commands, so the enter stops there as an event, while the
    // exit reaches the trap without a command.
    EXPECT_THAT(trap->heard, ElementsAre("exit")) << "only the collision command passes the enter on";
    // The step from 8.3 to 10.9 ends behind the trap's centre at 10, yet it has to count as a
    // contact from the front.
    EXPECT_FALSE(collider->DidCollideBack());
}

TEST_F(RoadObjects, AContactFromBehindIsSeenAlongTheRunnersWay) {
    Trap();
    // Side-stepping into its far half.
    const auto runner = Runner(RunnerType::CHARACTER, 10.4f);
    // Runner leaves it at x 0, inside the box, so it is moved out to x 4 before a frame runs. The
    // box reaches x 2, so the next stop at x 1 makes the contact.
    runner->SetPosition({4, 0, 10.4f});
    test.RunFrames();
    runner->SetPosition({1, 0, 10.4f});
    test.RunFrames();
    EXPECT_TRUE(collider->DidCollideBack());
    EXPECT_EQ(collider->RunnerUID(), 7);
    // The move was along x alone, yet the direction is still given on the road's axis.
    EXPECT_EQ(collider->CollisionDir(), Axis::FORWARD);
}

TEST_F(RoadObjects, ACrowdThatTouchedADeactivatingColliderLeavesItMuteUntilReset) {
    Trap(R"(, "deactivateOnCollision": true, "deactivateOnAssailantsCollision": true)");
    const auto character = Runner(RunnerType::CHARACTER, 0.5f);
    RunTo(*character, 16);
    const auto crowd = Runner(RunnerType::ASSAILANTS_GROUP, 0.5f);
    RunTo(*crowd, 16);
    EXPECT_THAT(events.Take(), ElementsAre("EVT_COLLIDER_ENTER")) << "the crowd's is the second contact";

    character->Destroy();
    const auto another = Runner(RunnerType::CHARACTER, 0.5f);
    RunTo(*another, 16);
    EXPECT_THAT(events.Take(), IsEmpty());

    // Only the reset brings the collider back: a fresh runner on the same path was not enough
    // above.
    trap->Reset();
    const auto after = Runner(RunnerType::CHARACTER, 0.5f);
    RunTo(*after, 16);
    EXPECT_THAT(events.Take(), ElementsAre("EVT_COLLIDER_ENTER"));
}

} // namespace

} // namespace Tarvo
