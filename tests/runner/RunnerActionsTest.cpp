/*
 * Checks how RunnerActions routes input: an input type leads to one or more actions, an action to
 * the behaviour set for it, and what the behaviour reports comes back through the runner's hooks.
 * The fixture sets the behaviours before it binds the inputs, because a listener for an action
 * without a behaviour is refused with a warning. Tests either press keys and drag over real frames
 * or dispatch an input event straight on the manager. The hooks note what they hear in one list,
 * which is emptied at each reading.
 */
#include "runner/input/RunnerActions.h"

#include "core/game/CoreGameTicks.h"
#include "engine/input/Input.h"
#include "presentation/PresentationGame.h"
#include "runner/TestRunLogic.h"
#include "runner/behaviours/JumpBehaviour.h"
#include "runner/behaviours/RollBehaviour.h"
#include "runner/behaviours/SwitchCorridorBehaviour.h"

namespace Tarvo {

namespace {

using testing::ElementsAre;
using testing::IsEmpty;
using testing::Optional;

/// A runner that falls only in the air and rolls only on the ground, as the character does, and notes what it hears
/// from its behaviours.
class TestRunner final : public RunnerActions {
public:
    using RunnerActions::executeAction;
    using RunnerActions::initActions;
    using RunnerActions::lockInputs;
    using RunnerActions::resetActions;
    using RunnerActions::unlockInputs;
    using RunnerActions::updateBehavioursFixed;

    bool isInit = true;
    // Turned off by a test to show that a runner that is not running ignores its inputs.
    bool running = true;
    std::vector<std::string> heard;

private:
    bool isActive() const override { return isInit; }
    bool isRunning() const override { return running; }
    // FALL and ROLL get opposite answers, so an input bound to both sets off just one of them.
    // Without a jump behaviour the runner counts as on the ground: FALL is refused and ROLL
    // allowed. Other actions are let through, and it is left to their behaviour what comes of
    // them.
    bool canExecuteAction(GameplayAction action) override {
        const bool inTheAir = jumper && (jumper->IsJumping() || jumper->IsFalling());
        return action == GameplayAction::FALL ? inTheAir : action == GameplayAction::ROLL ? !inTheAir : true;
    }
    void onJumpBegan() override { heard.emplace_back("jump"); }
    void onFallBegan() override { heard.emplace_back("fall"); }
    void onRollBegan() override { heard.emplace_back("roll"); }
    void onSwitchLeftStarted() override { heard.emplace_back("left"); }
    void onSwitchRightStarted() override { heard.emplace_back("right"); }
};

/// The input service of a booted game, and a runner with the character's behaviours and bindings.
class ActionsTest : public testing::Test {
protected:
    ActionsTest() {
        input = test.Boot().GetGameActor<InputManager>();
        input->StartGameInputs();
        // The same step as the 0.02 by which a test below advances the physics ticks by hand.
        Time().physicsStep = 0.02f;
        jump->InitGameElement(JumpBehaviourType::CHARACTER, 11, 27, 30, 8, 1, 0.2f, 40);
        other->InitGameElement(JumpBehaviourType::TAXI, 5, 15, 40, 1, 1, 0.5f, 40);
        roll->InitGameElement(RollBehaviourType::CHARACTER, 0.8f, 1);
        lanes->InitGameElement(SwitchCorridorBehaviourType::CHARACTER, 12, 3, 20, 2, RunCorridor::NONE);
        runner->initActions(input.Get(), &runLogic);
        runner->SetJumpBehaviour(jump.get());
        runner->SetCorridorSwitcher(lanes.get());
        runner->SetRollBehaviour(roll.get());
        // Seven bindings over six input types, as SWIPE_DOWN has two. FALL is bound to it before
        // ROLL, and GetActions is expected to return them in that order.
        for (const auto& [type, action] : {std::pair{InputType::SWIPE_UP, GameplayAction::JUMP},
                                           {InputType::SWIPE_DOWN, GameplayAction::FALL},
                                           {InputType::SWIPE_LEFT, GameplayAction::SWITCH_LEFT},
                                           {InputType::SWIPE_RIGHT, GameplayAction::SWITCH_RIGHT},
                                           {InputType::TAP_LEFT, GameplayAction::SWITCH_LEFT},
                                           {InputType::TAP_RIGHT, GameplayAction::SWITCH_RIGHT},
                                           {InputType::SWIPE_DOWN, GameplayAction::ROLL}})
            runner->AddInputListener(type, action);
    }

    // One frame with the key down and one after its release, so the next call is seen as a new
    // press.
    void Press(Key key) {
        The<Input>().PressKey(key);
        test.RunFrames();
        The<Input>().ReleaseKey(key);
        test.RunFrames();
    }

    // Empties the list as it reads it, so each check covers only what came since the last.
    std::vector<std::string> Heard() { return std::exchange(runner->heard, {}); }

    PresentationGame test;
    Handle<InputManager> input;
    TestRunLogic runLogic;
    std::shared_ptr<JumpBehaviour> jump = std::make_shared<JumpBehaviour>();
    std::shared_ptr<JumpBehaviour> other = std::make_shared<JumpBehaviour>();
    std::shared_ptr<RollBehaviour> roll = std::make_shared<RollBehaviour>();
    std::shared_ptr<SwitchCorridorBehaviour> lanes = std::make_shared<SwitchCorridorBehaviour>();
    // Declared last and so destroyed first: it was given bare pointers to the run logic and the
    // behaviours above.
    std::shared_ptr<TestRunner> runner = std::make_shared<TestRunner>();
};

TEST_F(ActionsTest, TheKeysSendTheSwipesAndADownwardOneFallsOrRollsNeverBoth) {
    EXPECT_THAT(runner->GetActions(InputType::SWIPE_DOWN),
                Optional(ElementsAre(GameplayAction::FALL, GameplayAction::ROLL)));

    // The cases run in order on one runner and build on each other. Down rolls because the runner
    // is on the ground; Up takes it into the air; S then falls, because FALL is now allowed and
    // ROLL refused. Another order would need other expectations.
    const struct {
        Key key;
        std::vector<std::string> heard;
    } CASES[]{{Key::Down, {"roll"}}, {Key::Up, {"jump"}}, {Key::S, {"fall"}}, {Key::W, {}},
              {Key::Left, {"left"}}, {Key::D, {"right"}}, {Key::Space, {}}};
    for (const auto& [key, heard] : CASES) {
        Press(key);
        EXPECT_EQ(Heard(), heard) << NameOf(key);
        // Only the lanes are put back, so that Left and D each start from the first lane with no
        // switch under way. The jump and the roll carry over, which the S case and the two checks
        // after the loop rely on.
        lanes->ResetInternals();
        lanes->SetInitialValues();
    }
    EXPECT_TRUE(jump->IsFallingFast());
    EXPECT_TRUE(roll->IsRolling()) << "a fall is no roll";

    // A drag to the side comes as a tap, as it does on a phone, where the keys send the swipes themselves.
    jump->StopFall();
    // The pointer goes from x 400 to 200 at a constant height. Swipe and tap to the left both lead
    // to SWITCH_LEFT, so a single "left" also shows that the drag is not counted twice.
    The<Input>().Press({400, 400});
    test.RunFrames();
    The<Input>().Move({300, 400});
    test.RunFrames();
    The<Input>().Release({200, 400});
    test.RunFrames(2);
    EXPECT_THAT(Heard(), ElementsAre("left"));

    // Nothing while the game's inputs are off, nor while typing.
    input->Reset();
    Press(Key::Left);
    input->StartGameInputs();
    // The game inputs are on again by now, so text entry alone is what silences the key.
    The<Input>().wantsText = true;
    Press(Key::A);
    EXPECT_THAT(Heard(), IsEmpty());
}

TEST_F(ActionsTest, ANewBehaviourKeepsTheInputsOfTheOneItReplaces) {
    // Set a second time before it is replaced. If that left a second subscription behind, the
    // replaced behaviour would still be heard further down.
    runner->SetJumpBehaviour(jump.get());
    runner->SetJumpBehaviour(other.get());
    EXPECT_THAT(runner->GetActions(InputType::SWIPE_UP), Optional(ElementsAre(GameplayAction::JUMP)));
    input->DispatchEvent(InputEvent::EVT_INPUT_SWIPE_UP);
    EXPECT_TRUE(other->IsJumping());
    EXPECT_FALSE(jump->IsJumping());
    EXPECT_THAT(Heard(), ElementsAre("jump"));
    jump->ExecutePrimary();
    EXPECT_THAT(Heard(), IsEmpty()) << "the old one is no longer heard";

    // Bound twice, still stepped once a step.
    runner->SetJumpBehaviour(other.get());
    // Ends the jump begun by the swipe, so that the runner and the reference both start a new one
    // from rest.
    other->StopFall();
    const auto reference = std::make_shared<JumpBehaviour>();
    // The same numbers as `other` has in the fixture. The two must stay equal, or the comparison
    // at the end means nothing.
    reference->InitGameElement(JumpBehaviourType::TAXI, 5, 15, 40, 1, 1, 0.5f, 40);
    runner->executeAction(GameplayAction::JUMP);
    reference->ExecutePrimary();
    for (int step = 1; step <= 3; ++step) {
        // Handed 0.02, 0.04 and 0.06: the time reached, not the length of a step.
        The<CoreGameTicks>().physicsStep.Advance(step * 0.02);
        runner->updateBehavioursFixed();
        reference->UpdateBehaviour();
    }
    // If the second binding made `other` update twice a step, its vector would be ahead of the
    // reference's, which is updated once.
    EXPECT_EQ(other->JumpVector(), reference->JumpVector());
}

TEST_F(ActionsTest, InputsAreHeardOnlyWithTheirActionsUnlockedAndRunning) {
    runner->AddInputListener(InputType::TAP, GameplayAction::TURN_LEFT);
    EXPECT_THAT(
        test.log.TakeWarnings(),
        ElementsAre("Runner error : trying to add an input listener for action TURN_LEFT while no behaviour was "
                    "added for this action. Please consider adding a behviour of type TURN_LEFT"));
    // A refused listener leaves no entry at all, so the answer is an empty optional and not an
    // empty list.
    EXPECT_EQ(runner->GetActions(InputType::TAP), std::nullopt);

    // FALL goes but ROLL stays on SWIPE_DOWN, while TAP_LEFT loses its only action and with it its
    // entry.
    runner->RemoveInputListener(InputType::SWIPE_DOWN, GameplayAction::FALL);
    runner->RemoveInputListener(InputType::TAP_LEFT, GameplayAction::SWITCH_LEFT);
    const InputType locked[]{InputType::SWIPE_DOWN};
    runner->lockInputs(locked);
    // Three dispatches are silent for three reasons: the first input is locked, the second has no
    // action left, and the third arrives while the runner is not running.
    input->DispatchEvent(InputEvent::EVT_INPUT_SWIPE_DOWN);
    input->DispatchEvent(InputEvent::EVT_INPUT_TAP_LEFT);
    runner->running = false;
    input->DispatchEvent(InputEvent::EVT_INPUT_SWIPE_RIGHT);
    EXPECT_THAT(Heard(), IsEmpty());

    runner->running = true;
    runner->unlockInputs(locked);
    input->DispatchEvent(InputEvent::EVT_INPUT_SWIPE_DOWN);
    EXPECT_THAT(Heard(), ElementsAre("roll")) << "the other action of the input stays";
    EXPECT_THAT(runner->GetInputTypesForAction(GameplayAction::SWITCH_LEFT),
                Optional(ElementsAre(InputType::SWIPE_LEFT)));

    // A turn goes to the run logic.
    const auto turns = std::make_shared<IntersectionTurnBehaviour>(IntersectionTurnBehaviourType::CHARACTER);
    runner->SetIntersectionTurnBehaviour(turns.get());
    // Run directly, since no input is bound to a turn here. The behaviour passes the choice on,
    // and the test run logic notes it.
    runner->executeAction(GameplayAction::TURN_RIGHT);
    EXPECT_THAT(runLogic.chosenDirections, ElementsAre(RoadRotationMode::RIGHT));

    // Six input types were bound; TAP was refused and TAP_LEFT emptied, which leaves five.
    EXPECT_EQ(input->CountListeners(), 5) << "one for each input with actions";
    runner->resetActions();
    EXPECT_EQ(input->CountListeners(), 0);
    EXPECT_FALSE(runner->HasBehaviour(GameplayAction::JUMP));
    input->DispatchEvent(InputEvent::EVT_INPUT_SWIPE_UP);
    // Called on the behaviour itself, to show that the runner has let go of its behaviours as well
    // as its inputs.
    jump->StopFall();
    EXPECT_THAT(Heard(), IsEmpty());
    EXPECT_THAT(test.log.TakeErrors(), IsEmpty());
}

} // namespace

} // namespace Tarvo
