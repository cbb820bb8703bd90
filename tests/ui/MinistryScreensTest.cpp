#include "core/game/CoreGame.h"
#include "engine/canvas/Label.h"
#include "engine/canvas/Picture.h"
#include "engine/canvas/UiGeometry.h"
#include "engine/canvas/UiRect.h"
#include "engine/scene/Engine.h"
#include "engine/scene/Scenes.h"
#include "engine/text/TextParameters.h"
#include "engine/text/Translations.h"
#include "flow/api/GameOverEvent.h"
#include "flow/api/ISceneFlowProvider.h"
#include "flow/hub/UIHub.h"
#include "playtest/Playtest.h"
#include "services/api/IGameModeProvider.h"
#include "services/api/ILeaderboardProvider.h"
#include "services/api/IScoreProvider.h"
#include "support/TestEngine.h"
#include "tables/Level1TemplateTables.h"
#include "ui/leaderboard/UIPopupLeaderboard.h"

#include <fmt/format.h>
#include <gmock/gmock.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <utility>
#include <vector>

namespace Tarvo {
namespace {

using enum TarvoGameMode;

PlaytestOptions withAssets(std::string_view overlay) {
    PlaytestOptions options;
    if (!overlay.empty())
        options.game.engine.assetRoots.insert(options.game.engine.assetRoots.begin(), std::string(overlay));
    return options;
}

TarvoGameMode currentMode() {
    return CoreGame::Instance()->GetGameActor<IGameModeProvider>()->CurrentGameMode();
}

SceneFlowStep currentStep() {
    return CoreGame::Instance()->GetGameActor<ISceneFlowProvider>()->CurrentStep();
}

/// On the game over's report, whose names the HUD also uses.
Handle<SceneObject> onReport(std::string_view name) {
    const Handle<SceneObject> screen = The<Scenes>().FindObject("UIGameOver");
    const Handle<SceneObject> report = screen ? screen->FindDescendant("Report") : nullptr;
    return report ? report->FindDescendant(name) : nullptr;
}

bool isShownOnReport(std::string_view name) {
    const Handle<SceneObject> found = onReport(name);
    return found && found->IsActive();
}

std::string reported(std::string_view name) {
    const Handle<SceneObject> found = onReport(name);
    return found && found->Get<Label>() ? found->Get<Label>()->Text() : "(none)";
}

/// The farm's story toasts may still show over the run; they hold the game until they are closed.
void closeToasts(Playtest& playtest) {
    const Handle<SceneObject> toast = The<Scenes>().FindObject("UIToast");
    if (toast && toast->IsActive() && toast->FindDescendant("SkipButton")->IsActive())
        playtest.Run("tap Popup/SkipButton\nwait 1");
}

void endRun(Playtest& playtest, GameOverReason reason = GameOverReason::COLLIDE_OBSTACLE, std::string trapId = {}) {
    GameOverEvent request(reason);
    request.TrapId = std::move(trapId);
    CoreGame::Instance()->CoreGameCommandDispatcher()->DispatchEvent(GameOverEvent::EVT_CTR_START_GAME_OVER, request);
    for (int second = 0; second < 30 && currentStep() != SceneFlowStep::GAME_OVER; ++second) {
        closeToasts(playtest);
        playtest.Run("wait 1");
    }
    // The report opens once the step is at rest.
    playtest.Run("step GAME_OVER 1\nwait 1.5");
}

struct HubCase {
    std::string_view name;
    std::string_view overlay;
    /// Met by turning right from the first mode, once round and back to it.
    std::vector<TarvoGameMode> seen;
};

TEST(MinistryScreens, EachHubTurnsThroughTheModesOfItsOwnTemplate) {
    const std::vector<HubCase> cases = {
        {"farm", "", {NORMAL, CHALLENGE, SPECIAL_0, NORMAL}},
        {"ministry", TARVO_RUNNER_ASSETS, {NORMAL, CHALLENGE, NORMAL}},
    };
    for (const HubCase& hub : cases) {
        SCOPED_TRACE(hub.name);
        Playtest playtest(withAssets(hub.overlay));
        playtest.Run(hub.overlay.empty() ? "include " TARVO_PLAYTEST_PARTS "/reach_hub.play"
                                         : "include " TARVO_PLAYTEST_PARTS "/reach_ministry_hub.play");
        std::vector seen{currentMode()};
        for (size_t turn = 1; turn < hub.seen.size(); ++turn) {
            playtest.Run("tap RightButton\nuntil EVT_DID_SWITCH_GAME_MODE 3\nwait 2.5");
            seen.push_back(currentMode());
        }
        EXPECT_EQ(seen, hub.seen);
        playtest.Quit();
    }
}

TEST(MinistryScreens, TheRunsGameOverReportsTheRunAndItsButtonsLeadOn) {
    Playtest playtest(withAssets(TARVO_RUNNER_ASSETS));
    playtest.Run("include " TARVO_PLAYTEST_PARTS "/reach_ministry_hub.play\ntap PlayButton\nuntil "
                 "EVT_MAIN_RUNNER_DID_START_RUN 60\nwait 3");
    endRun(playtest);
    // NORMAL's score is the metres run, and is called so; the figures say their unit.
    const int firstScore = std::stoi(reported("Score"));
    EXPECT_GT(firstScore, 8);
    EXPECT_EQ(reported("Score"), fmt::format("{} m", firstScore));
    EXPECT_EQ(reported("BestScore"), reported("Score"));
    // A first run is the best so far, but beats no earlier one.
    EXPECT_FALSE(isShownOnReport("NewRecord"));
    EXPECT_TRUE(isShownOnReport("DistanceCaption"));
    EXPECT_FALSE(isShownOnReport("ExitCaption"));
    EXPECT_FALSE(isShownOnReport("ScoreCaption"));
    EXPECT_EQ(reported("CoinCount"), "0 coins");
    // The haul keeps a gap from its coin however long its words: centred, the French touched it.
    const Handle<Label> coinCount = onReport("CoinCount")->Get<Label>();
    UiRect& coin = *onReport("Haul")->FindDescendant("Coin")->Get<UiRect>();
    const float coinRight = coin.LocalToScreen(coin.LocalRect().Max()).x;
    for (const std::string_view haul : {"38 coins", "388 pièces"}) {
        coinCount->SetText(std::string(haul));
        UiRect& countRect = *coinCount->Owner().Get<UiRect>();
        EXPECT_GT(countRect.LocalToScreen(coinCount->LineAreas().at(0).min).x - coinRight, 5.f) << haul;
    }
    // A trap that the texts do not name is an obstacle.
    EXPECT_EQ(reported("Cause"), "You ran into an obstacle.");
    // A cause too long for a line takes two at its own size, where one line shrank it to small print.
    const Handle<Label> causeLabel = onReport("Cause")->Get<Label>();
    const float lineHeight = causeLabel->LineAreas().at(0).size.y;
    causeLabel->SetText("Tu as foncé dans une armoire pleine de classeurs.");
    const std::vector<Rect> causeLines = causeLabel->LineAreas();
    EXPECT_EQ(causeLines.size(), 2u);
    for (const Rect& line : causeLines)
        EXPECT_FLOAT_EQ(line.size.y, lineHeight);
    // Its second line keeps half a line's height from the tape on the button under it.
    UiRect& causeRect = *onReport("Cause")->Get<UiRect>();
    UiRect& tape = *onReport("RetryButton")->FindDescendant("Tape")->Get<UiRect>();
    float tapeTop = 0;
    for (const Vec2& corner : CornersOf(tape.LocalRect()))
        tapeTop = std::max(tapeTop, tape.LocalToScreen(corner).y);
    const float causeBottom =
        std::min(causeRect.LocalToScreen(causeLines.back().min).y, causeRect.LocalToScreen(causeLines.back().Max()).y);
    const float lineOnScreen =
        std::abs(causeRect.LocalToScreen(causeLines.back().Max()).y - causeRect.LocalToScreen(causeLines.back().min).y);
    EXPECT_GT(causeBottom - tapeTop, lineOnScreen / 2);

    // The report names what ended each run.
    const struct {
        GameOverReason reason;
        std::string trapId;
        std::string_view cause;
    } endings[] = {
        {GameOverReason::COLLIDE_OBSTACLE, "BLOCKER_GAMEOVER_1_1_4", "You ran into a filing cabinet."},
        {GameOverReason::FALL_IN_GAP, "", "You fell through a hole in the floor."},
        {GameOverReason::ASSAILANTS_REACH, "", "The clerks caught you."},
    };
    for (const auto& [reason, trapId, cause] : endings) {
        playtest.Run("tap RetryButton\nuntil EVT_MAIN_RUNNER_DID_START_RUN 60\nstep WORLD 10");
        playtest.Run("wait 1");
        endRun(playtest, reason, trapId);
        EXPECT_EQ(reported("Cause"), cause) << NameOf(reason);
        EXPECT_FALSE(isShownOnReport("NewRecord")) << NameOf(reason);
        EXPECT_EQ(reported("BestScore"), fmt::format("{} m", firstScore)) << NameOf(reason);
    }
    // A run further than the first beats its best.
    playtest.Run("tap RetryButton\nuntil EVT_MAIN_RUNNER_DID_START_RUN 60\nstep WORLD 10\nwait 4");
    endRun(playtest);
    EXPECT_GT(std::stoi(reported("Score")), firstScore);
    EXPECT_TRUE(isShownOnReport("NewRecord"));
    EXPECT_EQ(reported("BestScore"), reported("Score"));
    playtest.Run("tap QuitButton\nstep HUB 30");
    EXPECT_EQ(currentMode(), NORMAL);
    playtest.Quit();
}

Handle<Sprite> reportedRunner() {
    const Handle<SceneObject> found = onReport("Runner");
    const Handle<Picture> picture = found ? found->Get<Picture>() : nullptr;
    return picture ? picture->GetSprite() : nullptr;
}

TEST(MinistryScreens, ARunThatReachesTheExitIsReportedAsAWinAndTheNextLossIsNot) {
    Playtest playtest(withAssets(TARVO_RUNNER_ASSETS));
    playtest.Run("include " TARVO_PLAYTEST_PARTS
                 "/reach_ministry_hub.play\ntap RightButton\nuntil EVT_DID_SWITCH_GAME_MODE "
                 "3\nwait 2.5\ntap PlayButton\nuntil EVT_MAIN_RUNNER_DID_START_RUN 60\nwait 1");
    ASSERT_EQ(currentMode(), CHALLENGE);
    endRun(playtest, GameOverReason::CHALLENGE_ARRIVAL);
    EXPECT_EQ(reported("Title"), "You made it out!");
    EXPECT_FALSE(isShownOnReport("Cause"));
    // It says its time, from the run's own seconds, and its score in points.
    const ILastScoreData* last = CoreGame::Instance()->GetGameActor<IScoreProvider>()->LastScoreData();
    ASSERT_TRUE(last);
    EXPECT_GT(last->Ending().runSeconds, 0.5);
    EXPECT_LT(last->Ending().runSeconds, 3);
    EXPECT_TRUE(isShownOnReport("ExitTime"));
    EXPECT_EQ(reported("ExitTime"),
              fmt::format("You reached the exit in 00:{:02}.", static_cast<int>(last->Ending().runSeconds)));
    EXPECT_THAT(reported("Score"), testing::MatchesRegex("[0-9]+ points?"));
    EXPECT_FALSE(isShownOnReport("NewRecord"));
    // CHALLENGE's score is named for the mode, as its ranking is, in place of "Your score".
    EXPECT_EQ(reported("ExitCaption"), "Exit score");
    EXPECT_TRUE(isShownOnReport("ExitCaption"));
    EXPECT_FALSE(isShownOnReport("DistanceCaption"));
    EXPECT_FALSE(isShownOnReport("ScoreCaption"));
    const Handle<Sprite> cheering = reportedRunner();
    // The title, the longest, stays clear of the paper clip over the banner's end, and the score's tape of the sheet's
    // edge, each by a margin (8 and 12 units of the 380 across the sheet).
    const auto corners = [](const Handle<SceneObject>& object) {
        UiRect& rect = *object->Get<UiRect>();
        const Rect local = rect.LocalRect();
        std::vector<float> across;
        for (const Vec2& corner : {local.min, local.PointAt({1, 0}), local.Max(), local.PointAt({0, 1})})
            across.push_back(rect.LocalToScreen(corner).x);
        return std::pair(*std::ranges::min_element(across), *std::ranges::max_element(across));
    };
    const Handle<SceneObject> title = onReport("Title");
    float titleEnd = 0;
    for (const Rect& line : title->Get<Label>()->LineAreas())
        titleEnd = std::max(titleEnd, title->Get<UiRect>()->LocalToScreen(line.Max()).x);
    const float sheetWidth = corners(onReport("Sheet")).second - corners(onReport("Sheet")).first;
    EXPECT_LT(titleEnd + sheetWidth * 8 / 380, corners(onReport("Clip")).first);
    EXPECT_LT(corners(onReport("Normal")->FindDescendant("Highlight")).second + sheetWidth * 12 / 380,
              corners(onReport("Sheet")).second);

    playtest.Run("tap RetryButton\nuntil EVT_MAIN_RUNNER_DID_START_RUN 60\nstep WORLD 10\nwait 1");
    endRun(playtest);
    EXPECT_EQ(reported("Title"), "Game over");
    EXPECT_TRUE(isShownOnReport("Cause"));
    EXPECT_FALSE(isShownOnReport("ExitTime"));
    EXPECT_NE(reportedRunner(), nullptr);
    EXPECT_NE(reportedRunner(), cheering);
    playtest.Quit();
}

/// The run's assets, in that language.
PlaytestOptions ministryIn(const std::string& language) {
    PlaytestOptions options = withAssets(TARVO_RUNNER_ASSETS);
    options.language = language;
    return options;
}

/// Where a picture or text stands across the screen, in pixels: below 0 or past the screen's width is beside the
/// column.
Rect onScreen(UiRect& rect) {
    const Rect local = rect.LocalRect();
    const Vec2 min = rect.LocalToScreen(local.min);
    return Rect{min, rect.LocalToScreen(local.Max()) - min};
}

TEST(MinistryScreens, AWideWindowsHubHoldsItsModesTitleAndButtonsInTheColumnWithTheCitizenBesideIt) {
    for (const std::string language : {"en", "ar"}) {
        SCOPED_TRACE(language);
        PlaytestOptions options = ministryIn(language);
        Playtest playtest(std::move(options));
        playtest.Run("include " TARVO_PLAYTEST_PARTS "/reach_ministry_hub.play");
        // The citizen stands on the side that a line starts from.
        const int citizenSide = language == "ar" ? 1 : -1;
        // The title's height against the mode picture's, which keeps its size in the column's units.
        std::optional<float> titleToStrip;
        for (const std::string size : {"1280x720", "1920x1080", "444x960", "540x960"}) {
            SCOPED_TRACE(size);
            // The hub comes back after a popup, and its arrows shake back to their places.
            playtest.Run("resize " + size + "\nwait 0.5\ntap SettingsButton\nwait 2\ntap BackButton\nwait 3");
            const float width = Engine::Current().screen.Size().x;
            const bool isWide = !size.ends_with("x960");
            const auto area = [&](std::string_view name) {
                const Handle<SceneObject> object = The<Scenes>().FindObject(name);
                if (!object) {
                    ADD_FAILURE() << name << " is missing";
                    return Rect{};
                }
                return onScreen(*object->Get<UiRect>());
            };
            const auto sideOf = [&](std::string_view name) {
                const float x = area(name).Center().x;
                return x < 0 ? -1 : x > width ? 1 : 0;
            };
            // One column, from the top down: the title, the mode with its arrows, the folder of buttons.
            for (const std::string_view name :
                 {"Logo", "Strip", "RightButton", "LeftButton", "PlayButton", "LeaderboardButton"}) {
                SCOPED_TRACE(name);
                EXPECT_EQ(sideOf(name), 0);
            }
            // The top bar is the window's, as the hall and the citizen beside the column are: the name in the corner
            // that a line starts from, the medals and the settings in the other.
            for (const auto& [name, side] :
                 {std::pair{"NameTag", citizenSide}, {"Medals", -citizenSide}, {"SettingsButton", -citizenSide}}) {
                SCOPED_TRACE(name);
                EXPECT_EQ(sideOf(name), isWide ? side : 0);
                EXPECT_GT(area(name).Max().y, Engine::Current().screen.Size().y - 80) << "at the window's top";
            }
            EXPECT_GT(area("Logo").min.y, area("Strip").Max().y);
            // The title is as large in every window, tall or short, as it is in every language.
            const float ratio = area("Logo").size.y / area("Strip").size.y;
            if (titleToStrip)
                EXPECT_NEAR(ratio, *titleToStrip, 0.02f * *titleToStrip);
            else
                titleToStrip = ratio;
            EXPECT_GT(area("Strip").min.y, area("PlayButton").Max().y);
            EXPECT_GT(area("PlayButton").min.y, area("LeaderboardButton").Max().y);
            // Beside it the citizen stands on the hall's floor; a phone has no room.
            const Handle<SceneObject> citizen = The<Scenes>().FindObject("HallFloor")->FindDescendant("Citizen");
            EXPECT_EQ(citizen->IsActive(), isWide);
            if (isWide)
                EXPECT_EQ(sideOf("Citizen"), citizenSide);
            // What stands beside the column is drawn there, not cut at its edges.
            for (const Handle<Graphic>& graphic :
                 The<Scenes>().FindComponent<UIHub>()->Owner().GetAllInChildren<Graphic>()) {
                const Rect area = onScreen(graphic->GetRect());
                if (area.min.x < -1 || area.Max().x > width + 1)
                    EXPECT_TRUE(graphic->Bleeds()) << graphic->Owner().Name();
            }
        }
        // The farm's side buttons, its achievements and its story, have nothing of the ministry to show.
        const Handle<SceneObject> achievements = The<Scenes>().FindObject("AchievementsButton");
        EXPECT_TRUE(!achievements || !achievements->IsActive());
        // The arrows beside the column turn the modes.
        playtest.Run("resize 1280x720\nwait 0.5\ntap RightButton\nuntil EVT_DID_SWITCH_GAME_MODE 3");
        EXPECT_EQ(currentMode(), CHALLENGE);
        playtest.Quit();
    }
}

TEST(MinistryScreens, AWideWindowsReportAndRankingStandLargerYetWholeInTheWindow) {
    Playtest playtest(withAssets(TARVO_RUNNER_ASSETS));
    playtest.Run("include " TARVO_PLAYTEST_PARTS "/reach_ministry_hub.play\ntap PlayButton\nuntil "
                 "EVT_MAIN_RUNNER_DID_START_RUN 60\nwait 1");
    endRun(playtest);
    // The sheet's share of the window's height, and whether it stands whole in the window.
    const auto sheet = [&](const std::string& size) {
        playtest.Run("resize " + size + "\nwait 0.5");
        const Vec2 screen = Engine::Current().screen.Size();
        const Rect area = onScreen(*onReport("Sheet")->Get<UiRect>());
        const bool isWhole = area.min.x >= 0 && area.min.y >= 0 && area.Max().x <= screen.x && area.Max().y <= screen.y;
        return std::pair(area.size.y / screen.y, isWhole);
    };
    const auto [inColumn, isWholeInColumn] = sheet("444x960");
    const auto [beside, isWholeBeside] = sheet("1280x720");
    EXPECT_TRUE(isWholeInColumn);
    EXPECT_TRUE(isWholeBeside);
    // Laid out for a phone, it took two thirds of a desktop's height; beside the column it takes most of it.
    EXPECT_GT(beside, 0.8f);
    EXPECT_EQ(sheet("444x960"), std::pair(inColumn, true));

    // The ranking from it stands larger too, and a full board keeps its banner and back button in the window: its rows
    // scroll in a shorter tray.
    playtest.Run("resize 1280x720\nwait 0.5\ntap LeaderboardButton\nwait 2");
    UIPopupLeaderboard& ranking = *UIPopupLeaderboard::Instance();
    std::array<LeaderboardDataEntry, 50> entries;
    std::vector<Handle<LeaderboardDataEntry>> board;
    for (int i = 0; i < 50; ++i) {
        entries[i].InitGameElement(i + 1, fmt::format("Clerk {}", i), std::to_string(900 - i), i == 0, "FR");
        board.emplace_back(&entries[i]);
    }
    ranking.SetLeaderboardData(board);
    playtest.Run("until EVT_DID_REFRESH_LEADERBOARD_CELLS 1\nwait 1");
    const Vec2 screen = Engine::Current().screen.Size();
    const Rect page = onScreen(*ranking.Owner().Get<UiRect>());
    EXPECT_GT(page.size.x / screen.y, 0.55f);
    const Rect banner = onScreen(*ranking.Owner().FindDescendant("Banner")->Get<UiRect>());
    const Rect back = onScreen(*ranking.Owner().FindDescendant("BackButton")->Get<UiRect>());
    EXPECT_LE(banner.Max().y, screen.y);
    EXPECT_GE(back.min.y, 0);
    const Rect tray = onScreen(*ranking.Owner().FindDescendant("ListArea")->Get<UiRect>());
    EXPECT_LT(tray.size.y, 452 * 1.2f * screen.y / 800);
    playtest.Quit();
}

TEST(MinistryScreens, TheHallBehindTheReportAndItsRankingStandsAsTheHubsInEveryWindow) {
    const std::array<std::string, 2> sizes{"444x960", "1280x720"};
    for (const std::string language : {"en", "ar"}) {
        SCOPED_TRACE(language);
        PlaytestOptions options = ministryIn(language);
        Playtest playtest(std::move(options));
        playtest.Run("include " TARVO_PLAYTEST_PARTS "/reach_ministry_hub.play");
        // Where the hall's picture stands on the screen, in pixels, in each window.
        const auto hall = [&](const Handle<SceneObject>& picture) {
            std::vector<Rect> stands;
            for (const std::string& size : sizes) {
                playtest.Run("resize " + size + "\nwait 0.5");
                UiRect& rect = *picture->Get<UiRect>();
                const Vec2 a = rect.LocalToScreen(rect.LocalRect().min), b = rect.LocalToScreen(rect.LocalRect().Max());
                stands.push_back({glm::min(a, b), glm::abs(b - a)});
            }
            return stands;
        };
        const Handle<SceneObject> hub = The<Scenes>().FindObject("HallBackground");
        ASSERT_TRUE(hub);
        const std::vector<Rect> hubs = hall(hub);
        playtest.Run("resize 444x960\nwait 0.5\ntap PlayButton\nuntil EVT_MAIN_RUNNER_DID_START_RUN 60\nwait 1");
        endRun(playtest);
        const std::vector<Rect> reports = hall(onReport("Background"));
        playtest.Run("tap LeaderboardButton\nwait 2");
        const std::vector<Rect> rankings = hall(UIPopupLeaderboard::Instance()->Owner().FindDescendant("Background"));
        for (size_t i = 0; i < sizes.size(); ++i) {
            SCOPED_TRACE(sizes[i]);
            for (const Rect& other : {reports[i], rankings[i]}) {
                EXPECT_NEAR(other.min.x, hubs[i].min.x, 1);
                EXPECT_NEAR(other.min.y, hubs[i].min.y, 1);
                EXPECT_NEAR(other.size.x, hubs[i].size.x, 1);
                EXPECT_NEAR(other.size.y, hubs[i].size.y, 1);
            }
        }
        playtest.Quit();
    }
}

/// Whether the rectangle stands within the other, with a margin, in pixels.
bool standsWithin(const Rect& inner, const Rect& outer, float margin) {
    return inner.min.x >= outer.min.x + margin && inner.min.y >= outer.min.y + margin &&
           inner.Max().x <= outer.Max().x - margin && inner.Max().y <= outer.Max().y - margin;
}

/// The height of a text's tallest line of letters on the screen, in pixels.
float lineHeight(const Handle<SceneObject>& text) {
    UiRect& rect = *text->Get<UiRect>();
    float tallest = 0;
    for (const Rect& line : text->Get<Label>()->LineAreas())
        tallest = std::max(tallest, std::abs(rect.LocalToScreen(line.Max()).y - rect.LocalToScreen(line.min).y));
    return tallest;
}

TEST(MinistryScreens, ThePrivacySheetReadsAtADesktopsSizeAndTheNewOrdersKeepTheirButtonOnTheCard) {
    // The English terms' and accept button's lines of letters at 1280x720, which the French match.
    float englishTerms = 0, englishAccept = 0;
    for (const std::string language : {"en", "fr", "ar"}) {
        SCOPED_TRACE(language);
        PlaytestOptions options = ministryIn(language);
        options.game.screen = {1280, 720};
        Playtest playtest(std::move(options));
        playtest.Run("step HUB\nwait 1.6");
        // Its small print stands as large on a desktop as the body's text on a phone, and every part of it on the
        // sheet.
        const Handle<SceneObject> privacy = The<Scenes>().FindObject("UIPopupPrivacy");
        ASSERT_TRUE(privacy);
        for (const std::string size : {"1280x720", "444x960"}) {
            SCOPED_TRACE(size);
            playtest.Run("resize " + size + "\nwait 0.5");
            const Rect sheet = onScreen(*privacy->FindDescendant("Sheet")->Get<UiRect>());
            for (const std::string_view part : {"TermsBox", "Withdraw", "PolicyButton", "AcceptButton"})
                EXPECT_TRUE(standsWithin(onScreen(*privacy->FindDescendant(part)->Get<UiRect>()), sheet, 2)) << part;
            // The terms' letters keep off their box's frame: the Arabic's, larger at a size, came within 7 pixels.
            const Rect box = onScreen(*privacy->FindDescendant("TermsBox")->Get<UiRect>());
            const Handle<SceneObject> terms = privacy->FindDescendant("Terms");
            for (const Rect& line : terms->Get<Label>()->LineAreas()) {
                UiRect& rect = *terms->Get<UiRect>();
                const Vec2 a = rect.LocalToScreen(line.min), b = rect.LocalToScreen(line.Max());
                EXPECT_TRUE(standsWithin({glm::min(a, b), glm::abs(b - a)}, box, 10)) << "a line of the terms";
            }
            // Their lines of letters were 12 pixels high in the terms and 9.5 under them.
            if (size == "1280x720")
                for (const auto& [text, pixels] :
                     {std::pair("Terms", 14.5f), {"Withdraw", 13.f}, {"PolicyButton", 13.f}})
                    EXPECT_GT(lineHeight(privacy->FindDescendant(text)), pixels) << text;
            // The French terms and accept were shrunk to fit, smaller than the English.
            if (size == "1280x720") {
                const float terms = lineHeight(privacy->FindDescendant("Terms"));
                const float accept = lineHeight(privacy->FindDescendant("AcceptButton")->FindDescendant("Text"));
                if (language == "en") {
                    englishTerms = terms;
                    englishAccept = accept;
                }
                if (language == "fr") {
                    EXPECT_GT(terms, englishTerms - 0.5f);
                    EXPECT_GT(accept, englishAccept - 0.5f);
                }
            }
        }
        playtest.Run("resize 1280x720\nwait 0.5\ntap AcceptButton\nwait 2\ntap PlayButton\nuntil "
                     "EVT_MAIN_RUNNER_DID_START_RUN 60\nwait 1");
        endRun(playtest);
        // The first game's end brings the new orders to the hub.
        playtest.Run("tap QuitButton\nstep HUB 30\nwait 2");
        const Handle<SceneObject> orders = The<Scenes>().FindObject("UIPopupGameModes");
        ASSERT_TRUE(orders && orders->IsActive());
        for (const std::string size : {"444x960", "1280x720"}) {
            SCOPED_TRACE(size);
            playtest.Run("resize " + size + "\nwait 0.5");
            EXPECT_TRUE(standsWithin(onScreen(*orders->FindDescendant("OkButton")->Get<UiRect>()),
                                     onScreen(*orders->FindDescendant("Sheet")->Get<UiRect>()), 4));
        }
        playtest.Quit();
    }
}

/// The ranking's rows as they read: the rank (or its medal) and the name, "(faint)" after a place that no one holds.
std::vector<std::string> rankingRows(const UIPopupLeaderboard& ranking) {
    std::vector<std::string> rows;
    for (const auto& row : ranking.Owner().FindDescendant("Rows")->Children()) {
        if (!row->IsActive() || !row->FindDescendant("ScoreCell")->IsActive())
            continue;
        std::string rank;
        for (const std::string_view place : {"Rank", "Gold", "Silver", "Bronze"})
            if (const Handle<SceneObject> shown = row->FindDescendant(place); shown->IsActive())
                rank = place == "Rank" ? shown->Get<Label>()->Text() : std::string(place);
        Label& name = *row->FindDescendant("Name")->Get<Label>();
        const std::string& score = row->FindDescendant("Score")->Get<Label>()->Text();
        rows.push_back(fmt::format("{} {}{}{}", rank, name.Text(), score.empty() ? "" : " " + score,
                                   name.GetColor().a < 1 ? " (faint)" : ""));
    }
    return rows;
}

TEST(MinistryScreens, AShortRankingIsFilledWithVacantPlacesOrSaysThePlayerIsAloneAndGivesItsScoresTheirUnit) {
    Playtest playtest(withAssets(TARVO_RUNNER_ASSETS));
    playtest.Run("include " TARVO_PLAYTEST_PARTS "/reach_ministry_hub.play\ntap PlayButton\nuntil "
                 "EVT_MAIN_RUNNER_DID_START_RUN 60\nwait 1");
    endRun(playtest);
    playtest.Run("tap LeaderboardButton\nwait 2");
    UIPopupLeaderboard& ranking = *UIPopupLeaderboard::Instance();
    const struct {
        std::vector<int> ranks;
        std::vector<std::string> rows;
        bool isAlone = false;
    } boards[] = {
        // The player alone is told that others will be ranked with him, in the place of the Top and Me buttons.
        {{1}, {"Gold Clerk 1 100 m"}, true},
        {{1, 2},
         {"Gold Clerk 1 100 m", "Silver Clerk 2 100 m", "Bronze Vacant post (faint)", "4 Vacant post (faint)",
          "5 Vacant post (faint)"}},
        {{1, 2, 3, 4, 5, 6},
         {"Gold Clerk 1 100 m", "Silver Clerk 2 100 m", "Bronze Clerk 3 100 m", "4 Clerk 4 100 m", "5 Clerk 5 100 m",
          "6 Clerk 6 100 m"}},
        // A board around the player, after the dots, has people after it.
        {{40, 41}, {"40 Clerk 40 100 m", "41 Clerk 41 100 m"}},
    };
    const auto shows = [&](std::string_view name) {
        const Handle<SceneObject> found = ranking.Owner().FindDescendant(name);
        return found && found->IsActive();
    };
    for (const auto& [ranks, rows, isAlone] : boards) {
        std::vector<LeaderboardDataEntry> entries(ranks.size());
        std::vector<Handle<LeaderboardDataEntry>> board;
        for (size_t i = 0; i < ranks.size(); ++i) {
            entries[i].InitGameElement(ranks[i], fmt::format("Clerk {}", ranks[i]), "100", i == 0, "");
            board.emplace_back(&entries[i]);
        }
        ranking.SetLeaderboardData(board);
        playtest.Run("wait 0.5");
        EXPECT_EQ(rankingRows(ranking), rows) << ranks.size() << " rows from " << ranks.front();
        EXPECT_EQ(shows("Alone"), isAlone);
        EXPECT_EQ(shows("TopButton"), !isAlone);
        EXPECT_EQ(shows("MeButton"), !isAlone);
        if (isAlone) {
            // On the sheet, under the row and over the Back button.
            const auto area = [&](std::string_view name) {
                return onScreen(*ranking.Owner().FindDescendant(name)->Get<UiRect>());
            };
            EXPECT_TRUE(standsWithin(area("Alone"), area("Sheet"), 0));
            EXPECT_LT(area("Alone").Max().y, area("Rows").Max().y - 44);
            EXPECT_GT(area("Alone").min.y, area("BackButton").Max().y);
        }
        // The medals keep inside their rows, whose edges they touched and overhung.
        for (const auto& row : ranking.Owner().FindDescendant("Rows")->Children())
            for (const std::string_view medal : {"Gold", "Silver", "Bronze"})
                if (const Handle<SceneObject> shown = row->FindDescendant(medal); row->IsActive() && shown->IsActive())
                    EXPECT_TRUE(standsWithin(onScreen(*shown->Get<UiRect>()), onScreen(*row->Get<UiRect>()), 3))
                        << medal;
    }
    // The exit's board counts in points, as its report does.
    playtest.Run("tap BackButton\nwait 2");
    CoreGame::Instance()->GetGameActor<IGameModeProvider>()->SwitchToMode(TarvoGameMode::CHALLENGE);
    playtest.Run("tap LeaderboardButton\nwait 2");
    LeaderboardDataEntry exit, next;
    exit.InitGameElement(1, "Clerk 1", "1377", true, "");
    next.InitGameElement(2, "Clerk 2", "1", false, "");
    const std::vector<Handle<LeaderboardDataEntry>> exits{&exit, &next};
    ranking.SetLeaderboardData(exits);
    playtest.Run("wait 0.5");
    EXPECT_EQ(rankingRows(ranking), (std::vector<std::string>{"Gold Clerk 1 1377 points", "Silver Clerk 2 1 point",
                                                              "Bronze Vacant post (faint)", "4 Vacant post (faint)",
                                                              "5 Vacant post (faint)"}));
    playtest.Quit();
}

/// Across the screen, in pixels, from the leftmost corner of a rectangle, however it is turned, to the rightmost.
std::pair<float, float> acrossScreen(const Handle<SceneObject>& object) {
    UiRect& rect = *object->Get<UiRect>();
    const Rect local = rect.LocalRect();
    std::vector<float> across;
    for (const Vec2& corner : {local.min, local.PointAt({1, 0}), local.Max(), local.PointAt({0, 1})})
        across.push_back(rect.LocalToScreen(corner).x);
    return {*std::ranges::min_element(across), *std::ranges::max_element(across)};
}

TEST(MinistryScreens, TheReportsScoreMarkerWidensToHoldItsScoreInEveryLanguage) {
    for (const std::string language : {"en", "fr", "ar"}) {
        SCOPED_TRACE(language);
        PlaytestOptions options = ministryIn(language);
        Playtest playtest(std::move(options));
        playtest.Run("include " TARVO_PLAYTEST_PARTS "/reach_ministry_hub.play\ntap PlayButton\nuntil "
                     "EVT_MAIN_RUNNER_DID_START_RUN 60\nwait 1");
        endRun(playtest);
        Label& score = *onReport("Score")->Get<Label>();
        const Handle<SceneObject> marker = onReport("Normal")->FindDescendant("Highlight");
        const auto [sheetLeft, sheetRight] = acrossScreen(onReport("Sheet"));
        float shortest = 0;
        const struct {
            std::string_view key, score;
        } scores[] = {{"LABEL_RUN_SCORE_METRES", "8"},
                      {"LABEL_RUN_SCORE_METRES", "241"},
                      {"LABEL_RUN_SCORE_POINTS", "1"},
                      {"LABEL_RUN_SCORE_POINTS", "1405"},
                      {"LABEL_RUN_SCORE_POINTS", "98765"}};
        for (const auto& [key, value] : scores) {
            SCOPED_TRACE(fmt::format("{} {}", key, value));
            score.SetKey(key);
            score.SetParameter("SCORE", value);
            playtest.Run("wait 0.2");
            UiRect& rect = *onReport("Score")->Get<UiRect>();
            float textLeft = 1e9f, textRight = -1e9f;
            for (const Rect& line : score.LineAreas()) {
                textLeft = std::min({textLeft, rect.LocalToScreen(line.min).x, rect.LocalToScreen(line.Max()).x});
                textRight = std::max({textRight, rect.LocalToScreen(line.min).x, rect.LocalToScreen(line.Max()).x});
            }
            const auto [left, right] = acrossScreen(marker);
            // The letters lie on the marker, and the marker on the sheet, 8 units of its 380 in from its edges.
            EXPECT_LE(left, textLeft);
            EXPECT_GE(right, textRight);
            const float edge = (sheetRight - sheetLeft) * 8 / 380;
            EXPECT_GT(left, sheetLeft + edge);
            EXPECT_LT(right, sheetRight - edge);
            // A short score keeps the marker's own width.
            shortest = shortest == 0 ? right - left : std::min(shortest, right - left);
            EXPECT_GE(right - left, shortest);
        }
        playtest.Quit();
    }
}

TEST(MinistryScreens, TheHubsNameTagFitsTheNameAtItsFullSizeUntilItsLongestAndThenShrinksIt) {
    for (const std::string language : {"en", "ar"}) {
        SCOPED_TRACE(language);
        Playtest playtest(ministryIn(language));
        playtest.Run("include " TARVO_PLAYTEST_PARTS "/reach_ministry_hub.play");
        const Handle<SceneObject> tag = The<Scenes>().FindObject("NameTag");
        ASSERT_TRUE(tag);
        Label& name = *tag->FindDescendant("PlayerName")->Get<Label>();
        const std::string recruit = name.Text();
        const struct {
            std::string shown;
            bool fits;
        } names[] = {{recruit, true}, {"Al", true}, {"Bartholomew Smithson", false}};
        for (const std::string size : {"444x960", "1280x720"}) {
            for (const auto& [shown, fits] : names) {
                SCOPED_TRACE(size + " " + shown);
                playtest.Run("resize " + size + "\nwait 0.2");
                name.SetText(shown);
                playtest.Run("wait 0.3");
                const float width = tag->Get<UiRect>()->Size().x;
                float letters = 0;
                for (const Rect& line : name.LineAreas())
                    letters = std::max(letters, line.size.x);
                // The star's 48 units before the name and 14 after it, with up to a letter of the layout's reach past
                // the letters' ink, or the shortest tag; the longest shrinks a longer name, of the 20 letters that a
                // name may have, within it.
                EXPECT_GE(width, 100);
                EXPECT_LE(width, 200);
                EXPECT_LE(letters, name.GetRect().Size().x + 1);
                if (fits) {
                    EXPECT_FLOAT_EQ(name.LaidOutSize(), name.FontSize());
                    EXPECT_LE(width, std::max(100.f, letters + 80));
                } else {
                    EXPECT_FLOAT_EQ(width, 200);
                    EXPECT_LT(name.LaidOutSize(), name.FontSize());
                }
            }
        }
        playtest.Quit();
    }
}

TEST(MinistryScreens, TheReportsCoinsTakeEachLanguagesFormForTheirCount) {
    TestEngine game;
    const struct {
        int count;
        std::string_view language, shown;
    } tallies[] = {
        {1, "en", "1 coin"},     {16, "en", "16 coins"},  {0, "fr", "0 pièce"},    {1, "fr", "1 pièce"},
        {43, "fr", "43 pièces"}, {0, "ar", "0 عملة"},     {1, "ar", "عملة واحدة"}, {2, "ar", "عملتان"},
        {7, "ar", "7 عملات"},    {16, "ar", "16 عملة"},   {99, "ar", "99 عملة"},   {103, "ar", "103 عملات"},
        {111, "ar", "111 عملة"}, {200, "ar", "200 عملة"},
    };
    for (const auto& [count, language, shown] : tallies) {
        const std::optional<std::string_view> text = The<Translations>().Find("LABEL_RUN_COINS", language);
        ASSERT_TRUE(text) << language;
        EXPECT_EQ(ApplyParameters(std::string(*text), SourceOf({{"COUNT", std::to_string(count)}}), language), shown)
            << count << " in " << language;
    }
}

TEST(MinistryScreens, EveryLethalTrapOfTheMinistryHasItsOwnCauseOnTheReport) {
    TestEngine game;
    for (const auto& [trap, fullId] : ENUM_ENTRIES<LEVEL_1_FULLID_TEMPLATES_rowIds>)
        if (fullId.find("_GAMEOVER_") != std::string_view::npos)
            EXPECT_TRUE(The<Translations>().Find(fmt::format("LABEL_RUN_HIT_{}", fullId))) << fullId;
}

} // namespace
} // namespace Tarvo
