/*
 * Plays touches, keys and scrolling through the fixture and checks what the controls make of them:
 * clicks, changed values, typed text, scroll offsets and drag notices. Most tests load the widgets
 * template and count callbacks, so a callback too many fails as surely as a missing one. Touch
 * points are in screen pixels, two to the canvas unit, while anchored positions and sizes are in
 * units.
 */
#include "CanvasFixture.h"
#include "engine/canvas/DropDown.h"
#include "engine/canvas/Label.h"
#include "engine/canvas/ScrollView.h"
#include "engine/canvas/Slider.h"
#include "engine/canvas/TextInput.h"

namespace Tarvo {
namespace {

constexpr Vec2 MIDDLE{450, 800};

TEST_F(CanvasTest, TheTopmostGraphicTakesTheTouchAndTheQueriesAgree) {
    // The flag says whether the button under the cover is still reached. A fully clear picture
    // blocks it as a coloured one would; a cover lets the touch through when it is disabled or it,
    // or its group, takes no touches.
    const std::pair<std::string, bool> covers[] = {
        {R"("Picture": {"color": "#00000000"})", false},
        {R"("TouchArea": {})", false},
        {R"("Picture": {"takesTouches": false})", true},
        {R"("Picture": {"enabled": false})", true},
        {R"("Picture": {}, "AlphaGroup": {"takesTouches": false})", true},
    };
    for (const auto& [cover, reaches] : covers) {
        Show(R"({"name": "Ok", "components": {"UiRect": {"size": 100}, "Button": {}},
                 "children": [{"name": "Face", "components": {"Picture": {}}}]},
                {"name": "Cover", "components": {)" +
             cover + "}}");
        bool wasClicked = false;
        Find<Button>("Ok").clicked.Add({root, [&] { wasClicked = true; }});
        Tap(MIDDLE);
        EXPECT_EQ(wasClicked, reaches) << cover;
        EXPECT_EQ(The<CanvasSystem>().ReachableControls().size(), reaches ? 1u : 0u) << cover;
        // The button spans pixels 350 to 550 across, so at {5, 5} only the cover can answer.
        EXPECT_EQ(The<CanvasSystem>().IsOverGraphic({5, 5}), !reaches) << cover;
        root->Destroy();
    }
}

TEST_F(CanvasTest, ATouchBelongsToTheControlWhereItBegan) {
    ShowWidgets();
    int clicks = 0;
    for (const char* name : {"PlayButton", "LongButton"})
        Find<Button>(name).clicked.Add({root, [&] { ++clicks; }});
    const Vec2 play = Find("PlayButton").ScreenCenter();
    // Released over another button, the touch clicks neither; released 40 pixels from where it
    // began, it still clicks the first.
    Drag(play, Find("LongButton").ScreenCenter());
    EXPECT_EQ(clicks, 0);
    Drag(play, play + Vec2(40, 0));
    EXPECT_EQ(clicks, 1);

    // Two ways to lose a press that is held: the window loses focus, or the button is destroyed.
    // The second must come last, as it leaves no PlayButton to press.
    for (const bool isInterrupted : {true, false}) {
        The<Input>().Press(play);
        RunFrames(5);
        EXPECT_TRUE(The<Input>().Touches().front().isClaimed);
        EXPECT_EQ(Find<Button>("PlayButton").PressDepth(), 1);
        if (isInterrupted) {
            The<Input>().SetFocus(false);
            The<Input>().SetFocus(true);
        } else {
            Find("PlayButton").Owner().Destroy();
        }
        RunFrames();
        The<Input>().Release(play);
        RunFrames(2);
    }
    // The count goes from 1 to 2 by this tap alone, so neither lost press clicked and touches
    // still work after them.
    Tap("LongButton");
    EXPECT_EQ(clicks, 2);
}

TEST_F(CanvasTest, ValueControlsAnswerTouchesAndFireOnChangeOnly) {
    ShowWidgets();
    std::vector<bool> changes;
    Toggle& toggle = Find<Toggle>("Check");
    toggle.changed.Add({root, [&](bool on) { changes.push_back(on); }});
    // The toggle is on already, so this fires nothing: the first change recorded is the `false` of
    // the tap.
    toggle.SetOn(true);
    Tap("Check");
    EXPECT_FALSE(Find("Mark").Owner().IsActive());
    toggle.SetOn(true);
    EXPECT_THAT(changes, testing::ElementsAre(false, true));

    Tap("Slider");
    EXPECT_EQ(Find<Slider>("Slider").Value(), 5);
    // The drag ends far outside the slider, and the value stops at its end, 10.
    Drag(Find("Knob").ScreenCenter(), {890, 10});
    EXPECT_EQ(Find<Slider>("Slider").Value(), 10);

    Tap("Mode");
    Tap("Option2");
    EXPECT_EQ(Find<DropDown>("Mode").Value(), 2);
    EXPECT_EQ(Find<Label>("Caption").Text(), "Space");
    // Choosing an option closes the list, which takes its option objects away.
    EXPECT_FALSE(root->FindDescendant("Option2"));
}

TEST_F(CanvasTest, TextInputCountsCharactersAndListensOnlyWhileEdited) {
    ShowWidgets();
    TextInput& input = Find<TextInput>("Name");
    const auto type = [&](const std::string& text) {
        The<Input>().Type(text);
        RunFrames();
        return input.Text();
    };
    EXPECT_EQ(type("early"), "");
    Tap("Name");
    // The line break is dropped and the text ends after eight characters: é, four letters and
    // three digits. Each takes more than one byte in UTF-8, so a limit in bytes would cut it
    // sooner.
    EXPECT_EQ(type("é\nبقرة١٢٣٤٥"), "éبقرة١٢٣");
    The<Input>().PressKey(Key::Backspace);
    // Typing nothing runs the frames in which the key is handled; it removes one whole character.
    EXPECT_EQ(type(""), "éبقرة١٢");
    Tap("Check");
    EXPECT_EQ(type("x"), "éبقرة١٢");
    input.SetReadOnly(true);
    Tap("Name");
    EXPECT_EQ(type("x"), "éبقرة١٢");
}

TEST_F(CanvasTest, AScrollViewStealsDragsGlidesStaysInBoundsAndHidesWhatItCuts) {
    ShowWidgets();
    UiRect& rows = Find("Rows");
    // The furthest offset: the height of the rows that the list cannot show at once.
    const float end = rows.Size().y - Find("List").Size().y;
    int clicks = 0;
    for (const auto& button : rows.Owner().GetAllInChildren<Button>())
        button->clicked.Add({root, [&] { ++clicks; }});
    Tap("Row2");
    Tap("Row4");
    // Only Row2 clicked. Row4 lies where the list cuts it off, so a tap at its centre does not
    // reach it.
    EXPECT_EQ(clicks, 1);

    const Vec2 middle = Find("List").ScreenCenter();
    Drag(middle, middle + Vec2(10, 60), 10);
    const float released = rows.AnchoredPosition().y;
    // 60 pixels up are 30 units. The 10 pixels sideways do not count, as the x of -7 below shows.
    EXPECT_NEAR(released, 30, 4);
    RunSeconds(2);
    EXPECT_GT(rows.AnchoredPosition().y, released + 20);
    // The drag began over the rows, but the list took it over, so no row was clicked.
    EXPECT_EQ(clicks, 1);

    Drag(middle, middle - Vec2(0, 600), 5);
    // 300 units back pull the rows past their start; once released, they return to 0 within the
    // second.
    EXPECT_LT(rows.AnchoredPosition().y, 0);
    RunSeconds(1);
    EXPECT_THAT(rows.AnchoredPosition(), IsAt(-7, 0));

    rows.SetAnchoredPosition({-7, 5000});
    RunFrames();
    EXPECT_THAT(rows.AnchoredPosition(), IsAt(-7, end));
    // The pointer has to be over the list for the wheel to scroll it.
    The<Input>().Move(middle);
    The<Input>().Scroll(1);
    RunFrames();
    EXPECT_LT(rows.AnchoredPosition().y, end - 10);
}

TEST_F(CanvasTest, DragNoticesComeInOrder) {
    Show(
        R"({"name": "A", "components": {"UiRect": {"anchor": "FILL_TOP", "size": 400}, "TouchArea": {}, "PointerNotices": {}}},
            {"name": "B", "components": {"UiRect": {"anchor": "FILL_BOTTOM", "size": 400}, "TouchArea": {}, "PointerNotices": {}}})");
    std::string notices;
    for (const std::string name : {"A", "B"}) {
        PointerNotices& source = Find<PointerNotices>(name);
        // `name` is copied because the loop variable is gone by the time the notices fire.
        source.pointerEntered.Add({root, [&, name] { notices += " enter" + name; }});
        source.dragStarted.Add({root, [&, name] { notices += " start" + name; }});
        source.dragEnded.Add({root, [&, name] { notices += " end" + name; }});
    }
    // The areas meet at pixel row 800, and steps of 100 pixels cross it midway. B is entered, but
    // the drag still ends at A, where it started.
    Drag({450, 1200}, {450, 400}, 8);
    EXPECT_EQ(notices, " enterA startA enterB endA");
}

} // namespace
} // namespace Tarvo
