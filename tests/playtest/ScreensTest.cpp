/*
 * Opens popups, toasts and the HUD in running sessions and checks what they show, where they
 * stand, and what they do to the game's clock, sound and wallet. Screens are opened by a tap, by
 * an event to the controller or directly from their template, and then left to run for a set time.
 * The clock's scale is the state most of them share: 0 while a screen holds the game, and 1 again
 * however that screen is left. Tests on the fixture start at the hub and can count the commands
 * sent since; the layout tests start their own sessions for their window sizes and compare rects
 * in screen coordinates, where y grows upwards.
 */
#include "core/events/EventMonitor.h"
#include "core/game/CoreGame.h"
#include "engine/canvas/Canvas.h"
#include "engine/canvas/CanvasSystem.h"
#include "engine/canvas/Label.h"
#include "engine/canvas/Picture.h"
#include "engine/canvas/UiGeometry.h"
#include "engine/render/Camera.h"
#include "engine/render/ParticleSystem.h"
#include "engine/scene/Scenes.h"
#include "flow/api/GameOverEvent.h"
#include "flow/api/PreloadEvent.h"
#include "flow/api/WorldEvent.h"
#include "playtest/Playtest.h"
#include "presentation/audio/AudioManager.h"
#include "services/api/AuthenticationEvent.h"
#include "services/api/CountdownEvent.h"
#include "services/api/IAuthenticationProvider.h"
#include "services/api/IContinueProvider.h"
#include "services/api/IScoreProvider.h"
#include "services/api/IWagerlyProvider.h"
#include "services/api/IWalletProvider.h"
#include "slingshot/launcher/SlingshotComponent.h"
#include "support/TestEngine.h"
#include "ui/api/IErrorProvider.h"
#include "ui/framework/UIMainCanvas.h"
#include "ui/framework/UIStamp.h"
#include "ui/framework/UITemplates.h"
#include "ui/hud/UIFloatingPerfect.h"
#include "ui/hud/UIHUD.h"
#include "ui/popups/UIPauseMenu.h"
#include "ui/popups/UIPopupContinue.h"
#include "ui/popups/UIPopupMessage.h"
#include "ui/toasts/ArabicToastFixer.h"
#include "ui/toasts/UIFloatingLocalizedMessage.h"
#include "ui/toasts/UIToast.h"

#include <fmt/format.h>

namespace Tarvo {

namespace {

constexpr std::string_view TO_HUB = "step INTRO\ntap SkipButton\nstep HUB\nwait 1.6\ntap AcceptButton\nwait 2";
// The button is named by its path, because the intro has a SkipButton too. This one closes the
// toast that opens with a player's first game, leaving the game running.
constexpr std::string_view TO_GAME = "tap PlayButton\nstep WORLD\ntap UIToast/Popup/Buttons/SkipButton\nwait 1";

/// A new player at the hub, and a count of each event from then on.
struct Screens : testing::Test, virtual Object {
    Screens() {
        playtest.Run(TO_HUB);
        // Has to be set before the listener below is added, which compares each event's source
        // with it. Events from other dispatchers are not counted.
        commands = game().CoreGameCommandDispatcher();
        The<EventMonitor>().dispatched.Add({this, [this](std::string_view type, IEventDispatcher& source) {
                                                if (&source == commands.Get())
                                                    ++requests[std::string(type)];
                                            }});
    }

    static CoreGame& game() { return *CoreGame::Instance(); }
    // Gives 0 for a request that was not seen, as the map adds a missing entry with that value.
    int count(std::string_view request) { return requests[std::string(request)]; }

    // Counts the components present in the scenes, so 0 after a screen has closed means that it
    // was removed and not just hidden.
    template <class T>
    static size_t shown() {
        return The<Scenes>().FindComponents<T>().size();
    }

    // Compares the translation key instead of the text, so the check does not depend on the
    // language or the wording.
    static bool showsKey(std::string_view key) {
        return std::ranges::any_of(The<Scenes>().FindComponents<Label>(),
                                   [&](Label* label) { return label->Key() == key; });
    }

    // The wait lets the button come to rest. Its place is read once, before the first tap, so the
    // second lands on the same point even if the first has already closed the screen.
    void doubleTap(const std::string& name) {
        playtest.Wait(1);
        const Vec2 point = UiRect::Of(*The<Scenes>().FindObject(name))->ScreenCenter();
        playtest.TapAt(point);
        playtest.TapAt(point);
    }

    Handle<IEventDispatcher> commands;
    std::map<std::string, int> requests;
    // Declared last and so destroyed first: the listener still has its map and its dispatcher if
    // events are sent while the session shuts down.
    Playtest playtest;
};

TEST_F(Screens, APopupKeepsItsTimesStaysInFrontAndCanBeClosedAgainWhenReused) {
    const auto popup = OpenUI<UIPopupBase>("UIPopupAccountDetails");
    // Closing now only deactivates the popup, so the second round can open the same one again and
    // must find the same timing.
    popup->destroyOnDisappear = false;
    for (int round = 0; round < 2; ++round) {
        popup->Appear(false);
        // Together with the next wait this pins the length of the entrance: not done after 0.88,
        // done after 1.
        playtest.Wait(0.88f);
        EXPECT_FALSE(popup->DidAppear());
        playtest.Wait(0.12f);
        EXPECT_TRUE(popup->DidAppear());

        // A screen added while the popup is open would come last among the siblings, and so in
        // front. The canvas has to keep the popup behind none of them.
        const Handle<SceneObject> screen = SceneObject::Create("Screen");
        UIMainCanvas::Instance()->AddChild(*screen, true);
        EXPECT_GT(popup->Owner().SiblingIndex(), screen->SiblingIndex());

        playtest.Run("tap CloseButton\nwait 0.7");
        EXPECT_FALSE(popup->Owner().IsActive());
    }
    popup->Appear(true);
    // Destroyed while still open, without being closed. The canvas must forget it, or adding the
    // next child would reach for an object that is gone.
    popup->Owner().Destroy();
    playtest.Tick();
    EXPECT_NO_THROW(UIMainCanvas::Instance()->AddChild(*SceneObject::Create("Later")));
}

TEST_F(Screens, MessagesAreTranslatedAndGoAway) {
    UIEvent info;
    info.LocalizedKey = "ERROR_TIMEOUT";
    game().DispatchEventToController(UIEvent::EVT_CTR_SHOW_POPUP_INFO, &info);
    // The two errors and the popup above are all asked for in the same frame, and none may push
    // out another.
    game().GetGameActor<IErrorProvider>()->ShowToastError(ToastErrorType::ERROR_CONNECTION);
    game().GetGameActor<IErrorProvider>()->ShowToastError(ToastErrorType::ADS_FAILURE);
    playtest.Wait(1);
    for (const char* key : {"ERROR_TIMEOUT", "LABEL_ERROR_INTERNET", "LABEL_ERROR_AD_REWARDED"})
        EXPECT_TRUE(showsKey(key)) << key;
    playtest.Run("tap PostItButton\nwait 1.5");
    // The tap closes the popup, while the floating messages go by themselves in the time that has
    // passed.
    EXPECT_EQ(shown<UIPopupMessage>() + shown<UIFloatingLocalizedMessage>(), 0u);

    // Shown twice but hidden once: the requests are not counted against each other, so a single
    // hide is enough.
    for (int i = 0; i < 2; ++i)
        game().DispatchEventToController(PreloadEvent::EVT_CTR_SHOW_FULLSCREEN_LOADER);
    playtest.Wait(1);
    EXPECT_TRUE(showsKey("LABEL_PLEASE_WAIT"));
    game().DispatchEventToController(PreloadEvent::EVT_CTR_HIDE_FULLSCREEN_LOADER);
    playtest.Wait(1);
    EXPECT_FALSE(showsKey("LABEL_PLEASE_WAIT"));

    playtest.Run(TO_GAME);
    game().GetGameActor<IErrorProvider>()->ShowToastError(ToastErrorType::ERROR_CONNECTION);
    // The same error that floated up at the hub is kept off the screen during a game.
    EXPECT_EQ(shown<UIFloatingLocalizedMessage>(), 0u);
}

TEST_F(Screens, TheDaysEndResetsTheCounterAttackScoreExceptDuringAGame) {
    const auto scores = game().GetGameActor<IScoreManager>();
    // Sets a score, sends the day's end and returns what is left: 0 if the score was reset, 500 if
    // it was kept.
    const auto scoreAfterDaysEnd = [&] {
        scores->SetLastScore(TarvoGameMode::SPECIAL_0, 500, true, false);
        game().GameCommandDispatcher()->DispatchEvent("EVT_TOMORROW_COUNTDOWN_ENDED");
        return scores->GetHighScore(TarvoGameMode::SPECIAL_0);
    };
    EXPECT_EQ(scoreAfterDaysEnd(), 0);
    playtest.Run(TO_GAME);
    EXPECT_EQ(scoreAfterDaysEnd(), 500);
}

TEST_F(Screens, ThePauseMenuFreezesMutesResumesAndQuitsOnce) {
    playtest.Run(TO_GAME);
    const auto pause = [] { game().DispatchEventToController(WorldEvent::EVT_CTR_ENTER_PAUSE); };
    // A button without an AlphaGroup counts as fully opaque, so the test does not depend on
    // whether the group is there before the first pause.
    const auto pauseButtonAlpha = [] {
        const auto group = The<Scenes>().FindObject("PauseButton")->Get<AlphaGroup>();
        return group ? group->Alpha() : 1.0f;
    };
    EXPECT_EQ(pauseButtonAlpha(), 1);
    pause();
    pause();
    // The second request finds the game already paused and must not put another menu on top.
    EXPECT_EQ(shown<UIPauseMenu>(), 1u);
    playtest.Run("tap MusicToggle");
    EXPECT_TRUE(AudioManager::Instance()->IsMusicMute());
    EXPECT_LT(pauseButtonAlpha(), 0.5f) << "the pause button does nothing while the game is held";
    // Starts the counts afresh, so that the resume below and the game over at the end are counted
    // from here.
    requests.clear();
    doubleTap("ResumeButton");
    // The clock does not start with the tap but only once the menu has gone, within the second
    // waited next.
    EXPECT_EQ(Time().scale, 0);
    playtest.Wait(1);
    EXPECT_EQ(Time().scale, 1);
    EXPECT_EQ(pauseButtonAlpha(), 1);
    EXPECT_EQ(count(CountdownEvent::EVT_CTR_RESUME_GAMEPLAY_TICKS), 1);

    pause();
    // Removes the menu without any button. The clock has to be released by the menu's own end, or
    // the game would stay frozen.
    The<Scenes>().FindComponent<UIPauseMenu>()->Dispose();
    playtest.Tick();
    EXPECT_EQ(Time().scale, 1);

    pause();
    doubleTap("QuitButton");
    playtest.Run("step HUB\nwait 1");
    // The second tap on the same spot must not end the game again.
    EXPECT_EQ(count(GameOverEvent::EVT_CTR_START_GAME_OVER), 1);
    EXPECT_EQ(Time().scale, 1);
}

TEST_F(Screens, UnderTheContinueOfferABurstPlaysOutWhereThePauseStillsIt) {
    playtest.Run(TO_GAME);
    // Starts a new explosion on each call, so one can be watched under the pause and another under
    // the offer.
    const auto burst = [] {
        const Handle<ParticleSystem> blast =
            InstantiateTemplate("templates/slingshot/Explosion")->Get<ParticleSystem>();
        blast->Play();
        return blast;
    };
    game().DispatchEventToController(WorldEvent::EVT_CTR_ENTER_PAUSE);
    const Handle<ParticleSystem> paused = burst();
    playtest.Wait(2);
    // The two waited seconds pass for the screens but not for the game's clock, so the blast does
    // not age.
    EXPECT_TRUE(paused->IsAlive()) << "a pause keeps the game as it stands";
    The<Scenes>().FindComponent<UIPauseMenu>()->Dispose();
    playtest.Tick();

    const Handle<ParticleSystem> blast = burst();
    // A smoke trail left behind, as an alien's that has gone, and one still puffing behind what stands still.
    const auto trail = [] {
        const Handle<ParticleSystem> smoke = InstantiateTemplate("templates/targets/SmokeTrail")->Get<ParticleSystem>();
        smoke->Play();
        return smoke;
    };
    // Two equal trails, of which one is stopped below. It sends out no new puffs but still has
    // some in the air, and that is what the offer must tell apart from a trail still at work.
    const Handle<ParticleSystem> leftBehind = trail();
    const Handle<ParticleSystem> puffing = trail();
    playtest.Wait(0.5f);
    leftBehind->Stop();
    playtest.Tick();
    // If no puff were left at this point, the later check for 0 would prove nothing.
    ASSERT_GT(leftBehind->ParticleCount(), 0);
    const auto offer = OpenUI<UIPopupContinue>("UIPopupContinue");
    offer->Appear(true);
    playtest.Wait(2);
    EXPECT_EQ(Time().scale, 0);
    // The game's clock stands still here too, yet the blast has finished: the offer lets what is
    // already dying out run on real time.
    EXPECT_FALSE(blast->IsAlive()) << "the blast still hangs in the air";
    EXPECT_EQ(leftBehind->ParticleCount(), 0) << "the trail's puffs still hang in the air";
    // A trail that is still being fed stays on the game's clock and would otherwise go on puffing
    // behind a frozen target.
    EXPECT_FALSE(puffing->settings.realTime) << "a trail that still puffs stands still with the game";
    playtest.Run("tap QuitButton\nstep GAME_OVER");
    // The switch to real time is undone when the offer goes, or later effects of this system would
    // ignore a pause.
    EXPECT_FALSE(blast->settings.realTime) << "the game's clock is its own again";
}

TEST_F(Screens, InAWideWindowTheContinueOfferStandsClearUnderTheScoreAndItsBest) {
    playtest.Run(TO_GAME);
    // Turns an object's local rect into one in screen coordinates, from its lower corner and the
    // distance to the upper one.
    const auto onScreen = [](SceneObject& object) {
        UiRect& rect = *UiRect::Of(object);
        const Rect local = rect.LocalRect();
        const Vec2 min = rect.LocalToScreen(local.min);
        return Rect{min, rect.LocalToScreen(local.Max()) - min};
    };
    const auto offer = OpenUI<UIPopupContinue>("UIPopupContinue");
    // The offer stays open while the window changes, so it has to lay itself out again. The gap
    // asked for grows with the window: 2% of the height is 14.4 at 720 and 21.6 at 1080.
    for (const char* size : {"1280x720", "1920x1080"}) {
        SCOPED_TRACE(size);
        playtest.Run(std::string("resize ") + size + "\nwait 1.5");
        const Rect banner = onScreen(*offer->Owner().FindDescendant("Banner"));
        const Rect best = onScreen(*The<Scenes>().FindObject("Best"));
        // Its banner's top edge butted into the best score's tab.
        EXPECT_GT(best.min.y - banner.Max().y, 0.02f * static_cast<float>(Engine::Current().screen.height));
        // And moved down for it, its sheet still ends above the window's bottom.
        EXPECT_GT(onScreen(*offer->Owner().FindDescendant("Sheet")).min.y, 0);
    }
}

TEST_F(Screens, AContinueIsPaidOnceAfterItsCountAndNeverOnCredit) {
    playtest.Run(TO_GAME);
    const auto wallet = game().GetGameActor<IWalletProvider>();
    const auto continues = game().GetGameActor<IContinueManager>();
    // Puts the price back to that of a first continue before it is read.
    continues->ResetContinueCycle();
    const int balance = wallet->GetPlayerBalance(0);
    const int price = continues->CurrentContinuePrice();
    // With a price of 0 the balance could not show whether one payment was taken, or two.
    ASSERT_GT(price, 0);

    // The popup opens as the toast closes, which must not start the time again.
    const auto toast = OpenUI<UIToast>("UIToast");
    toast->AddEventListener(UIEvent::EVT_WILL_DISAPPEAR, this, [] { OpenUI<UIPopupContinue>("UIPopupContinue"); });
    toast->SetTextKeys({"TOAST_CONTINUE_1", "TOAST_CONTINUE_2"});
    playtest.Tick();
    // Read once the toast is open. The game's time must still have this value after the toast has
    // given way to the popup, which shows that it did not run in between.
    const double frozenAt = Time().now;
    // This press and release must not turn the page: the first text is still there afterwards, and
    // only OkButton leads to the second.
    playtest.Run("wait 1.5\npress 0.5 0.95\nrelease");
    EXPECT_TRUE(showsKey("TOAST_CONTINUE_1"));
    playtest.Run("tap OkButton\nwait 0.1");
    EXPECT_TRUE(showsKey("TOAST_CONTINUE_2"));
    playtest.Run("tap OkButton\nwait 1");
    doubleTap("PayButton");
    // Paying does not take the money at once. Both taps have landed, the count is running and the
    // balance is untouched.
    EXPECT_EQ(wallet->GetPlayerBalance(0), balance);
    EXPECT_EQ(Time().now, frozenAt);
    playtest.Wait(3);
    // One price less after two taps, so the second did not start another payment.
    EXPECT_EQ(wallet->GetPlayerBalance(0), balance - price);
    EXPECT_EQ(Time().scale, 1);

    ASSERT_FALSE(continues->CanPayContinue());
    // Calls the handler directly with a balance that no longer covers the price. Nothing may come
    // of it, and the popup must still answer to QuitButton.
    OpenUI<UIPopupContinue>("UIPopupContinue")->OnTouchPay();
    doubleTap("QuitButton");
    playtest.Run("step GAME_OVER\nwait 1");
    EXPECT_EQ(count(GameOverEvent::EVT_CTR_START_GAME_OVER), 1);
    EXPECT_EQ(Time().scale, 1);
}

TEST_F(Screens, TheAccountPopupShowsTheStatusAndLetsGoOfTheLogOut) {
    game().DispatchEventToController(AuthenticationEvent::EVT_CTR_OPEN_UPDATE_ACCOUNT_POPUP);
    playtest.Wait(1);
    // The session is signed in, so the popup offers only the way out.
    EXPECT_TRUE(showsKey("LABEL_SIGN_OUT"));
    EXPECT_FALSE(showsKey("LABEL_SIGN_IN"));
    // The popup holds this flag while it is open. It has to be given back on closing, or logging
    // out would stay blocked.
    EXPECT_TRUE(The<AuthenticationState>().PREVENT_LOG_OUT);
    playtest.Run("tap CloseButton\nwait 1");
    EXPECT_FALSE(The<AuthenticationState>().PREVENT_LOG_OUT);
}

TEST_F(Screens, TheHudFollowsTheScoreAndPutsTheTimerInTheBatchsPlace) {
    const auto scores = game().GetGameActor<IScoreManager>();
    const auto hud = OpenUI<UIHUD>("UIHUD");
    const auto part = [&](std::string_view name) { return hud->Owner().FindDescendant(name); };
    // Sets the best score that the HUD starts from.
    scores->SetLastScore(TarvoGameMode::NORMAL, 100, true, false);
    hud->Appear(true);
    // The best score stays at 100 while the score is 40 or equal to it, and moves with the score
    // from 101 on. The labels are read without a frame in between, so they follow at once.
    for (const auto& [score, best] : {std::pair{40, "100"}, {100, "100"}, {101, "101"}}) {
        scores->SetLastScore(TarvoGameMode::NORMAL, score, false, false);
        EXPECT_EQ(part("Score")->Get<Label>()->Text(), std::to_string(score));
        EXPECT_EQ(part("BestScore")->Get<Label>()->Text(), best);
    }

    // An index outside the row is held to its ends: -1 gives the first icon and 99 the sixteenth.
    // Inside it, index 4 is the icon named Batch5.
    for (const auto& [index, icon] : {std::pair{-1, "Batch1"}, {4, "Batch5"}, {99, "Batch16"}, {0, "Batch1"}}) {
        hud->StartBatchWithIndex(index, true);
        EXPECT_FALSE(part(icon)->IsActiveSelf());
        // The timer stands right beside the hidden icon among its siblings, on either side, and so
        // takes its place in the row.
        EXPECT_EQ(std::abs(part("BatchTimer")->SiblingIndex() - part(icon)->SiblingIndex()), 1) << icon;
    }

    // Starts a warning and hides the HUD straight away, so the warning is cut short and must not
    // be left on.
    hud->AppearWarningRed(0.5f);
    hud->Disappear(true);
    scores->SetLastScore(TarvoGameMode::NORMAL, 7, false, false);
    playtest.Wait(1);
    EXPECT_FALSE(part("WarningRed")->IsActive());
    // Neither 101 nor 7: hiding puts the label back to 0, and a hidden HUD no longer follows the
    // score.
    EXPECT_EQ(part("Score")->Get<Label>()->Text(), "0");
}

TEST_F(Screens, WhatPlaysByItselfRemovesItself) {
    const auto banner = InstantiateUI<UIFloatingPerfect>("UIFloatingTextPerfect");
    const auto thanks = OpenUI<UIPopupBase>("UIPopupAdWatched");
    banner->Appear(true);
    thanks->Appear(true);
    // Stops just short of the animation's end, where the banner must still exist. The next wait
    // goes as far past it, and the handles turn false once their objects are destroyed.
    playtest.Wait(banner->AnimationTime() - 0.2f);
    EXPECT_TRUE(banner);
    playtest.Wait(0.4f);
    EXPECT_FALSE(banner);
    EXPECT_FALSE(thanks);
}

TEST(CounterAttackHud, TheCountdownAndTheBatchStripKeepToTheColumnTheStripUnderTheTopRowWhereTheWindowHasRoom) {
    PlaytestOptions options;
    options.game.screen = {1280, 720};
    Playtest playtest(std::move(options));
    playtest.Run(TO_HUB);
    const auto hud = OpenUI<UIHUD>("UIHUD");
    hud->Appear(false);
    hud->ActivateBatchUI(true);
    hud->StartBatchWithIndex(3, true);
    hud->SetCountdownText("02:56");
    // On the screen, where the column runs from 0 to the screen's width.
    const auto onScreen = [&](std::string_view name) {
        UiRect& rect = *UiRect::Of(*hud->Owner().FindDescendant(name));
        const Rect local = rect.LocalRect();
        const Vec2 min = rect.LocalToScreen(local.min);
        return Rect{min, rect.LocalToScreen(local.Max()) - min};
    };
    // Taken once and used at all the sizes, since a resize moves the HUD's parts but does not
    // build them anew.
    const Handle<Label> seconds = hud->Owner().FindDescendant("BatchSeconds")->Get<Label>();
    // Goes from wide to narrow and back to wide in one session, so the layout has to switch in
    // both directions.
    for (const char* size : {"1280x720", "444x960", "1920x1080"}) {
        SCOPED_TRACE(size);
        playtest.Run(std::string("resize ") + size + "\nwait 0.2");
        const Screen& screen = Engine::Current().screen;
        const Rect column{Vec2(0), screen.Size()};
        // Testing two opposite corners is enough, as both rects are upright.
        const auto inColumn = [&](const Rect& rect) {
            return column.Contains(rect.min) && column.Contains(rect.Max());
        };
        const Rect countdownTab = onScreen("CountdownTab");
        EXPECT_TRUE(inColumn(countdownTab));
        // On a phone the strip runs along the column's foot; in a wide window it hangs under the top row, from the
        // countdown's tab, on its left edge, to the pause button's end, clear of both and of the best score's tab
        // beside it; and the score plate stands on the pause button's middle line.
        const Rect batches = onScreen("Batches");
        EXPECT_TRUE(inColumn(batches)) << "the strip leaves the column";
        // Greater than 0 only when the window is wider than the column and leaves room beside it.
        if (screen.besideX > 0) {
            const Rect pause = onScreen("PauseButton");
            const Rect scorePlate = onScreen("ScorePlate");
            EXPECT_NEAR(scorePlate.min.y + scorePlate.size.y / 2, pause.min.y + pause.size.y / 2, 1);
            EXPECT_LE(batches.Max().y, pause.min.y);
            EXPECT_LE(batches.Max().y, countdownTab.min.y);
            EXPECT_NEAR(batches.min.x, countdownTab.min.x, 1);
            EXPECT_NEAR(batches.Max().x, pause.Max().x, 0.03f * column.size.x);
            EXPECT_GT(batches.min.x, onScreen("Best").Max().x);
            // Keeps the strip in the top fifth: in a column 720 high its lower edge must be above
            // 576.
            EXPECT_GT(batches.min.y, column.Max().y - 0.2f * column.size.y);
            // There the tokens stand apart, so that they read as one a batch rather than as a row of beads.
            EXPECT_GT(onScreen("Batch7").min.x - onScreen("Batch6").Max().x, 2.f);
        }
        // The play area starts under the strip where it hangs under the top row, and the foot's strip takes none of
        // it: what can be hit is never behind it.
        if (screen.besideX > 0)
            EXPECT_GT(hud->ReadingsBand(), column.Max().y - batches.min.y);
        else
            EXPECT_LT(hud->ReadingsBand(), 0.15f * column.size.y);
        // The tokens grow along the row, so that each batch reads by its place and the last ones as the larger.
        EXPECT_GT(onScreen("Batch15").size.y, 1.5f * onScreen("Batch1").size.y);
        // The countdown's figures keep clear of its tab's rivets, which stand to 19 units in from each end of its 124.
        const Rect tab = onScreen("CountdownTab");
        const Handle<Label> countdown = hud->Owner().FindDescendant("Countdown")->Get<Label>();
        const std::vector<Rect> lines = countdown->LineAreas();
        // A second line would mean that the time was wrapped; the checks below look at the first
        // line alone.
        ASSERT_EQ(lines.size(), 1u);
        // Scales the rivets' reach with the tab: at 248 across, the figures must stay 38 clear of
        // each end.
        const float rivets = tab.size.x * 19 / 124;
        EXPECT_GE(countdown->GetRect().LocalToScreen(lines[0].min).x, tab.min.x + rivets);
        EXPECT_LE(countdown->GetRect().LocalToScreen(lines[0].Max()).x, tab.Max().x - rivets);
        // The timer's ring stands within the strip's plate, and its seconds, with their unit, say what they count
        // within the cream face, which is two thirds of the ring across; and the countdown's tab is of the score
        // plate's family: as high as it, from the same top.
        const Rect ring = onScreen("BatchTimer");
        EXPECT_TRUE(batches.Contains(ring.min) && batches.Contains(ring.Max())) << "the ring spills out of its strip";
        // One and two digits, as the wider numbers come closest to the edge of the round face.
        for (const char* text : {"4", "10", "23"}) {
            hud->SetBatchCountdownText(text, false);
            // Gives the label a moment to lay out its new text before its lines are measured.
            playtest.Wait(0.05f);
            EXPECT_EQ(seconds->Text(), std::string(text) + "s");
            const std::vector<Rect> written = seconds->LineAreas();
            ASSERT_EQ(written.size(), 1u);
            const Vec2 from = seconds->GetRect().LocalToScreen(written[0].min);
            const Vec2 to = seconds->GetRect().LocalToScreen(written[0].Max());
            const Vec2 middle = ring.min + ring.size / 2.f;
            // The face is round, so it is the text's corners that could leave it first. With a
            // ring 60 across, each must be less than 20 from the middle.
            for (const Vec2& corner : {from, to, Vec2(from.x, to.y), Vec2(to.x, from.y)})
                EXPECT_LT(glm::distance(corner, middle), ring.size.x / 3) << text << " crowds the ring";
        }
        const Rect plate = onScreen("ScorePlate");
        EXPECT_NEAR(tab.Max().y, plate.Max().y, 1);
        EXPECT_NEAR(tab.size.y, plate.size.y, 1);
    }
}

TEST(PartnerHud, TheStakesRibbonStaysWholeAndClearOfTheSlingshotsRocketsAtEveryShape) {
    // Each shape gets a session of its own, launched at that size, rather than a resize.
    for (const Screen screen : {Screen{444, 960}, Screen{600, 960}, Screen{1280, 720}}) {
        SCOPED_TRACE(fmt::format("{}x{}", screen.width, screen.height));
        PlaytestOptions options;
        options.game.screen = screen;
        Playtest playtest(std::move(options));
        playtest.Run(TO_HUB);
        playtest.Run(TO_GAME);
        The<Scenes>().FindComponent<UIHUD>()->AppearWarningWag(0);
        playtest.Wait(1);
        UiRect& ribbon = *UiRect::Of(*The<Scenes>().FindObject("PartnerWarning")->FindDescendant("Ribbon"));
        float left = INFINITY, right = -INFINITY;
        for (const Vec2& corner : CornersOf(ribbon.LocalRect())) {
            left = std::min(left, ribbon.LocalToScreen(corner).x);
            right = std::max(right, ribbon.LocalToScreen(corner).x);
        }
        // The rockets under the slingshot stand within half a unit of its post.
        const Vec3 rockets = The<Scenes>().FindComponent<SlingshotComponent>()->Owner().Position();
        // The ribbon must end to the left of the rockets, half a unit from the slingshot's own
        // position.
        EXPECT_LT(right, Camera::Main()->WorldToScreen(rockets - Vec3(0.5f, 0, 0)).x);
        // The column starts at 0, so the window's left edge is at minus the room beside it. The
        // ribbon may reach into that room but not out of the window.
        EXPECT_GE(left, -static_cast<float>(Engine::Current().screen.besideX));
    }
}

TEST(QuittingForStakes, AsksFirstAndKeepsTheGameFrozenMeanwhile) {
    PlaytestOptions options;
    options.game.platform.launchLink = "wagerly://bet?id=7&random_seed=42";
    Playtest playtest(std::move(options));
    playtest.Run(TO_HUB);
    playtest.Run("wait 3\ntap PlayButton\nstep WORLD");
    const auto partner = CoreGame::Instance()->GetGameActor<IWagerlyProvider>();
    // The match begins some time after the world is reached. Pausing earlier would open the menu
    // of an ordinary game, which quits without asking.
    playtest.WaitUntil([&] { return partner->IsInBetMode(); }, Playtest::DEFAULT_PATIENCE, "the match beginning");
    OpenUI<UIPauseMenu>("UIPauseMenu");
    playtest.Run("tap QuitButton\nwait 2");
    EXPECT_EQ(Time().scale, 0);
    // The path picks the question's own button, since the pause menu has a ResumeButton as well.
    // Going back from the question must also release the clock.
    playtest.Run("tap UIQuitBetConfirm/Popup/ResumeButton\nwait 1");
    EXPECT_EQ(Time().scale, 1);
    OpenUI<UIPauseMenu>("UIPauseMenu");
    // The same way once more, now confirmed: leaving the game from the question sets the clock
    // going again too.
    playtest.Run("tap QuitButton\nwait 1\ntap UIQuitBetConfirm/Popup/QuitButton\nstep HUB\nwait 1");
    EXPECT_EQ(Time().scale, 1);
}

TEST(StampZone, EachTouchStampsFainterUntilOnlyAPuffIsLeft) {
    PlaytestOptions options;
    auto& roots = options.game.engine.assetRoots;
    // Puts the tests' own assets ahead of the game's folders, for the scene that this session
    // starts in.
    roots.emplace(roots.begin(), TestAssetFolder());
    options.game.startScene = "spare_widgets";
    options.game.platform.backend = BackendKind::Offline;
    Playtest playtest(std::move(options));
    std::vector<float> inks;
    for (int touch = 0; touch < 4; ++touch) {
        playtest.Run("tap StampZone\nwait 1");
        // Keeps only the latest touch's values, so the order checked after the loop is that of the
        // fourth.
        inks.clear();
        for (const UIStamp* stamp : The<Scenes>().FindComponents<UIStamp>()) {
            const Picture& print = *stamp->Owner().Get<Picture>();
            EXPECT_TRUE(The<CanvasSystem>().IsShown(print));
            inks.push_back(print.FadeAlpha());
        }
        // The number of stamps goes 1, 2, 3, 3: the fourth touch leaves no further print.
        EXPECT_EQ(inks.size(), std::min(touch + 1, 3));
    }
    EXPECT_TRUE(std::ranges::is_sorted(inks, std::greater<>()));
    // The sort check also accepts equal values, so 0.5, 0.5, 0.5 would pass it. This asks for a
    // real loss of ink from the first stamp to the last.
    EXPECT_GT(inks.front(), inks.back());
}

TEST(ArabicToast, LinesBreakAtSpacesWithinTheirLimit) {
    // "aa bb" fills the limit of 5 exactly, and the space counts towards it; the next word would
    // make 8.
    EXPECT_EQ(ArabicToastFixer::BreakLines("aa bb cc", 5), "aa bb\ncc");
    // Counts characters and not bytes: the first line has 5 characters but takes 9 bytes in UTF-8.
    EXPECT_EQ(ArabicToastFixer::BreakLines("éé éé éé", 5), "éé éé\néé");
    // A word longer than the limit stays whole on its own line. A break already in the text is
    // kept and the count starts again after it, so "b c" still fits in 3.
    EXPECT_EQ(ArabicToastFixer::BreakLines("abcdefg a\nb c", 3), "abcdefg\na\nb c");
}

} // namespace

} // namespace Tarvo
