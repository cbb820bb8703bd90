/*
 * Plays the menus in whole games, from the hub into a fight, to its report and back, and checks
 * them by what stands on the screen and by what the services hold. Each test makes its Playtest
 * first and then moves it along with scripted commands, since the helpers look up services and
 * scene objects in the running game. The layout tests switch the window's size with "resize" and
 * compare positions in screen coordinates, as shares of the screen's width or height.
 */
#include "core/game/CoreGame.h"
#include "engine/canvas/CanvasSystem.h"
#include "engine/canvas/Control.h"
#include "engine/canvas/Label.h"
#include "engine/canvas/Picture.h"
#include "engine/canvas/UiGeometry.h"
#include "engine/render/Camera.h"
#include "engine/scene/Scenes.h"
#include "flow/api/GameOverEvent.h"
#include "flow/hub/UIHub.h"
#include "platform/Platform.h"
#include "playtest/Playtest.h"
#include "playtest/ScreenDump.h"
#include "presentation/api/ICameraManager.h"
#include "presentation/camera/HubCameraAside.h"
#include "services/api/IAuthenticationProvider.h"
#include "services/api/IGameModeProvider.h"
#include "services/api/IPlayerStatsProvider.h"
#include "services/api/IScoreProvider.h"
#include "services/api/IWalletProvider.h"
#include "services/api/UserBackupTags.h"
#include "slingshot/launcher/SlingshotComponent.h"
#include "support/TestEngine.h"

namespace Tarvo {
namespace {

using enum TarvoGameMode;

// Brings a new player from launch to a settled hub. A launch that keeps an earlier game's data
// needs less: the test of yesterday's rank gets its second game there with "step HUB" alone.
constexpr std::string_view TO_HUB = "tap SkipButton\nstep HUB\nwait 1.6\ntap AcceptButton\nwait 2";
// In milliseconds: 24 * 60 * 60 * 1000.
constexpr std::int64_t DAY = 86'400'000;

template <class T>
T& service() {
    // Dereferenced without a check, so a game must be running and must have an actor for T.
    return *CoreGame::Instance()->GetGameActor<T>();
}

template <class T>
T& find(std::string_view name) {
    // The object has to exist and to carry a T. Where absence is a possible outcome, the tests ask
    // FindObject and look at its handle instead.
    return *The<Scenes>().FindObject(name)->Get<T>();
}

// Compares the control's own name and not its path, so one reachable control among several of that
// name is enough.
bool isReachable(std::string_view name) {
    return std::ranges::any_of(The<CanvasSystem>().ReachableControls(),
                               [&](const ReachableControl& each) { return each.control->Owner().Name() == name; });
}

int medals() {
    return service<IWalletProvider>().GetPlayerBalance(0);
}

void doubleTap(Playtest& playtest, const std::string& name) {
    playtest.WaitUntil([&] { return isReachable(name); }, 30, name);
    playtest.Wait(1);
    // Measured once, before the first tap, so that the second lands on the same spot even if the
    // first has moved or removed the button. Looking it up again could fail, or follow the button
    // to where an impatient player would not tap.
    const Vec2 place = find<UiRect>(name).ScreenCenter();
    playtest.TapAt(place);
    playtest.TapAt(place);
}

/// Ends the game that is starting, as the slingshot game does when the last cow has gone.
void loseGame(Playtest& playtest, int score) {
    playtest.Run("step WORLD");
    // The score is stored, under the mode being played, before the event ends the game; in the
    // other order the report could be made from the score before it.
    service<IScoreManager>().SetLastScore(service<IGameModeProvider>().CurrentGameMode(), score, false, false);
    GameOverEvent request(GameOverReason::ASSAILANTS_REACH);
    CoreGame::Instance()->CoreGameCommandDispatcher()->DispatchEvent(GameOverEvent::EVT_CTR_START_GAME_OVER, request);
    playtest.Run("step GAME_OVER");
}

// Games given the same folder share one save, which is how a test launches a second time as the
// same player. The caller keeps the folder alive for as long as any of them runs.
PlaytestOptions playerOf(const TemporaryFolder& data) {
    PlaytestOptions options;
    options.game.platform.dataFolder = data.Path();
    return options;
}

TEST(Menus, TheCarouselGoesRoundBothWaysOneModeAtATime) {
    // Three turns right and three left, each round ending at NORMAL. The strip moves by a third a
    // turn and may run past its ends: right from 1/3 gives 2/3, then 1, then 1/3 again in place of
    // 4/3; left gives 0, then -1/3, then 1/3 in place of -2/3. Offsets a whole strip apart belong
    // to the same mode, as 1 and 0 do for SPECIAL_0.
    const struct {
        const char* arrow;
        TarvoGameMode mode;
        const char* caption;
        float stripU;
    } turns[] = {
        {"RightButton", CHALLENGE, "ExpertCaption", 2 / 3.f}, {"RightButton", SPECIAL_0, "DailyCaption", 1},
        {"RightButton", NORMAL, "NormalCaption", 1 / 3.f},    {"LeftButton", SPECIAL_0, "DailyCaption", 0},
        {"LeftButton", CHALLENGE, "ExpertCaption", -1 / 3.f}, {"LeftButton", NORMAL, "NormalCaption", 1 / 3.f}};
    Playtest playtest;
    playtest.Run(TO_HUB);
    for (const auto& turn : turns) {
        // Two quick taps must count as one turn: the expected modes advance by a single step in
        // each row.
        doubleTap(playtest, turn.arrow);
        playtest.Wait(6);
        EXPECT_EQ(service<IGameModeProvider>().CurrentGameMode(), turn.mode);
        EXPECT_TRUE(The<Scenes>().FindObject(turn.caption));
        EXPECT_NEAR(find<Picture>("Strip").UvRect().min.x, turn.stripU, 0.001);
        EXPECT_NEAR(find<Picture>("Strip").UvRect().size.x, 1 / 3.f, 0.001);
        EXPECT_TRUE(isReachable("PlayButton"));
    }
}

TEST(Menus, TheCounterAttackCannotBePlayedOffline) {
    PlaytestOptions options;
    options.game.platform.backend = BackendKind::Offline;
    Playtest playtest(std::move(options));
    playtest.Run(TO_HUB);
    // One turn left from the mode a new player starts in leads to SPECIAL_0, as in the carousel's
    // test above.
    playtest.Run("tap LeftButton\nwait 2");
    EXPECT_TRUE(The<Scenes>().FindObject("AwaitingOrders"));
    EXPECT_FALSE(isReachable("PlayButton"));
}

TEST(Menus, APlayerWhoChoseNoNameIsARecruitInTheDevicesLanguageUntilTheyChooseOne) {
    for (const auto& [language, name] : {std::pair{"fr", "Recrue"}, {"ar", "مجنّد"}}) {
        SCOPED_TRACE(language);
        // Each language gets a game of its own, since the name chosen at the end of one round must
        // not greet the next.
        PlaytestOptions options;
        options.language = language;
        Playtest playtest(std::move(options));
        playtest.Run(TO_HUB);
        ASSERT_TRUE(service<IAuthenticationProvider>().IsFullyAuthenticated());
        EXPECT_EQ(find<Label>("PlayerName").Text(), name);
        playtest.Run("tap SettingsButton\nwait 2\ntap NameInput\ntype 7\ntap OkButton\nwait 1");
        // The typed character is added to the name already in the field, so "Recrue" becomes
        // "Recrue7"; the default name is a starting point and not a mere placeholder.
        EXPECT_EQ(service<IAuthenticationProvider>().DisplayName(), std::string(name) + "7");
    }
}

TEST(Menus, AReturningPlayersHubArrivesWholeAndItsAdPanelStandsByUntilAnAdIsReady) {
    Playtest playtest;
    // The first restart plays a new player through to the hub on the served backend. The second
    // keeps that player's data and stops there, so that the loop below can watch the hub arrive
    // frame by frame.
    playtest.Run(std::string("restart --backend served\n") + std::string(TO_HUB) +
                 "\nrestart --backend served --keep-data");
    const auto isShown = [](std::string_view name) {
        const Handle<SceneObject> object = The<Scenes>().FindObject(name);
        return object && object->IsActive();
    };
    // Without this the comparison in the loop would also pass if neither the bar nor the button
    // ever appeared, as both sides would be false throughout.
    bool sawTopBar = false;
    // Ticks singly because a wait would skip over a frame in which only part of the hub is shown.
    // The loop ends when the ad panel is connected or after 600 frames, and the last check tells
    // the two apart.
    for (int frame = 0; frame < 600 && !isShown("Connected"); ++frame) {
        playtest.Tick();
        SCOPED_TRACE(frame);
        sawTopBar = sawTopBar || isShown("TopBar");
        EXPECT_EQ(isShown("TopBar"), isShown("SettingsButton"));
        EXPECT_FALSE(isShown("Disconnected"));
    }
    EXPECT_TRUE(sawTopBar);
    EXPECT_TRUE(isShown("Connected"));
}

TEST(Menus, InAWindowTheHubLabelsItsSideButtonsLetsTheFarmShowAndEndsItsFolderAboveTheEdgeAndAPhoneGetsItsLayoutBack) {
    Playtest playtest;
    playtest.Run(TO_HUB);
    const auto tagOf = [](std::string_view button) { return The<Scenes>().FindObject(button)->FindChild("Tag"); };
    // Maps two opposite corners of the local rectangle, so the result is the screen area of an
    // element that is not rotated. Screen y grows upwards: min is the lower left corner.
    const auto onScreen = [](UiRect& rect) {
        const Rect local = rect.LocalRect();
        const Vec2 min = rect.LocalToScreen(local.min);
        return Rect{min, rect.LocalToScreen(local.Max()) - min};
    };
    // Taken before any resizing and compared exactly at the end, once the last size in the list
    // has brought the phone's layout back.
    const Vec2 onPhone = find<UiRect>("IntroButton").ScreenCenter();
    // Windows and phones alternate, so the layout has to change in both directions, and a leftover
    // of one shows up in the next.
    for (const std::string size : {"1280x720", "540x960", "1920x1080", "444x960", "540x960"}) {
        SCOPED_TRACE(size);
        playtest.Run("resize " + size + "\nwait 0.2");
        const bool isWindow = size.ends_with("x720") || size.ends_with("x1080");
        const Rect folder = onScreen(find<UiRect>("Folder"));
        // The limit comes to 0.66 of the screen's width: the folder is narrower than that in a
        // window and no narrower on a phone.
        EXPECT_EQ(folder.size.x < 0.9f * Engine::Current().screen.width * 330 / 450, isWindow);
        for (const std::string button : {"AchievementsButton", "IntroButton"}) {
            const Handle<SceneObject> tag = tagOf(button);
            ASSERT_TRUE(tag);
            EXPECT_EQ(tag->IsActive(), isWindow) << button;
            if (!isWindow)
                continue;
            // Under its button, in the window, and clear of the folder by some air: the achievements on its left,
            // the story on its right.
            const Rect area = onScreen(*UiRect::Of(*tag));
            const Screen& screen = Engine::Current().screen;
            // The window reaches besideX beyond the screen's width on either side, so a negative x
            // can still be visible.
            EXPECT_GE(area.min.x, -static_cast<float>(screen.besideX)) << button;
            EXPECT_LE(area.Max().x, static_cast<float>(screen.width + screen.besideX)) << button;
            // A fortieth of the width: 25 pixels for a width of 1000.
            const float air = 0.025f * static_cast<float>(screen.width);
            if (button == "AchievementsButton")
                EXPECT_LE(area.Max().x, folder.min.x - air) << button;
            else
                EXPECT_GE(area.min.x, folder.Max().x + air) << button;
            // The tag's top may overlap the button's bottom by less than 2 pixels.
            EXPECT_LT(area.Max().y, onScreen(find<UiRect>(button)).min.y + 2) << button;
        }
        if (isWindow) {
            // Balanced about the column's middle.
            const Vec2 left = find<UiRect>("AchievementsButton").ScreenCenter();
            const Vec2 right = find<UiRect>("IntroButton").ScreenCenter();
            EXPECT_NEAR(left.y, right.y, 1);
            // Compares sums instead of halves: equal sums mean equal middles, and the tolerance of
            // 2 lets the middles differ by one pixel.
            EXPECT_NEAR(left.x + right.x, folder.min.x + folder.Max().x, 2);
            // The folder ends above the window's edge with the orders on it, and these are alike in width.
            const float height = static_cast<float>(Engine::Current().screen.height);
            const Rect ad = onScreen(find<UiRect>("AdPanel"));
            EXPECT_GT(folder.min.y, 0.02f * height);
            EXPECT_GT(ad.min.y, folder.min.y);
            for (const std::string order : {"PlayButton", "LeaderboardButton"})
                EXPECT_NEAR(onScreen(find<UiRect>(order)).size.x, ad.size.x, 0.03f * ad.size.x) << order;
            // The carousel's dots keep out of its banner's rectangle, which reaches below the ribbon's middle, and
            // have air over the folder.
            const Rect dots = onScreen(find<UiRect>("CenterDot"));
            const Rect banner = onScreen(find<UiRect>("Banner"));
            // The small negative bound forgives a slight overlap with the banner, 1.44 pixels at a
            // height of 720, whereas the gap over the folder must be a real one, at least 8.64
            // pixels at that height.
            EXPECT_GT(banner.min.y - dots.Max().y, -0.002f * height);
            EXPECT_GT(dots.min.y - folder.Max().y, 0.012f * height);
        }
    }
    EXPECT_EQ(find<UiRect>("IntroButton").ScreenCenter(), onPhone);
}

TEST(Menus, InAWideWindowTheHubsAndTheReportsCamerasStandAsideSoThatTheFarmShowsBesideTheirPapers) {
    Playtest playtest;
    playtest.Run(TO_HUB);
    const HubCameraAside& aside = find<HubCameraAside>("HubCamera");
    // The projected point also has a depth, which the conversion to Vec2 drops.
    const auto onScreen = [](std::string_view name) {
        return Vec2(Camera::Main()->WorldToScreen(The<Scenes>().FindObject(name)->Position()));
    };
    for (const std::string size : {"1280x720", "444x960", "1920x1080", "1280x800", "540x960"}) {
        SCOPED_TRACE(size);
        playtest.Run("resize " + size + "\nwait 1");
        const Screen& screen = Engine::Current().screen;
        // 1280x800 is in the list as a landscape window that does not count as wide: at 16:10 the
        // camera stays in the middle as on a phone.
        const bool isWide = size.ends_with("x720") || size.ends_with("x1080");
        // Compared exactly, so the second's wait above must be enough for the camera to arrive and
        // not merely come close.
        EXPECT_EQ(aside.Offset(), isWide ? aside.aside : 0);
        UiRect& folder = find<UiRect>("Folder");
        const float folderLeft = folder.LocalToScreen(folder.LocalRect().min).x;
        if (isWide) {
            // The slingshot beside the column, and each cow clear of the folder by more than half its width.
            EXPECT_LT(onScreen("Slingshot").x, (screen.width - screen.height * 0.625f) / 2);
            for (const char* cow : {"Cow0", "Cow1", "Cow2", "Cow3"})
                EXPECT_LT(onScreen(cow).x, folderLeft - 0.045f * screen.width) << cow;
            // The paddock's right bale clear of the folder, and the window's other side as full as the paddock's: hay
            // and three cows stand right of the folder and within the window.
            EXPECT_LT(onScreen("HayRight").x, folderLeft - 0.03f * screen.width);
            const float folderRight = folder.LocalToScreen(folder.LocalRect().Max()).x;
            for (const char* prop : {"Stack", "Grazing", "Drowsing", "Watching"}) {
                EXPECT_GT(onScreen(prop).x, folderRight + 0.05f * screen.width) << prop;
                EXPECT_LT(onScreen(prop).x, screen.width + screen.besideX - 0.03f * screen.width) << prop;
            }
            // Apart, as a tidy farmyard: at 1.8 and 2.2 units the cows stood in each other and the stack.
            EXPECT_GT(onScreen("Grazing").x - onScreen("Stack").x, 0.095f * screen.width);
            EXPECT_GT(onScreen("Drowsing").x - onScreen("Grazing").x, 0.095f * screen.width);
            EXPECT_GT(onScreen("Watching").x - onScreen("Drowsing").x, 0.095f * screen.width);
        } else {
            EXPECT_NEAR(onScreen("Slingshot").x, screen.width / 2.f, 1);
        }
        // Stops the test here if the list is not of the expected length, as front() on an empty
        // one is undefined.
        ASSERT_EQ(aside.beside.size(), 1u);
        EXPECT_EQ(aside.beside.front()->IsActiveSelf(), isWide);
    }
    // Over space, as after a counter-attack, the farm is hidden, and so is what stands beside it.
    playtest.Run("resize 1280x720\nwait 1");
    const Handle<SceneObject> farm = The<Scenes>().FindObject("Farm");
    farm->SetActive(false);
    playtest.Run("wait 0.2");
    EXPECT_FALSE(aside.beside.front()->IsActiveSelf());
    // The farm comes back before the next resize and wait, so that the camera stands fully aside
    // again when Play is tapped and has a real way to return.
    farm->SetActive(true);
    // The game's camera takes over from one that has come back, so that their cross-fade blends alike pictures.
    playtest.Run("resize 1280x720\nwait 1\ntap PlayButton");
    playtest.WaitUntil([&] { return service<ICameraProvider>().ActiveCameraType() == GameCameraType::GAME_MAIN; }, 10,
                       "the game's camera");
    // Read at the moment the game's camera becomes the active one: at most a twentieth of the way
    // aside may be left.
    EXPECT_LT(aside.Offset(), 0.05f * aside.aside);
    // The report's camera stands aside as the hub's, so that the slingshot and the barn show beside its sheet rather
    // than the slingshot's post alone under it; and not in a 16:10 window.
    playtest.Run("lose\nwait 3");
    const HubCameraAside& reportAside = find<HubCameraAside>("GameOverCamera");
    EXPECT_EQ(reportAside.Offset(), reportAside.aside);
    const Screen& screen = Engine::Current().screen;
    EXPECT_LT(onScreen("Slingshot").x, (screen.width - screen.height * 0.625f) / 2);
    playtest.Run("resize 1280x800\nwait 1");
    EXPECT_EQ(reportAside.Offset(), 0);
}

TEST(Menus, UnderTheContinueOfferTheFightsCameraStandsAsideAsTheReportsSoThatGivingUpDoesNotSwingTheFarm) {
    PlaytestOptions options;
    options.game.screen = {1280, 720};
    Playtest playtest(std::move(options));
    playtest.Run(TO_HUB);
    const auto slingshotX = [] {
        return Camera::Main()->WorldToScreen(The<Scenes>().FindComponent<SlingshotComponent>()->Owner().Position()).x;
    };
    // Worked out at each call, since the screen is resized between uses.
    const auto columnLeft = [] {
        const Screen& screen = Engine::Current().screen;
        return (screen.width - screen.height * 0.625f) / 2;
    };
    // Enters a fight by the given commands, checks partway that its camera is in the middle, and
    // plays on until the continue offer is up. The camera is looked up in each fight and handed
    // back, so the caller replaces its pointer after a new game instead of keeping the first
    // one's.
    const auto toTheOffer = [&](const std::string& way) {
        playtest.Run(way + "\nwait 1\nbot 1 5");
        const HubCameraAside& fight = find<HubCameraAside>("WorldCamera");
        EXPECT_EQ(fight.Offset(), 0) << "the fight is seen from the middle";
        playtest.Run("bot 0 600\nwait 1.5");
        return &fight;
    };
    const HubCameraAside* fight = toTheOffer("tap PlayButton\nstep WORLD\ntap UIToast/Popup/Buttons/SkipButton");
    EXPECT_EQ(fight->Offset(), fight->aside);
    EXPECT_LT(slingshotX(), columnLeft());
    // Nor does the right bale, as wide as its collider, peek from under the card's corner, where it lies at 7 units.
    UiRect& sheet = *The<Scenes>().FindObject("UIPopupContinue")->FindDescendant("Sheet")->Get<UiRect>();
    const Vec3 bale = The<Scenes>().FindObject("HayRight")->Position();
    // Half a unit to the right of the bale's centre is its right side, which must still be left of
    // the sheet.
    EXPECT_LT(Camera::Main()->WorldToScreen(bale + Vec3(0.5f, 0, 0)).x, sheet.LocalToScreen(sheet.LocalRect().min).x);
    // A phone's offer stands over the fight as it was.
    playtest.Run("resize 540x960\nwait 1");
    EXPECT_EQ(fight->Offset(), 0);
    playtest.Run("resize 1280x720\nwait 1");

    // Giving up: every camera stands aside, the fight's until it is gone and the report's from its first frame.
    playtest.Run("tap QuitButton");
    // Keeps the smallest offset of any camera in any sample, starting from the full one. A camera
    // that swings back for a moment lowers it for good, so the check after the wait also catches
    // what has passed by then.
    float nearest = fight->aside;
    playtest.WaitUntil(
        [&] {
            // Sampled before the condition is answered, so the moment at which the report's camera
            // takes over is included.
            for (const Handle<HubCameraAside>& aside : The<Scenes>().FindComponents<HubCameraAside>())
                nearest = std::min(nearest, aside->Offset());
            return service<ICameraProvider>().ActiveCameraType() == GameCameraType::GAME_OVER;
        },
        10, "the report's camera");
    playtest.Run("step GAME_OVER\nwait 2");
    EXPECT_GT(nearest, 0.95f * fight->aside);
    EXPECT_EQ(find<HubCameraAside>("GameOverCamera").Offset(), fight->aside);

    // Paying: the fight's camera is back in the middle before the game runs again, and the next fight is seen from
    // there.
    fight = toTheOffer("tap RetryButton\nstep WORLD");
    EXPECT_EQ(fight->Offset(), fight->aside);
    playtest.Run("tap PayButton");
    // Time stands still during the offer. Waiting for the scale to leave zero catches the first
    // moment of play, when the camera must already be within a hundredth of the middle.
    playtest.WaitUntil([] { return Time().scale > 0; }, 10, "the game going on");
    EXPECT_LT(fight->Offset(), 0.01f * fight->aside);
    EXPECT_NEAR(slingshotX(), Engine::Current().screen.width / 2.f, 1);
}

TEST(Menus, InAWindowThePopupsStandLargerYetWholeAndAPhoneKeepsThemAsTheyWere) {
    Playtest playtest;
    playtest.Run(TO_HUB);
    // The sheet's height on the screen over the screen's, and whether it stands whole in the window.
    const auto sheet = [&](std::string_view popup, const std::string& size) {
        playtest.Run("resize " + size + "\nwait 0.5");
        const Screen& screen = Engine::Current().screen;
        UiRect& rect = *The<Scenes>().FindObject(popup)->FindDescendant("Sheet")->Get<UiRect>();
        const Rect local = rect.LocalRect();
        const Vec2 low = rect.LocalToScreen(local.min);
        const Vec2 high = rect.LocalToScreen(local.Max());
        const bool isWhole = low.x >= static_cast<float>(-screen.besideX) && low.y >= 0 &&
                             high.x <= static_cast<float>(screen.width + screen.besideX) &&
                             high.y <= static_cast<float>(screen.height);
        return std::pair((high.y - low.y) / static_cast<float>(screen.height), isWhole);
    };
    // Each popup after what opens it, through a game to its report.
    constexpr std::array<std::pair<std::string_view, std::string_view>, 5> POPUPS{{
        {"tap SettingsButton\nwait 2", "UIPopupSettings"},
        {"tap BackButton\nwait 2\ntap PlayButton\nstep WORLD\nwait 3\nbot 1 25\ntap PauseButton\nwait 1.5",
         "UIPauseMenu"},
        {"tap ResumeButton\nbot 0 600\nwait 1.5", "UIPopupContinue"},
        {"tap QuitButton\nstep GAME_OVER\nwait 2", "UIGameOver"},
        {"tap LeaderboardButton\nwait 3", "UIPopupLeaderboard"},
    }};
    // Every opening starts from where the popup before it was left: the pause menu's first leaves
    // the settings by BackButton. The entries cannot be reordered or run alone.
    for (const auto& [opening, popup] : POPUPS) {
        SCOPED_TRACE(popup);
        playtest.Run(std::string(opening));
        const auto [onPhone, isWholeOnPhone] = sheet(popup, "540x960");
        const auto [beside, isWholeBeside] = sheet(popup, "1280x720");
        EXPECT_TRUE(isWholeOnPhone);
        EXPECT_TRUE(isWholeBeside);
        // Beside the column each takes 1.2 times the share of the height that it takes on a phone.
        EXPECT_NEAR(beside / onPhone, 1.2f, 0.01f);
        EXPECT_TRUE(sheet(popup, "1920x1080").second);
        // Back at the first size the share must be exactly what it was, so that repeated resizing
        // cannot make the sheet creep.
        EXPECT_EQ(sheet(popup, "540x960"), std::pair(onPhone, true));
    }
}

TEST(Menus, TheHubComesBackHoweverItsAdEnds) {
    // The medals expected are a difference from the balance before the ad. Only the ad that is
    // watched to its end earns one.
    const struct {
        const char* name;
        void (*play)(Playtest&);
        int earned;
    } endings[] = {{"watched", [](Playtest& playtest) { playtest.Tap("WatchAdButton"); }, 1},
                   {"without a reward", [](Playtest&) { UIHub::Instance()->DEV_onTouchAdsRewarded(); }, 0},
                   {"failed at once",
                    [](Playtest& playtest) {
                        // The short wait lets the ad begin before it is made to fail.
                        playtest.Run("tap WatchAdButton\nwait 0.1");
                        The<Platform>().ads.Fail();
                    },
                    0}};
    for (const auto& ending : endings) {
        SCOPED_TRACE(ending.name);
        Playtest playtest;
        playtest.Run(TO_HUB);
        const int before = medals();
        ending.play(playtest);
        playtest.Wait(12);
        // Some endings may leave a message over the hub; it is closed only if it is there, so one
        // loop serves all three.
        if (isReachable("OkButton"))
            playtest.Run("tap OkButton\nwait 1");
        EXPECT_TRUE(The<Scenes>().FindObject("AdPanel"));
        EXPECT_EQ(medals(), before + ending.earned);
        EXPECT_EQ(find<Label>("MedalCount").Text(), std::to_string(medals()));
        EXPECT_TRUE(The<Scenes>().FindObject("PlayerName"));
        // The hub is truly back only if a game can be started from it, and the step to WORLD shows
        // that.
        playtest.Run("tap PlayButton\nstep WORLD");
    }
}

TEST(Menus, TheReportLeadsToAnotherGameTheRankingAndTheHubWhichExplainsTheModesOnce) {
    Playtest playtest;
    playtest.Run(TO_HUB);
    // An object can exist without being drawn, so the canvas is asked as well; an absent one
    // counts as not shown.
    const auto shown = [](std::string_view name) {
        const Handle<SceneObject> mark = The<Scenes>().FindObject(name);
        return mark && The<CanvasSystem>().IsShown(*mark->Get<Picture>());
    };
    // The star beside the best score marks a new best as the stamp under the officer does.
    const auto marksRecord = [&] {
        EXPECT_EQ(shown("RecordStar"), shown("NewRecord"));
        return shown("NewRecord");
    };
    // On the screen, the bottom and the top of what it names.
    const auto span = [](std::string_view name) {
        UiRect& rect = find<UiRect>(name);
        // An inverted, empty range, which the first corner replaces at both ends. All four corners
        // are taken because a turned picture can have its lowest point at any of them.
        std::pair<float, float> ends{INFINITY, -INFINITY};
        for (const Vec2& corner : CornersOf(rect.LocalRect()))
            ends = {std::min(ends.first, rect.LocalToScreen(corner).y),
                    std::max(ends.second, rect.LocalToScreen(corner).y)};
        return ends;
    };
    // The band between the officer, or the stamp under him, and the retry button, as a share of that button's height.
    const auto bandOverRetry = [&] {
        // With the officer's lower end at 150 and a button from 40 to 120, the band is (150 - 120)
        // / 80 = 0.375, which is under the limit of 0.4.
        const float above = marksRecord() ? span("NewRecord").first : span("FarmBrannock").first;
        const auto [retryBottom, retryTop] = span("RetryButton");
        return (above - retryTop) / (retryTop - retryBottom);
    };
    doubleTap(playtest, "PlayButton");
    // A new player's 900 is a best score and the 250 that follows is not, which gives one report
    // with the record's marks and one without.
    loseGame(playtest, 900);
    playtest.Wait(1.5f);
    EXPECT_TRUE(marksRecord());
    EXPECT_LT(bandOverRetry(), 0.4f);
    const Handle<Sprite> proud = find<Picture>("FarmBrannock").GetSprite();
    doubleTap(playtest, "RetryButton");
    loseGame(playtest, 250);
    // Both games were started by double taps, so a count of 2 shows that neither started a second
    // game.
    EXPECT_EQ(service<IPlayerStatsProvider>().GetIncrementalStatValue(UserBackupTags::USER_ENDLESS_RUNS_COUNT), 2);
    playtest.Wait(1.5f);
    EXPECT_FALSE(marksRecord());
    EXPECT_LT(bandOverRetry(), 0.4f) << "the report closes up where no record is stamped";
    EXPECT_NE(find<Picture>("FarmBrannock").GetSprite(), proud);
    EXPECT_EQ(find<Label>("Score").Text(), "250");
    EXPECT_EQ(find<Label>("BestScore").Text(), "900");
    EXPECT_THAT(DumpScreen(), testing::AllOf(testing::HasSubstr("\"Game over\""),
                                             testing::Not(testing::HasSubstr("Mission report"))));

    doubleTap(playtest, "LeaderboardButton");
    playtest.Run("wait 2\ntap BackButton");
    doubleTap(playtest, "QuitButton");

    // Closed before the hub has finished stepping aside.
    playtest.Run("step HUB");
    playtest.WaitUntil([] { return isReachable("OkButton"); }, 5, "the modes' explanation");
    // Tapped as soon as it is reachable, without the second's pause that doubleTap makes.
    playtest.TapAt(find<UiRect>("OkButton").ScreenCenter());
    playtest.Wait(7);
    // The games were played in the first mode; closing the explanation leaves the carousel at
    // SPECIAL_0.
    EXPECT_EQ(service<IGameModeProvider>().CurrentGameMode(), SPECIAL_0);
    // Goes through the settings and into a game with no tap for the explanation, which would be in
    // the way if it came up again.
    playtest.Run("tap SettingsButton\nwait 2\ntap BackButton\nwait 2\ntap PlayButton\nstep WORLD");
}

TEST(Menus, YesterdaysRankIsRewardedAtTheHub) {
    // Declared ahead of both games so that it outlives them: the second finds the first one's
    // score in it.
    const TemporaryFolder data;
    {
        // The block ends the first game completely before the second opens the same folder.
        Playtest playtest(playerOf(data));
        playtest.Run(TO_HUB);
        playtest.Run("tap LeftButton\nwait 6\ntap PlayButton");
        loseGame(playtest, 250);
        playtest.Wait(3);
        EXPECT_EQ(find<Label>("Rank").Text(), "1");
        EXPECT_THAT(DumpScreen(), testing::AllOf(testing::HasSubstr("\"Mission report\""),
                                                 testing::Not(testing::HasSubstr("Game over"))));
        playtest.Quit();
    }
    PlaytestOptions options = playerOf(data);
    // Both launches start from the default time, so the second is exactly one day after the first
    // and the score counts as yesterday's.
    options.now += DAY;
    Playtest playtest(std::move(options));
    playtest.Run("step HUB\nwait 3");
    const int before = medals();
    playtest.Run("tap RewardsButton\nwait 2\ntap CollectButton\nwait 10");
    // Rank 1, read in the first game's report, pays 5 medals.
    EXPECT_EQ(medals(), before + 5);
    EXPECT_TRUE(isReachable("PlayButton"));
    // The reward can be collected once: its button is gone while Play is back.
    EXPECT_FALSE(isReachable("RewardsButton"));
}

TEST(Menus, APartnersBetLocksTheCarouselAndItsReportReturnsToTheHubByItself) {
    PlaytestOptions options;
    options.game.platform.launchLink = "wagerly://bet?match=7&random_seed=42";
    Playtest playtest(std::move(options));
    playtest.Run(TO_HUB);
    playtest.Run("wait 5\ntap RightButton\nwait 1");
    // The bet has set SPECIAL_0. Had the tap on the right arrow turned the carousel, the mode
    // would be NORMAL, the next one in that direction.
    EXPECT_EQ(service<IGameModeProvider>().CurrentGameMode(), SPECIAL_0);
    // The path picks the Play button under BetPending rather than another of the same name.
    playtest.Run("tap BetPending/PlayButton\nstep WORLD\nbot 0 600\nstep GAME_OVER");
    playtest.Wait(0.4f);
    EXPECT_TRUE(The<Scenes>().FindObject("PartnerScore"));
    // Nothing is tapped after the report appears, so reaching the hub here shows that the report
    // left by itself.
    playtest.Run("step HUB 8");
}

TEST(Menus, ThePartnersButtonsOpenItsAppAndLeaveItsReportEarly) {
    PlaytestOptions options;
    options.game.platform.launchLink = "wagerly://bet?match=7&random_seed=42";
    Playtest playtest(std::move(options));
    playtest.Run(TO_HUB);
    std::vector<std::string> links;
    // Listens before the tap, so that the link is recorded when the button opens it.
    The<Platform>().links.opened.Add({&playtest, [&](const std::string& link) { links.push_back(link); }});
    playtest.Run("wait 5\ntap PartnerButton");
    EXPECT_THAT(links, testing::Contains(testing::StartsWith("wagerly://openFromGame")));
    // Leaving by the report's own button is held to a limit of 2, against the 8 that the test
    // above grants a report left alone. That tells an early exit from the automatic one.
    playtest.Run(
        "tap BetPending/PlayButton\nstep WORLD\nbot 0 600\nstep GAME_OVER\ntap Partner/QuitButton\nstep HUB 2");
}

} // namespace
} // namespace Tarvo
