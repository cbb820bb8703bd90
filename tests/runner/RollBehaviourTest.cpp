/*
 * Checks the roll and the choice of a side at an intersection. The roll follows the frame clock,
 * so its time passes only through the `run` helper. The camera dip runs beside the rolling state
 * and can outlast it. The turn behaviour needs no clock and is checked through its events alone.
 */
#include "runner/behaviours/RollBehaviour.h"

#include "core/game/CoreGameTicks.h"
#include "support/TestCoreGame.h"

namespace Tarvo {

namespace {

using testing::ElementsAre;
using testing::IsEmpty;

TEST(RollBehaviour, DipsTheCameraForHalfTheRollAndEndsOnTime) {
    TestEngine test;
    const auto owned = std::make_shared<RollBehaviour>();
    const Handle<RollBehaviour> roll = owned.get();
    EventLog events(*roll);
    roll->InitGameElement(RollBehaviourType::CHARACTER, 0.8f, -1);
    // Turns seconds into whole frames. The frame clock is advanced before the update, so that the
    // behaviour sees the new time.
    const auto run = [&](float seconds) {
        for (int frame = 0; frame < RoundToInt(seconds / TestEngine::FRAME); ++frame) {
            test.RunFrames();
            The<CoreGameTicks>().frame.Advance(Time().now);
            roll->UpdateBehaviour();
        }
    };

    roll->ExecutePrimary();
    roll->ExecutePrimary();
    EXPECT_THAT(events.Take(), ElementsAre("EVT_ROLL_BEGAN"));
    // The length comes without a sign, although -1 was passed in.
    EXPECT_EQ(roll->RollCameraVectorLength(), 1);
    run(0.4f);
    EXPECT_TRUE(Approximately(roll->RollCameraVector(), Vec3(0, -1, 0))) << roll->RollCameraVector().y;
    EXPECT_TRUE(roll->IsRolling());
    // 0.4 + 0.35 = 0.75 s is still short of the 0.8 s roll; the next 0.1 s passes its end.
    run(0.35f);
    EXPECT_THAT(events.Take(), IsEmpty());
    run(0.1f);
    EXPECT_THAT(events.Take(), ElementsAre("EVT_ROLL_ENDED"));
    EXPECT_FALSE(roll->IsRolling());
    EXPECT_NEAR(roll->RollCameraVector().y, 0, 0.01f);

    // A cancelled roll ends at once; its dip goes on.
    roll->ExecutePrimary();
    run(0.2f);
    roll->CancelRoll();
    roll->CancelRoll();
    EXPECT_THAT(events.Take(), ElementsAre("EVT_ROLL_BEGAN", "EVT_ROLL_ENDED"));
    run(0.1f);
    // The roll was cancelled at 0.2 s, but at 0.3 s the camera is still well down. Only
    // ResetInternals clears the dip at once.
    EXPECT_LT(roll->RollCameraVector().y, -0.5f);
    roll->ResetInternals();
    EXPECT_EQ(roll->RollCameraVector(), Vec3(0));
    EXPECT_EQ(roll->ActionTypeSecondary(), GameplayAction::RUN);
}

TEST(IntersectionTurnBehaviour, AnnouncesEachTurnOnceWithItsSide) {
    TestEngine test;
    const auto owned = std::make_shared<IntersectionTurnBehaviour>(IntersectionTurnBehaviourType::CHARACTER);
    std::vector<RoadRotationMode> sides;
    Listener heard(owned.get(), [&](IEventData* data) { sides.push_back(As<GameBehaviourEvent>(data)->Direction); });
    owned->AddEventListener(GameBehaviourEvent::EVT_INTERSECTION_DID_CHOOSE, heard);

    // Nothing is chosen yet, so nothing is sent. The same call at the end adds nothing either, as
    // both choices have been announced by then.
    owned->DispatchChosenDirection();
    owned->ExecutePrimary();
    owned->ExecuteSecondary();
    owned->DispatchChosenDirection();
    EXPECT_THAT(sides, ElementsAre(RoadRotationMode::LEFT, RoadRotationMode::RIGHT));
    EXPECT_EQ(owned->Name(), "CHARACTER");
}

} // namespace

} // namespace Tarvo
