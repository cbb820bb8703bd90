/*
 * Feeds simulated presses, moves and releases to the input system, runs frames of a test engine,
 * and checks what the drag and swipe recognisers report. The fixture registers both recognisers
 * and has their handlers copy state changes into two vectors, which the tests compare with an
 * expected sequence. Gesture results are read only after frames have run.
 */
#include "engine/input/Gestures.h"
#include "support/TestEngine.h"

namespace Tarvo {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;
using testing::Pair;

struct InputTest : testing::Test, virtual Object {
    InputTest() {
        drag.minimumDuration = 0.01f;
        drag.movementThreshold = 10;
        drag.stateChanged.Add({this, [this](Gesture&) { drags.emplace_back(drag.State(), drag.Position()); }});
        swipe.stateChanged.Add({this, [this](Gesture&) {
                                    if (swipe.State() == GestureState::Ended)
                                        swipes.push_back(swipe.EndDirection());
                                }});
        The<Gestures>().Add(swipe);
        The<Gestures>().Add(drag);
    }

    // Moves in even parts from START to START + offset, running a frame after each move. Frame 0
    // still stands on START, so frames = 6 makes seven moves. A count of 0 would divide zero by
    // zero.
    void Stroke(Vec2 offset, int frames) {
        input.Press(START);
        for (int frame = 0; frame <= frames; ++frame) {
            input.Move(START + offset * (static_cast<float>(frame) / static_cast<float>(frames)));
            game.RunFrames();
        }
        input.Release(START + offset);
        game.RunFrames(2);
    }

    static constexpr Vec2 START{270, 480};
    TestEngine game;
    Input& input = The<Input>();
    LongPressGesture drag;
    SwipeGesture swipe;
    std::vector<std::pair<GestureState, Vec2>> drags;
    std::vector<SwipeDirection> swipes;
};

TEST_F(InputTest, ADragWithinOneFrameStillBeginsWhereItWasPressedThenMovesThenEnds) {
    input.Press(START);
    // No frame runs between press and release, so this middle point never appears in drags:
    // Changed carries the last position instead.
    input.Move({200, 300});
    input.Release({100, 100});
    game.RunFrames(4);
    EXPECT_THAT(drags, ElementsAre(Pair(GestureState::Began, START), Pair(GestureState::Changed, Vec2(100, 100)),
                                   Pair(GestureState::Ended, Vec2(100, 100))));
    // The offset is (-170, -380), mostly vertical and towards smaller y, which counts as Down.
    EXPECT_THAT(swipes, ElementsAre(SwipeDirection::Down));
    EXPECT_EQ(drag.Distance(), Vec2(100, 100) - START);
    EXPECT_THAT(input.Touches(), IsEmpty());
}

TEST_F(InputTest, OnlyAQuickLongStraightStrokeIsASwipe) {
    struct Case {
        Vec2 offset;
        int frames;
        SwipeEndMode mode;
        std::vector<SwipeDirection> expected;
    };
    using enum SwipeDirection;
    const Case cases[] = {
        {{-150, 10}, 6, SwipeEndMode::Immediately, {Left}},
        {{10, 150}, 6, SwipeEndMode::WhenTouchEnds, {Up}},
        {{100, 0}, 4, SwipeEndMode::Continuously, {Right, Right}},
        {{150, 0}, 120, SwipeEndMode::Immediately, {}},
        {{20, 0}, 2, SwipeEndMode::Immediately, {}},
        {{150, 150}, 6, SwipeEndMode::Immediately, {}},
    };
    for (const Case& stroke : cases) {
        swipe.endMode = stroke.mode;
        Stroke(stroke.offset, stroke.frames);
        // Emptying swipes here keeps one stroke's result out of the next case, since one fixture
        // serves the whole loop.
        EXPECT_EQ(std::exchange(swipes, {}), stroke.expected) << "case " << &stroke - cases;
    }
}

TEST_F(InputTest, RecognisersIgnoreTouchesWhileInactiveAndThoseOfControls) {
    The<Gestures>().SetActive(false);
    Stroke({150, 0}, 6);
    The<Gestures>().SetActive(true);
    input.touched.Add({this, [this](const Touch& touch) { input.Claim(touch.finger); }});
    Stroke({150, 0}, 6);
    EXPECT_THAT(drags, IsEmpty());
    EXPECT_THAT(swipes, IsEmpty());
}

TEST_F(InputTest, LosingTheFocusLeavesNoDragOrKeyHanging) {
    input.Press(START);
    input.PressKey(Key::Shift);
    game.RunFrames();
    EXPECT_TRUE(input.WasPressed(Key::Shift));
    game.RunFrames();
    EXPECT_TRUE(input.IsHeld(Key::Shift) && !input.WasPressed(Key::Shift));

    // Focus goes and returns with no frame between, yet the drag must end and Shift must come up
    // without any release being sent. No Changed is expected, as the finger never left START.
    input.SetFocus(false);
    input.SetFocus(true);
    game.RunFrames(2);
    EXPECT_THAT(drags, ElementsAre(Pair(GestureState::Began, START), Pair(GestureState::Ended, START)));
    EXPECT_FALSE(input.IsHeld(Key::Shift));
    EXPECT_THAT(input.Touches(), IsEmpty());
}

} // namespace
} // namespace Tarvo
