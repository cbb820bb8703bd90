/*
 * Plays animation states on a small scene object, one frame at a time, and compares placement,
 * alpha and state names with values worked out by hand. Build writes the given states into the
 * JSON of a scene with an Animator and a child named Panel; the tests then set triggers, run
 * frames and read the results.
 */
#include "engine/animation/Animator.h"

#include "engine/animation/AnimationComponents.h"
#include "engine/animation/AnimationTargets.h"
#include "engine/animation/AnimatorController.h"
#include "engine/assets/Fields.h"
#include "support/AllocationCounter.h"
#include "support/TestEngine.h"

namespace Tarvo {
namespace {

// Takes animated values into its own fields, so a test can tell them from the placement of the
// object that owns it. Its rest position is 100, 0, 0.
struct Panel : Component, AlphaTarget, PositionTarget {
    void Describe(Fields& fields) override { fields.Handler("Ring", {this, &Panel::ring}); }
    void SetAnimatedAlpha(float value) override { alpha = value; }
    Vec3 AnimatedPosition() const override { return place; }
    void SetAnimatedPosition(const Vec3& value) override { place = value; }

    void ring() {
        ++rings;
        if (reaction)
            reaction();
    }

    float alpha = 1;
    Vec3 place{100, 0, 0};
    int rings = 0;
    std::function<void()> reaction;
};

struct Animation : testing::Test, TestEngine {
    Animation() { RegisterAnimationComponents(The<Registry>()); }

    void Build(std::string_view states) {
        object = Instantiate(fmt::format(R"({{"position": [1, 2, 3], "rotation": [0, 0, 10], "scale": 2,
            "components": {{"Animator": {{"controller": {{"states": {{{}}}}}}}}}, "children": [{{"name": "Panel"}}]}})",
                                         states));
        if (!object)
            return;
        animator = object->Get<Animator>();
        panel = object->FindChild("Panel")->Add<Panel>();
    }

    Handle<SceneObject> object;
    Handle<Animator> animator;
    Handle<Panel> panel;
};

TEST_F(Animation, TracksAreRelativeToTheRestPlacementWhichResettingRestores) {
    WriteAsset("Pop.json", R"({"type": "AnimationClip", "position": [[0, [0, -8]], [1, 0]],
        "rotation": [[0, 0], [1, 40]], "scale": [[0, 0], [1, 1, "inQuad"]], "alpha": [[0, 0], [1, 1]],
        "children": {"Panel": {"position": [[0, 0], [1, [10, 0]]]}}})");
    Build(R"("Appear": {"clip": "Pop"})");
    // Thirty frames are half a second, half of the clip. Offset -4 is added to 2, 20 degrees to 10
    // and 5 to the panel's 100, while scale multiplies: inQuad gives 0.5 * 0.5 = 0.25 of 2. The
    // second round would be off if deactivating did not restore the rest placement.
    for (int round = 0; round < 2; ++round) {
        RunFrames(30);
        EXPECT_NEAR(object->LocalPosition().y, 2 - 4, 1e-3);
        EXPECT_NEAR(object->LocalEuler().z, 10 + 20, 1e-2);
        EXPECT_NEAR(object->LocalScale().x, 2 * 0.25, 1e-3);
        EXPECT_NEAR(panel->alpha, 0.5, 1e-3);
        EXPECT_NEAR(panel->place.x, 105, 1e-3);
        EXPECT_EQ(panel->Owner().LocalPosition(), Vec3(0));

        object->SetActive(false);
        EXPECT_EQ(object->LocalPosition(), Vec3(1, 2, 3));
        EXPECT_EQ(object->LocalScale(), Vec3(2));
        EXPECT_EQ(panel->alpha, 1);
        object->SetActive(true);
    }

    RunFrames(10);
    // A placement set in mid clip holds: the track's last offset is 0 and must not bring back the
    // old rest placement.
    object->SetLocalPosition({50, 50, 0});
    RunSeconds(2);
    EXPECT_EQ(object->LocalPosition(), Vec3(50, 50, 0));
}

TEST_F(Animation, TriggersWaitUntilAStateTakesThem) {
    Build(R"("Appear": {"length": 0.5, "accepts": [], "next": "Idle"}, "Idle": {},
        "Pressed": {"scale": [[0, 0.5], [0.2, 0.5]], "next": "Idle"},
        "Gone": {"trigger": "Disappear", "scale": 0, "accepts": ["Appear"]})");
    animator->SetTrigger("Unknown");
    animator->SetTrigger("Pressed");
    animator->SetTrigger("Pressed");
    // Appear accepts nothing for its 0.5 s, so Pressed waits. It then runs to 0.7 s at half of
    // scale 2, and since the second SetTrigger adds no second run, Idle is back at 0.8 s.
    RunSeconds(0.4f);
    EXPECT_EQ(animator->StateName(), "Appear");
    RunSeconds(0.2f);
    EXPECT_EQ(object->LocalScale(), Vec3(1));
    RunSeconds(0.2f);
    EXPECT_EQ(animator->StateName(), "Idle");
    EXPECT_EQ(object->LocalScale(), Vec3(2));

    animator->SetTrigger("Disappear");
    animator->SetTrigger("Pressed");
    RunSeconds(1);
    EXPECT_EQ(object->LocalScale(), Vec3(0));
    // Gone accepts only Appear, so Pressed is still waiting; Reset drops it, or it would follow
    // Appear and run until 0.7 s.
    animator->Reset();
    RunSeconds(0.6f);
    EXPECT_EQ(animator->StateName(), "Idle");

    animator->SetTrigger("Pressed");
    animator->SetTrigger("Disappear");
    animator->ResetTrigger("Pressed");
    animator->ResetTrigger("Unknown");
    RunFrames(1);
    EXPECT_EQ(animator->StateName(), "Gone");
}

TEST_F(Animation, ALoopRunsOnItsClockWithoutAllocating) {
    Build(R"("Spin": {"loop": true, "speed": 2, "absolute": true, "position": [[0, 0], [1, [1, 0]]]})");
    Time().scale = 0;
    RunFrames(10);
    EXPECT_EQ(object->LocalPosition(), Vec3(0));
    animator->SetUseRealTime(true);
    // Counted after the first frames, so the setting up is left out. 75 frames are 1.25 s, at
    // speed 2 that is 2.5 rounds, and the track stands at 0.5.
    const AllocationCounter allocations;
    RunFrames(75);
    EXPECT_EQ(allocations.Count(), 0u);
    EXPECT_NEAR(object->LocalPosition().x, 0.5, 1e-3);
}

TEST_F(Animation, AClipCallsItsHandlersOnceARoundAndTheyMayRemoveIt) {
    Build(R"("Bell": {"loop": true, "scale": 3, "calls": [[0, "Ring"], [0.5, "Ring"]], "length": 1})");
    const Handle<Panel> listener = object->Add<Panel>();
    RunSeconds(1.75f);
    // Calls fall at 0, 0.5, 1 and 1.5 s; the fifth, at 2 s, switches the object off, and no more
    // follow.
    EXPECT_EQ(listener->rings, 4);

    listener->reaction = [&] { object->SetActive(false); };
    RunSeconds(2);
    EXPECT_EQ(listener->rings, 5);
    EXPECT_EQ(object->LocalScale(), Vec3(2));
}

TEST_F(Animation, FaultsInAControllerAreNamed) {
    const std::pair<const char*, const char*> cases[] = {
        {R"({"next": "Nowhere"})", "A/next"},
        {R"({"scale": [[0, 1], [1, 2, "outSilly"]]})", "easing"},
        {R"({"scale": [[1, 1], [0, 2]]})", "order of time"},
        {R"({"scael": 1})", "scael"},
        {R"({"children": {"Ghost": {"alpha": 0}}, "length": 9})", "Ghost"},
        {R"({"calls": [[0, "Nobody"]]})", "Nobody"},
    };
    for (const auto& [state, complaint] : cases) {
        Build(std::string(R"("A": )") + state);
        // Three frames show that a fault is logged once and not again in a later frame.
        RunFrames(3);
        EXPECT_THAT(log.TakeErrors(), testing::ElementsAre(testing::HasSubstr(complaint)));
    }
}

TEST(Easing, EveryCurveRunsFromZeroToOneWithoutAJump) {
    for (const std::string end : {"in", "out", "inOut"}) {
        for (const char* curve : {"Sine", "Quad", "Cubic", "Quart", "Back", "Elastic", "Bounce"}) {
            SCOPED_TRACE(end + curve);
            const Easing easing = Easing::Named(end + curve).value();
            EXPECT_NEAR(easing(0), 0, 1e-5);
            EXPECT_NEAR(easing(1), 1, 1e-5);
            for (int i = 0; i < 1000; ++i)
                ASSERT_NEAR(easing(i / 1000.0f), easing((i + 1) / 1000.0f), 0.02);
        }
    }
    EXPECT_NEAR(Easing::Named("outBack").value()(0.58f), 1.1, 0.01);
}

} // namespace
} // namespace Tarvo
