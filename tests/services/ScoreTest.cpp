/*
 * Checks the rules of play that the services apply: high scores and averages, multipliers, the
 * price of continuing, difficulty and achievements. The tests call the managers directly, mostly
 * without signing in, and compare the results with hand-made numbers. Where designers' settings
 * matter, a test puts its own in place, either in the prepare hook before the services start or on
 * the running configuration. EventLog objects record what a manager announces, and a second game
 * on the same folder shows what was saved.
 */
#include "core/config/ContinueFlowSettings.h"
#include "core/config/CoreGameConfig.h"
#include "services/ServicesGame.h"
#include "services/api/CurrencySettings.h"
#include "services/api/DifficultySettings.h"
#include "services/api/IAchievementsProvider.h"
#include "services/api/IAnalyticsProvider.h"
#include "services/api/IContinueProvider.h"
#include "services/api/IDifficultyProvider.h"
#include "services/api/IPlayerStatsProvider.h"

namespace Tarvo {

namespace {

using enum TarvoGameMode;
using testing::ElementsAre;
using Tags = UserBackupTags;

TEST(Scores, BecomeTheHighScoreOnlyAtTheEndOfAGame) {
    const ScratchFolder data;
    {
        ServicesGame game(data);
        const auto scores = game.Get<IScoreManager>();
        EventLog events(*scores);
        scores->SetLastScore(NORMAL, 0, false, true);
        // With the third argument false the game is still running: the rise to 50 is announced,
        // but the stored high score stays at 0.
        scores->SetLastScore(NORMAL, 50, false, false);
        EXPECT_THAT(events.Take(),
                    ElementsAre(ScoreEvent::EVT_DID_CHANGE_LAST_SCORE, ScoreEvent::EVT_DID_CHANGE_LAST_SCORE,
                                ScoreEvent::EVT_DID_INCREASE_HIGH_SCORE));
        EXPECT_EQ(scores->GetHighScore(NORMAL), 0);
        // Neither the 0 nor the repeated 100 counts towards the average. The nine scores left add
        // up to 14100, and the integer division gives 1566.
        for (const int score : {9000, 100, 100, 0, 200, 300, 400, 500, 600, 1000, 2000})
            scores->SetLastScore(NORMAL, score, true, false);
        EXPECT_EQ(scores->GetAverageScoreEval(NORMAL), 14100 / 9);
        scores->SetLastScore(NORMAL, 3000, true, true);
    }
    ServicesGame game(data);
    EXPECT_EQ(game.Get<IScoreProvider>()->GetHighScore(NORMAL), 9000);
    // The plain mean of the ten scores would be 17100 / 10 = 1710. The average is also read in a
    // new launch, so the scores behind it must have been saved.
    EXPECT_EQ(game.Get<IScoreProvider>()->GetAverageScoreEval(NORMAL), 2000) << "the tenth score drops the outliers";
    EXPECT_EQ(game.Get<IScoreProvider>()->GetHighScore(CHALLENGE), 0);
}

TEST(Scores, UseTheDesignersBehaviours) {
    const ScratchFolder data;
    // The files have to be written in prepare, which runs before Boot, so that they are there when
    // the services start.
    ServicesGame game(data, {.prepare = [](TestCoreGame& test) {
                          test.WriteAsset("DATA/BEHAVIOURS/ScoreBehaviour/A.json",
                                          R"({"type": "ScoreBehaviour", "gameMode": "CHALLENGE",
            "scoreComponents": [{"type": "TIME"}, {"type": "TIME", "maxValue": 501}, {"type": "DISTANCE"}]})");
                          test.WriteAsset("DATA/BEHAVIOURS/MultiplierBehaviour/A.json",
                                          R"({"type": "MultiplierBehaviour",
            "gameMode": "CHALLENGE", "componentType": "COINS", "steps": [{"multiplierValue": 1, "stepLength": 5},
            {"multiplierValue": 2, "stepLength": 10}, {"multiplierValue": 3, "stepLength": 20}]})");
                      }});
    const auto scores = game.Get<IScoreManager>();
    // The behaviour lists TIME twice and DISTANCE once, and each call names the kind of component
    // it evaluates.
    EXPECT_EQ(scores->EvaluateScore(CHALLENGE, ScoreComponentType::TIME, 150, 175, 125), 750);
    EXPECT_EQ(scores->EvaluateScore(CHALLENGE, ScoreComponentType::DISTANCE, 25, 100, 100), 250);

    IMultiplierBehaviour* multiplier = scores->GetMultiplier(CHALLENGE, ScoreComponentType::COINS);
    ASSERT_TRUE(multiplier);
    EventLog events(*multiplier);
    // Step lengths add up: counts 0 to 4 give 1, 5 to 14 give 2, and from 15 on 3. So 14 is still
    // in the second step, and 40, past the end of the last one at 35, keeps its value. The counts
    // also go down, from 40 to 14.
    for (const auto& [count, value] : {std::pair(4, 1), {40, 3}, {14, 2}}) {
        scores->SetCountToMultiplier(CHALLENGE, ScoreComponentType::COINS, count);
        EXPECT_EQ(multiplier->MultiplierValue(), value);
    }
    // Count leaves the log as it is, while Take empties it, so the order of these two checks
    // matters.
    EXPECT_EQ(events.Count(ScoreEvent::EVT_DID_INCREASE_MULTIPLIER_STEP), 2);
    EXPECT_EQ(events.Take().size(), 5);
    // The cancellation must announce itself once and bring the multiplier back to its first step.
    scores->CancelMultiplier(CHALLENGE, ScoreComponentType::COINS);
    EXPECT_THAT(events.Take(), ElementsAre(ScoreEvent::EVT_WILL_CANCEL_MULTIPLIER));
    EXPECT_EQ(multiplier->IncrString(), "+1");
}

TEST(Continues, DoubleInPriceUntilThePlayerCannotPay) {
    const ScratchFolder data;
    // Prices of the test's own, since the designers tune theirs.
    ServicesGame game(data, {.prepare = [](TestCoreGame& test) {
                          ContinueFlowSettings& prices = *test.config->ContinueFlowSettings();
                          prices.continueBasicPrice = 3;
                          prices.totalContinuesInCycle = 3;
                          prices.continueCycleMultiplier = 2;
                      }});
    const auto offer = game.Get<IContinueManager>();
    EventLog events(*offer);
    // Together with the 3 medals of a new player this makes 10. The continues cost 3 and 6, which
    // leaves 7 and then 1. The third would cost 12, so it is refused and the balance stays at 1.
    game.Transact(0, 7, false);
    offer->ResetContinueCycle();
    for (const int medalsLeft : {7, 1, 1}) {
        offer->UseContinue();
        EXPECT_EQ(game.Medals(), medalsLeft);
    }
    EXPECT_EQ(events.Count(ScoreEvent::EVT_DID_APPLY_CONTINUE), 2);
    // The refused continue uses up none of the three in the cycle. The achievement counts the
    // medals spent, 3 + 6 = 9.
    EXPECT_EQ(offer->RemainingContinuesInCycle(), 1);
    EXPECT_EQ(game.Get<IAchievementsProvider>()->GetAchievementData(Tags::ACH_MOST_DECORATED_2)->CompletionValue(), 9);
}

TEST(Continues, SettingsThatLeaveNoMedalsToPayWithAreLoggedWithTheirFile) {
    using Damage = std::function<void(CoreGameConfig&)>;
    const std::vector<std::pair<std::string, Damage>> cases{
        {"settings/ContinueFlowSettings.json",
         [](CoreGameConfig& config) { config.ContinueFlowSettings()->continueCurrencyId = "medals"; }},
        {"settings/ContinueFlowSettings.json",
         [](CoreGameConfig& config) { config.ContinueFlowSettings()->continueBasicPrice = -1; }},
        {"settings/CurrencySettings.json",
         [](CoreGameConfig& config) { config.CurrencySettings()->currencies.clear(); }},
    };
    for (const auto& [file, damage] : cases) {
        const ScratchFolder data;
        // The damage is done before Boot, so the check made while starting must find it. The game
        // has to start all the same, with the file's name leading the message.
        ServicesGame game(data, {.prepare = [&](TestCoreGame& test) { damage(*test.config); }});
        EXPECT_THAT(game.log.TakeErrors(), testing::Contains(testing::HasSubstr(file + ": "))) << file;
    }
}

TEST(Difficulty, FollowsItsOwnMeasureAndClampsOnlyItself) {
    const ScratchFolder data;
    ServicesGame game(data);
    const auto difficulty = game.Get<IDifficultyProvider>();
    // A factor of the test's own, since the designers tune theirs.
    DifficultySettings& settings = *CoreGameConfig::Instance()->DefaultDifficultySettings();
    settings.evolutionSetting.factors = {{DifficultyFactorType::ENNEMY_SPAWN_COUNT, 2, 9, settings.difficultyCurve}};
    // Scales the level instead of cutting it off: halfway gives 4 and the end 8, where a plain cut
    // would give 5 halfway.
    difficulty->ClampDifficultyToPercentage(0.8f);
    // Time is the measure in use, so a distance of 1000 must not change the results below.
    difficulty->SetDifficultyEvolutionValue(DifficultyEvolutionMode::DISTANCE, 1000);
    // The number of aliens ignores the clamp: halfway it is 2 + 0.5 * (9 - 2) = 5.5, and at the
    // end the full 9. A time of 900 counts as the end of the range of 100, and a range of 0 must
    // give the lowest values instead of a division by zero.
    for (const auto& [range, time, level, aliens] :
         {std::array{100.f, 50.f, 4.f, 5.5f}, {100, 900, 8, 9}, {0, 0, 0, 2}}) {
        difficulty->OverrideEvolutionValue(true, 0, range);
        difficulty->SetDifficultyEvolutionValue(DifficultyEvolutionMode::TIME_ELAPSED, time);
        game.RunFrames();
        EXPECT_FLOAT_EQ(difficulty->CurrentDifficulty(), level);
        EXPECT_FLOAT_EQ(difficulty->GetFactorEvolutionValue(DifficultyFactorType::ENNEMY_SPAWN_COUNT), aliens);
    }
}

TEST(Achievements, StayCompletedAndReachTheGameServicesAtTheNextSignIn) {
    const ScratchFolder data;
    // Run against three launches: the one that earns the achievements, the next one, and one whose
    // local file is gone.
    const auto expectEarned = [](ServicesGame& game) {
        const auto achievements = game.Get<IAchievementsProvider>();
        EXPECT_TRUE(achievements->IsCompleted(Tags::ACH_DILIGENT_TROOPER_0));
        EXPECT_TRUE(achievements->IsCompleted(Tags::ACH_HEY_THANKS));
        EXPECT_EQ(achievements->GetAchievementData(Tags::ACH_REPEL_MOTHERSHIP_0)->CompletionValue(), 1);
    };
    {
        ServicesGame game(data);
        game.Get<IScoreManager>()->SetLastScore(NORMAL, 3000, false, false);
        // Falling back to 0 must not take away what the 3000 earned.
        game.Get<IScoreManager>()->SetLastScore(NORMAL, 0, false, false);
        game.Get<IAchievementsProvider>()->SetCompletionValue(Tags::ACH_REPEL_MOTHERSHIP_0, 1);
        game.Request(AnalyticsEvent::EVT_CTR_RATE_THIS_APP);
        EXPECT_EQ(game.openedLinks.size(), 1);
        expectEarned(game);
    }
    {
        ServicesGame game(data);
        expectEarned(game);
        // This launch never calls LogIn: opening the view has to be enough to bring all 33
        // achievements across.
        game.Get<IAchievementsProvider>()->ShowGameServicesView();
        game.Settle();
        EXPECT_TRUE(game.platform->gameServices.IsAchievementsViewShowing());
        EXPECT_EQ(game.platform->gameServices.Achievements().size(), 33);
    }
    // Without the local file, the progress has to come back from the game services at the sign-in.
    std::filesystem::remove(data.Path() / UserBackupFiles::ACHIEVEMENTS_BACKUP);
    ServicesGame game(data);
    game.LogIn();
    expectEarned(game);
}

} // namespace

} // namespace Tarvo
