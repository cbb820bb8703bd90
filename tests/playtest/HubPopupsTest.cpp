/*
 * Drives the hub's popups with scripts of taps, and checks them by the text on the screen, the
 * events counted, the links opened and the state of the services. The fixture starts a game on an
 * empty data folder and goes through the terms, so each test begins signed in at the hub. Its
 * launch method connects the recorders to every new playtest, and restart quits and launches again
 * on the same folder, which is how tests see what was saved. Some tests open a popup or fill the
 * leaderboard directly, where taps alone would not lead to the case.
 */
#include "core/events/EventMonitor.h"
#include "core/game/CoreGame.h"
#include "engine/canvas/UiRect.h"
#include "engine/scene/Scenes.h"
#include "engine/text/Translations.h"
#include "platform/Platform.h"
#include "playtest/Playtest.h"
#include "playtest/ScreenDump.h"
#include "presentation/audio/AudioManager.h"
#include "services/api/IAchievementsProvider.h"
#include "services/api/IAuthenticationProvider.h"
#include "services/api/ILeaderboardProvider.h"
#include "services/api/IPlayerStatsProvider.h"
#include "services/api/IScoreProvider.h"
#include "services/api/IWalletProvider.h"
#include "support/TestEngine.h"
#include "ui/devtools/UILogPanel.h"
#include "ui/framework/UITemplates.h"
#include "ui/leaderboard/UILeaderboard.h"
#include "ui/leaderboard/UIPopupLeaderboard.h"
#include "ui/overlay/UIAchievementsView.h"
#include "ui/popups/UIPopupMedals.h"
#include "ui/popups/UIPopupMessage.h"
#include "ui/popups/UIPopupRateThisApp.h"

namespace Tarvo {
namespace {

using testing::AllOf;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::Not;

// In milliseconds: 24 * 3,600,000.
constexpr std::int64_t DAY = 86'400'000;

template <class T>
Handle<T> service() {
    return CoreGame::Instance()->GetGameActor<T>();
}

/// A player who has accepted the terms and is signed in at the hub, and what the game has done since.
class HubPopups : public testing::Test, public virtual Object {
protected:
    HubPopups() {
        launch();
        run("tap SkipButton\nstep HUB\nwait 1.6\ntap AcceptButton\nwait 3");
    }

    void launch(std::int64_t later = 0) {
        // The old game has to be gone before another one starts on the same data folder.
        playtest.reset();
        PlaytestOptions options;
        options.game.platform.dataFolder = data.Path();
        // Counts from the default time of new options, not from the last launch, so repeated calls
        // with the same value do not add up.
        options.now += later;
        playtest.emplace(std::move(options));
        // The recorders are connected anew for each playtest, before its first script. Neither
        // events nor links is cleared, so counts go on across restarts.
        The<EventMonitor>().dispatched.Add(
            {this, [this](std::string_view name, IEventDispatcher&) { ++events[std::string(name)]; }});
        The<Platform>().links.opened.Add({this, [this](const std::string& url) { links.push_back(url); }});
        The<Platform>().journal.recorded.Add({this, [this](const JournalEvent& event) { ++events[event.name]; }});
    }

    void restart(std::int64_t later = 0) {
        // Quits first, so that the game shuts down by its own path before it is replaced.
        playtest->Quit();
        launch(later);
        run("step HUB\nwait 3");
    }

    void run(std::string_view lines) { playtest->Run(lines); }
    void open(const std::string& button) { run("tap " + button + "\nwait 2"); }
    void close() { run("tap BackButton\nwait 2"); }

    void typeName(const std::string& name) {
        playtest->Tap("NameInput");
        // Twenty backspaces clear even the longest name typed in these tests, "Exactly twenty
        // signs".
        for (int i = 0; i < 20; ++i)
            playtest->HitKey(Key::Backspace);
        playtest->Type(name);
    }

    // Members are destroyed in reverse order, so the folder, the counts and the links outlive the
    // playtest, which may still write to them as it ends.
    TemporaryFolder data;
    // Reading a name that was never counted gives 0, so tests can ask for events that must not
    // have come.
    std::map<std::string, int> events;
    std::vector<std::string> links;
    std::optional<Playtest> playtest;
};

TEST_F(HubPopups, TheLanguageOutlivesARestartAndItsChangeIsReportedOnce) {
    open("SettingsButton");
    // Three languages are tapped in one visit, but only one change may be reported by the time the
    // sheet is closed.
    run("tap ArabicButton\ntap EnglishButton\ntap FrenchButton");
    EXPECT_THAT(DumpScreen(), HasSubstr("Réglages"));
    close();
    EXPECT_EQ(events["EVENT_CHANGE_LANGUAGE"], 1);
    // A visit that changes nothing must not add a report.
    open("SettingsButton");
    close();
    EXPECT_EQ(events["EVENT_CHANGE_LANGUAGE"], 1);
    restart();
    EXPECT_EQ(The<Translations>().Current().code, "fr");
}

TEST_F(HubPopups, TheMutesOutliveARestart) {
    run("tap PlayButton\nstep WORLD\ntap SkipButton\ntap PauseButton\ntap MusicToggle\ntap SoundsToggle");
    restart();
    EXPECT_TRUE(AudioManager::Instance()->IsMusicMute());
    EXPECT_TRUE(AudioManager::Instance()->IsSoundFXMute());

    // Turns on the music alone, which shows that the two mutes are kept apart.
    run("tap PlayButton\nstep WORLD\ntap PauseButton\ntap MusicToggle");
    EXPECT_FALSE(AudioManager::Instance()->IsMusicMute());
    EXPECT_TRUE(AudioManager::Instance()->IsSoundFXMute());
}

TEST_F(HubPopups, OnlyAValidNameIsSentAndARefusedOneCanBeCorrected) {
    open("SettingsButton");
    // One name is too short and the other too long. Both must be stopped before any request is
    // made.
    for (const std::string name : {"A", "Exactly twenty signs"}) {
        typeName(name);
        run("tap OkButton\nwait 0.5");
    }
    EXPECT_EQ(events["EVT_CTR_UPDATE_ACCOUNT_DETAILS"], 0);

    // Three blanks get further than the names above and end in a failed update. The field must
    // then still take a proper name.
    typeName("   ");
    run("tap OkButton\nuntil EVT_ACCOUNT_DETAILS_UPDATE_FAILED\nwait 5");
    typeName("Pvt. Daisy");
    run("tap OkButton\nuntil EVT_ACCOUNT_DETAILS_UPDATED\nwait 0.5");
    EXPECT_THAT(DumpScreen(), HasSubstr("Name changed"));
    // The name has to come through a new sign-in as well as a restart.
    run("tap SignOutButton\ntap SignInButton\nwait 1");
    restart();
    EXPECT_EQ(service<IAuthenticationProvider>()->DisplayName(), "Pvt. Daisy");
}

TEST_F(HubPopups, SigningOutAndRefusingTheTermsLogOutButTheBackgroundDoesNot) {
    const auto isSignedIn = [] { return service<IAuthenticationProvider>()->IsFullyAuthenticated(); };
    open("SettingsButton");
    // Losing the focus stands for going to the background and must not sign the player out.
    run("focus off");
    EXPECT_TRUE(isSignedIn());
    run("focus on\ntap SignOutButton\nwait 1");
    EXPECT_FALSE(isSignedIn());
    run("tap SignInButton\nwait 1");
    EXPECT_TRUE(isSignedIn());

    // Withdrawing consent signs the player out, and giving it again signs them in without a
    // further tap.
    run("tap PrivacyToggle\nwait 1");
    EXPECT_FALSE(isSignedIn());
    EXPECT_THAT(DumpScreen(), HasSubstr("Not connected"));
    run("tap PrivacyToggle\nwait 1");
    EXPECT_TRUE(isSignedIn());

    // This time the sheet is closed while consent is off, so the hub has to ask for the terms
    // again.
    run("tap PrivacyToggle");
    close();
    run("tap PolicyButton\nwait 2\ntap AcceptButton\nwait 3");
    EXPECT_TRUE(isSignedIn());
    // The policy was opened once, from the terms; the toggles must not open it.
    EXPECT_THAT(links, ElementsAre("https://tarvo.example/privacy"));
}

TEST_F(HubPopups, TheLeaderboardShowsTheAnswerOrElseTheAccountPanel) {
    open("LeaderboardButton");
    EXPECT_THAT(DumpScreen(), AllOf(HasSubstr("Nobody here yet"), Not(HasSubstr("Calling HQ"))));
    close();
    open("LeaderboardButton");
    close();
    // Shown twice but asked for once: the second visit makes do with the first answer.
    EXPECT_EQ(events["EVT_CTR_REFRESH_LEADERBOARD"], 1);
    EXPECT_EQ(events["EVENT_SHOW_LEADERBOARD"], 2);

    service<IScoreManager>()->SetLastScore(TarvoGameMode::NORMAL, 4321, true, true);
    // Gives the board time to become due for a refresh, since the answer it holds is from before
    // the score.
    run("wait 40");
    open("LeaderboardButton");
    // The quotes belong to the screen's text, so the whole label must be the number and not just
    // contain it.
    EXPECT_THAT(DumpScreen(), AllOf(HasSubstr("\"4321\""), HasSubstr("\"Recruit\""), HasSubstr("MeButton")));
    close();

    // Another mode's board does not wait for the next refresh.
    service<IScoreManager>()->SetLastScore(TarvoGameMode::CHALLENGE, 777, true, false);
    run("tap RightButton\nwait 3");
    open("LeaderboardButton");
    EXPECT_THAT(DumpScreen(), AllOf(HasSubstr("\"777\""), Not(HasSubstr("\"4321\""))));
    close();

    // Signed out, the board's place is taken by the account panel, and the flag must hold for just
    // as long as that is open.
    open("SettingsButton");
    run("tap SignOutButton\nwait 1");
    close();
    open("LeaderboardButton");
    EXPECT_TRUE(The<AuthenticationState>().PREVENT_LOG_OUT);
    close();
    EXPECT_FALSE(The<AuthenticationState>().PREVENT_LOG_OUT);
    // Signing in from the panel must bring up the rows without the popup being reopened.
    open("LeaderboardButton");
    run("tap SignInButton\nwait 2");
    EXPECT_THAT(DumpScreen(), HasSubstr("\"777\""));
}

TEST_F(HubPopups, ALeaderboardThatGetsNoAnswerSaysSoAndAsksAgainWhenReopened) {
    open("LeaderboardButton");
    // Waiting with no request on its way, as after one that failed.
    UIPopupLeaderboard::Instance()->ClearCells();
    run("wait 1");
    EXPECT_THAT(DumpScreen(), HasSubstr("Calling HQ"));
    // The waiting text must give way to an offer to try again, or a lost answer would leave the
    // player waiting for ever.
    run("wait 10");
    EXPECT_THAT(DumpScreen(), AllOf(HasSubstr("Try again"), Not(HasSubstr("Calling HQ"))));
    close();
    open("LeaderboardButton");
    EXPECT_THAT(DumpScreen(), HasSubstr("Nobody here yet"));
}

TEST_F(HubPopups, ATouchBesideTheSheetClosesIt) {
    for (const std::string button : {"SettingsButton", "LeaderboardButton", "AchievementsButton"}) {
        open(button);
        // Touches halfway across and almost at the screen's edge, where no sheet reaches.
        run("press 0.5 0.01\nrelease\nwait 2");
        EXPECT_THAT(DumpScreen(), AllOf(HasSubstr("PlayButton"), Not(HasSubstr("BackButton")))) << button;
    }
    for (const char* touch : {"press 0.5 0.01\nrelease", "tap CloseButton"}) {
        OpenUI<UIPopupBase>("UIPopupFeedback")->Appear(true);
        run(fmt::format("wait 1.5\n{}\nwait 1.5", touch));
        EXPECT_THAT(DumpScreen(), Not(HasSubstr("SendButton"))) << touch;
    }
}

TEST_F(HubPopups, AMessageCanSignThePlayerInAndTheLogPanelOut) {
    const auto isSignedIn = [] { return service<IAuthenticationProvider>()->IsFullyAuthenticated(); };
    const auto panel = OpenUI<UILogPanel>("UILogPanel");
    // The panel's button signs the player out here, which sets up the popup's sign-in below.
    run("tap LogButton\nwait 1");
    EXPECT_FALSE(isSignedIn());
    panel->Owner().Destroy();

    const auto message = OpenUI<UIPopupMessage>("UIPopupInfo");
    message->hasFBButton = true;
    message->Appear(true);
    run("tap SignInButton\nwait 3");
    // The handle turns false once the popup is gone, so signing in must also have closed it.
    EXPECT_FALSE(message);
    EXPECT_TRUE(isSignedIn());
}

TEST_F(HubPopups, AnOutdatedGameOffersItsUpdateInPlaceOfTheCounterAttack) {
    // Far above the game's own version, which the credits show as 1.0.0.
    service<IPlayerStatsManager>()->SetLiveVersionNumber("99.0.0");
    run("tap LeftButton\ntap UpdateButton");
    EXPECT_THAT(DumpScreen(), Not(HasSubstr("PlayButton")));
    EXPECT_THAT(links, ElementsAre("https://tarvo.example/"));
}

TEST_F(HubPopups, ARegularIsAskedForARatingAndLeftAloneAfterLater) {
    // The fixture made the first launch. Each pass checks one launch and starts the next, so
    // launches 1 to 4 show no request and the tap after the loop needs it on the fifth.
    for (int launches = 2; launches <= 5; ++launches) {
        EXPECT_THAT(DumpScreen(), Not(HasSubstr("RateButton")));
        restart(3 * DAY);
    }
    run("tap LaterButton\nwait 2");
    // A sixth launch must stay quiet, because the player chose to be asked later.
    restart(3 * DAY);
    EXPECT_THAT(DumpScreen(), Not(HasSubstr("RateButton")));
}

TEST_F(HubPopups, ANoticeWaitsForTheEndOfTheGame) {
    run("tap PlayButton\nstep WORLD\ntap SkipButton");
    // Reports the failure in the middle of a game; the notice has to be held back until the hub.
    The<Platform>().dataFolder.ReportWriteFailure("scores", "no space left");
    run("wait 1");
    EXPECT_THAT(DumpScreen(), Not(HasSubstr("cannot be saved")));
    run("tap PauseButton\nwait 1\ntap QuitButton\nstep HUB\nwait 0.5");
    EXPECT_THAT(DumpScreen(), HasSubstr("cannot be saved"));
}

TEST_F(HubPopups, TheRowsOfOneModeAreNotKeptForAnotherAcrossAGame) {
    // Only the normal mode gets a score, so the other mode's board must come up empty.
    service<IScoreManager>()->SetLastScore(TarvoGameMode::NORMAL, 4321, true, true);
    open("LeaderboardButton");
    ASSERT_THAT(DumpScreen(), HasSubstr("\"4321\""));
    close();

    // The hub that saw the switch is gone after the game.
    run("tap RightButton\nwait 2\ntap PlayButton\nstep WORLD\nwait 1\ntap PauseButton\nwait 1\ntap QuitButton\nstep "
        "HUB\nwait 2");
    open("LeaderboardButton");
    EXPECT_THAT(DumpScreen(), AllOf(HasSubstr("Nobody here yet"), Not(HasSubstr("\"4321\""))));
}

TEST_F(HubPopups, ALongBoardIsBuiltOverFramesFromACopyAndScrollsToThePlayer) {
    open("LeaderboardButton");
    const Handle<UILeaderboard> list = The<Scenes>().FindComponent<UILeaderboard>();
    {
        // The entries live only in this block, while the rows are built over later frames. The
        // board must have copied them by the time the block ends.
        std::array<LeaderboardDataEntry, 50> entries;
        std::vector<Handle<LeaderboardDataEntry>> handles;
        for (int i = 0; i < 50; ++i) {
            // Ranks run from 120 to 169, and the player is the entry at index 30. Every even entry
            // has "../" for a country, which is no country code, and must still get its row.
            entries[i].InitGameElement(120 + i, fmt::format("Cadet {}", i), std::to_string(9000 - i), i == 30,
                                       i % 2 ? "FR" : "../");
            handles.emplace_back(&entries[i]);
        }
        UIPopupLeaderboard::Instance()->SetLeaderboardData(handles);
    }
    // Right after the call only some of the rows exist; the other 29 follow before the event
    // awaited below.
    EXPECT_EQ(list->CellCount(), 21);
    list->ScrollToFirstCell();
    run("until EVT_DID_REFRESH_LEADERBOARD_CELLS 1");
    EXPECT_EQ(list->CellCount(), 50);
    EXPECT_THAT(DumpScreen(), HasSubstr("Ranks 120 to 169"));

    // Thirty rows and the one that stands for the ranks above them.
    constexpr float ROW_PITCH = 46;
    const auto scrolled = [&] { return list->Owner().FindChild("Rows")->Get<UiRect>()->AnchoredPosition().y; };
    run("tap MeButton\nwait 1");
    // 31 * 46 = 1426 units, give or take 2.
    EXPECT_NEAR(scrolled(), 31 * ROW_PITCH, 2);
    run("tap TopButton\nwait 1");
    EXPECT_NEAR(scrolled(), 0, 2);
}

TEST_F(HubPopups, TheBoardsSheetIsAsLongAsItsRowsWithItsButtonsOnItsEdge) {
    open("LeaderboardButton");
    UIPopupLeaderboard& popup = *UIPopupLeaderboard::Instance();
    // Converts two opposite corners and takes their difference as the size, so that rects with
    // different parents can be compared. The minimum is the lower edge.
    const auto onScreen = [](UiRect& rect) {
        const Rect local = rect.LocalRect();
        const Vec2 min = rect.LocalToScreen(local.min);
        return Rect{min, rect.LocalToScreen(local.Max()) - min};
    };
    const auto sheet = [&] { return onScreen(*popup.Owner().Get<UiRect>()); };
    // The height with no rows, taken first as a standard for the filled boards.
    const float empty = sheet().size.y;
    // Declared outside the loop, as every pass hands over the first few of the same entries.
    std::array<LeaderboardDataEntry, 50> entries;
    for (int i = 0; i < 50; ++i)
        entries[i].InitGameElement(i + 1, fmt::format("Cadet {}", i), std::to_string(9000 - i), i == 0, "FR");
    float previous = 0;
    for (const int count : {1, 3, 50}) {
        SCOPED_TRACE(count);
        std::vector<Handle<LeaderboardDataEntry>> handles;
        for (int i = 0; i < count; ++i)
            handles.emplace_back(&entries[i]);
        popup.SetLeaderboardData(handles);
        run("until EVT_DID_REFRESH_LEADERBOARD_CELLS 1\nwait 1");
        const Rect page = sheet();
        EXPECT_GT(page.size.y, previous);
        previous = page.size.y;
        // With 1 or 3 rows the sheet must be lower than the empty one, with 50 it must not be.
        EXPECT_EQ(page.size.y < empty, count < 5);
        // The tray holds the rows that it has room for, and the buttons stand on the sheet's bottom edge.
        const Rect tray = onScreen(*The<Scenes>().FindObject("Tray")->Get<UiRect>());
        const Handle<SceneObject> rows = The<Scenes>().FindObject("Rows");
        // Nine rows are expected to fit. For counts of 1, 3 and 50 this takes the rows at index 0,
        // 2 and 8.
        const Rect lastRow = onScreen(*rows->Child(std::min(count, 9) - 1)->Get<UiRect>());
        EXPECT_GE(lastRow.min.y, tray.min.y);
        const auto centreOf = [](std::string_view name) {
            return The<Scenes>().FindObject(name)->Get<UiRect>()->ScreenCenter().y;
        };
        EXPECT_NEAR(centreOf("BackButton"), page.min.y, 4);
        // From top to bottom come the tray, the top button and the back button, whatever the
        // number of rows.
        EXPECT_LT(centreOf("TopButton"), tray.min.y);
        EXPECT_GT(centreOf("TopButton"), centreOf("BackButton"));
    }
    // A full board has the template's sheet.
    EXPECT_NEAR(previous, 640 * Engine::Current().screen.height / 800.0f, 1);
}

TEST_F(HubPopups, RatingEarnsABadgeThatTheAchievementsViewCounts) {
    // Each answer gets a popup of its own, and both must close it.
    for (const std::string answer : {"LaterButton", "RateButton"}) {
        const Handle<UIPopupRateThisApp> request = OpenUI<UIPopupRateThisApp>("UIPopupRateThisApp");
        request->canDisappear = true;
        request->Appear(true);
        run("tap " + answer + "\nwait 1");
        EXPECT_FALSE(request) << answer;
    }
    // Only the second answer may open the link.
    EXPECT_THAT(links, ElementsAre("https://tarvo.example/"));
    EXPECT_THAT(DumpScreen(), HasSubstr("Achievement unlocked!"));

    service<IAchievementsProvider>()->SetCompletionValue("ACH_SMASH_ABDUCTORS_0", 37);
    open("AchievementsButton");
    EXPECT_EQ(The<Scenes>().FindComponents<UIAchievementRow>().size(), 33u);
    // The 1 is the badge just earned by rating. No text with "ACH_" may appear, since that would
    // be an identifier shown in place of a title.
    EXPECT_THAT(DumpScreen(), AllOf(HasSubstr("\"1 of 33\""), HasSubstr("\"37 of 100\""), Not(HasSubstr("ACH_"))));
    close();
    open("AchievementsButton");
    close();
    // After a second visit no view may be left in the scene.
    EXPECT_FALSE(The<Scenes>().FindComponent<UIAchievementsView>());
}

TEST_F(HubPopups, TheRewardedAdMustBeWatchedAndTheOtherCanBeSkipped) {
    const auto medals = [] { return service<IWalletProvider>()->GetPlayerBalance("MEDALS"); };
    const int before = medals();
    run("tap WatchAdButton\nwait 2");
    EXPECT_THAT(DumpScreen(), AllOf(HasSubstr("Advertisement"), Not(HasSubstr("SkipButton"))));
    // The reward must not come while the ad is still running.
    EXPECT_EQ(medals(), before);
    run("wait 8");
    EXPECT_GT(medals(), before);

    // Stays empty until the callback answers, so an ad that never reports fails the check below.
    std::optional<AdResult> result;
    The<Platform>().ads.Show("video", {this, [&](AdResult answer) { result = answer; }});
    run("tap SkipButton 2\nwait 0.2");
    EXPECT_EQ(result, AdResult::Skipped);
    EXPECT_THAT(DumpScreen(), Not(HasSubstr("Advertisement")));
}

TEST_F(HubPopups, TheMedalsPopupSaysWhatItAddsOrTakes) {
    // The tag shows target minus start: 3 to 4 gives +1, 12 to 2 gives -10, and 5 to 5 gives no
    // tag.
    for (const auto& [start, target, change] : {std::tuple{3, 4, "\"+1\""}, {12, 2, "\"-10\""}, {5, 5, ""}}) {
        const Handle<UIPopupMedals> popup = OpenUI<UIPopupMedals>("UIPopupMedals");
        popup->SetValues(start, target, target > start);
        popup->Appear(true);
        run("wait 0.5");
        const std::string screen = DumpScreen();
        EXPECT_THAT(screen, HasSubstr("\"" + std::to_string(start) + "\"")) << start << " to " << target;
        if (*change)
            EXPECT_THAT(screen, HasSubstr(change));
        else
            EXPECT_THAT(screen, Not(HasSubstr("\"+"))) << "no change, no tag";
        run("wait 4");
        EXPECT_FALSE(popup) << "it closes once it has counted";
    }
}

TEST_F(HubPopups, TheCreditsFollowTheSettingsAndLeadBackToTheHub) {
    open("SettingsButton");
    run("tap PolicyButton\ntap CreditsButton\ntap SocialButton\nwait 1.5");
    EXPECT_THAT(DumpScreen(), HasSubstr("\"v1.0.0\""));
    // Links are listed in the order of opening: the policy first, then the community page.
    EXPECT_THAT(links, ElementsAre("https://tarvo.example/privacy", "https://tarvo.example/community"));
    // A single step back has to reach the hub itself, or the play button could not be tapped next.
    close();
    run("tap PlayButton\nstep WORLD");
}

TEST_F(HubPopups, TheSurveyIsSentOnceAndOnlyWhenComplete) {
    OpenUI<UIPopupBase>("UIPopupFeedback")->Appear(true);
    // One slider is still untouched, so this tap on the send button must do nothing.
    run("tap YesToggle\ntap ControlsSlider\ntap SendButton");
    EXPECT_EQ(events["EVENT_FEEDBACK"], 0);
    // The second slider completes the survey. Sending is tapped twice in a row, and still only one
    // event may come.
    run("tap DifficultySlider\ntap SendButton\ntap SendButton\nuntil EVT_DID_DISAPPEAR 3");
    EXPECT_EQ(events["EVENT_FEEDBACK"], 1);
    EXPECT_EQ(events["EVENT_FEEDBACK_V"], 0);
}

TEST_F(HubPopups, AFailedSaveIsNoticed) {
    The<Platform>().dataFolder.ReportWriteFailure("scores", "no space left");
    run("wait 1");
    EXPECT_THAT(DumpScreen(), HasSubstr("cannot be saved"));
    // The notice needs no tap; it has to go away by itself.
    run("wait 5");
    EXPECT_THAT(DumpScreen(), Not(HasSubstr("cannot be saved")));
}

} // namespace
} // namespace Tarvo
