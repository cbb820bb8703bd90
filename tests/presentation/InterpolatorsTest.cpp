/*
 * Tests animated values by moving their clock by hand, which makes every expected number exact. An
 * interpolator is given a target and a duration, each clock update moves it on, and its end
 * callbacks run from such an update. Only the last test boots the game and lets its frames and
 * fixed steps drive the two clocks.
 */
#include "presentation/interpolation/Interpolators.h"

#include "support/TestCoreGame.h"

namespace Tarvo {

namespace {

using Mode = AnimatedInterpolationMode;

// Deriving from Object lets the fixture be named as the owner of the callbacks.
struct Interpolators : testing::Test, virtual Object {
    TestCoreGame test;
    InterpolationClock& clock = The<AnimatedInterpolatorManager>();
};

TEST_F(Interpolators, FollowTheirCurves) {
    const Curve overshoot = Curve::Linear(0, 0, 1, 1.2f);
    const struct {
        std::function<void(FloatInterpolator&)> start;
        float atQuarter;
        float atEnd;
    } cases[] = {
        {[](auto& value) { value.setTarget(10, 1); }, 1.5625f, 10},
        {[](auto& value) { value.setTarget(10, 1, Mode::Linear); }, 2.5f, 10},
        {[](auto& value) { value.setTarget(10, 1, Mode::Bounce); }, 5, 0},
        {[](auto& value) { value.setTarget(10, 0, 0.5f); }, 0, 10},
        {[&](auto& value) { value.setTarget(10, 1, 0, overshoot); }, 3, 12},
        {[&](auto& value) {
             value.clampOutput = true;
             value.setTarget(10, 1, 0, overshoot);
         },
         3, 10},
        {[](auto& value) {
             value.setTarget(10, 1);
             value.setTarget(7);
         },
         7, 7},
    };
    // By default the curve eases in and out: at a quarter, 3 * 0.25² - 2 * 0.25³ = 0.15625 of the
    // way to 10. Bounce goes out and back, so it is at 5 by then and ends at 0. The overshooting
    // curve reaches 1.2 times the target unless the output is clamped.
    for (const auto& each : cases) {
        SCOPED_TRACE(&each - cases);
        FloatInterpolator value;
        each.start(value);
        // Times are relative to the timer, because the clock runs on from one case to the next.
        clock.update(clock.Timer() + 0.25f);
        EXPECT_NEAR(value.value(), each.atQuarter, 1e-4);
        clock.update(clock.Timer() + 1);
        EXPECT_NEAR(value.value(), each.atEnd, 1e-4);
    }

    Color4_Interpolator corners(Colors::BLACK);
    corners.setTarget(Colors::BLACK, Colors::WHITE, Colors::BLACK, Colors::CLEAR, 1);
    clock.update(clock.Timer() + 0.5f);
    EXPECT_EQ(corners.value()[1], (Color{0.5f, 0.5f, 0.5f, 1}));
}

TEST_F(Interpolators, EndOneTickAfterTheirTimeWhichAPauseExtends) {
    std::string ends;
    FloatInterpolator value;
    value.interpolationEndedCallback = {this, [&](AnimatedInterpolatorBase&) { ends += 't'; }};
    value.interpolationEndedCallbackBlank = {this, [&] { ends += 'b'; }};
    // Half a second plays before the pause, and the two seconds spent paused don't count, which
    // moves the end from 1 to about 3. The value still counts as animated after both updates at
    // 3.1 and ends at 3.2, running the blank callback before the other.
    value.setTarget(10, 1);
    clock.update(0.5f);
    value.SetPaused(true);
    clock.update(2.5f);
    value.SetPaused(false);
    clock.update(3);
    clock.update(3.1f);
    clock.update(3.1f);
    EXPECT_TRUE(value.isAnimated());
    clock.update(3.2f);
    EXPECT_FALSE(value.isAnimated());
    EXPECT_EQ(ends, "bt");
}

TEST_F(Interpolators, AnEndCallbackMayChainReplaceItselfAndDestroyTheOwner) {
    auto owned = std::make_unique<FloatInterpolator>();
    FloatInterpolator other;
    // The callback goes on using its captures after replacing itself, so the running one has to
    // outlive the assignment. Its replacement then destroys the interpolator that is calling it.
    owned->interpolationEndedCallbackBlank = {this, [&] {
                                                  owned->interpolationEndedCallbackBlank = {this,
                                                                                            [&] { owned.reset(); }};
                                                  owned->setTarget(0, 0.5f);
                                                  other.setTarget(5, 0.5f);
                                                  other.setTarget(6, 0.5f);
                                              }};
    owned->setTarget(1, 0.5f);
    for (const float time : {1, 2, 3})
        clock.update(time);
    EXPECT_TRUE(other.isAnimated()) << "it joined twice, and was ticked twice";
    clock.update(4);
    EXPECT_FALSE(owned);
    EXPECT_EQ(other.value(), 6);
}

TEST_F(Interpolators, TheGameObjectDrivesBothClocksOnScaledTime) {
    test.Boot();
    FloatInterpolator byFrame(0);
    FloatInterpolator byStep(0, UpdateType::FIXED_UPDATE);
    byFrame.setTarget(1, 1, Mode::Linear);
    byStep.setTarget(1, 1, Mode::Linear);
    Time().scale = 0.5f;
    // One real second at half speed is 0.5 s of scaled time, hence half of a linear run.
    test.RunSeconds(1);
    EXPECT_NEAR(byFrame.value(), 0.5f, 0.02f);
    EXPECT_NEAR(byStep.value(), 0.5f, 0.02f);
}

} // namespace

} // namespace Tarvo
