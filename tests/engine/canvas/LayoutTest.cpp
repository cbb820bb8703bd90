#include "CanvasFixture.h"
#include "engine/canvas/Label.h"
#include "engine/text/Translations.h"

namespace Tarvo {
namespace {

TEST_F(CanvasTest, RectanglesArePlacedAsWritten) {
    const std::string icon = R"(, "Picture": {"sprite": "pictures/flag/french"})";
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
    EXPECT_THAT(item->Position(), IsAt(100, 160));

    item->SetParent(root, Keep::World);
    RunFrames();
    EXPECT_THAT(item->Position(), IsAt(100, 160));

    item->SetPosition({470, 1500, 0});
    EXPECT_THAT(rect.AnchoredPosition(), IsAt(10, -50));
    engine.screen = {450, 960};
    RunFrames();
    EXPECT_THAT(item->Position(), IsAt(235, 910));
    engine.screen = {600, 960};
    EXPECT_THAT(Canvas::Size(), IsAt(500, 800));
}

TEST_F(CanvasTest, AColumnSkipsInactiveChildrenAndGrowsWithItsTranslatedText) {
    Show(R"({"name": "Column", "components": {"UiRect": {"anchor": "TOP", "size": [200, 0]},
                                              "ColumnLayout": {"spacing": 4, "padding": 10}}, "children": [
        {"name": "Text", "components": {"UiRect": {"anchor": "FILL_TOP"}, "Label": {"size": 20, "lineSpacing": 1}}},
        {"name": "Hidden", "active": false, "components": {"UiRect": {"size": 500}}},
        {"name": "Last", "components": {"UiRect": {"anchor": "TOP", "size": 30}}}]})");
    EXPECT_THAT(Find("Last").AnchoredPosition(), IsAt(0, -34));

    Label& label = Find<Label>("Text");
    label.SetText("one\ntwo");
    RunFrames();
    EXPECT_THAT(Find("Last").AnchoredPosition(), IsAt(0, -54));
    EXPECT_THAT(Find("Column").Size(), IsAt(200, 94));

    label.SetKey("ACH_SMASH_ABDUCTORS_1_DESCRIPTION");
    EXPECT_THAT(label.Text(), testing::Not(testing::HasSubstr("plural")));
    label.SetParameter("COUNT", "1");
    EXPECT_EQ(label.Text(), "Smash 1 abductor.");
    The<Translations>().SetLanguage("French");
    EXPECT_EQ(label.Text(), "Dégomme 1 ravisseur.");
}

TEST_F(CanvasTest, CrossFadesFollowTheirClocksAndReplaceEachOther) {
    Show(R"({"name": "A", "components": {"Picture": {}}})");
    Graphic& graphic = Find<Graphic>("A");
    Time().scale = 0;
    RunFrames();
    graphic.CrossFadeAlpha(0, 1, FadeClock::Real);
    graphic.CrossFadeColor(Colors::BLACK, 1);
    RunFrames(30);
    EXPECT_NEAR(graphic.FadeAlpha(), 0.5f, 0.001f);
    EXPECT_EQ(graphic.Fade().r, 1);

    graphic.CrossFadeAlpha(1, 1, FadeClock::Real);
    RunFrames(30);
    EXPECT_NEAR(graphic.FadeAlpha(), 0.75f, 0.001f);
    graphic.Owner().SetActive(false);
    graphic.CrossFadeAlpha(0.25f, 1);
    EXPECT_EQ(graphic.FadeAlpha(), 0.25f);
    EXPECT_EQ(graphic.GetColor(), Colors::WHITE);
}

} // namespace
} // namespace Tarvo
