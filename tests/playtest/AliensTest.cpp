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
    const std::optional<Shot> shot = AimAt(*range.slingshot, {Vec2(alien->Owner().Position()), Vec2(0)});
    ASSERT_TRUE(shot);
    range.Draw(shot->pull);
    range.playtest.Release();
    range.playtest.WaitUntil([&] { return alien->IsBeingExpulsed(); }, 1, "a hit");
    range.playtest.Wait(3);

    EXPECT_TRUE(range.root->Spawner().AliveTargets().empty());
    EXPECT_EQ(range.root->RemainingLives().size(), 4u);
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
            EXPECT_FALSE(alien.Expulse({}, nullptr, nullptr, false));
            range.playtest.WaitUntil(isFieldEmpty, 1, "its despawn");
        });

        // In a crowd, those who find no cow give up.
        forEachRaider([](SlingshotTarget&) {});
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
    const auto guardCows = [&] {
        for (const auto aliens = spawner.AliveTargets(); const auto& alien : aliens)
            if (alien->DidTriggerAbducationRay())
                alien->Expulse({}, nullptr, nullptr, false);
    };
    range.playtest.WaitUntil([&] { return guardCows(), spawner.IsInMaxiWave(); }, 40, "a maxi-wave");

    const double start = Time().now;
    std::map<double, int> bursts;
    spawner.AddEventListener(SlingshotEvent::EVT_DID_SPAWN_TARGET, &range.playtest,
                             [&] { ++bursts[std::round((Time().now - start) * 2) / 2]; });
    range.playtest.WaitUntil([&] { return guardCows(), !spawner.IsInMaxiWave(); }, 21, "its end");
    spawner.RemoveAllListeners(SlingshotEvent::EVT_DID_SPAWN_TARGET);

    using testing::Key;
    EXPECT_THAT(bursts,
                testing::IsSupersetOf({Key(1.0), Key(2.5), Key(4.5), Key(8.5), Key(12.5), Key(14.5), Key(16.5)}));
    EXPECT_GT(bursts[8.5], bursts[1.0]);
}

} // namespace
} // namespace Tarvo
