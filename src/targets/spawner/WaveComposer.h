#pragma once

#include "targets/api/SpawnSource.h"

#include <map>
#include <optional>

namespace Tarvo {

class CoreTargetSpawner;

/// Makes up one wave on the farm: where each of its targets comes from, and what it is.
class WaveComposer {
public:
    explicit WaveComposer(CoreTargetSpawner& spawner) : spawner(spawner) {}

    void Reset() { nextBombSpawn = 0; }
    /// Of at most `count` targets: the sources hold only so many.
    void SpawnWave(int count);
    void SpawnSlots(int amount, SpawnSource source);

private:
    /// What one source has spawned so far in a wave.
    struct Slots {
        int specials = 0;
        bool spawnedBefore = false;

        /// What stands in for a bonus that is not due.
        std::optional<int> Filler() const;
    };

    void assignSources(int count);
    SpawnSource drawTopSource();
    bool drawCommando(SpawnSource source) const;
    int drawAlien(SpawnSource source);
    std::optional<int> drawBonus(Slots& slots);
    std::optional<int> drawMothershipBonus(Slots& slots);
    void countCrate(Slots& slots);

    CoreTargetSpawner& spawner;
    std::map<SpawnSource, int> spawnAmountPerSource;
    int fatAliensCountInWave = 0;
    /// These carry over from wave to wave. The dates are on the engine's clock.
    int crateCountInWave = 0;
    double nextCrateSpawn = 0;
    double nextBombSpawn = 0;
};

} // namespace Tarvo
