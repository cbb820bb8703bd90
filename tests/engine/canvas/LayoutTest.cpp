/*
 * Checks where rectangles end up: from their written fields, after a change of parent, screen or
 * language, and inside layouts, with cross fades at the end. The fixture's screen makes a canvas
 * of 450 by 800 units, with y counted upwards from the bottom. Expected corners are mostly in
 * units, so screen positions are halved before they are compared. After a change of screen or
 * language, a frame has to run before positions are read.
 */
#include "CanvasFixture.h"
#include "engine/canvas/Label.h"
#include "engine/canvas/Slider.h"
#include "engine/scene/Probe.h"
#include "engine/text/Translations.h"

namespace Tarvo {
namespace {

TEST_F(CanvasTest, RectanglesArePlacedAsWritten) {
    // A rectangle without a size takes this picture's 64 by 48 units. With a width of 32 and a
    // height of 0, the height follows from the proportions: 32 * 48 / 64 = 24.
    const std::string icon = R"(, "Picture": {"sprite": "pictures/flag/french"})";
    // Each expectation is the bottom left corner, then the size. Margins run left, bottom, right,
    // top: [10, 20, 30, 40] leaves 450 - 40 = 410 by 800 - 60 = 740 at (10, 20). A named corner
    // anchor also sets the pivot: at TOP_RIGHT, a size of 40 and a margin of 8 give 450 - 8 - 40 =
    // 402 and 800 - 8 - 40 = 752.
    const std::pair<std::string, Rect> cases[] = {
        {"{}", {{0, 0}, {450, 800}}},
        {R"({"margin": [10, 20, 30, 40]})", {{10, 20}, {410, 740}}},
        {R"({"size": [100, 50], "at": [5, 10]})", {{180, 385}, {100, 50}}},
        {R"({"anchor": "TOP_RIGHT", "size": 40, "margin": 8})", {{402, 752}, {40, 40}}},
        {R"({"anchor": "FILL_TOP", "size": 60, "at": [0, -80], "margin": [24, 0]})", {{24, 660}, {402, 60}}},
        {R"({"anchor": [0.2, 0.5], "pivot": [0, 1], "size": 10})", {{90, 390}, {10, 10}}},
        {"{}" + icon, {{193, 376}, {64, 48}}},
        {R"({"anchor": "BOTTOM_LEFT", "size": [32, 0]})" + icon, {{0, 0}, {32, 24}}},
    };
    for (const auto& [fields, expected] : cases) {
        Show(R"({"name": "A", "components": {"UiRect": )" + fields + "}}");
        UiRect& rect = Find("A");
        EXPECT_THAT(rect.LocalToScreen(rect.LocalRect().min) / 2.0f, IsAt(expected.min.x, expected.min.y)) << fields;
        EXPECT_THAT(rect.Size(), IsAt(expected.size.x, expected.size.y)) << fields;
    }
}

TEST_F(CanvasTest, AnchoredAndDirectPositionsAgreeThroughReparentingAndResizing) {
    Show(R"({"name": "Panel", "components": {"UiRect": {"anchor": "BOTTOM_LEFT", "size": 100}}})");
    const auto item =
        Instantiate(R"({"name": "A", "components": {"UiRect": {"anchor": "TOP", "size": 10, "at": [0, -20]}}})");
    UiRect& rect = *item->Get<UiRect>();

    item->SetParent(&Find("Panel").Owner(), Keep::Local);
    RunFrames();
    // Half of the panel's 100 units across and 20 below its top are (50, 80) in units, or (100,
    // 160) in pixels.
    EXPECT_THAT(item->Position(), IsAt(100, 160));

    // The place on the screen is kept here, so the anchored position has to change to suit the new
    // parent.
    item->SetParent(root, Keep::World);
    RunFrames();
    EXPECT_THAT(item->Position(), IsAt(100, 160));

    item->SetPosition({470, 1500, 0});
    // (470, 1500) is (235, 750) in units, measured from the middle of the top edge at (225, 800).
    EXPECT_THAT(rect.AnchoredPosition(), IsAt(10, -50));
    engine.screen = {450, 960};
    RunFrames();
    // The scale is the smaller of width / 450 and height / 800, here 1, so the canvas becomes 450
    // by 960. The offset of (10, -50) from its top middle then gives (235, 910).
    EXPECT_THAT(item->Position(), IsAt(235, 910));
    engine.screen = {600, 960};
    // 960 / 800 = 1.2 is now the smaller ratio, and 600 / 1.2 = 500. The size is right without a
    // frame in between.
    EXPECT_THAT(Canvas::Size(), IsAt(500, 800));
}

TEST_F(CanvasTest, ARectangleThatReachesTheWindowFollowsItsEdgesBesideTheCanvas) {
    Show(R"({"name": "Frame", "components": {"UiRect": {"margin": 10, "window": true}}, "children": [
        {"name": "Inside", "components": {"UiRect": {"anchor": "TOP_LEFT", "size": 20}}}]})");
    const auto placed = [&](const std::string& name) {
        UiRect& rect = Find(name);
        return std::pair(rect.LocalToScreen(rect.LocalRect().min) / 2.0f, rect.Size());
    };
    EXPECT_THAT(placed("Frame").first, IsAt(10, 10));
    EXPECT_THAT(placed("Frame").second, IsAt(430, 780));

    // Two pixels to the unit: the window goes on 100 units to the left and right, 30 below and above.
    engine.screen = {900, 1600, 200, 60};
    RunFrames();
    EXPECT_THAT(placed("Frame").first, IsAt(-90, -20));
    // 450 + 2 * 100 - 2 * 10 = 630 across, and 800 + 2 * 30 - 2 * 10 = 840 up.
    EXPECT_THAT(placed("Frame").second, IsAt(630, 840));
    EXPECT_THAT(placed("Inside").first, IsAt(-90, 800));

    The<Translations>().SetLanguage("Arabic");
    RunFrames();
    EXPECT_THAT(placed("Frame").first, IsAt(-90, -20));
    // Mirrored, the child sits at the frame's right edge: -90 + 630 - 20 = 520. The frame itself
    // is symmetric and stays.
    EXPECT_THAT(placed("Inside").first, IsAt(520, 800));
}

TEST_F(CanvasTest, WhatIsOnlyBesideTheCanvasIsShownWhileTheWindowReachesThere) {
    // A picture starts to decode as it is enabled: on a phone, what lies beside the canvas is never enabled.
    The<Registry>().Add<Probe>();
    Diary& diary = The<Diary>();
    Show(R"({"name": "Sides", "active": false, "components": {"UiRect": {}, "OnlyBeside": {}}, "children": [
        {"name": "Left", "components": {"UiRect": {"at": [-300, 0], "size": 100}, "Probe": {}}},
        {"name": "Right", "components": {"UiRect": {"at": [300, 0], "size": 100}, "Probe": {}}}]})");
    // Switched on only after it is built, so the empty diary shows that the children are not
    // enabled even as their parent starts.
    root->FindDescendant("Sides")->SetActive(true);
    RunFrames();
    EXPECT_THAT(diary.Take(), testing::IsEmpty());

    engine.screen = {900, 1600, 200, 0};
    RunFrames(2);
    // The diary may hold other entries too, so only the expected ones are looked for.
    EXPECT_THAT(diary.Take(), testing::IsSupersetOf({"Left.enable", "Right.enable"}));
    EXPECT_THAT(Find("Left").LocalToScreen({}) / 2.0f, IsAt(-75, 400));

    // As wide as the canvas goes, and still nothing beside it.
    engine.screen = {1000, 1600};
    RunFrames();
    // The canvas is 500 units wide now. Right is centred at 250 + 300 = 550 and begins at 500,
    // just past the edge, so it is hidden again.
    EXPECT_THAT(diary.Take(), testing::IsSupersetOf({"Left.disable", "Right.disable"}));
}

TEST_F(CanvasTest, AColumnSkipsInactiveChildrenAndGrowsWithItsTranslatedText) {
    Show(R"({"name": "Column", "components": {"UiRect": {"anchor": "TOP", "size": [200, 0]},
                                              "ColumnLayout": {"spacing": 4, "padding": 10}}, "children": [
        {"name": "Text", "components": {"UiRect": {"anchor": "FILL_TOP"}, "Label": {"size": 20, "lineSpacing": 1}}},
        {"name": "Hidden", "active": false, "components": {"UiRect": {"size": 500}}},
        {"name": "Last", "components": {"UiRect": {"anchor": "TOP", "size": 30}}}]})");
    // Padding 10, one line of 20 and spacing 4 make 34. The inactive child adds neither its 500
    // nor a second spacing.
    EXPECT_THAT(Find("Last").AnchoredPosition(), IsAt(0, -34));

    Label& label = Find<Label>("Text");
    label.SetText("one\ntwo");
    RunFrames();
    EXPECT_THAT(Find("Last").AnchoredPosition(), IsAt(0, -54));
    // 10 + 40 + 4 + 30 + 10 = 94: the height written as 0 is worked out from the children.
    EXPECT_THAT(Find("Column").Size(), IsAt(200, 94));

    label.SetKey("ACH_SMASH_ABDUCTORS_1_DESCRIPTION");
    // The translation chooses its wording by a count; even before the count is set, that rule must
    // not show in the text.
    EXPECT_THAT(label.Text(), testing::Not(testing::HasSubstr("plural")));
    label.SetParameter("COUNT", "1");
    EXPECT_EQ(label.Text(), "Smash 1 abductor.");
    The<Translations>().SetLanguage("French");
    // The label keeps its key and parameter, so a new language changes the text without setting
    // them again.
    EXPECT_EQ(label.Text(), "Dégomme 1 ravisseur.");
}

TEST_F(CanvasTest, ARightToLeftLanguageMirrorsTheLayoutExceptWhereASubtreeOptsOut) {
    // The row is 4 + 20 + 10 + 30 = 64 wide. Mirrored, it begins at 450 - 10 - 64 = 376, and its
    // left padding moves to the right: First goes to 440 - 4 - 20 = 416 and Second to 416 - 10 -
    // 30 = 376. Kept opts out with all below it, so its corners are the same in both languages.
    Show(
        R"({"name": "Corner", "rotation": [0, 0, 10], "components": {"UiRect": {"anchor": "TOP_LEFT", "size": 40, "margin": [8, 8, 0, 8]}}},
        {"name": "Row", "components": {"UiRect": {"anchor": "BOTTOM_LEFT", "at": [10, 10]}, "RowLayout": {"spacing": 10, "padding": [4, 0, 0, 0]}}, "children": [
          {"name": "First", "components": {"UiRect": {"size": 20}}},
          {"name": "Second", "components": {"UiRect": {"size": 30}}}]},
        {"name": "Kept", "components": {"UiRect": {"anchor": "FILL_LEFT", "size": 100, "mirrored": false}}, "children": [
          {"name": "Inside", "components": {"UiRect": {"anchor": "TOP_LEFT", "size": 10}}}]},
        {"name": "Text", "components": {"UiRect": {"anchor": "FILL_X", "size": [0, 40]}, "Label": {"text": "abc", "align": "LEFT"}}},
        {"name": "Slider", "components": {"UiRect": {"anchor": "BOTTOM", "at": [0, 100], "size": [170, 28]}, "Picture": {},
                                          "Slider": {"max": 10, "value": 2, "wholeNumbers": true, "knob": "Knob"}}, "children": [
          {"name": "Travel", "components": {"UiRect": {"margin": [14, 0]}}, "children": [
            {"name": "Knob", "components": {"UiRect": {"size": 20}, "Picture": {}}}]}]})");
    // Bottom left corners in canvas units, left to right and right to left.
    const std::tuple<std::string_view, Vec2, Vec2> corners[] = {
        {"Row", {10, 10}, {376, 10}}, {"First", {14, 15}, {416, 15}}, {"Second", {44, 10}, {376, 10}},
        {"Kept", {0, 0}, {0, 0}},     {"Inside", {0, 790}, {0, 790}}, {"Knob", {172.4f, 104}, {257.6f, 104}},
    };
    // The knob's travel runs from 154 to 296. A value of 2 in 10 puts its centre 28.4 along, at
    // 182.4 from the left or 267.6 when mirrored; its corner is 10 less.
    const auto check = [&](bool isMirrored) {
        for (const auto& [name, english, arabic] : corners) {
            UiRect& rect = Find(name);
            const Vec2 expected = isMirrored ? arabic : english;
            EXPECT_THAT(rect.LocalToScreen(rect.LocalRect().min) / 2.0f, IsAt(expected.x, expected.y)) << name;
        }
        UiRect& corner = Find("Corner");
        EXPECT_THAT(corner.Owner().Position() / 2.0f, IsAt(isMirrored ? 442 : 8, 792));
        // Two unit quaternions with a dot product of 1 are the same rotation; mirroring turns the
        // tilt the other way.
        EXPECT_NEAR(glm::dot(corner.Owner().LocalRotation(), FromEuler({0, 0, isMirrored ? -10 : 10})), 1, 1e-5f);
        EXPECT_THAT(corner.AnchoredPosition(), IsAt(8, -8)) << "read as it is written";
        Label& text = Find<Label>("Text");
        const UiMesh& glyphs = text.GetDrawing().mesh;
        ASSERT_FALSE(glyphs.empty());
        const auto [left, right] = std::ranges::minmax(glyphs, {}, [](const UiVertex& v) { return v.position.x; });
        const Rect area = text.GetRect().Area();
        // Text aligned LEFT must start within 4 units of the left edge, or end that near the right
        // one when mirrored.
        EXPECT_LT(isMirrored ? area.Max().x - right.position.x : left.position.x - area.min.x, 4);
    };
    check(false);

    The<Translations>().SetLanguage("Arabic");
    RunFrames();
    check(true);
    // 30% of the way along the travel, from the left.
    Tap(Vec2(154 + 0.3f * 142, 114) * 2.0f);
    // The slider now counts from the right, so 30% from the left is 70% of 10.
    EXPECT_EQ(Find<Slider>("Slider").Value(), 7);
    // The value goes back to 2, as the last check expects the knob where it was.
    Find<Slider>("Slider").SetValue(2);
    Find("Corner").Owner().SetPosition({200, 1400, 0});
    RunFrames();
    EXPECT_THAT(Find("Corner").Owner().Position(), IsAt(200, 1400)) << "a position set directly stays";
    // Written as for left to right although the canvas is mirrored; it undoes the direct position
    // for the last check.
    Find("Corner").SetAnchoredPosition({8, -8});

    The<Translations>().SetLanguage("English");
    RunFrames();
    check(false);
}

TEST_F(CanvasTest, CrossFadesFollowTheirClocksAndReplaceEachOther) {
    Show(R"({"name": "A", "components": {"Picture": {}}})");
    Graphic& graphic = Find<Graphic>("A");
    // With game time stopped, only the fade on the real clock moves: 30 frames are half a second,
    // so alpha is halfway, while the colour fade has not begun.
    Time().scale = 0;
    RunFrames();
    graphic.CrossFadeAlpha(0, 1, FadeClock::Real);
    graphic.CrossFadeColor(Colors::BLACK, 1);
    RunFrames(30);
    EXPECT_NEAR(graphic.FadeAlpha(), 0.5f, 0.001f);
    EXPECT_EQ(graphic.Fade().r, 1);

    graphic.CrossFadeAlpha(1, 1, FadeClock::Real);
    RunFrames(30);
    // The new fade starts from the 0.5 reached so far and replaces the old one: halfway from 0.5
    // to 1 is 0.75.
    EXPECT_NEAR(graphic.FadeAlpha(), 0.75f, 0.001f);
    graphic.Owner().SetActive(false);
    graphic.CrossFadeAlpha(0.25f, 1);
    // On an inactive object the fade jumps to its target at once.
    EXPECT_EQ(graphic.FadeAlpha(), 0.25f);
    // Fades are kept apart from the graphic's own colour, which is still white.
    EXPECT_EQ(graphic.GetColor(), Colors::WHITE);
}

} // namespace
} // namespace Tarvo
