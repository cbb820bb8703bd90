/*
 * Checks how speed and field of view change over time under speeders, slow-downs, overall
 * increases, the maximum, a hold at the minimum and a fixed speed. One character with base speed
 * 10 and maximum 20 is set up for each test, which then alternates requests with runs of some
 * seconds. The order matters, since a request may be refused or replaced depending on what is in
 * force.
 */
#include "runner/behaviours/SpeedBehaviour.h"

#include "core/game/CoreGameTicks.h"
#include "support/TestCoreGame.h"

namespace Tarvo {

namespace {

using testing::ElementsAre;
using testing::IsEmpty;

/// The character's speeds, stepped a frame at a time as a runner steps them.
class SpeedTest : public testing::Test {
protected:
    SpeedTest() {
        speeder->InitGameElement(SpeedBehaviourType::CHARACTER, 10, 20, 10, 7, 0.7f, 5, 1.5f, 6, 3, 5, 0.75f, 10, 90,
                                 85, 82, 75);
    }

    /// Answers the least and the most speed on the way.
    std::pair<float, float> Run(float seconds) {
        // The range opens with the speed before the first frame, so the starting speed counts as
        // well.
        std::pair<float, float> range{speeder->Speed(), speeder->Speed()};
        for (int frame = 0; frame < RoundToInt(seconds / TestEngine::FRAME); ++frame) {
            test.RunFrames();
            The<CoreGameTicks>().frame.Advance(Time().now);
            speeder->UpdateBehaviour();
            range = {std::min(range.first, speeder->Speed()), std::max(range.second, speeder->Speed())};
        }
        return range;
    }

    TestEngine test;
    // Members are built in the order they are declared: speeder points into owned and events
    // listens to speeder, so each stands below what it uses.
    std::shared_ptr<SpeedBehaviour> owned = std::make_shared<SpeedBehaviour>();
    Handle<SpeedBehaviour> speeder = owned.get();
    EventLog events{*speeder};
};

TEST_F(SpeedTest, ASpeederRaisesSpeedAndViewThenBothGoBack) {
    EXPECT_EQ(speeder->MinSpeed(), 10);
    EXPECT_EQ(speeder->MaxSpeed(), 20);
    speeder->ApplySpeeder(SegmentSpeederType::TINY_SPEEDER);
    EXPECT_THAT(events.Take(), ElementsAre("EVT_DID_APPLY_SPEEDER"));
    Run(0.35f);
    EXPECT_GT(speeder->Speed(), 11);
    EXPECT_LT(speeder->Speed(), 16);
    EXPECT_EQ(speeder->CurrentSpeederType(), SegmentSpeederType::TINY_SPEEDER);
    // 0.35 + 0.37 = 0.72 s runs just past the peak at 0.7 s, so the highest speed on the way is
    // compared, 10 + 7, and not the last one.
    EXPECT_FLOAT_EQ(Run(0.37f).second, 17) << "17 after 0.7 s";
    EXPECT_NEAR(speeder->FieldOfView(), 82, 0.01f);
    Run(0.05f);
    EXPECT_EQ(speeder->CurrentSpeederType(), SegmentSpeederType::NONE);
    EXPECT_LT(speeder->Speed(), 17);

    Run(0.7f);
    EXPECT_FLOAT_EQ(speeder->Speed(), 10) << "back over 0.7 s";
    EXPECT_TRUE(speeder->IsAnimatingFieldOfView());
    Run(3);
    EXPECT_FLOAT_EQ(speeder->FieldOfView(), 70) << "back over 3.6 s";
    Run(0.2f);
    EXPECT_FALSE(speeder->IsAnimatingFieldOfView());
}

TEST_F(SpeedTest, ASlowDownStartsFromTheBaseAndCutsASpeederShort) {
    speeder->ApplySpeeder(SegmentSpeederType::HIGH_SPEEDER);
    Run(1);
    EXPECT_GT(speeder->Speed(), 10.5f);
    speeder->ApplySpeeder(SegmentSpeederType::SPEEDDOWN);
    Run(1 / 60.0f);
    EXPECT_LE(speeder->Speed(), 10) << "it starts from the base speed";
    EXPECT_FLOAT_EQ(Run(0.77f).first, 5) << "a slow-down goes below the least speed";
    Run(0.55f);
    EXPECT_FLOAT_EQ(speeder->Speed(), 10);
}

TEST_F(SpeedTest, TheModesOverrideEachOtherByPriority) {
    speeder->IncreaseOverall(2);
    Run(0.5f);
    EXPECT_FLOAT_EQ(speeder->Speed(), 12);
    speeder->IncreaseOverall(3);
    Run(0.5f);
    // 10 + 3; adding up both increases would give 15.
    EXPECT_FLOAT_EQ(speeder->Speed(), 13) << "an increase replaces the one before";

    speeder->SetMaxSpeedMode(true);
    Run(0.1f);
    EXPECT_EQ(speeder->Speed(), 20);
    speeder->ApplySpeeder(SegmentSpeederType::TINY_SPEEDER);
    EXPECT_THAT(events.Take(), IsEmpty());

    // The hold takes over from the maximum set before it and gives way to one set after it.
    speeder->GoToMinSpeed(1);
    speeder->SetFixedSpeedValue(15);
    speeder->SetFixedSpeedMode(true);
    EXPECT_FALSE(speeder->HasFixedSpeed()) << "ignored during a hold";
    Run(0.5f);
    EXPECT_EQ(speeder->Speed(), 10);
    speeder->SetMaxSpeedMode(true);
    Run(0.1f);
    EXPECT_EQ(speeder->Speed(), 20) << "the maximum ends the hold";

    // The value 15 was kept from the call during the hold, which dropped just the mode.
    speeder->SetFixedSpeedMode(true);
    Run(0.1f);
    EXPECT_EQ(speeder->Speed(), 15);
    EXPECT_FALSE(speeder->HasMaxSpeedMode());
    speeder->ApplySpeeder(SegmentSpeederType::NONE);
    EXPECT_TRUE(speeder->HasFixedSpeed());
    speeder->ApplySpeeder(SegmentSpeederType::MEDIUM_SPEEDER);
    EXPECT_FALSE(speeder->HasFixedSpeed());

    speeder->ResetInternals();
    // No frame runs in between: the reset itself restores the values.
    EXPECT_EQ(speeder->Speed(), 10);
    EXPECT_EQ(speeder->SpeedIncrease(), 0);
    EXPECT_EQ(speeder->FieldOfView(), 70);
    EXPECT_EQ(speeder->ActionTypePrimary(), GameplayAction::RUN);
    EXPECT_EQ(speeder->ActionTypeSecondary(), GameplayAction::RUN);
}

} // namespace

} // namespace Tarvo
