/*
 * Plays a scripted run in challenge mode on the runner's assets, opens the log panel over it, and
 * checks that the panel names the challenge database and that its run clock moves.
 */
#include "core/game/CoreGame.h"
#include "engine/canvas/Label.h"
#include "engine/scene/Scenes.h"
#include "playtest/Playtest.h"
#include "services/api/IGameModeProvider.h"
#include "ui/devtools/UILogPanel.h"
#include "ui/framework/UITemplates.h"

namespace Tarvo {

namespace {

std::string label(std::string_view name) {
    return The<Scenes>().FindObject(name)->Get<Label>()->Text();
}

TEST(UILogPanelRun, ReadsTheRunClockOfAChallengeAndItsDatabase) {
    PlaytestOptions options;
    options.game.engine.assetRoots.insert(options.game.engine.assetRoots.begin(), TARVO_RUNNER_ASSETS);
    Playtest playtest(std::move(options));
    playtest.Run("include " TARVO_PLAYTEST_PARTS "/reach_ministry_hub.play");
    // The mode is switched before PlayButton is tapped, so that the run which follows is a
    // challenge.
    CoreGame::Instance()->GetGameActor<IGameModeManager>()->SwitchToMode(TarvoGameMode::CHALLENGE);
    playtest.Run("wait 2\ntap PlayButton\nstep WORLD 60\nwait 4");
    const Handle<UILogPanel> panel = OpenUI<UILogPanel>("UILogPanel");
    // The challenge has no scoring of its own in the settings yet, so its evaluations read 0.
    playtest.Run("allow no score behaviour was found for CHALLENGE\nwait 1");
    EXPECT_EQ(label("DbsLabel"), "DBs in RAM : CHALLENGE 1  - ");
    const std::string clock = label("ChronoLabel");
    EXPECT_NE(clock, "CHRONO : 0");
    // The first reading is kept for comparison, since a clock frozen at some value other than 0
    // would still pass the check above.
    playtest.Run("wait 1");
    EXPECT_NE(label("ChronoLabel"), clock);
}

} // namespace

} // namespace Tarvo
