/*
 * Plays the counter-attack in space and checks which formations come, that the scenery stands
 * still, that a perfect does not delay a restart, and that the formations' rows keep apart. Each
 * test begins with flyToSpace, which plays up to the WORLD step and hands over the spawner of the
 * scene. The first test turns spawn events into text, one string per batch, so that whole games
 * can be compared. The last one plays no fight: it measures single targets and then works out the
 * heights that each formation template would fill.
 */
#include "engine/physics/Collider.h"
#include "engine/render/MeshRenderer.h"
#include "engine/scene/ObjectPool.h"
#include "engine/scene/Scenes.h"
#include "engine/scene/Template.h"
#include "playtest/Playtest.h"
#include "slingshot/SlingshotGameplayRoot.h"
#include "targets/formations/CounterAttackSchedule.h"
#include "targets/formations/FormationStock.h"
#include "targets/spawner/CoreTargetSpawner.h"
#include "targets/spawner/TargetTemplateNames.h"

namespace Tarvo {
namespace {

// In milliseconds: 60 * 60 * 1000. It is added to the playtest's clock, where 3 hours must stay
// within the day and 24 must reach the next one.
constexpr std::int64_t HOUR = 3'600'000;

// The spawner belongs to the scene's gameplay root, which is looked up only once the script has
// reached WORLD. The reference is of use only while that playtest lives.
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
    // The target's direct parent is its slot, so the text reads target, formation, line, slot and
    // then side. Two games that differ in any of these give different text.
    return fmt::format("{} in {}/{}/{}, {}\n", target.Owner().Name(), cluster->Owner().Name(), line->Owner().Name(),
                       target.Owner().Parent()->Name(), NameOf(cluster->LastLineStartPosition()));
}

/// Plays a whole counter-attack, and answers a description of each batch.
std::vector<std::string> batchesMet(int player, std::int64_t later, std::string_view skill) {
    // Player and time are set apart from each other, so that a test can change one and keep the
    // other.
    PlaytestOptions options;
    options.game.engine.seed = player;
    options.now += later;
    Playtest playtest(std::move(options));
    CoreTargetSpawner& spawner = flyToSpace(playtest);

    std::vector<std::string> batches;
    std::vector<Handle<SlingshotTarget>> newcomers;
    // The handler only notes the newcomer, which is the last of the living targets at that moment.
    // It is described later, by describeNewBatch.
    spawner.AddEventListener(SlingshotEvent::EVT_DID_SPAWN_TARGET, &playtest,
                             [&] { newcomers.push_back(spawner.AliveTargets().back()); });
    // Runs at every input phase and treats all that spawned since the last one as a single batch.
    // Three newcomers add one string of three lines; with no newcomer nothing is added.
    const auto describeNewBatch = [&] {
        if (!newcomers.empty())
            batches.emplace_back();
        for (const auto& target : std::exchange(newcomers, {}))
            batches.back() += describePlace(*target);
    };
    Engine::Current().On(Phase::Input).Add({&playtest, describeNewBatch});

    playtest.Run(fmt::format("bot {} 200\nstep GAME_OVER\nwait 7", skill));
    EXPECT_EQ(spawner.AliveTargets().size(), 0u);
    // Catches a target described without a line or cluster, which would make the comparison of
    // formations pointless.
    EXPECT_THAT(batches, testing::Each(testing::Not(testing::HasSubstr("no formation"))));
    return batches;
}

TEST(CounterAttack, AllPlayersOfADayMeetTheSameFormations) {
    // Expert and novice differ in seed, hour and skill, so what they have in common can only come
    // from the day.
    std::vector<std::string> expert = batchesMet(1, 0, "1");
    const std::vector<std::string> novice = batchesMet(2, 3 * HOUR, "0.3");
    std::vector<std::string> nextDay = batchesMet(1, 24 * HOUR, "1");

    // The countdown ends a slower game after fewer batches.
    ASSERT_GE(novice.size(), 8u);
    // The expert's list must be the longer or equal one, so that resizing it only cuts: with 12
    // batches against 8, the first 8 are compared.
    ASSERT_GE(expert.size(), novice.size());
    expert.resize(novice.size());
    nextDay.resize(novice.size());
    EXPECT_EQ(expert, novice);
    // The third game has the expert's seed and skill, so the date alone must make the difference.
    EXPECT_NE(expert, nextDay);
}

TEST(CounterAttack, SpacesSceneryHoldsStillThroughAFight) {
    // What does not move is drawn once, so space's backdrop and the earth under the slingshot must not stir from one
    // frame to the next, not even by a turn too slow to see.
    Playtest playtest;
    flyToSpace(playtest);
    playtest.Run("bot 1 10");
    const Handle<SceneObject> space = The<Scenes>().FindObject("Decor")->FindChild("Space");
    ASSERT_TRUE(space);
    // Takes world matrices, so that a movement of any parent shows as well. They are compared
    // exactly, because a tolerance would let a very slow turn pass.
    const auto placements = [&] {
        std::vector<std::pair<std::string, Mat4>> found;
        for (const Handle<MeshRenderer>& renderer : space->GetAllInChildren<MeshRenderer>())
            found.emplace_back(renderer->Owner().Path(), renderer->Owner().LocalToWorld());
        return found;
    };
    const auto before = placements();
    // Makes sure that the globe is among the things compared; two empty lists would be equal as
    // well.
    EXPECT_THAT(before, testing::Contains(testing::Key(testing::HasSubstr("Globe"))));
    playtest.Run("bot 1 3");
    EXPECT_EQ(placements(), before);
}

TEST(CounterAttack, APerfectDoesNotDelayTheNextGame) {
    Playtest playtest;
    CoreTargetSpawner& spawner = flyToSpace(playtest);
    playtest.WaitForEvent(std::string(SlingshotEvent::EVT_DID_SPAWN_TARGET));
    // Switches spawning off and then on again, which starts a new game without leaving the scene.
    const auto restart = [&] {
        for (const bool enable : {false, true})
            spawner.EnableSpawning(enable, false, false, 1, nullptr, false, 1);
    };
    // Measures the seconds from a restart to the second generated batch, and gives up after 30.
    const auto timeFirstBatch = [&] {
        restart();
        const double start = playtest.SecondsPassed();
        playtest.WaitUntil([&] { return spawner.CounterAttack().GeneratedBatchesCount() == 2; }, 30, "a second batch");
        return playtest.SecondsPassed() - start;
    };
    // Measured before any target is expelled, as the standard for the second measurement.
    const double usual = timeFirstBatch();

    // Only a cycle's last perfect is still waiting to be celebrated when a frame ends.
    const SpawnMode cycle = spawner.CurrentSpawnMode();
    playtest.WaitUntil(
        [&] {
            // Every enemy alive is expelled each time the condition is asked, so batches are
            // cleared as they come. Traps and allies are left alone.
            for (const auto targets = spawner.AliveTargets(); const auto& target : targets)
                if (target->TargetType() != TargetType::TRAP && !target->IsAlly())
                    target->Expulse(Axis::UP, nullptr, nullptr, false);
            // The spawn mode changing shows that the cycle is complete. The restart then follows
            // at once, while its last perfect is still pending.
            return spawner.CurrentSpawnMode() != cycle;
        },
        3, "a cycle of perfects");
    EXPECT_NEAR(timeFirstBatch(), usual, 0.05);
}

/// How far a target reaches below and above its centre. A life bar floats a unit above it.
struct Extent {
    float below = 0;
    float above = 0;
};

/// Rows with no empty row between them, as in a batch split into formations.
TEST(CounterAttack, FormationsNeverOverlapOnRowsWithNoGap) {
    Playtest playtest;
    CoreTargetSpawner& spawner = flyToSpace(playtest);
    // With spawning off, the only targets are those that the test asks for.
    spawner.EnableSpawning(false, false, false, 1, nullptr, false, 1);

    using enum TargetTemplateNames::Index;
    std::map<TargetType, Extent> extents;
    for (const int index :
         {FORMATION_ABDUCTOR, FORMATION_COMMANDO, FORMATION_TRAP, FORMATION_ENFORCER, ADMINISTRATOR, FORMATION_CRATE}) {
        const Handle<SlingshotTarget> target = spawner.SpawnTarget(index, SpawnSource::NONE, 0);
        ASSERT_TRUE(target);
        const auto hit = target->Owner().FindChild("Hit");
        ASSERT_TRUE(hit && hit->Get<SphereCollider>()) << target->Owner().Name();
        const float radius = hit->Get<SphereCollider>()->Radius();
        // With a life bar the upper reach is at least 1: a radius of 0.6 gives 0.6 below and 1
        // above, while a radius of 1.3 gives 1.3 both ways.
        extents[target->TargetType()] = {radius, target->Owner().FindChild("LifeBar") ? std::max(radius, 1.f) : radius};
    }
    // An object with a sphere of its own is measured by it. A slot with a forced type takes the
    // measure of that type, which must be among those spawned above, as the lookup throws
    // otherwise. Any other slot is given the largest reach of three types.
    const auto extentOf = [&](const SceneObject& object) {
        if (const auto collider = object.Get<SphereCollider>())
            return Extent{collider->Radius(), collider->Radius()};
        const auto slot = object.Get<AlienClusterLocation>();
        if (slot && slot->ForceDefaultAlienType())
            return extents.at(slot->DefaultAlienType());
        Extent widest;
        // Below and above are maximised separately, so the result may combine two types.
        for (const TargetType type : {TargetType::TRAP, TargetType::COMMANDO, TargetType::NORMAL}) {
            widest.below = std::max(widest.below, extents.at(type).below);
            widest.above = std::max(widest.above, extents.at(type).above);
        }
        return widest;
    };

    constexpr float SLACK = 0.001f;
    std::vector<std::string> pools{"AimingPool"};
    // There is one pool for each number of lines, starting with Timing1Pool.
    for (int lines = 1; lines <= FormationStock::MOST_LINES; ++lines)
        pools.push_back(fmt::format("Timing{}Pool", lines));
    for (const std::string& pool : pools) {
        for (const Handle<Template>& formation : ObjectPool::Find(pool)->Templates()) {
            const Handle<AlienCluster> cluster = formation->Instantiate<AlienCluster>();
            ASSERT_TRUE(cluster);
            SCOPED_TRACE(cluster->Owner().Name());
            // From the lowest row: the heights that each line's contents span.
            std::vector<std::pair<float, float>> spans;
            for (int k = 0; k < cluster->LineCount(); ++k) {
                std::optional<std::pair<float, float>> span;
                for (const AlienClusterLine::Reach& reach : cluster->GetLine(k).Reaches()) {
                    const Extent extent = extentOf(*reach.object);
                    const float row = cluster->RowSpacing() * static_cast<float>(k);
                    const std::pair<float, float> own{row + reach.low - extent.below, row + reach.high + extent.above};
                    // The first object sets the span and each further one widens it. A line that
                    // holds nothing keeps none and is left out below.
                    span = span ? std::pair{std::min(span->first, own.first), std::max(span->second, own.second)} : own;
                }
                if (span)
                    spans.push_back(*span);
            }
            // Each lower span must end no higher than any later one starts. Touching is allowed: a
            // top of 1.0 passes against a start of 1.0 and fails against 0.99.
            for (size_t lower = 0; lower < spans.size(); ++lower)
                for (size_t upper = lower + 1; upper < spans.size(); ++upper)
                    EXPECT_LE(spans[lower].second, spans[upper].first + SLACK) << "lines " << lower << " and " << upper;

            // A split batch stacks one-line formations under one of at most four lines: each keeps to half a row
            // beyond its own rows where a neighbour can be.
            const float halfRow = cluster->RowSpacing() / 2;
            const int lines = cluster->LineCount();
            if (pool != "AimingPool" && lines <= 4 && !spans.empty()) {
                // With a row spacing of 2, nothing may reach below -1, and a single line may not
                // reach above 1 either. Formations of two to four lines have no upper limit here.
                EXPECT_GE(std::ranges::min(spans | std::views::keys), -halfRow - SLACK);
                if (lines == 1)
                    EXPECT_LE(spans.front().second, halfRow + SLACK);
            }
            // Removes the instance before the next template is tried, so that they do not pile up
            // in the scene.
            cluster->Owner().Destroy();
        }
    }
}

} // namespace
} // namespace Tarvo
