/*
 * Drives the game's time-dependent services on a simulated clock, checking how spans and dates are
 * written, how countdowns run and end, and how the daily mode passes midnight. Time moves in two
 * ways: running frames advances it in steps of a sixtieth of a second, while changing the clock's
 * start makes it jump. Tests about a restart build one game after another on the same data folder,
 * so what a later one remembers comes from its files.
 */
#include "services/ServicesGame.h"
#include "services/api/IDailyCountdownProvider.h"
#include "services/api/IGameModeProvider.h"
#include "services/countdowns/CountdownManager.h"
#include "services/countdowns/EventManager.h"
#include "services/date/DateManager.h"

namespace Tarvo {

namespace {

using namespace std::chrono_literals;
using testing::ElementsAre;

struct TimeServices : testing::Test {
    ScratchFolder data;
    ServicesGame game{data};
};

TEST_F(TimeServices, WriteSpansAndDates) {
    const auto date = game.Get<IDateProvider>();
    const struct {
        TimeSpan span;
        std::string_view words, clock, standard;
    } cases[] = {{59s, "59s", "00:59", "00:00:59"},
                 {61500ms, "1m1s", "01:01", "00:01:01.5000000"},
                 {3723s, "1h2m3s", "02:03", "01:02:03"},
                 {93784s, "1d2h3m", "26:03:04", "1.02:03:04"}};
    // 93784 seconds are 86400 + 7200 + 180 + 4, or 1 day and 2:03:04. The words stop at the
    // minutes, the clock folds the day into 26 hours, and the standard form writes the day apart.
    for (const auto& [span, words, clock, standard] : cases) {
        EXPECT_EQ(date->GetTimeSpanToLocalizedString(span), words);
        EXPECT_EQ(date->GetTimeSpanToLocalizedShortString(span), clock);
        EXPECT_EQ(date->GetTimeSpanToLocalizedString(span, ""), standard);
    }
    const DateTime noon = DateUtils::DateUTCFromTimestamp(TestEngine::START_TIME);
    EXPECT_EQ(DateUtils::GetDateTimeToString(noon), "2026-06-15 12:00:00");
    EXPECT_EQ(DateUtils::GetStringToDateTime("2026-06-15 12:00:00"), noon);
    // The last string is right up to its final character, so a parser that ignored the rest after
    // a good start would take it.
    for (const char* bad : {"", "2026-02-31 12:00:00", "2026/06/15 12:00:00", "2026-06-15 12:00:0x"})
        EXPECT_FALSE(DateUtils::GetStringToDateTime(bad)) << bad;

    const auto at = [](int days, int hour) { return DateUtils::GetDaysFromNowDateTimeAt(days, hour, 0, 0); };
    // With a window of 9 to 21, 12:00 stays, 3:00 moves to 9:00 the same day, and 21:00 already
    // counts as too late and moves to 10:00 the next day.
    EXPECT_EQ(DateUtils::GetSleepSafeDateTime(at(0, 3), 7, 9, 21), at(0, 9));
    EXPECT_EQ(DateUtils::GetSleepSafeDateTime(at(0, 12), 10, 9, 21), at(0, 12));
    EXPECT_EQ(DateUtils::GetSleepSafeDateTime(at(0, 21), 10, 9, 21), at(1, 10));
}

TEST_F(TimeServices, CountdownsTickByFramesPauseAndMayBeDisposedAsTheyEnd) {
    const auto countdowns = game.Get<ICountdownProvider>();
    for (const bool fromPool : {false, true, true}) {
        const auto countdown =
            countdowns->GetCountdown(DateManager::SafeNowUTC(), 2, CountdownType::GAMEPLAY, fromPool);
        EventLog events(*countdown);
        int ticks = 0;
        const TickListener count{&game, [&](Countdown&) { ++ticks; }};
        countdown->AddTickListener(count);
        countdown->AddTickListener(count, TickInterval::SECOND_30);
        countdown->AddEventListener(CountdownEvent::ENDED, &game, [&] { countdown->Dispose(); });
        game.RunFrames(60);
        EXPECT_EQ(ticks, 2);

        game.Request(CountdownEvent::EVT_CTR_PAUSE_ALL_TICKS);
        Time().scale = 0;
        game.Request(CountdownEvent::EVT_CTR_RESUME_ALL_TICKS);
        game.RunSeconds(5);
        // The 60 frames used up one of the two seconds, hence one half. With the time scale at 0,
        // five more seconds do not move a gameplay countdown, even after the general resume.
        EXPECT_NEAR(countdown->GetProgressPercentage(), 0.5, 0.001);

        Time().scale = 1;
        game.Request(CountdownEvent::EVT_CTR_RESUME_GAMEPLAY_TICKS);
        game.RunFrames(62);
        // The ENDED listener disposes the countdown while that event is being sent, and the log
        // gets DISPOSED but no ENDED.
        EXPECT_THAT(events.Take(), ElementsAre(CountdownEvent::STARTED, CountdownEvent::DISPOSED));
        // Disposal empties the handle of a countdown made outside the pool, while a pooled one
        // stays valid for reuse: the two pooled passes leave a total of one.
        EXPECT_EQ(static_cast<bool>(countdown), fromPool);
    }
    EXPECT_EQ(CountdownPool::GetTotalCount(), 1);
}

TEST_F(TimeServices, TheTimedEventRunsOnceItIsRegistered) {
    EventManager events;
    events.InitGameActor(game.Get<ICountdownProvider>());
    EventLog log(events);
    BackendResponse answer;
    answer.scriptData.Set("END_DATE", DateManager::SafeNowTimestampUTC() + 1000);
    events.ReponseEventHandler()->OnCallActionSuccess(&answer);
    EXPECT_TRUE(events.HasEvent());
    game.RunSeconds(1.1f);
    EXPECT_FALSE(events.EventCountdown());
    EXPECT_THAT(log.Take(),
                ElementsAre(EventEvent::EVT_EVENT_COUNTDOWN_STARTED, EventEvent::EVT_EVENT_COUNTDOWN_ENDED));
}

TEST(SafeTime, FollowsTheServerAlsoAfterARestart) {
    const ScratchFolder data;
    {
        ServicesGame game(data);
        EventLog events(*game.Get<IDateManager>());
        game.Get<IDateManager>()->SetReferenceTimestamp(game.engine.DeviceTime() + 300'000);
        // A timestamp of 1 is turned down: it sends no second COMPLETE, and the next run still
        // finds the five minutes (300,000 ms) set above.
        game.Get<IDateManager>()->SetReferenceTimestamp(1);
        EXPECT_THAT(events.Take(), ElementsAre(BasicEventTypes::COMPLETE));
    }
    ServicesGame game(data);
    EXPECT_EQ(DateManager::SafeNowTimestampUTC() - game.engine.DeviceTime(), 300'000);
}

TEST(CounterAttack, KeepsItsScoreForOneDayEvenIfThatEndsWhileTheGameIsClosed) {
    const ScratchFolder data;
    {
        ServicesGame game(data);
        EXPECT_FALSE(game.Get<IDailyCountdownProvider>()->HasTomorrowCountdown());
        game.LogIn();
        EXPECT_EQ(game.Get<IGameModeProvider>()->GetLeaderboardIdWithGameMode(TarvoGameMode::SPECIAL_0),
                  "SPECIAL_0_2026-06-15");
        game.Get<IScoreManager>()->SetLastScore(TarvoGameMode::SPECIAL_0, 500, true, false);
    }
    // The first run was at noon, so 11 hours later is 23:00 on the same day and 13 hours later is
    // 01:00 on the next. The earlier one must go first: both use the same folder, and the later
    // one finds the score gone.
    for (const auto& [hoursLater, score] : {std::pair(11, 500), std::pair(13, 0)}) {
        ServicesGame game(data, {.backend = BackendKind::Offline, .hoursLater = hoursLater});
        EXPECT_EQ(game.Get<IDailyCountdownProvider>()->HasTomorrowCountdown(), score != 0);
        EXPECT_EQ(game.Get<IScoreProvider>()->GetHighScore(TarvoGameMode::SPECIAL_0), score);
    }
}

TEST_F(TimeServices, MidnightNotifiesAndFetchesTheNextDay) {
    game.LogIn();
    const auto daily = game.Get<IDailyCountdownProvider>();
    const std::int64_t midnight = daily->TomorrowTimestampUtc();
    ASSERT_EQ(game.platform->notifications.Pending().size(), 1);
    EXPECT_NEAR(game.platform->notifications.Pending()[0].fireDate, midnight, 1100);
    EXPECT_THAT(game.platform->notifications.Pending()[0].body, testing::HasSubstr("Counter-attack"));

    game.Get<IScoreManager>()->SetLastScore(TarvoGameMode::SPECIAL_0, 500, true, false);
    EventLog screens(*game.game->GameCommandDispatcher());
    // The device's clock is its start plus the engine's running time, so this shift puts it one
    // second past midnight without running twelve hours of frames.
    game.clockStart += midnight - game.engine.DeviceTime() + 1000;
    game.Settle();
    EXPECT_THAT(screens.Take(), ElementsAre(DailyEvent::EVT_TOMORROW_COUNTDOWN_ENDED));
    EXPECT_EQ(daily->TodayTimestampUtc(), midnight);
    EXPECT_EQ(game.Get<IScoreProvider>()->GetHighScore(TarvoGameMode::SPECIAL_0), 0) << "though no screen reset it";
    EXPECT_TRUE(daily->HasTomorrowCountdown());
}

} // namespace

} // namespace Tarvo
