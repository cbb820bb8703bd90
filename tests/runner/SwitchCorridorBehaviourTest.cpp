/*
 * Drives lane changes step by step and checks the sideways offset, the current and next lane and
 * the events that announce a move's start and end. The fixture keeps its own clock and hands each
 * new time to the physics tick before updating the behaviour, so durations come out in whole steps
 * of 0.02 s. With a width of 9 the outer lanes lie 3 from the centre, and at speed 20 a change
 * takes 3 / 20 = 0.15 s. Tests usually place the runner, empty the event log, give an input and
 * then step until an offset, a ratio or the end of the move.
 */
#include "runner/behaviours/SwitchCorridorBehaviour.h"

#include "core/game/CoreGameTicks.h"
#include "support/TestCoreGame.h"

namespace Tarvo {

namespace {

using testing::ElementsAre;
using testing::IsEmpty;

constexpr float STEP = 0.02f;

/// Three lanes at -3, 0 and +3, stepped as a runner steps them: the clock, then the behaviour.
class SwitchTest : public testing::Test {
protected:
    SwitchTest() {
        // The step length and a first time are set before the behaviour is initialised, so its
        // first move starts from a running clock.
        Time().physicsStep = STEP;
        Step();
        switcher->InitGameElement(SwitchCorridorBehaviourType::CHARACTER, 9, 3, 20, 2, RunCorridor::NONE);
    }

    void Step(int count = 1) {
        for (int i = 0; i < count; ++i) {
            // The fixture's clock moves first, then Time() and the physics tick take the same
            // value, and the update comes last so that it sees the new time.
            Time().now = now += STEP;
            The<CoreGameTicks>().physicsStep.Advance(now);
            switcher->UpdateBehaviour();
        }
    }

    /// Answers the seconds until the offset first reaches its lane.
    float StepUntilAt(float offset) {
        // Exact comparison works because a move ends on the lane's own offset. The cap of 100
        // steps, 2 s, keeps a move that never arrives from hanging the test; the time returned is
        // then too long for the callers' bounds.
        const double start = now;
        for (int i = 0; i < 100 && switcher->LateralValue() != offset; ++i)
            Step();
        return static_cast<float>(now - start);
    }

    void StepUntilRatio(float ratio) {
        // Stops at the first step at or past the ratio, so 0.3 stops at 0.35, 0.5 at 0.55 and 0.7
        // at 0.74. A ratio of 0 takes no step at all.
        for (int i = 0; i < 100 && switcher->SwitchRatio() < ratio; ++i)
            Step();
    }

    /// Until the move has ended.
    void Settle() {
        for (int i = 0; i < 100 && switcher->NextCorridor() != RunCorridor::NONE; ++i)
            Step();
        // The end of a move is announced after the offset has arrived, so two more steps are run
        // even when no move was under way.
        Step(2);
    }

    // Expects the runner to be at rest on the centre lane, since a switch goes one lane over;
    // CENTER therefore gives no input. The events of the placement are thrown away so that a test
    // sees just its own.
    void PlaceOn(RunCorridor lane) {
        if (lane == RunCorridor::LEFT)
            switcher->SwitchLeft();
        else if (lane == RunCorridor::RIGHT)
            switcher->SwitchRight();
        Settle();
        events.Take();
    }

    TestEngine test;
    std::shared_ptr<SwitchCorridorBehaviour> owned = std::make_shared<SwitchCorridorBehaviour>();
    Handle<SwitchCorridorBehaviour> switcher = owned.get();
    EventLog events{*switcher};
    double now = 0;
};

TEST_F(SwitchTest, ALaneChangeTakesTheDistanceOverTheSpeedAndTwiceThatInSlowMode) {
    // One fixture serves both turns, so each begins by putting the runner back to the centre and
    // emptying the log.
    for (const auto& [slow, seconds] : {std::pair{false, 0.15f}, std::pair{true, 0.3f}}) {
        SCOPED_TRACE(slow);
        switcher->SetInitialValues();
        switcher->SetSlowMode(slow);
        events.Take();
        switcher->ExecutePrimary();
        EXPECT_THAT(events.Take(), ElementsAre("EVT_WILL_SWITCH_LEFT"));
        EXPECT_EQ(switcher->NextCorridor(), RunCorridor::LEFT);
        const float took = StepUntilAt(-3);
        EXPECT_GE(took, seconds - 0.001f);
        // Arrival is seen at whole steps: 0.15 s lies between 7 and 8 steps and is noticed at 0.16
        // s, hence the allowance of one STEP.
        EXPECT_LT(took, seconds + STEP + 0.001f);
        EXPECT_THAT(events.Take(), IsEmpty());
        Step(2);
        EXPECT_THAT(events.Take(), ElementsAre("EVT_DID_SWITCH"));
        EXPECT_EQ(switcher->CurrentCorridor(), RunCorridor::LEFT);
        EXPECT_EQ(switcher->NextCorridor(), RunCorridor::NONE);
    }
}

TEST_F(SwitchTest, InputsDuringAMoveAreTakenOnlyLateEnough) {
    // Ease in and out over 0.15 s gives the ratios 0.05, 0.18, 0.35, 0.55, 0.74 and 0.9 at the steps.
    const struct {
        const char* name;
        RunCorridor from;
        bool isLeftInput;
        float ratio;
        bool announces;
        RunCorridor next;
    } CASES[]{
        {"a reversal before half-way", RunCorridor::CENTER, true, 0.3f, false, RunCorridor::RIGHT},
        {"a reversal after half-way", RunCorridor::CENTER, true, 0.5f, true, RunCorridor::CENTER},
        {"a double switch before 70 %", RunCorridor::RIGHT, true, 0.5f, false, RunCorridor::CENTER},
        {"a double switch after 70 %", RunCorridor::RIGHT, true, 0.7f, true, RunCorridor::LEFT},
        {"the same side after 70 %", RunCorridor::CENTER, false, 0.7f, false, RunCorridor::RIGHT},
        // After a finished move, not at the ratio where that one ended.
        {"a reversal before the first step", RunCorridor::CENTER, true, 0, false, RunCorridor::RIGHT},
    };
    for (const auto& [name, from, isLeftInput, ratio, announces, next] : CASES) {
        SCOPED_TRACE(name);
        // A case whose input is refused leaves its first move running, and it has to end before
        // the initial values are set for the next case.
        Settle();
        switcher->SetInitialValues();
        PlaceOn(from);
        // From the centre the first move goes right and from the right lane it goes left, so a
        // left input is a reversal in the one and a double switch in the other.
        if (from == RunCorridor::CENTER)
            switcher->ExecuteSecondary();
        else
            switcher->ExecutePrimary();
        events.Take();
        StepUntilRatio(ratio);
        // Read before the input, as the second move is timed from this offset.
        const float offset = switcher->LateralValue();
        isLeftInput ? switcher->ExecutePrimary() : switcher->ExecuteSecondary();
        EXPECT_EQ(events.Take().size(), announces ? 1u : 0u);
        EXPECT_EQ(switcher->NextCorridor(), next);
        EXPECT_EQ(switcher->IsCancelingSwitch(), announces && from == RunCorridor::CENTER);
        EXPECT_EQ(switcher->IsDoubleSwitching(), announces && from == RunCorridor::RIGHT);
        if (!announces)
            continue;
        if (from == RunCorridor::CENTER) {
            // Going back: every further input is dropped until that move ends, on the lane it came from.
            Step();
            switcher->ExecutePrimary();
            switcher->ExecuteSecondary();
            EXPECT_EQ(switcher->NextCorridor(), RunCorridor::CENTER);
            Settle();
            EXPECT_THAT(events.Take(), ElementsAre("EVT_DID_SWITCH"));
            EXPECT_EQ(switcher->LateralValue(), 0);
            EXPECT_EQ(switcher->CurrentCorridor(), RunCorridor::CENTER);
        } else {
            // Across the centre at 1.5 times the speed, from where the runner was.
            const float took = StepUntilAt(-3);
            // Example: at ratio 0.74 the runner is at 3 * (1 - 0.74) = 0.78, so 3.78 remain to the
            // left lane, and at 20 * 1.5 = 30 that takes about 0.126 s.
            EXPECT_NEAR(took, (offset + 3) / 30, STEP + 0.001f);
            Settle();
            EXPECT_THAT(events.Take(), ElementsAre("EVT_DID_SWITCH"));
            EXPECT_EQ(switcher->CurrentCorridor(), RunCorridor::LEFT);
        }
    }
}

TEST_F(SwitchTest, NoLaneFurtherOutAndTwoLanesGoSideToSide) {
    PlaceOn(RunCorridor::LEFT);
    switcher->ExecutePrimary();
    switcher->SwitchLeft();
    Step(10);
    EXPECT_THAT(events.Take(), IsEmpty());
    EXPECT_EQ(switcher->LateralValue(), -3);

    const auto twoOwned = std::make_shared<SwitchCorridorBehaviour>();
    const Handle<SwitchCorridorBehaviour> two = twoOwned.get();
    // With two lanes the offsets are still -3 and 3 and there is no stop between them: 6 at speed
    // 20 takes 0.3 s, or 15 of the 20 steps that run() makes, which leaves time for the end to be
    // announced.
    two->InitGameElement(SwitchCorridorBehaviourType::TAXI, 9, 2, 20, 1, RunCorridor::NONE);
    EventLog twoEvents(*two);
    const auto run = [&] {
        for (int i = 0; i < 20; ++i) {
            // Step() moves the shared clock but updates the fixture's own behaviour, so this one
            // needs its own update afterwards.
            Step();
            two->UpdateBehaviour();
        }
    };
    two->ExecutePrimary();
    run();
    EXPECT_EQ(two->LateralValue(), -3);
    two->ExecuteSecondary();
    run();
    EXPECT_EQ(two->LateralValue(), 3);
    EXPECT_EQ(two->CurrentCorridor(), RunCorridor::RIGHT);
    EXPECT_THAT(twoEvents.Take(),
                ElementsAre("EVT_WILL_SWITCH_LEFT", "EVT_DID_SWITCH", "EVT_WILL_SWITCH_RIGHT", "EVT_DID_SWITCH"));
}

TEST_F(SwitchTest, ABlockedRunnerIsHeldOnItsLaneUntilFreed) {
    PlaceOn(RunCorridor::LEFT);
    switcher->BlockToCorridor(RunCorridor::CENTER);
    // Blocking places the runner at once, without a start event; the end event follows with the
    // next step.
    EXPECT_EQ(switcher->LateralValue(), 0);
    EXPECT_THAT(events.Take(), IsEmpty());
    Step();
    EXPECT_THAT(events.Take(), ElementsAre("EVT_DID_SWITCH"));
    EXPECT_EQ(switcher->CurrentCorridor(), RunCorridor::CENTER);

    switcher->ExecutePrimary();
    switcher->SwitchRight();
    switcher->GoToCenter();
    switcher->SetReferenceWidth(12);
    Step(10);
    EXPECT_EQ(switcher->LateralValue(), 0);
    EXPECT_THAT(events.Take(), ElementsAre("EVT_DID_SWITCH")) << "only the placement at the new width";

    switcher->BlockToCorridor(RunCorridor::NONE);
    switcher->ExecutePrimary();
    // A width of 12 puts the lanes 4 apart, and 4 / 20 = 0.2 s is exactly 10 steps, so the
    // tolerance can be tight.
    EXPECT_NEAR(StepUntilAt(-4), 0.2f, 0.001f);
}

TEST_F(SwitchTest, GoingToTheCentreLetsAYoungMoveFinish) {
    switcher->GoToCenter();
    EXPECT_THAT(events.Take(), IsEmpty());

    switcher->ExecutePrimary();
    // The move is at 0.35 here, before half-way; the call to go to the centre neither turns it
    // round nor is kept for later.
    StepUntilRatio(0.3f);
    switcher->GoToCenter();
    Settle();
    EXPECT_EQ(switcher->CurrentCorridor(), RunCorridor::LEFT);
    EXPECT_THAT(events.Take(), ElementsAre("EVT_WILL_SWITCH_LEFT", "EVT_DID_SWITCH"));

    // From the left lane back to exactly 0, which is the centre lane.
    switcher->GoToCenter();
    EXPECT_THAT(events.Take(), ElementsAre("EVT_WILL_SWITCH_RIGHT"));
    Settle();
    EXPECT_EQ(switcher->LateralValue(), 0);
    EXPECT_EQ(switcher->CurrentCorridor(), RunCorridor::CENTER);
}

TEST_F(SwitchTest, ACurveThatEndsOnOneLandsOnTheCentre) {
    switcher->SetSwitchAnimationCurve(Curve::Linear(0, 0, 1, 1));
    PlaceOn(RunCorridor::RIGHT);
    switcher->ExecutePrimary();
    Settle();
    // Compared exactly: a small remainder left by the arithmetic from 3 down to 0 would fail here.
    EXPECT_EQ(switcher->LateralValue(), 0);
    EXPECT_EQ(switcher->CurrentCorridor(), RunCorridor::CENTER);
}

TEST_F(SwitchTest, AfterAResetItIsOnNoLaneUntilPutBack) {
    PlaceOn(RunCorridor::LEFT);
    switcher->ResetInternals();
    EXPECT_EQ(switcher->CurrentCorridor(), RunCorridor::NONE);
    EXPECT_EQ(switcher->LateralValue(), 0);
    switcher->ExecutePrimary();
    switcher->ExecuteSecondary();
    Step(10);
    // Both inputs are still announced, yet the offset stays at 0 and no end event follows, so a
    // start event alone does not prove a move.
    EXPECT_THAT(events.Take(), ElementsAre("EVT_WILL_SWITCH_LEFT", "EVT_WILL_SWITCH_RIGHT"));
    EXPECT_EQ(switcher->LateralValue(), 0);

    switcher->SetInitialValues();
    switcher->ExecutePrimary();
    EXPECT_EQ(switcher->NextCorridor(), RunCorridor::LEFT);
}

TEST_F(SwitchTest, WithoutSpeedALaneChangeIsAtOnceAndWithoutInitNothingMoves) {
    // Hides the fixture's member of the same name, as this behaviour must not have been
    // initialised.
    const auto owned = std::make_shared<SwitchCorridorBehaviour>();
    const Handle<SwitchCorridorBehaviour> still = owned.get();
    EventLog stillEvents(*still);
    still->ExecutePrimary();
    still->SwitchRight();
    still->GoToCenter();
    still->UpdateBehaviour();
    EXPECT_THAT(stillEvents.Take(), IsEmpty());

    // Speed 0 skips the timed move: the offset is on the lane right after the input, before any
    // update, and the events are the same pair as for a timed one.
    still->InitGameElement(SwitchCorridorBehaviourType::TAXI, 9, 3, 0, 1, RunCorridor::NONE);
    still->ExecutePrimary();
    EXPECT_EQ(still->LateralValue(), -3);
    Step();
    still->UpdateBehaviour();
    EXPECT_EQ(still->CurrentCorridor(), RunCorridor::LEFT);
    EXPECT_THAT(stillEvents.Take(), ElementsAre("EVT_WILL_SWITCH_LEFT", "EVT_DID_SWITCH"));
}

} // namespace

} // namespace Tarvo
