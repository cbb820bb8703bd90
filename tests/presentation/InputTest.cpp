/*
 * Feeds made-up touches to the input code and compares the events it sends with the expected list.
 * The first two tests go through the booted InputManager, which has to be started before it
 * reports anything; the last drives MobileInputController directly.
 */
#include "presentation/PresentationGame.h"
#include "presentation/input/MobileInputController.h"

namespace Tarvo {

namespace {

using testing::ElementsAre;
using testing::IsEmpty;

constexpr Vec2 PRESS{270, 400};

// Moves in two halves with a frame after each, so the input code sees the touch travel instead of
// jump. The two frames after the release leave time for the closing event.
void stroke(TestEngine& test, Vec2 from, Vec2 by) {
    The<Input>().Press(from);
    test.RunFrames();
    for (const float part : {0.5f, 1.0f}) {
        The<Input>().Move(from + by * part);
        test.RunFrames();
    }
    The<Input>().Release(from + by);
    test.RunFrames(2);
}

TEST(InputService, SwipesAreHeardOnlyWhileGameInputsAreOn) {
    PresentationGame test;
    InputManager& input = *test.Boot().GetGameActor<InputManager>();
    EventLog events(input);
    stroke(test, PRESS, {0, 200});
    EXPECT_THAT(events.Take(), IsEmpty());

    input.StartGameInputs();
    // Five strokes give four events: sideways ones arrive as taps to that side, and the even
    // diagonal gives nothing.
    for (const Vec2& by : {Vec2(0, 200), Vec2(0, -200), Vec2(-200, 0), Vec2(200, 0), Vec2(150, 150)})
        stroke(test, PRESS, by);
    EXPECT_THAT(events.Take(),
                ElementsAre("EVT_INPUT_SWIPE_UP", "EVT_INPUT_SWIPE_DOWN", "EVT_INPUT_TAP_LEFT", "EVT_INPUT_TAP_RIGHT"));

    input.Reset();
    stroke(test, PRESS, {0, 200});
    EXPECT_THAT(events.Take(), ElementsAre("EVT_DID_RESET_ACTOR"));
}

TEST(InputService, ADragIsMeasuredFromThePressAndEndsEvenWhenCancelled) {
    PresentationGame test;
    test.config->isDragActive = true;
    test.config->isSwipeActive = false;
    InputManager& input = *test.Boot().GetGameActor<InputManager>();
    EventLog events(input);
    input.StartGameInputs();

    The<Input>().Press(PRESS);
    The<Input>().Move(PRESS + Vec2(30, -120));
    test.RunFrames(3);
    // The drag is the offset from the press, while the touch position is absolute: 270 + 30 = 300
    // and 400 - 120 = 280.
    EXPECT_EQ(Vec2(input.DragScreenX(), input.DragScreenY()), Vec2(30, -120));
    EXPECT_EQ(Vec2(input.TouchPosX(), input.TouchPosY()), Vec2(300, 280));

    // Losing focus takes the place of a release, which never comes in this test.
    The<Input>().SetFocus(false);
    The<Input>().SetFocus(true);
    test.RunFrames(2);
    EXPECT_THAT(events.Take(), ElementsAre("EVT_INPUT_DRAG_BEGAN", "EVT_INPUT_DRAG_ENDED"));
}

TEST(MobileInputController, TellsSwipesAndTapsFromRawTouches) {
    TestEngine test;
    EventLog events(*test.Create<MobileInputController>());
    const struct {
        Vec2 from, by;
        std::vector<std::string> expected;
    } CASES[]{{PRESS, {0, 200}, {"EVT_INPUT_SWIPE_UP"}},
              {PRESS, {0, -200}, {"EVT_INPUT_SWIPE_DOWN"}},
              {PRESS, {0, 8}, {}},
              {{70, 400}, {200, 0}, {"EVT_INPUT_SWIPE_RIGHT"}},
              {{470, 400}, {-200, 0}, {"EVT_INPUT_SWIPE_LEFT"}},
              {{269, 400}, {}, {"EVT_INPUT_TAP_LEFT"}},
              {{271, 400}, {}, {"EVT_INPUT_TAP_RIGHT"}}};
    // The last two cases, a unit either side of 270, show where left taps give way to right ones.
    for (const auto& [from, by, expected] : CASES) {
        stroke(test, from, by);
        EXPECT_EQ(events.Take(), expected);
    }
}

} // namespace

} // namespace Tarvo
