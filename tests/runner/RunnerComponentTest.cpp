/*
 * Builds a citizen from a JSON description and checks over simulated time what RunnerComponent
 * shows of it. A colour blend or a flash swaps the renderers' shader and drives an amount, so the
 * shader tells whether an effect is on and the amount how far it has come. Both effects use the
 * same shaders, so one has to give way properly to the other. The sliding part is checked by its z
 * position and by whether it is shown, mostly just before and just after the moment it should
 * arrive.
 */
#include "runner/gameplay/RunnerComponent.h"

#include "engine/animation/AnimationComponents.h"
#include "engine/physics/PhysicsComponents.h"
#include "engine/render/Material.h"
#include "engine/render/RenderComponents.h"
#include "engine/render/Renderer.h"
#include "runner/RunnerComponents.h"
#include "support/TestCoreGame.h"

namespace Tarvo {
namespace {

// Being both a gtest fixture and the test game, it lets the tests call RunSeconds and RunFrames
// directly.
struct RunnerBody : testing::Test, TestCoreGame {
    RunnerBody() {
        Wake();
        RegisterRenderComponents(The<Registry>());
        RegisterAnimationComponents(The<Registry>());
        RegisterPhysicsComponents(The<Registry>());
        RegisterRunnerComponents(The<Registry>());
    }

    // The doubled braces are fmt's escapes for single ones; the lone pair takes the renderer list,
    // so "[]" builds a runner without renderers. Returns null when the object cannot be made,
    // which is why the tests assert the result first.
    Handle<RunnerComponent> Build(std::string_view renderers = R"(["Body", "Head"])") {
        const Handle<SceneObject> root = Instantiate(fmt::format(R"({{"name": "Citizen",
            "components": {{"RunnerComponent": {{"Renderers": {}, "backAndForthTransform": "Crowd",
                "backAndForthFrontZ": 2, "backAndForthBackZ": 0}}}},
            "children": [{{"name": "Model", "template": "models/ministry/citizen.glb"}}, {{"name": "Crowd"}}]}})",
                                                                 renderers));
        return root ? root->Get<RunnerComponent>() : nullptr;
    }

    static Handle<Shader> ShaderOf(const Handle<RunnerComponent>& runner, int index) {
        return runner->Renderers[index]->OwnMaterial()->GetShader();
    }
    // The amount sits in the vector's x: 0 is the regular look and 1 the full colour.
    static float Blend(const Handle<RunnerComponent>& runner, int index) {
        return runner->Renderers[index]->OwnMaterial()->GetVector(RunnerComponent::LERP_COLOR_PARAM).x;
    }
};

TEST_F(RunnerBody, AColourBlendRunsItsTimeEndsAtOneAndHidesTheBodyAFrameLater) {
    const Handle<RunnerComponent> runner = Build();
    ASSERT_TRUE(runner);
    const Handle<Shader> regular = ShaderOf(runner, 0);
    const Handle<Shader> blend = Shader::Find(RunnerComponent::LERP_COLOR_SHADER);
    ASSERT_TRUE(blend);
    ASSERT_NE(regular, blend);

    // Half a second of blending after a delay of 0.1 s. At 0.05 s the delay still holds; at 0.4 s
    // the blend is 0.3 s in, 0.6 of the way if it runs evenly.
    runner->LerpColor(Colors::WHITE, 0.5f, 0.1f, true);
    RunSeconds(0.05f);
    EXPECT_EQ(ShaderOf(runner, 1), regular);
    RunSeconds(0.35f);
    EXPECT_EQ(ShaderOf(runner, 1), blend);
    EXPECT_GT(Blend(runner, 0), 0.3f);
    EXPECT_LT(Blend(runner, 0), 1);

    // A second blend gives the shaders back first, then blends from nothing again.
    runner->LerpColor(Colors::WHITE, 30, 1, true);
    EXPECT_EQ(ShaderOf(runner, 0), regular);
    // A blend asked to last 30 s after a 1 s delay is expected to be over by now, so a long
    // request is not run in full.
    RunSeconds(21.5f);
    EXPECT_EQ(Blend(runner, 1), 1);
    EXPECT_FALSE(runner->IsLerpingColor());
    EXPECT_FALSE(runner->Owner().IsActiveSelf());

    // Gives the shaders back even after the blend has ended and the body is hidden.
    runner->CancelLerpColor();
    EXPECT_EQ(ShaderOf(runner, 0), regular);

    runner->Owner().SetActive(true);
    // With no time to run, the amount must stay at 0 and not jump to 1.
    runner->LerpColor(Colors::WHITE, 0, 0, false);
    RunFrames(3);
    EXPECT_EQ(Blend(runner, 0), 0);
    EXPECT_FALSE(runner->IsLerpingColor());
    EXPECT_TRUE(runner->Owner().IsActiveSelf());
}

TEST_F(RunnerBody, AFlashStartsWholeFadesBackAndGivesTheShadersBackAndABlendCutsItShort) {
    const Handle<RunnerComponent> runner = Build();
    ASSERT_TRUE(runner);
    const Handle<Shader> regular = ShaderOf(runner, 0);
    const Handle<Shader> blend = Shader::Find(RunnerComponent::LERP_COLOR_SHADER);

    runner->Flash(Colors::WHITE, 0.4f);
    // One frame of 1/60 s out of 0.4 s leaves about 0.96. After another 0.2 s it is near 0.46, and
    // 0.3 s later the flash is over.
    RunFrames(1);
    EXPECT_EQ(ShaderOf(runner, 1), blend);
    EXPECT_GT(Blend(runner, 1), 0.9f);
    RunSeconds(0.2f);
    EXPECT_GT(Blend(runner, 0), 0.3f);
    EXPECT_LT(Blend(runner, 0), 0.7f);
    RunSeconds(0.3f);
    EXPECT_EQ(ShaderOf(runner, 0), regular);
    EXPECT_EQ(ShaderOf(runner, 1), regular);
    EXPECT_TRUE(runner->Owner().IsActiveSelf());

    // The exit's blend, which comes after a flash, runs to its end.
    runner->Flash(Colors::WHITE, 0.4f);
    // Begins while the flash still runs. If the flash's end also stopped the blend, the body would
    // never be hidden.
    runner->LerpColor(Colors::WHITE, 0.5f, 0, true);
    RunSeconds(0.7f);
    EXPECT_FALSE(runner->Owner().IsActiveSelf());
}

TEST_F(RunnerBody, WithoutRenderersABlendEndsAtOnceAndChangesNothing) {
    const Handle<RunnerComponent> runner = Build("[]");
    ASSERT_TRUE(runner);
    // Hiding is asked for, yet the body stays shown: with nothing to blend, the end that hides it
    // is not reached.
    runner->LerpColor(Colors::WHITE, 1, 0, true);
    EXPECT_FALSE(runner->IsLerpingColor());
    RunSeconds(2);
    EXPECT_TRUE(runner->Owner().IsActiveSelf());
    // Cancelling must also work when no blend is running.
    runner->CancelLerpColor();
}

TEST_F(RunnerBody, TheSlidingPartTakesItsDistanceOverItsSpeedAndHidesOnceBack) {
    const Handle<RunnerComponent> runner = Build();
    ASSERT_TRUE(runner);
    const Handle<SceneObject> crowd = runner->backAndForthTransform;
    // The part starts hidden, before any call to move it.
    RunFrames(2);
    EXPECT_FALSE(crowd->IsActiveSelf());

    runner->MoveForward();
    EXPECT_TRUE(crowd->IsActiveSelf());
    // Two units in about 4 s, a pace of 0.5 a second: not there at 3.9 s, arrived at 4.1 s.
    RunSeconds(3.9f);
    EXPECT_LT(crowd->LocalPosition().z, 2);
    RunSeconds(0.2f);
    EXPECT_EQ(crowd->LocalPosition().z, 2);
    // At the front it stays shown; only the return to the back hides it.
    RunFrames(3);
    EXPECT_TRUE(crowd->IsActiveSelf());

    runner->GoBackwards();
    RunSeconds(3.9f);
    EXPECT_TRUE(crowd->IsActiveSelf());
    RunSeconds(0.3f);
    EXPECT_EQ(crowd->LocalPosition().z, 0);
    EXPECT_FALSE(crowd->IsActiveSelf());
}

TEST_F(RunnerBody, TheSlidingPartComesForwardToItsWideFrontOnlyInAWindowWiderThanTall) {
    const Handle<RunnerComponent> runner = Build();
    ASSERT_TRUE(runner);
    runner->backAndForthWideFrontZ = 3;
    Screen& screen = Engine::Current().screen;
    // A copy, because `screen` refers to the engine's own, which is put back at the end for
    // whatever runs next.
    const Screen phone = screen;
    // The picture keeps a phone's shape in a wide window, which goes on beside it.
    for (const auto& [besideX, front] : {std::pair{0, 2.f}, {480, 3.f}}) {
        SCOPED_TRACE(besideX);
        screen.besideX = besideX;
        runner->MoveForward();
        // At the pace of 0.5 a second the wide front at 3 takes 6 s, so this wait cannot be
        // shortened.
        RunSeconds(6);
        EXPECT_EQ(runner->backAndForthTransform->LocalPosition().z, front);
        EXPECT_EQ(runner->FrontZ(), front);
        // Sent home in each pass, so the next one starts from the back again.
        runner->GoBackwards();
        RunSeconds(6);
    }
    screen = phone;
}

} // namespace
} // namespace Tarvo
