#include "ui/devtools/UILogPanel.h"

#include "content/ContentTestBoot.h"
#include "engine/canvas/CanvasComponents.h"
#include "engine/canvas/Control.h"
#include "engine/canvas/DropDown.h"
#include "engine/canvas/Label.h"
#include "engine/scene/Registry.h"
#include "ui/UIComponents.h"
#include "ui/devtools/SegmentQueueMonitor.h"
#include "ui/framework/UITemplates.h"

namespace Tarvo {

namespace {

using testing::ElementsAre;

/// The log panel on a canvas over the runner's database of NORMAL records p, y, q and x, of which the monitor's data
/// chooses x and y; only the sub-panels of the modes and of the segment queue are shown.
struct LogPanelGame {
    LogPanelGame() {
        RegisterCanvasComponents(The<Registry>());
        boot.test.config->uiTemplatesRootPath = "templates/ui/";
        boot.test.WriteAsset("0_DB/1/TEST_SEGMENTS_LEVEL_1.kesg",
                             LevelText({{"p", 10}, {"y", 20}, {"q", 30}, {"x", 40}}));
        boot.test.WriteAsset("templates/ui/SEGMENT_QUEUE_MONITOR.json", R"({"components": {"SegmentQueueMonitor": {
            "chosenIdsData": {"type": "SegmentQueueMonitorData", "chosen_ENDLESS_NORMAL": ["x", "y"]}}}})");
        boot.Boot();
        boot.Settle();
        const Handle<SceneObject> canvas = boot.test.Instantiate(R"({"components": {"Canvas": {}}})");
        const Handle<SceneObject> object = InstantiateTemplate("templates/ui/UILogPanel");
        object->SetParent(canvas, Keep::Local);
        for (const char* hidden : {"FlowPanel", "AuthPanel", "ScorePanel"})
            object->FindDescendant(hidden)->SetActive(false);
        object->FindDescendant("SegmentQueuePanel")->SetActive(true);
        rows = object->FindDescendant("QueueRows");
        dbs = object->FindDescendant("DbsLabel")->Get<Label>();
        types = object->FindDescendant("SegmentContentTypeDropdown")->Get<DropDown>();
        panel = object->Get<UILogPanel>();
        monitor = SegmentQueueMonitor::Instance();
        boot.test.RunFrames(2);
    }

    /// The editor's lines in their order, each with its tick.
    std::vector<std::string> lines() const {
        std::vector<std::string> shown;
        for (const auto& row : rows->Children()) {
            const Handle<UILogSegmentQueueElement> line = row->Get<UILogSegmentQueueElement>();
            shown.push_back(line->id + (line->toggle->IsOn() ? "+" : ""));
        }
        return shown;
    }

    Handle<UILogSegmentQueueElement> line(std::string_view id) const {
        for (const auto& row : rows->Children())
            if (row->Get<UILogSegmentQueueElement>()->id == id)
                return row->Get<UILogSegmentQueueElement>();
        return nullptr;
    }

    ContentTestBoot boot;
    Handle<SceneObject> rows;
    Handle<Label> dbs;
    Handle<DropDown> types;
    Handle<UILogPanel> panel;
    Handle<SegmentQueueMonitor> monitor;
};

TEST(UILogPanel, ShowsTheModesInMemoryAndEditsTheChosenIdsByTickAndByDrag) {
    LogPanelGame game;
    EXPECT_EQ(game.dbs->Text(), "DBs in RAM : NORMAL 1  - ");
    EXPECT_THAT(game.lines(), ElementsAre("x+", "y+", "q", "p"));

    game.line("p")->toggle->SetOn(true);
    EXPECT_THAT(game.monitor->GetChosenIds(SegmentContentType::NORMAL), testing::Optional(ElementsAre("x", "y", "p")));
    EXPECT_THAT(game.lines(), ElementsAre("x+", "y+", "p+", "q"));
    game.line("y")->toggle->SetOn(false);
    EXPECT_THAT(game.lines(), ElementsAre("x+", "p+", "y", "q"));

    // The second line dragged over the first: the two lines, and the two chosen ids, change places.
    game.line("p")->OnDragStart();
    game.line("x")->OnPointerEnter();
    game.line("p")->OnDragEnd();
    EXPECT_THAT(game.monitor->GetChosenIds(SegmentContentType::NORMAL), testing::Optional(ElementsAre("p", "x")));
    EXPECT_THAT(game.lines(), ElementsAre("p+", "x+", "y", "q"));

    game.types->SetValue(static_cast<int>(SegmentContentType::GAP_3D));
    game.boot.test.RunFrames();
    EXPECT_TRUE(game.lines().empty());
}

TEST(UILogPanel, PlacesTheLinesOfARebuiltEditorAmongTheSurvivingOnesAtOnce) {
    LogPanelGame game;
    // Rebuilt in the frame in which a drag can end: the old lines are destroyed only at the frame's end.
    game.panel->OnSegmentContentTypeDropdownChanged();
    ASSERT_EQ(game.rows->ChildCount(), 4);
    for (const auto& row : game.rows->Children()) {
        const std::string& id = row->Get<UILogSegmentQueueElement>()->id;
        EXPECT_EQ(row->SiblingIndex(), game.monitor->GetIndexOf(SegmentContentType::NORMAL, id)) << id;
    }
    game.line("y")->OnDragStart();
    game.line("x")->OnPointerEnter();
    game.line("y")->OnDragEnd();
    EXPECT_THAT(game.lines(), ElementsAre("y+", "x+", "q", "p"));
}

} // namespace

} // namespace Tarvo
