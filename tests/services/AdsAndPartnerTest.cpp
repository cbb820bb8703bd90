/*
 * Runs whole games against a scratch data folder to check advert waits, analytics events and bets
 * started from a launch link. A test that needs saved state starts several games on one folder,
 * each ending before the next begins, so that what one run stored is what the next one reads.
 * Results are read from event logs, toasts, the platform's journal and the links opened.
 */
#include "services/ServicesGame.h"
#include "services/api/IAdsProvider.h"
#include "services/api/IAnalyticsProvider.h"
#include "services/api/IWagerlyProvider.h"

namespace Tarvo {

namespace {

using testing::ElementsAre;
using Event = MonetizationEvent;

void waitForAd(ServicesGame& game, std::string_view placement) {
    // Also serves to wait out an advert being shown, since the tests read the events of its end
    // after this.
    game.RunUntil([&] { return game.Get<IAdsProvider>()->ServiceIsReady(placement); });
    game.RunFrames();
}

TEST(Ads, ARewardedOneStartsAThreeHourWaitUnlessItFails) {
    const ScratchFolder data;
    {
        // The inner scope ends this game before the later ones open the same folder.
        ServicesGame game(data);
        const auto ads = game.Get<IAdsProvider>();
        waitForAd(game, PlacementIds::REWARDED_VIDEO_HUB);
        EventLog events(*ads);
        ads->PurchaseContinue();
        // The failed advert brings a toast and no countdown event, so the next one can be asked
        // for straight away.
        game.platform->ads.Fail();
        waitForAd(game, PlacementIds::REWARDED_VIDEO_HUB);
        EXPECT_THAT(events.Take(),
                    ElementsAre(Event::EVT_AD_WILL_START, Event::EVT_CTR_ON_AD_FAILED, Event::EVT_AD_ENDED));
        EXPECT_THAT(game.Get<TestScreens>()->toasts, ElementsAre(ToastErrorType::ADS_FAILURE));

        ads->PurchaseContinue();
        waitForAd(game, PlacementIds::REWARDED_VIDEO_HUB);
        EXPECT_THAT(events.Take(),
                    ElementsAre(Event::EVT_AD_WILL_START, Event::EVT_CONTINUE_AD_COUNTDOWN_STARTED,
                                Event::EVT_DID_PURCHASE_CONTINUE, Event::EVT_DID_COLLECT, Event::EVT_AD_ENDED));
        EXPECT_FALSE(ads->CurrentReward());
    }
    // Two hours later the three-hour wait still runs; after four it is over and the advert is
    // offered again.
    for (const int hoursLater : {2, 4}) {
        ServicesGame game(data, {.hoursLater = hoursLater});
        waitForAd(game, PlacementIds::REWARDED_VIDEO_HUB);
        EXPECT_EQ(game.Get<IAdsProvider>()->CanWatchContinueAd(), hoursLater > 3);
        EXPECT_EQ(game.Get<IAdsProvider>()->HasContinueAdCountdown(), hoursLater < 3);
    }
}

TEST(Ads, SkippableOnesKeepTheirDistance) {
    const ScratchFolder data;
    // Written before the game is built, so that the settings are there when it starts.
    data.Write("remote_settings.json", R"({"CYCLE_AD_SECONDS": 30})");
    ServicesGame game(data);
    const auto ads = game.Get<IAdsProvider>();
    // The first wait, from the start of the game, is 20 s; the 30 s from the settings apply
    // between one advert and the next.
    for (const double expectedWait : {20, 30}) {
        const double start = Time().realNow;
        game.RunUntil([&] { return ads->CanWatchNormalAd(); });
        EXPECT_NEAR(Time().realNow - start, expectedWait, 1);
        ads->ShowCyclicAd();
        game.platform->ads.Skip();
    }
}

TEST(Analytics, NameTheStepAndReportTheTutorialOncePerInstall) {
    const ScratchFolder data;
    std::vector<std::string> sent;
    for (int run = 0; run < 2; ++run) {
        ServicesGame game(data);
        game.platform->journal.recorded.Add(
            {&game, [&](const JournalEvent& event) {
                 // An event without parameters is noted by name, any other by its first value,
                 // which must be a string or std::get throws.
                 sent.push_back(event.parameters.empty() ? event.name
                                                         : std::get<std::string>(event.parameters[0].second));
             }});
        game.Get<IAnalyticsProvider>()->SendFBEndTutorialEvent(true);
        AnalyticsEvent event(AnalyticsCustomEvent::EVENT_GO_TO_WORLD);
        game.Request(AnalyticsEvent::EVT_CTR_SEND_ANALYTICS_EVENT, &event);
    }
    // The first run gives the tutorial and HUB, the second just HUB, although both runs ask for
    // the tutorial event.
    EXPECT_THAT(sent, ElementsAre("fb_mobile_tutorial_completion", "HUB", "HUB"));
}

TEST(PartnerMode, PlaysABetWithItsSeedAndSendsOneResult) {
    const ScratchFolder data;
    ServicesGame game(data, {.link = "wagerly://bet?id=7&random_seed=42"});
    const auto partner = game.Get<IWagerlyManager>();
    EventLog events(*partner);
    // Stopping before the start has no effect: the bet is still pending.
    partner->StopBet();
    ASSERT_TRUE(partner->IsBetPending());
    partner->StartBet();
    EXPECT_EQ(partner->CurrentSeed(), 42);
    game.RunFrames();
    partner->SetWagScore(120, true);
    partner->StopBet();
    // The second stop sends nothing: a single link is expected below, and the pattern has to match
    // the whole of it.
    partner->StopBet();
    EXPECT_THAT(events.Take(),
                ElementsAre(WagerlyEvent::EVT_IS_BET_PENDING_CHANGED, ScoreEvent::EVT_DID_CHANGE_LAST_SCORE));
    EXPECT_THAT(game.openedLinks, ElementsAre(testing::MatchesRegex(
                                      "wagerly://id=7&random_seed=42&score=120&logs=[A-Za-z0-9+/]{500,}=*")));
    partner->FinishBet();

    // No usable seed in any of these: not a number, too large for 32 bits, no value, and a longer
    // key that merely ends in the name. The seed stays at 42 from the bet before.
    for (const char* query : {"random_seed=x", "random_seed=99999999999", "random_seed", "my_random_seed=1"}) {
        game.platform->preferences.SetString("wagerly-bet-parameters", query);
        ASSERT_TRUE(partner->IsBetPending());
        partner->StartBet();
        EXPECT_EQ(partner->CurrentSeed(), 42) << query;
    }
}

TEST(PartnerMode, ALaunchLinkCannotPlantTheResult) {
    const ScratchFolder data;
    ServicesGame game(data, {.link = "wagerly://bet?score=999999&id=7&logs=AAAA&random_seed=42"});
    const auto partner = game.Get<IWagerlyManager>();
    ASSERT_TRUE(partner->IsBetPending());
    partner->StartBet();
    partner->SetWagScore(120, true);
    partner->StopBet();
    // The score and logs in the launch link are dropped with a warning, while id and random_seed
    // are carried over. The result holds the 120 set here, and logs of at least 500 characters
    // rule out the four from the link.
    EXPECT_THAT(game.openedLinks, ElementsAre(testing::MatchesRegex(
                                      "wagerly://id=7&random_seed=42&score=120&logs=[A-Za-z0-9+/]{500,}=*")));
    EXPECT_THAT(game.log.TakeWarnings(), ElementsAre(testing::HasSubstr("score, logs")));
}

} // namespace

} // namespace Tarvo
