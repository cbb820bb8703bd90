/*
 * Plays short games on a ShootingRange and checks how aliens take cows, leave and return to the
 * pool, and how waves and game time behave. A test spawns aliens through the range's spawner or
 * lets it spawn them, then advances the game with Wait or WaitUntil, whose number of seconds
 * bounds the wait. The spawner's list of living targets and its list of remaining cows are the
 * state that most checks read. A game starts with four cows, which is where the expected counts
 * come from. Targets are pooled, so a pointer to one can later stand for a new life of the same
 * object.
 */
#include "engine/render/Camera.h"
#include "playtest/Bot.h"
#include "playtest/ShootingRange.h"
#include "slingshot/lives/SlingshotMagnetComponent.h"

namespace Tarvo {
namespace {

using enum TargetTemplateNames::Index;

TEST(Aliens, AShotAtABeamingAlienSavesTheCowForNoPoints) {
    ShootingRange range;
    const Handle<SlingshotTarget> alien = range.root->Spawner().SpawnTarget(ENFORCER, SpawnSource::TOP, 0);
    range.playtest.WaitUntil([&] { return alien->IsHoldingMagnet(); }, 20, "a capture");
    // Aiming waits until the alien holds a cow, and uses the place where it is at that moment. If
    // no pull can hit it, the result is empty and the test stops here.
    const std::optional<Shot> shot = AimAt(*range.slingshot, {Vec2(alien->Owner().Position()), Vec2(0)});
    ASSERT_TRUE(shot);
    range.Draw(shot->pull);
    range.playtest.Release();
    range.playtest.WaitUntil([&] { return alien->IsBeingExpulsed(); }, 1, "a hit");
    range.playtest.Wait(3);

    EXPECT_TRUE(range.root->Spawner().AliveTargets().empty());
    EXPECT_EQ(range.root->RemainingLives().size(), 4u);
    // A full herd is not enough: a saved cow must also be free of its captor, or it would count as
    // taken.
    for (const auto& cow : range.root->RemainingLives())
        EXPECT_FALSE(cow->EnemyObject());
    EXPECT_EQ(range.Score(), 0);
}

TEST(Aliens, NoneHangsStuckOnAnyScreen) {
    for (const Screen screen : {Screen{462, 1000}, Screen{540, 960}, Screen{600, 960}}) {
        SCOPED_TRACE(screen.width);
        ShootingRange range;
        range.playtest.Resize(screen);
        range.playtest.Wait(0.5f);
        CoreTargetSpawner& spawner = range.root->Spawner();
        const auto isFieldEmpty = [&] { return spawner.AliveTargets().empty(); };
        // Covers 3 kinds, 3 sides and 2 speeds, so 18 aliens. The check runs straight after each
        // spawn: if it waits, the aliens come one by one; if it does nothing, all 18 appear at
        // once.
        const auto forEachRaider = [&](const auto& check) {
            for (const int index : {ABDUCTOR, COMMANDO, ENFORCER})
                for (const SpawnSource source : {SpawnSource::TOP, SpawnSource::LEFT, SpawnSource::RIGHT})
                    for (const float speed : {0.f, 0.6f})
                        check(*spawner.SpawnTarget(index, source, speed));
        };

        // Alone, each reaches a cow.
        forEachRaider([&](SlingshotTarget& alien) {
            range.playtest.WaitUntil([&] { return alien.IsHoldingMagnet(); }, 20, "a capture");
            EXPECT_TRUE(alien.Expulse({}, nullptr, nullptr, false));
            // A second expulsion of the same alien must be refused while the first is still under
            // way.
            EXPECT_FALSE(alien.Expulse({}, nullptr, nullptr, false));
            // The field must be empty before the next spawn, or that alien would not be alone.
            range.playtest.WaitUntil(isFieldEmpty, 1, "its despawn");
        });

        // In a crowd, those who find no cow give up.
        forEachRaider([](SlingshotTarget&) {});
        // An alien carrying off a cow counts as leaving too, so this holds for the winners as well
        // as for those who gave up. One that hovers without a cow keeps the wait going until it
        // times out.
        const auto isSettled = [](const SlingshotTarget* alien) { return alien->IsLeaving(); };
        range.playtest.WaitUntil([&] { return std::ranges::all_of(spawner.AliveTargets(), isSettled); }, 30,
                                 "all aliens leaving");
    }
}

TEST(Aliens, AMaxiWaveComesInSevenBursts) {
    ShootingRange range;
    CoreTargetSpawner& spawner = range.root->Spawner();
    spawner.Reset();
    spawner.SetWorldCamera(Camera::Main());
    spawner.EnableSpawning(true, true, false, 1, nullptr, false, 1);
    // Expels aliens as soon as they use their ray, so that the herd lasts until the wave comes and
    // through it.
    const auto guardCows = [&] {
        for (const auto aliens = spawner.AliveTargets(); const auto& alien : aliens)
            if (alien->DidTriggerAbducationRay())
                alien->Expulse({}, nullptr, nullptr, false);
    };
    // The comma runs the guard at each poll and hands on only the second value as the condition.
    range.playtest.WaitUntil([&] { return guardCows(), spawner.IsInMaxiWave(); }, 40, "a maxi-wave");

    const double start = Time().now;
    std::map<double, int> bursts;
    spawner.AddEventListener(SlingshotEvent::EVT_DID_SPAWN_TARGET, &range.playtest,
                             [&] { ++bursts[std::round((Time().now - start) * 2) / 2]; });
    range.playtest.WaitUntil([&] { return guardCows(), !spawner.IsInMaxiWave(); }, 21, "its end");
    // The listener refers to locals that are destroyed before the range, so it must be gone by
    // then.
    spawner.RemoveAllListeners(SlingshotEvent::EVT_DID_SPAWN_TARGET);

    using testing::Key;
    // Spawns at other times are allowed; only these seven moments are required.
    EXPECT_THAT(bursts,
                testing::IsSupersetOf({Key(1.0), Key(2.5), Key(4.5), Key(8.5), Key(12.5), Key(14.5), Key(16.5)}));
    EXPECT_GT(bursts[8.5], bursts[1.0]);
}

// Asks the spawner's list, not the target, since a pooled object still exists after its life has
// ended.
bool isAlive(const ShootingRange& range, const Handle<SlingshotTarget>& target) {
    return std::ranges::count(range.root->Spawner().AliveTargets(), target) > 0;
}

TEST(Aliens, AShotComesTooLateOnceTheCowIsCarriedOff) {
    ShootingRange range;
    const auto thief = range.root->Spawner().SpawnTarget(ABDUCTOR, SpawnSource::TOP, 0.5f);
    range.playtest.WaitUntil([&] { return thief->IsLeaving(); }, 40, "the theft");
    range.ShootAt(thief->Owner());
    range.playtest.Wait(1);
    // The shot has had a second to arrive, and the cow must still hang on the thief.
    EXPECT_TRUE(thief->Owner().GetInChildren<SlingshotMagnetComponent>());
    range.playtest.WaitUntil([&] { return !isAlive(range, thief); }, 6, "its escape");
    EXPECT_EQ(range.root->RemainingLives().size(), 3u);
}

TEST(Aliens, OneWhoseCowIsGoneGoesForAnother) {
    ShootingRange range;
    const auto alien = range.root->Spawner().SpawnTarget(ABDUCTOR, SpawnSource::TOP, 0.5f);
    range.playtest.WaitUntil([&] { return alien->TargetMagnet(); }, 1, "an aim");
    // Removes the cow that is being targeted, and the count proves that exactly one was. That
    // leaves 3 of 4, so the wait for 2 below can end only if the alien turns to another cow.
    ASSERT_EQ(std::erase_if(*range.root->Spawner().remainingLives,
                            [](const auto& cow) { return !cow->TargetingObjects().empty(); }),
              1u);
    range.playtest.WaitUntil([&] { return range.root->RemainingLives().size() == 2; }, 40, "another cow's theft");
}

TEST(Aliens, OneThatIsOnItsWayOutStartsNoSecondFlight) {
    ShootingRange range;
    const auto expel = [](SlingshotTarget& alien) { alien.Expulse(Axis::UP, nullptr, nullptr, false); };
    const auto dismiss = [](SlingshotTarget& alien) { alien.LeaveBattleField(); };
    // The plus turns each lambda into a plain function pointer. Without it the two would have
    // different types and could not share a list.
    for (const auto sendOff : {+expel, +dismiss}) {
        const auto alien = range.root->Spawner().SpawnTarget(ABDUCTOR, SpawnSource::LEFT, 0);
        range.playtest.Wait(1);
        // Shared with the listeners, which may stay on the pooled alien after this round's
        // variables are gone.
        const auto flights = std::make_shared<int>();
        for (const auto type : {SlingshotEvent::EVT_WILL_DESPAWN_ENEMY, SlingshotEvent::EVT_WILL_LEAVE_BATTLEFIELD})
            alien->AddEventListener(type, &range.playtest, [flights] { ++*flights; });
        sendOff(*alien);
        range.playtest.Wait(0.5f);
        // Both ways out are tried again in mid-flight, so each first send-off meets its own repeat
        // and the other kind. Either event counts as a flight, and the total must stay at 1.
        expel(*alien);
        dismiss(*alien);
        range.playtest.WaitUntil([&] { return !isAlive(range, alien); }, 6, "its end");
        EXPECT_EQ(*flights, 1);
    }
}

TEST(Aliens, AScoutThatWasTakenOffItsPathIsNotMovedInItsNextLife) {
    ShootingRange range;
    CoreTargetSpawner& spawner = range.root->Spawner();
    const auto scout = spawner.SpawnTarget(SCOUT, SpawnSource::BONUS, 0);
    spawner.DismissLivingTargets();
    range.playtest.WaitUntil([&] { return !isAlive(range, scout); }, 1, "its return to the pool");
    // Spawns scouts until the pool hands out the same object again. If 20 tries do not bring it
    // back, the check that it is alive fails below.
    for (int tries = 0; tries < 20 && !isAlive(range, scout); ++tries)
        spawner.SpawnTarget(SCOUT, SpawnSource::NONE, 0);

    const Vec3 place = scout->Owner().Position();
    // Long enough for a movement left over from the first life to show. The position is compared
    // exactly, so even a small drift fails.
    range.playtest.Wait(12);
    EXPECT_TRUE(isAlive(range, scout));
    EXPECT_EQ(scout->Owner().Position(), place);
}

/// Knocks out whoever has held a cow for a moment: an empty farm would send off the aliens that are stuck, too.
class Watchman {
public:
    explicit Watchman(ShootingRange& range) : range(range) {}

    void Watch(float seconds) {
        constexpr float ROUND_SECONDS = 0.1f;
        for (float elapsed = 0; elapsed < seconds; elapsed += ROUND_SECONDS) {
            range.playtest.Wait(ROUND_SECONDS);
            // Forgets the dead before looking at the living, so that an object that comes back
            // from the pool starts with a fresh sighting. The others keep theirs from one Watch to
            // the next, which lets the 4-second limit work across calls of 1 second.
            std::erase_if(seen, [this](const auto& entry) { return !isAlive(range, entry.first); });
            for (const auto aliens = range.root->Spawner().AliveTargets(); const auto& alien : aliens)
                check(*alien, seen[alien.Get()]);
        }
    }

    int caught = 0;

private:
    struct Sighting {
        Vec3 place{0};
        // Evaluated whenever a Sighting is built, so assigning {place} also restarts the clock.
        double since = Time().now;
    };

    void check(SlingshotTarget& alien, Sighting& last) {
        const Vec3 place = alien.Owner().Position();
        const double stillFor = Time().now - last.since;
        // Comes first because an alien may rightly stay in place while it holds a cow. Expulse
        // returns whether it took effect, so a refused one is not counted.
        if (alien.IsHoldingMagnet()) {
            caught += alien.Expulse(Axis::UP, nullptr, nullptr, false);
        } else if (Distance(place, last.place) > 0.3f) {
            last = {place};
        } else if (stillFor > 4) {
            ADD_FAILURE() << alien.Owner().Name() << " hangs at " << place.x << ", " << place.y << ", " << place.z;
            // Starts a new 4 seconds, so that a stuck alien is not reported again in each round.
            last = {place};
        }
    }

    ShootingRange& range;
    std::map<SlingshotTarget*, Sighting> seen;
};

class AliensOnScreen : public testing::TestWithParam<int> {};

TEST_P(AliensOnScreen, NoneHangsStuckInACrowdOverADwindlingHerd) {
    PlaytestOptions options;
    options.game.screen = {GetParam(), 1000};
    ShootingRange range(std::move(options));
    CoreTargetSpawner& spawner = range.root->Spawner();
    Watchman watchman(range);
    // The herd only shrinks, since one game serves all rounds and each resize drops cows from the
    // end of the list.
    for (const size_t cows : {4, 2, 1}) {
        spawner.remainingLives->resize(cows);
        for (const float fallSpeed : {0.f, 1.f}) {
            SCOPED_TRACE(testing::Message() << cows << " cows, fall speed " << fallSpeed);
            watchman.caught = 0;
            for (const auto index : {ENFORCER, ABDUCTOR, COMMANDO}) {
                for (const SpawnSource source :
                     {SpawnSource::TOP, SpawnSource::LEFT, SpawnSource::RIGHT, SpawnSource::BONUS}) {
                    spawner.Places().Restock(source, true);
                    // ENFORCER comes from the top alone, 5 of them; the other two kinds send 5
                    // from the top and 3 from each of three more sources, 14 each. That makes 33
                    // aliens a round.
                    for (int count = source == SpawnSource::TOP ? 5 : index == ENFORCER ? 0 : 3; count > 0; --count)
                        spawner.SpawnTarget(index, source, fallSpeed);
                }
                // Shorter than most flights need, so that the next kind joins those still on the
                // field.
                watchman.Watch(3);
            }
            for (int second = 0; second < 60 && !spawner.AliveTargets().empty(); ++second)
                watchman.Watch(1);
            ASSERT_EQ(spawner.AliveTargets().size(), 0u);
            // A stolen cow would leave later rounds with fewer than they announce, so the test
            // stops here.
            ASSERT_EQ(spawner.remainingLives->size(), cows);
            // Without a single capture the round would have proved nothing about aliens that reach
            // a cow.
            EXPECT_GT(watchman.caught, 0);
        }
    }
}

// The height is fixed at 1000, so the widths give ratios from 0.462 to 0.625. The width also
// becomes the test's name.
INSTANTIATE_TEST_SUITE_P(TallestToWidest, AliensOnScreen, testing::Values(462, 544, 625),
                         testing::PrintToStringParamName());

TEST(Waves, AMaxiWaveEndsWithItsGame) {
    ShootingRange range;
    CoreTargetSpawner& spawner = range.root->Spawner();
    spawner.EnableSpawning(true, true, false, 1, nullptr, false, 1);
    // Until the wave starts, each new target is sent away at once, which keeps the herd alive
    // through a long wait. Targets of the wave itself stay, so that quitting meets a wave in full
    // swing.
    spawner.AddEventListener(SlingshotEvent::EVT_DID_SPAWN_TARGET, &range.playtest, [&] {
        if (!spawner.IsInMaxiWave())
            spawner.AliveTargets().back()->RequestDespawn();
    });
    range.playtest.WaitUntil([&] { return spawner.IsInMaxiWave(); }, 600, "a maxi-wave");
    range.playtest.Run("wait 3\ntap PauseButton\ntap QuitButton\nstep HUB");
    // A crate finishes its path.
    range.playtest.Wait(11);
    EXPECT_FALSE(spawner.IsInMaxiWave());
    EXPECT_EQ(spawner.AliveTargets().size(), 0u);
}

TEST(Waves, AContinueTakesTheGameTimeBackFromWhereTheDifficultyStands) {
    ShootingRange range;
    CoreTargetSpawner& spawner = range.root->Spawner();
    spawner.EnableSpawning(true, false, false, 1, nullptr, false, 0);
    spawner.SwitchSpawnMode(SpawnMode::NONE);
    range.Service<IDifficultyProvider>()->OverrideEvolutionValue(true, 0, 10);
    // The expected values fit 0.7 times the game time, with that time capped at the 10 given to
    // the override. First 5 × 0.7 = 3.5. The second round goes on from there: 3.5 + 20 = 23.5,
    // capped to 10, gives 7; without the cap it would be 16.45.
    for (const auto& [played, left] : {std::pair(5.f, 3.5f), std::pair(20.f, 7.f)}) {
        range.playtest.Wait(played);
        spawner.LowerGameTime();
        EXPECT_NEAR(spawner.GameTime(), left, 0.05f);
    }
}

} // namespace
} // namespace Tarvo
