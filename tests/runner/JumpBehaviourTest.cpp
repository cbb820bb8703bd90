/*
 * Checks a runner's jump on a physics clock driven by hand. ExecutePrimary takes off,
 * UpdateBehaviour carries the jump on step by step and turns it into a fall, and ExecuteSecondary
 * forces a fast fall. StopFall marks the landing, which the behaviour does not find by itself. The
 * tests take the events stage by stage, as taking them empties the log.
 */
#include "runner/behaviours/JumpBehaviour.h"

#include "core/events/EventMonitor.h"
#include "core/game/CoreGameTicks.h"
#include "support/TestCoreGame.h"

namespace Tarvo {

namespace {

using testing::ElementsAre;
using testing::FloatEq;
using testing::IsEmpty;

/// A jump behaviour stepped as a runner steps it: the clocks advance, then the behaviour.
class JumpTest : public testing::Test {
protected:
    // The rise ends at 11, the take-off speed is 27 and a fast fall goes at 60. The numbers
    // expected below follow from these and the step of 0.02 s.
    JumpTest() {
        Time().physicsStep = 0.02f;
        jump->InitGameElement(JumpBehaviourType::CHARACTER, 11, 27, 30, 5, 0.3f, 0.2f, 60);
    }

    void Step(int count = 1) {
        for (int i = 0; i < count; ++i) {
            now += Time().physicsStep;
            The<CoreGameTicks>().physicsStep.Advance(now);
            jump->UpdateBehaviour();
        }
    }

    TestEngine test;
    std::shared_ptr<JumpBehaviour> owned = std::make_shared<JumpBehaviour>();
    Handle<JumpBehaviour> jump = owned.get();
    EventLog events{*jump};
    double now = 0;
};

TEST_F(JumpTest, TakesOffByTheSpeedSquaredAndFallsUntilLanded) {
    jump->ExecutePrimary();
    EXPECT_THAT(events.Take(), ElementsAre("EVT_JUMP_BEGAN"));
    EXPECT_TRUE(jump->IsJumping());
    // Taking off already covers one step: 27 * 0.02 = 0.54 out of 11. The height is the square of
    // that, 0.54 * 0.54 = 0.2916.
    EXPECT_FLOAT_EQ(jump->JumpRatio(), 0.54f / 11);
    EXPECT_FLOAT_EQ(jump->JumpVector().y, 0.2916f);

    jump->ExecutePrimary();
    EXPECT_THAT(events.Take(), IsEmpty());

    int steps = 0;
    // The cap makes a jump that does not end fail at the assertion below instead of looping
    // forever.
    while (jump->IsJumping() && steps++ < 100)
        Step();
    ASSERT_TRUE(jump->IsFalling());
    EXPECT_THAT(events.Take(), ElementsAre("EVT_FALL_BEGAN"));
    EXPECT_EQ(jump->JumpRatio(), 1);

    // Nothing stops a fall but a landing: it goes on below where it took off.
    Step(60);
    EXPECT_LT(jump->JumpVector().y, 0);
    EXPECT_EQ(jump->JumpRatio(), 1);
    EXPECT_THAT(events.Take(), IsEmpty());

    jump->StopFall();
    EXPECT_THAT(events.Take(), ElementsAre("EVT_FALL_ENDED"));
    EXPECT_FALSE(jump->IsFalling());
    EXPECT_EQ(jump->JumpVector(), Vec3(0));
    EXPECT_EQ(jump->SquashAndStretch(), 0);
}

TEST_F(JumpTest, AFastFallSkipsTheApexAndNeedsTheAir) {
    jump->ExecuteSecondary();
    EXPECT_THAT(events.Take(), IsEmpty());
    EXPECT_FALSE(jump->IsFalling());

    jump->ExecutePrimary();
    Step(3);
    const float height = jump->JumpVector().y;
    jump->ExecuteSecondary();
    EXPECT_THAT(events.Take(), ElementsAre("EVT_JUMP_BEGAN", "EVT_FALL_BEGAN"));
    EXPECT_TRUE(jump->IsFallingFast());
    // The fast fall drops at once, before another Step: 60 * 0.02 = 1.2, squared 1.44.
    EXPECT_FLOAT_EQ(height - jump->JumpVector().y, 60 * 60 * 0.02f * 0.02f);

    Step(40);
    EXPECT_THAT(events.Take(), IsEmpty()) << "no apex after a fast fall";
    // Asking again in mid-fall announces the fall again, and each StopFall below announces an end,
    // so a listener cannot expect the events in pairs.
    jump->ExecuteSecondary();
    EXPECT_THAT(events.Take(), ElementsAre("EVT_FALL_BEGAN"));

    jump->StopFall();
    jump->StopFall();
    EXPECT_THAT(events.Take(), ElementsAre("EVT_FALL_ENDED", "EVT_FALL_ENDED"));
    EXPECT_FALSE(jump->IsFallingFast());
}

TEST_F(JumpTest, StretchesOnTheWayUpAndSquashesOnTheWayDown) {
    jump->ExecutePrimary();
    float most = 0;
    float least = 0;
    while (jump->IsJumping()) {
        Step();
        most = std::max(most, jump->SquashAndStretch());
        least = std::min(least, jump->SquashAndStretch());
    }
    // Both extremes come before the fall begins. The steps may miss the exact peaks, hence the
    // tolerance.
    EXPECT_NEAR(most, 0.2f, 0.02f);
    EXPECT_NEAR(least, -0.2f, 0.02f);
    const float atApex = jump->SquashAndStretch();
    Step(60);
    EXPECT_GT(atApex, -0.05f);
    EXPECT_FLOAT_EQ(jump->SquashAndStretch(), -0.2f) << "fully squashed once the counter is back below take-off";

    jump->Reset();
    EXPECT_FALSE(jump->IsInit());
    // Without a new initialisation an update leaves the vector at zero; the name outlives the
    // reset.
    jump->UpdateBehaviour();
    EXPECT_EQ(jump->JumpVector(), Vec3(0));
    EXPECT_EQ(jump->Name(), "CHARACTER");
}

} // namespace

} // namespace Tarvo
