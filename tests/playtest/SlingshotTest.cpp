/*
 * Plays matches on a ShootingRange to check aiming, scoring, bonuses, difficulty and the end of a
 * game. The tests hang targets in the path of a shot, let frames run and then read the gameplay
 * root, the slingshot or the player's services. Each test builds its own range, but rows and
 * rounds within a test share one match, so score, statistics and bonuses carry over between them.
 * The waits therefore matter as much as the shots: they let a projectile return or a bonus run out
 * before the next step.
 */
#include "engine/scene/Scenes.h"
#include "playtest/ShootingRange.h"
#include "services/api/IAchievementsProvider.h"
#include "services/api/IDifficultyProvider.h"
#include "services/api/IGameModeProvider.h"
#include "services/api/IPlayerStatsProvider.h"
#include "services/api/IWalletProvider.h"
#include "slingshot/launcher/SlingshotTrajectoryComponent.h"
#include "slingshot/lives/SlingshotMagnetComponent.h"
#include "ui/hud/UIFloatingText.h"

namespace Tarvo {
namespace {

using enum TargetTemplateNames::Index;

int protectedCows(const ShootingRange& range) {
    return static_cast<int>(
        std::ranges::count_if(range.root->RemainingLives(), [](const auto& cow) { return cow->IsProtected(); }));
}

// Projects the point on each leg between neighbouring path points. For a leg from (0, 0) to (2, 0)
// and the point (1, 1) the share is 2 / 4, so the closest point is (1, 0) and the distance 1. A
// path of fewer than two points gives the largest float, which fails a check for nearness.
float distanceToPath(const Vec3& point, std::span<const Vec3> path) {
    float nearest = std::numeric_limits<float>::max();
    for (size_t i = 1; i < path.size(); ++i) {
        const Vec3 leg = path[i] - path[i - 1];
        const Vec3 closest = Lerp(path[i - 1], path[i], Dot(point - path[i - 1], leg) / LengthSquared(leg));
        nearest = std::min(nearest, Distance(point, closest));
    }
    return nearest;
}

TEST(Slingshot, TheShotFollowsItsPreviewDots) {
    ShootingRange range;
    const auto preview = The<Scenes>().FindComponent<SlingshotTrajectoryComponent>();
    for (const Vec2& pull : {Vec2(-0.5f, -4), Vec2(0.35f, -1.5f), Vec2(-0.3f, -1.1f)}) {
        SCOPED_TRACE(pull.y);
        range.Draw(pull);
        std::vector<Vec3> dots;
        // The dots are copied while the pouch is still held, before the release can change the
        // preview. Only the part of the arc above the slingshot and near the middle is compared.
        for (const auto& dot : preview->Points())
            if (dot->IsActive() && std::abs(dot->Position().x) < 4 && dot->Position().y > 2)
                dots.push_back(dot->Position());
        // With no dots the comparison below would pass without having checked anything.
        ASSERT_GE(dots.size(), 4u);

        range.playtest.Release();
        const auto shot = range.root->CurrentProjectiles().back();
        std::vector<Vec3> path;
        for (int frame = 0; frame < 150 && shot->Owner().IsActive(); ++frame) {
            range.playtest.Tick();
            path.push_back(shot->Owner().Position());
        }
        // Compares with the legs between frames and not with the frames' positions, as a dot may
        // lie between two of them.
        for (const Vec3& dot : dots)
            EXPECT_LT(distanceToPath(dot, path), 0.1f) << dot.x << ", " << dot.y;
        // The sky must be empty before the next pull, which starts in the same match.
        range.playtest.WaitUntil([&] { return range.root->CurrentProjectiles().empty(); }, 10, "the shot's return");
    }
}

TEST(Slingshot, TheExpertModeAimsWithoutPreview) {
    ShootingRange range({}, "tap RightButton\nuntil EVT_DID_SWITCH_GAME_MODE 2\nwait 1.5");
    ASSERT_EQ(range.Service<IGameModeProvider>()->CurrentGameMode(), TarvoGameMode::CHALLENGE);
    const auto preview = The<Scenes>().FindComponent<SlingshotTrajectoryComponent>();
    range.Draw({0.35f, -1.5f});
    range.playtest.Wait(0.5f);
    // Inactive dots may still be in the list, so the active ones are counted.
    EXPECT_EQ(std::ranges::count_if(preview->Points(), [](const auto& dot) { return dot->IsActive(); }), 0);
    range.playtest.Release();
    // The pull was a real one: it shoots, though it showed no dots.
    EXPECT_FALSE(range.root->CurrentProjectiles().empty());
}

TEST(Slingshot, ThePouchThrowsTheShotAndNeverOvertakesIt) {
    ShootingRange range;
    for (const Vec2& pull : {Vec2(0, -2.6f), Vec2(1.2f, -1.4f), Vec2(-0.4f, -1.2f)}) {
        SCOPED_TRACE(pull.x);
        range.Draw(pull);
        const Vec3 mid = range.slingshot->MidPointPosition();
        const Vec3 drawn = range.slingshot->DragPointPosition();
        // Points from the drawn pouch back to its rest. Pouch and shot are both measured along it
        // from the drawn point, which makes their progress comparable for slanted pulls too.
        const Vec3 forward = Normalized(mid - drawn);
        range.playtest.Release();
        const auto shot = range.root->CurrentProjectiles().back();
        float farthest = 0;
        for (int frame = 0; frame < 30; ++frame) {
            range.playtest.Tick();
            const float pouch = Dot(range.slingshot->DragPointPosition() - drawn, forward);
            EXPECT_LE(pouch, Dot(shot->Owner().Position() - drawn, forward) + 0.01f) << "frame " << frame;
            farthest = std::max(farthest, pouch);
        }
        // It swings past its rest, and settles there.
        EXPECT_GT(farthest, Distance(mid, drawn));
        range.playtest.Wait(1);
        EXPECT_LT(Distance(range.slingshot->DragPointPosition(), mid), 0.01f);
    }
}

TEST(Slingshot, NeitherASlackPouchNorATapAfterAShotShoots) {
    ShootingRange range;
    // A pull of 0.95 must not shoot, whereas (-0.3, -1.1), about 1.14 long, does in the preview
    // test.
    range.Draw({0, -0.95f});
    range.playtest.Release();
    EXPECT_TRUE(range.root->CurrentProjectiles().empty());

    range.Shoot();
    // Each drag ends where it began, which makes it a tap. The one projectile counted afterwards
    // is that of Shoot, still in flight.
    for (int taps = 0; taps < 5; ++taps)
        range.playtest.Run("drag 0.5 0.5 0.5 0.5 0");
    EXPECT_EQ(range.root->CurrentProjectiles().size(), 1u);
}

// The totals run on from row to row, as the score is not reset. A trap costs 50, which no bonus
// multiplies, and the score stops at 0: the second row goes from 10 to 0, the last from 220 to
// 170. Within a row the kills count once, twice, three times: 10 + 20 + 60 makes 90. The combo
// starts afresh with the next row, so the fourth adds 2 * 20 for its bonus alone.
TEST(Scoring, MultipliesPointsByTheComboAndTheScoreBonus) {
    struct Case {
        std::vector<TargetTemplateNames::Index> column;
        ScoreBonusType bonus;
        int total;
    };
    const Case cases[] = {
        {{ABDUCTOR}, ScoreBonusType::NONE, 10},
        {{FORMATION_TRAP}, ScoreBonusType::NONE, 0},
        {{ABDUCTOR, ABDUCTOR, COMMANDO}, ScoreBonusType::NONE, 10 + 2 * 10 + 3 * 20},
        {{COMMANDO}, ScoreBonusType::SCORE_X2, 90 + 2 * 20},
        {{ABDUCTOR, ABDUCTOR}, ScoreBonusType::SCORE_X3, 130 + 3 * (10 + 2 * 10)},
        {{FORMATION_TRAP}, ScoreBonusType::SCORE_X3, 220 - 50},
    };
    ShootingRange range;
    for (const Case& row : cases) {
        range.root->startScoreBonus(row.bonus, 20);
        const auto shot = range.Shoot();
        // A shot glances off its victim, so each of the next is put in its way.
        for (const auto index : row.column) {
            const Vec3 ahead = shot->Owner().Position() + Normalized(shot->CurrentVelocity()) * 1.5f;
            // The first victim hangs at a fixed place above the slingshot. In a column of two
            // abductors the index is the same for both, so the touch count is what tells the
            // second from the first.
            const Vec2 place = index == row.column.front() && shot->EnemyTouchCount == 0
                                   ? Vec2(0.3f, 6)
                                   : Vec2(ahead - range.slingshot->MidPointPosition());
            const auto target = range.Hang(index, place);
            // The kill has to happen before the next place is worked out, since the hit changes
            // the shot's direction.
            range.playtest.WaitUntil([&] { return target->IsBeingExpulsed() || target->IsExploding(); }, 1, "a kill");
        }
        EXPECT_EQ(range.Score(), row.total);
        // Keeps the rows apart, so that the next one begins with a new shot and a new combo.
        range.playtest.Wait(5);
    }
    // The table holds 1 + 2 + 2 abductors.
    EXPECT_EQ(range.Service<IPlayerStatsProvider>()->GetIncrementalStatValue(UserBackupTags::NB_ABDUCTORS_KILLED), 5);
    EXPECT_TRUE(range.Service<IAchievementsProvider>()->IsCompleted(UserBackupTags::ACH_SLINGSHOT_LEGEND_0));
    EXPECT_FALSE(range.Service<IAchievementsProvider>()->IsCompleted(UserBackupTags::ACH_SLINGSHOT_LEGEND_1));
}

TEST(Scoring, PointsThatAppearTogetherStayApart) {
    // The comparisons are strict, so rectangles that only touch do not overlap: with a from 0 to 2
    // and b from 2 to 4, 2 < 2 is false.
    const auto overlap = [](const Rect& a, const Rect& b) {
        return a.min.x < b.Max().x && b.min.x < a.Max().x && a.min.y < b.Max().y && b.min.y < a.Max().y;
    };
    ShootingRange range;
    range.root->startScoreBonus(ScoreBonusType::SCORE_X2, 20);
    const auto shot = range.Shoot();
    // Four quick kills with one shot, so that their labels are on screen together. Abductors and
    // commandos alternate, which gives points of different size.
    for (int kill = 0; kill < 4; ++kill) {
        const Vec3 ahead = shot->Owner().Position() + Normalized(shot->CurrentVelocity()) * 1.2f;
        const auto target = range.Hang(kill % 2 ? COMMANDO : ABDUCTOR,
                                       kill == 0 ? Vec2(0.3f, 6) : Vec2(ahead - range.slingshot->MidPointPosition()));
        range.playtest.WaitUntil([&] { return target->IsBeingExpulsed() || target->IsExploding(); }, 1, "a kill");
    }
    int mostShown = 0;
    for (int frame = 0; frame < 90; ++frame) {
        const auto shown = The<Scenes>().FindComponents<UIFloatingText>();
        mostShown = std::max(mostShown, static_cast<int>(shown.size()));
        // Each pair is compared once, in every frame, since labels may move or vanish in between.
        for (size_t i = 0; i < shown.size(); ++i)
            for (size_t j = i + 1; j < shown.size(); ++j)
                ASSERT_FALSE(overlap(shown[i]->Footprint(), shown[j]->Footprint())) << "frame " << frame;
        range.playtest.Tick();
    }
    // Shows that the four labels did meet; otherwise there might have been nothing to overlap.
    EXPECT_GE(mostShown, 4);
}

TEST(Bonuses, CratesGiveAMedalFirstAndThenBonuses) {
    ShootingRange range;
    const auto wallet = range.Service<IWalletProvider>();
    // The medals are compared with this starting balance, so the test does not depend on what the
    // profile already holds.
    const int medals = wallet->GetPlayerBalance(0);
    range.Hang(CRATE, {0, 5});
    range.ShootAndWait();
    EXPECT_EQ(wallet->GetPlayerBalance(0), medals + 1);
    EXPECT_EQ(range.slingshot->CurrentBonus(), BonusType::NONE);

    // The medal's popup ends under the pause menu.
    EXPECT_FLOAT_EQ(Time().scale, 0.001f);
    // Losing the focus opens the pause menu over the popup. The short wait lets this take effect
    // before the time is noted.
    range.playtest.Run("focus off\nfocus on\nwait 0.05");
    const double pausedAt = Time().now;
    // Game time is expected to stand still here, while the popup must still come to its end.
    range.playtest.Wait(10);
    EXPECT_FALSE(The<Scenes>().FindObject("UIPopupMedals"));
    EXPECT_EQ(Time().now, pausedAt);
    range.playtest.Run("tap ResumeButton\nwait 5");

    range.Hang(SCORE_CRATE, {0, 5});
    range.ShootAndWait();
    // ShootAndWait has already waited 1, so the bonus is looked at about 19 after the shot, when
    // it must still run, and again at about 21, when it must be over.
    range.playtest.Wait(18);
    EXPECT_NE(range.slingshot->CurrentScoreBonus(), ScoreBonusType::NONE);
    range.playtest.Wait(2);
    EXPECT_EQ(range.slingshot->CurrentScoreBonus(), ScoreBonusType::NONE);

    // The same kind of crate that gave the medal now gives a bonus.
    range.Hang(CRATE, {0, 5});
    range.ShootAndWait();
    EXPECT_NE(range.slingshot->CurrentBonus(), BonusType::NONE);
}

// The bystander hangs to the side of a shot that goes straight up to the victim, so only the blast
// can reach it. The rounds share one match, which shows that a bomb leaves the next one working.
TEST(Bonuses, EveryBombClearsTheSky) {
    ShootingRange range;
    // A crate sends back the projectile that broke it, which a bomb has already done by itself.
    for (const auto victim : {SCORE_CRATE, ABDUCTOR, ABDUCTOR}) {
        range.root->startBonus(BonusType::BOMB, 1);
        const auto bystander = range.Hang(ENFORCER, {-3, 8});
        range.Hang(victim, {0, 5});
        const auto bomb = range.Shoot();
        // The single bomb is spent by the shot itself, not by the explosion. The touch count of 0
        // shows that nothing has been hit yet.
        EXPECT_EQ(range.slingshot->CurrentBonus(), BonusType::NONE);
        EXPECT_EQ(bomb->EnemyTouchCount, 0);
        range.playtest.WaitUntil([&] { return bystander->IsBeingExpulsed(); }, 1, "the blast");
        range.playtest.Wait(5);
    }
}

TEST(Bonuses, TheMachineGunFiresWhileHeldUntilItIsEmpty) {
    ShootingRange range;
    range.root->startBonus(BonusType::MACHINE_GUN, 50);
    // Half a unit would be too slack for an ordinary shot, and the finger has not been lifted, yet
    // rounds already fly.
    range.Draw({0, -0.5f});
    EXPECT_GT(range.root->CurrentProjectiles().at(0)->CurrentVelocity().y, 18);
    range.playtest.Wait(2);
    // 50 - 39 makes 11 rounds in a little more than 2. At that rate the remaining 39 take about 7,
    // so the wait of 9 below empties the gun.
    EXPECT_EQ(range.slingshot->CurrentBonusAmount(), 39);
    range.playtest.Run("release\nwait 1");
    // The amount must stand still while no finger holds the pouch.
    EXPECT_EQ(range.slingshot->CurrentBonusAmount(), 39);
    range.Draw({0, -0.5f});
    range.playtest.Wait(9);
    EXPECT_EQ(range.slingshot->CurrentBonus(), BonusType::NONE);
}

TEST(Bonuses, ATripleShotFansOutAndCountsOnce) {
    ShootingRange range;
    range.root->startBonus(BonusType::STACKS_X_3, 10);
    range.Shoot();
    range.playtest.Wait(0.3f);
    const auto& shots = range.root->CurrentProjectiles();
    // Stops the test here if a shot is missing, as the next lines index the list. The second shot
    // goes left and the third right.
    ASSERT_EQ(shots.size(), 3u);
    EXPECT_LT(shots[1]->CurrentVelocity().x, -3);
    EXPECT_GT(shots[2]->CurrentVelocity().x, 3);
    // Three projectiles take one from the amount of 10.
    EXPECT_EQ(range.slingshot->CurrentBonusAmount(), 9);
}

TEST(Bonuses, KingSizeAndBouncyShotsKillAnEnforcerAtOnceWhileTheyLast) {
    ShootingRange range;
    for (const BonusType bonus : {BonusType::KING_SIZE, BonusType::BOUNCY}) {
        SCOPED_TRACE(NameOf(bonus));
        // KING_SIZE gets 2, and the round shoots twice. BOUNCY gets 20, and the waits of a round
        // add up to more than that. Both must be gone by the end of the round.
        range.root->startBonus(bonus, bonus == BonusType::BOUNCY ? 20 : 2);
        const int before = range.Score();
        range.Hang(ENFORCER, {0.3f, 6});
        range.ShootAndWait();
        EXPECT_EQ(range.Score(), before + 50);

        range.playtest.Wait(4);
        // Pulls upwards, so the shot leaves downwards. With BOUNCY it must be flying up again half
        // a unit of time later.
        range.Draw({0.2f, 2});
        range.playtest.Release();
        const auto shot = range.root->CurrentProjectiles().back();
        range.playtest.Wait(0.5f);
        if (bonus == BonusType::BOUNCY)
            EXPECT_GT(shot->CurrentVelocity().y, 10) << "off the trampoline";
        range.playtest.Wait(20);
        EXPECT_EQ(range.slingshot->CurrentBonus(), BonusType::NONE);
    }
    // The counter-check without a bonus: the same shot at the same place leaves the enforcer with
    // 2 lives.
    const auto enforcer = range.Hang(ENFORCER, {0.3f, 6});
    range.ShootAndWait();
    EXPECT_EQ(enforcer->CurrentLife(), 2);
}

TEST(Bonuses, AForceFieldThrowsBackOneAlienForNoPoints) {
    ShootingRange range;
    range.root->startBonus(BonusType::FORCE_FIELD, 20);
    EXPECT_EQ(protectedCows(range), 4);
    // The alien comes from the spawner and not from Hang, which would pin it in the sky, away from
    // the cows.
    const auto alien = range.root->Spawner().SpawnTarget(COMMANDO, SpawnSource::TOP, 1);
    range.playtest.WaitUntil([&] { return alien->IsBeingExpulsed(); }, 18, "the alien meeting a field");
    EXPECT_EQ(protectedCows(range), 3);
    EXPECT_EQ(range.Score(), 0);
    range.playtest.Wait(20);
    // The three fields that met no alien run out by themselves.
    EXPECT_EQ(protectedCows(range), 0);
}

TEST(Difficulty, ANewPlayersGamesHardenSoonerWithEveryKill) {
    ShootingRange range;
    const auto difficulty = range.Service<IDifficultyProvider>();
    // Read during the first game, for comparison with the value in the second.
    const float firstGame = difficulty->MaxEvolutionValue();
    for (int kill = 0; kill < 3; ++kill) {
        range.Hang(ABDUCTOR, {0.3f, 6});
        range.ShootAndWait();
    }
    // The comparison at the end means nothing unless the kills were counted.
    ASSERT_EQ(range.Service<IPlayerStatsProvider>()->GetIncrementalStatValue(UserBackupTags::NB_ABDUCTORS_KILLED), 3);
    // Past the news of the other modes, which shows the counter-attack, back to the battlefield.
    range.playtest.Run("tap PauseButton\ntap QuitButton\nstep HUB\ntap OkButton\nwait 2\ntap RightButton\nuntil "
                       "EVT_DID_SWITCH_GAME_MODE 2\nwait 1.5\ntap PlayButton\nstep WORLD");
    ASSERT_EQ(range.Service<IGameModeProvider>()->CurrentGameMode(), TarvoGameMode::NORMAL);
    range.playtest.WaitUntil(
        [] {
            // Looks the root up again, as range.root was found in the first game's world. It may
            // be missing while the new world loads, hence the null test.
            const auto root = The<Scenes>().FindComponent<SlingshotGameplayRoot>();
            return root && root->IsGameOn();
        },
        10, "the next game");
    EXPECT_LT(difficulty->MaxEvolutionValue(), firstGame);
}

TEST(EndOfGame, QuittingJustAfterTheLastCowOffersNoContinueInTheHub) {
    ShootingRange range;
    int offers = 0;
    // Listens before the cows are taken away, so that an early offer is counted as well.
    range.root->AddEventListener(SlingshotEvent::EVT_WILL_SHOW_POPUP_CONTINUE, &range.playtest, [&] { ++offers; });
    // Takes the last cows away without a fight, and quits before the game has had time to react.
    // The wait of 5 in the hub gives a late offer its chance to appear.
    range.root->Spawner().remainingLives->clear();
    range.playtest.Run("tap PauseButton\ntap QuitButton\nstep HUB\nwait 5");
    EXPECT_EQ(offers, 0);
}

} // namespace
} // namespace Tarvo
