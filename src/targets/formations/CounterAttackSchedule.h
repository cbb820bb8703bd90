#pragma once

#include "targets/api/SpawnMode.h"
#include "targets/formations/FormationStock.h"

namespace Tarvo {

class CoreTargetSpawner;
class Countdown;
class UIHUD;

/// The counter-attack: batches of formations against a timer, in cycles of TIMING and AIMING. Every decision is drawn
/// from one seeded generator in a fixed order, so that all players of a day meet the same batches.
class CounterAttackSchedule final : public virtual Object {
public:
    explicit CounterAttackSchedule(CoreTargetSpawner& spawner) : spawner(spawner) {}

    void Describe(Fields& fields);

    /// Whenever spawning is switched on or off: forgets the last game, and listens to the countdown, if there is one.
    void Prepare(Countdown* gameCountdown);
    /// Draws the order of the formations and the cycles, and answers the mode to switch to.
    SpawnMode Begin(std::int32_t seed);
    /// At a switch of mode, before the living targets are sent away: clears the timer and stops the batches.
    void StopBatches();
    /// At a switch of mode, after that: dismisses the formations, and starts a cycle if the mode has batches.
    void StartCycle(SpawnMode mode);
    /// The player has smashed a target. Ignored outside a cycle.
    void CountSmashed(TargetType type);

    bool IsLastBatch() const;
    int GeneratedBatchesCount() const { return generatedBatchesCount; }

private:
    Routine runCycle(int batches, SpawnMode mode, SpawnMode nextMode);
    float generateBatch(SpawnMode mode, LineSettingsSelection& settingsSelectionMode);
    std::vector<int> splitLines(int lineCount);
    std::vector<Handle<SlingshotTarget>> spawnRandomizedTargets(const AlienCluster& cluster);
    std::vector<TargetsByType> spawnForcedTargets(const AlienCluster& cluster);
    void spawnInto(std::vector<Handle<SlingshotTarget>>& targets, TargetType type, int count);
    Routine waitForBatch(float seconds);
    void completeBatch(int secondsLeft);
    float grantPerfect(int multiplier);
    void dismissBatch();
    void clearTimer();
    void showStreak(int streak);
    /// Empty in bet mode, which has no timer.
    Handle<UIHUD> timerHud() const;
    void onLastSeconds(IEventDispatcher& countdown);

    CoreTargetSpawner& spawner;
    FormationStock stock;
    int counterAttackBatchCount = 16;

    Random sysRand;
    RoutineHandle patternRoutine;
    std::vector<Handle<AlienCluster>> aliveClusters;
    int cycleTimingCount = 3;
    int cycleAimingCount = 1;
    int timingClusterCount = 0;
    int generatedBatchesCount = 0;
    /// Of the current batch, without traps and crates.
    int batchTotal = 0;
    int batchSmashed = 0;
    bool didSmashTrap = false;
    /// Perfect batches in a row.
    int perfectCount = 0;
    /// Seconds for which the next timer waits, while a perfect is being celebrated.
    float additionalDelayBeforeNextCluster = 0;
};

} // namespace Tarvo
