#include "engine/scene/Scenes.h"
#include "playtest/Playtest.h"
#include "slingshot/SlingshotGameplayRoot.h"
#include "targets/formations/CounterAttackSchedule.h"
#include "targets/spawner/CoreTargetSpawner.h"

namespace Tarvo {
namespace {

constexpr std::int64_t HOUR = 3'600'000;

CoreTargetSpawner& flyToSpace(Playtest& playtest) {
    playtest.Run("include " TARVO_PLAYTEST_PARTS "/reach_hub.play\ntap LeftButton\nwait 2\ntap PlayButton\nstep WORLD");
    return The<Scenes>().FindComponent<SlingshotGameplayRoot>()->Spawner();
}

/// The target, its slot, and the formation with the line's height and the side from which it comes.
std::string describePlace(const SlingshotTarget& target) {
    const auto line = target.Owner().GetInParents<AlienClusterLine>();
    const auto cluster = target.Owner().GetInParents<AlienCluster>();
    if (!line || !cluster)
        return target.Owner().Name() + " in no formation\n";
    return fmt::format("{} in {}/{}/{}, {}\n", target.Owner().Name(), cluster->Owner().Name(), line->Owner().Name(),
                       target.Owner().Parent()->Name(), NameOf(cluster->LastLineStartPosition()));
}

/// Plays a whole counter-attack, and answers a description of each batch.
std::vector<std::string> batchesMet(int player, std::int64_t later, std::string_view skill) {
    PlaytestOptions options;
    options.game.engine.seed = player;
    options.now += later;
    Playtest playtest(std::move(options));
    CoreTargetSpawner& spawner = flyToSpace(playtest);

    std::vector<std::string> batches;
    std::vector<Handle<SlingshotTarget>> newcomers;
    spawner.AddEventListener(SlingshotEvent::EVT_DID_SPAWN_TARGET, &playtest,
                             [&] { newcomers.push_back(spawner.AliveTargets().back()); });
    const auto describeNewBatch = [&] {
        if (!newcomers.empty())
            batches.emplace_back();
        for (const auto& target : std::exchange(newcomers, {}))
            batches.back() += describePlace(*target);
    };
    Engine::Current().On(Phase::Input).Add({&playtest, describeNewBatch});

    playtest.Run(fmt::format("bot {} 200\nstep GAME_OVER\nwait 7", skill));
    EXPECT_EQ(spawner.AliveTargets().size(), 0u);
    EXPECT_THAT(batches, testing::Each(testing::Not(testing::HasSubstr("no formation"))));
    return batches;
}

TEST(CounterAttack, AllPlayersOfADayMeetTheSameFormations) {
    std::vector<std::string> expert = batchesMet(1, 0, "1");
    const std::vector<std::string> novice = batchesMet(2, 3 * HOUR, "0.3");
    std::vector<std::string> nextDay = batchesMet(1, 24 * HOUR, "1");

    // The countdown ends a slower game after fewer batches.
    ASSERT_GE(novice.size(), 8u);
    ASSERT_GE(expert.size(), novice.size());
    expert.resize(novice.size());
    nextDay.resize(novice.size());
    EXPECT_EQ(expert, novice);
    EXPECT_NE(expert, nextDay);
}

TEST(CounterAttack, APerfectDoesNotDelayTheNextGame) {
    Playtest playtest;
    CoreTargetSpawner& spawner = flyToSpace(playtest);
    playtest.WaitForEvent(std::string(SlingshotEvent::EVT_DID_SPAWN_TARGET));
    const auto restart = [&] {
        for (const bool enable : {false, true})
            spawner.EnableSpawning(enable, false, false, 1, nullptr, false, 1);
    };
    const auto timeFirstBatch = [&] {
        restart();
        const double start = playtest.SecondsPassed();
        playtest.WaitUntil([&] { return spawner.CounterAttack().GeneratedBatchesCount() == 2; }, 30, "a second batch");
        return playtest.SecondsPassed() - start;
    };
    const double usual = timeFirstBatch();

    // Only a cycle's last perfect is still waiting to be celebrated when a frame ends.
    const SpawnMode cycle = spawner.CurrentSpawnMode();
    playtest.WaitUntil(
        [&] {
            for (const auto targets = spawner.AliveTargets(); const auto& target : targets)
                if (target->TargetType() != TargetType::TRAP && !target->IsAlly())
                    target->Expulse(Axis::UP, nullptr, nullptr, false);
            return spawner.CurrentSpawnMode() != cycle;
        },
        3, "a cycle of perfects");
    EXPECT_NEAR(timeFirstBatch(), usual, 0.05);
}

} // namespace
} // namespace Tarvo
