/*
 * Runs the counter-attack as a chain of routines: runCycle builds a batch with generateBatch,
 * waits in waitForBatch until it is smashed or its time is up, dismisses it, and at the end of the
 * cycle asks the spawner for the other mode. Prepare clears the counters of the last game, and
 * Begin seeds the generator and fixes the cycle lengths, so both come before the first StartCycle.
 * CountSmashed feeds the counters that waitForBatch checks each frame. The order of draws from
 * sysRand is part of the result: adding, dropping or moving one changes all batches after it.
 */
#include "targets/formations/CounterAttackSchedule.h"

#include "core/config/CoreGameConfig.h"
#include "core/game/CoreGame.h"
#include "core/helpers/MathTools.h"
#include "engine/assets/Fields.h"
#include "engine/scene/Engine.h"
#include "engine/scene/Template.h"
#include "presentation/api/AudioNames.h"
#include "presentation/audio/AudioManager.h"
#include "services/api/Countdown.h"
#include "services/api/IScoreProvider.h"
#include "targets/spawner/CoreTargetSpawner.h"
#include "ui/framework/UITemplates.h"
#include "ui/hud/UIFloatingPerfect.h"
#include "ui/hud/UIHUD.h"

namespace Tarvo {
namespace {

// Given to FillCluster as the delay of the first line and added to the batch timer as well, so
// that the wait does not cost the player any time.
constexpr float FIRST_LINE_DELAY = 1;
constexpr int TEST_TIMING_BATCHES = 50;
constexpr int POINTS_PER_PERFECT = 50;

/// The index in TargetTemplateNames for each type that formations hold, in the order in which forced ones are spawned.
constexpr std::pair<TargetType, int> FORMATION_TEMPLATES[] = {
    {TargetType::TRAP, 8}, {TargetType::COMMANDO, 7},       {TargetType::NORMAL, 6},
    {TargetType::FAT, 9},  {TargetType::ADMINISTRATOR, 10}, {TargetType::BONUS, 11},
};

/// What has to be smashed for a batch to be complete.
bool isCounted(TargetType type) {
    using enum TargetType;
    // Traps and bonus targets are left out, so a batch can be completed while they are still
    // there.
    return type == NORMAL || type == COMMANDO || type == FAT || type == ADMINISTRATOR;
}

/// The row of the lowest line, and how many empty rows lie between two lines. Draws with one result are still made.
std::pair<int, int> drawRows(int lineCount, Random& sysRand) {
    switch (lineCount) {
    case 1:
        return {sysRand.Range(2, 4), 0};
    case 2: {
        const int firstRow = sysRand.Range(2, 3);
        return {firstRow, sysRand.Range(1, 2)};
    }
    case 3:
        return {sysRand.Range(0, 1), 1};
    case 4:
        return {sysRand.Range(1, 2), 0};
    case 5:
        return {sysRand.Range(0, 1), 0};
    default:
        return {0, 0};
    }
}

} // namespace

void CounterAttackSchedule::Describe(Fields& fields) {
    stock.Describe(fields);
    fields("counterAttackBatchCount", counterAttackBatchCount);
}

void CounterAttackSchedule::Prepare(Countdown* gameCountdown) {
    perfectCount = 0;
    if (const auto hud = spawner.HUD())
        hud->ActivateWagPerfectContainer(false);
    if (gameCountdown)
        gameCountdown->AddEventListener(SlingshotEvent::EVT_LAST_SECONDS_OF_SESSION, this,
                                        &CounterAttackSchedule::onLastSeconds);
    // Begin does not reset this count, so a new game depends on Prepare for it.
    generatedBatchesCount = 0;
    additionalDelayBeforeNextCluster = 0;
}

SpawnMode CounterAttackSchedule::Begin(std::int32_t seed) {
    timingClusterCount = 0;
    sysRand.Seed(seed);
    // The formations are dealt before the cycle lengths are drawn, from the same generator.
    stock.Deal(sysRand, !spawner.IsTestingCounterAttack());
    if (spawner.IsTestingCounterAttack()) {
        const bool isTiming = spawner.forceTestSpawnMode == SpawnMode::TIMING;
        cycleTimingCount = isTiming ? TEST_TIMING_BATCHES : 0;
        cycleAimingCount = isTiming ? 0 : stock.AimingCount();
        return spawner.forceTestSpawnMode;
    }
    cycleAimingCount = sysRand.Range(1, 2);
    // These counts hold for the whole game: each later cycle of a mode has the same length, unless
    // the last batch cuts it short.
    cycleTimingCount = sysRand.Range(2, 4);
    return MathTools::NextBoolean(sysRand) ? SpawnMode::TIMING : SpawnMode::AIMING;
}

void CounterAttackSchedule::StopBatches() {
    if (!spawner.IsInBetMode())
        clearTimer();
    patternRoutine.Stop();
}

void CounterAttackSchedule::StartCycle(SpawnMode mode) {
    // Done for every mode, so that formations still standing at a switch return to the stock even
    // if no new cycle follows.
    dismissBatch();
    if (mode == SpawnMode::TIMING)
        patternRoutine = spawner.StartRoutine(runCycle(cycleTimingCount, mode, SpawnMode::AIMING));
    else if (mode == SpawnMode::AIMING)
        patternRoutine = spawner.StartRoutine(runCycle(cycleAimingCount, mode, SpawnMode::TIMING));
}

bool CounterAttackSchedule::IsLastBatch() const {
    const SpawnMode test = spawner.forceTestSpawnMode;
    const int last = test == SpawnMode::TIMING   ? TEST_TIMING_BATCHES
                     : test == SpawnMode::AIMING ? stock.AimingCount()
                                                 : counterAttackBatchCount;
    // Already true while the last batch is being played. With a count of 16, batch 16 is still
    // played out, and the next check in runCycle then sends the event. Bet mode has no last batch.
    return !spawner.IsInBetMode() && generatedBatchesCount == last;
}

Routine CounterAttackSchedule::runCycle(int batches, SpawnMode mode, SpawnMode nextMode) {
    co_await Seconds{0.5f};
    if (const auto hud = spawner.HUD())
        hud->ActivateBatchUI(!spawner.IsInBetMode());
    // Each cycle starts at EASY. generateBatch changes this variable through its reference, so a
    // harder setting stays for the rest of the cycle.
    LineSettingsSelection settingsSelectionMode = LineSettingsSelection::EASY;
    // The clamp gives every cycle at least one batch and at most ten.
    for (int left = Clamp(batches, 1, 10); left > 0; --left) {
        if (IsLastBatch()) {
            spawner.DispatchEvent(SlingshotEvent::EVT_COUNTER_ATTACK_LAST_BATCH);
            co_return;
        }
        co_await waitForBatch(generateBatch(mode, settingsSelectionMode));
        dismissBatch();
    }
    spawner.SwitchSpawnMode(nextMode);
}

float CounterAttackSchedule::generateBatch(SpawnMode mode, LineSettingsSelection& settingsSelectionMode) {
    ++generatedBatchesCount;
    int lineCount = FormationStock::MOST_LINES;
    bool isSplit = false;
    if (mode == SpawnMode::TIMING) {
        // The count runs on through all TIMING cycles of a game, so the first batches grow by one
        // line each. Once it passes MOST_LINES, 4 is taken off: a count of 7 would then ask for 3
        // lines. From 12 on the lines are HARD.
        lineCount = ++timingClusterCount;
        if (timingClusterCount > FormationStock::MOST_LINES) {
            lineCount -= 4;
            settingsSelectionMode =
                timingClusterCount < 12 ? LineSettingsSelection::MIXED : LineSettingsSelection::HARD;
            // A forced line count replaces the number of lines and prevents splitting, but the
            // difficulty still follows the count of batches.
            isSplit = !stock.ForcedLineCount();
        }
        lineCount = stock.ForcedLineCount().value_or(lineCount);
    }
    const int shownLines = Clamp(lineCount, 1, FormationStock::MOST_LINES);
    const std::vector<int> brokenLineCount = isSplit ? splitLines(shownLines) : std::vector{shownLines};
    // Gets the line count before clamping: above 5 the rows start at 0 without gaps, and no draw
    // is made. The split above makes its draws first.
    auto [row, emptyRows] = drawRows(lineCount, sysRand);

    // Must be zeroed before the spawning below, because spawnInto adds to batchTotal.
    batchTotal = batchSmashed = 0;
    didSmashTrap = false;
    float batchTime = 0;
    Handle<AlienCluster> previous;
    for (const int lines : brokenLineCount) {
        const Handle<AlienCluster> cluster = stock.Take(mode, lines, sysRand);
        if (!cluster)
            continue;
        aliveClusters.push_back(cluster);
        batchTime += cluster->ClusterTime();
        if (cluster->TotalAlienCount() > 0) {
            std::vector<Handle<SlingshotTarget>> randomized = spawnRandomizedTargets(*cluster);
            const std::vector<TargetsByType> forced = spawnForcedTargets(*cluster);
            // Drawn even when the previous cluster decides the side, so that the number of draws
            // does not depend on it.
            const bool drawnSide = MathTools::NextBoolean(sysRand);
            // Sides alternate across clusters: if the last line before started on the left, this
            // cluster starts on the right.
            const bool startLeft = previous ? previous->LastLineStartPosition() != LineStartPosition::LEFT : drawnSide;
            cluster->FillCluster(std::move(randomized), forced, sysRand, row, emptyRows, FIRST_LINE_DELAY, startLeft,
                                 settingsSelectionMode);
        }
        // From row 2, a cluster of 1 line with 1 empty row after it puts the next cluster at row
        // 4.
        row += lines + emptyRows;
        cluster->Appear();
        previous = cluster;
    }

    batchTime = Clamp(batchTime, 6, 23);
    // Applied after the clamp, so near the end of the game a batch may get less than 6 seconds.
    if (const auto countdown = spawner.GameCountdown())
        batchTime = std::min(batchTime, std::chrono::duration<float>(countdown->GetTimeSpanToEnd()).count());
    return batchTime;
}

std::vector<int> CounterAttackSchedule::splitLines(int lineCount) {
    std::vector<int> sizes;
    // Single lines are split off until 4 are left, and from there each further split is a coin
    // toss. The sizes add up to lineCount: 5 may become 1, 1 and 3.
    for (; lineCount > 4 || (lineCount > 1 && MathTools::NextBoolean(sysRand)); --lineCount)
        sizes.push_back(1);
    sizes.push_back(lineCount);
    return sizes;
}

std::vector<Handle<SlingshotTarget>> CounterAttackSchedule::spawnRandomizedTargets(const AlienCluster& cluster) {
    std::vector<Handle<SlingshotTarget>> targets;
    const int slots = cluster.RandomizedAlienCount();
    if (slots == 0)
        return targets;
    const int trapSlots = slots - cluster.GetForbiddenTrapsCount();
    const auto drawnTraps = static_cast<int>(std::abs((0.1 - 0.2 * sysRand.NextDouble()) * trapSlots));
    // The lower bound rises with the slots that allow traps, and often outweighs the draw. With 15
    // slots, all open to traps, the draw gives at most 1 and the bound is 2.5, cut to 2. The batch
    // gets 2 traps, 7 commandos and 6 normal targets.
    const auto fewestTraps = static_cast<int>(Lerp(trapSlots > 0 ? 1 : 0, 4, static_cast<float>(trapSlots) / 30));
    const int traps = Clamp(drawnTraps, fewestTraps, 20);
    spawnInto(targets, TargetType::TRAP, traps);
    spawnInto(targets, TargetType::COMMANDO, slots / 2);
    spawnInto(targets, TargetType::NORMAL, slots - traps - slots / 2);
    return targets;
}

std::vector<TargetsByType> CounterAttackSchedule::spawnForcedTargets(const AlienCluster& cluster) {
    std::vector<TargetsByType> lines(cluster.LineCount());
    for (int i = 0; i < cluster.LineCount(); ++i)
        for (const auto& entry : FORMATION_TEMPLATES)
            spawnInto(lines[i][entry.first], entry.first, cluster.GetLine(i).GetForcedAlienCountWithType(entry.first));
    return lines;
}

void CounterAttackSchedule::spawnInto(std::vector<Handle<SlingshotTarget>>& targets, TargetType type, int count) {
    // The type must be in FORMATION_TEMPLATES, since the result of the search is used without a
    // check.
    const int templateIndex = std::ranges::find(FORMATION_TEMPLATES, type, &std::pair<TargetType, int>::first)->second;
    for (int i = 0; i < count; ++i) {
        if (const Handle<SlingshotTarget> target = spawner.SpawnTarget(templateIndex, SpawnSource::NONE, 0)) {
            targets.push_back(target);
            // Counted only after a successful spawn; otherwise the batch would wait for a target
            // that does not exist.
            batchTotal += isCounted(type) ? 1 : 0;
        }
    }
}

Routine CounterAttackSchedule::waitForBatch(float seconds) {
    // Lets the celebration of the last perfect finish before this timer starts, and clears the
    // delay so that it is used once.
    if (additionalDelayBeforeNextCluster > 0)
        co_await Seconds{std::exchange(additionalDelayBeforeNextCluster, 0)};
    if (const auto hud = timerHud()) {
        hud->StartBatchWithIndex(generatedBatchesCount - 1, true);
        hud->ActivateBatchTimerRadial(true);
        clearTimer();
        hud->BounceBatchTimer();
    }

    float batchTimer = seconds + FIRST_LINE_DELAY;
    int intBatchTimer = static_cast<int>(batchTimer);
    while (batchTimer > 0) {
        // The display stops for the final second. With 10 seconds the timer starts at 11, and the
        // shown value goes from 1.1 to about 0.1. The condition also implies that seconds is above
        // 0, so the division holds.
        if (batchTimer > FIRST_LINE_DELAY && !spawner.IsInBetMode()) {
            const int shown = std::exchange(intBatchTimer, static_cast<int>(batchTimer));
            if (const auto hud = timerHud()) {
                hud->SetBatchTimerValue(batchTimer / seconds);
                if (shown != intBatchTimer)
                    hud->SetBatchCountdownText(std::to_string(intBatchTimer), true);
            }
        }
        if (batchSmashed >= batchTotal) {
            completeBatch(intBatchTimer);
            co_return;
        }
        // Time stands still in bet mode, so there a batch ends by being smashed or by the routine
        // being stopped. Elsewhere, a batch that runs out of time ends the loop without reaching
        // completeBatch and earns nothing.
        if (!spawner.IsInBetMode())
            batchTimer -= Time().delta;
        co_await NextFrame{};
    }
}

void CounterAttackSchedule::completeBatch(int secondsLeft) {
    // The count matters in bet mode, where it is the multiplier and the streak on show; there,
    // completing a batch after smashing a trap sets it back to 0.
    if (!didSmashTrap)
        ++perfectCount;
    else if (spawner.IsInBetMode())
        perfectCount = 0;
    showStreak(perfectCount);
    if (!didSmashTrap)
        additionalDelayBeforeNextCluster = grantPerfect(spawner.IsInBetMode() ? perfectCount : secondsLeft);
}

float CounterAttackSchedule::grantPerfect(int multiplier) {
    AudioManager::Instance()->PlaySound(AudioGroups::PERFECT);
    AudioManager::Instance()->PlaySound(AudioGroups::CLAP, 0.5f);
    // A multiplier of 0 still pays once. With 7 whole seconds left the player gets 50 * 7 = 350
    // points; in bet mode the third perfect in a row gives 150.
    multiplier = std::max(multiplier, 1);
    clearTimer();

    const auto scores = spawner.Game()->GetGameActor<IScoreManager>();
    const TarvoGameMode mode = spawner.GameMode();
    scores->SetLastScore(mode, scores->GetLastScoreForCurrentSession(mode) + POINTS_PER_PERFECT * multiplier, false,
                         true);

    const auto hud = spawner.HUD();
    const auto text = hud ? InstantiateUI<UIFloatingPerfect>("UIFloatingTextPerfect") : nullptr;
    // The points are already booked here, so a missing HUD or text costs just the animation, and
    // the next batch need not wait for it.
    if (!text)
        return 0;
    text->SwitchToRectTransform(spawner.IsInBetMode() ? hud->WagMultiplierRectTransform()
                                                      : hud->BatchTimerRectTransform());
    text->SetMultiplierText(std::to_string(multiplier));
    text->Appear(true);
    return text->AnimationTime();
}

void CounterAttackSchedule::CountSmashed(TargetType type) {
    if (!patternRoutine.IsRunning())
        return;
    if (isCounted(type)) {
        ++batchSmashed;
    } else if (type == TargetType::TRAP) {
        didSmashTrap = true;
        // Hides the streak at once, while perfectCount itself is not touched until the batch is
        // complete.
        showStreak(0);
    }
}

void CounterAttackSchedule::dismissBatch() {
    for (const Handle<AlienCluster>& cluster : std::exchange(aliveClusters, {})) {
        cluster->Dismiss();
        // A cluster with a despawn delay goes back to the stock when that has passed, so that it
        // is not dealt out again while it is still leaving.
        if (cluster->DespawnDelay() > 0)
            spawner.CallAfter(cluster->DespawnDelay(), {cluster, [this, cluster] { stock.Return(*cluster); }});
        else
            stock.Return(*cluster);
    }
}

void CounterAttackSchedule::clearTimer() {
    if (const auto hud = spawner.HUD()) {
        hud->SetBatchTimerValue(1);
        hud->SetBatchCountdownText("", false);
    }
}

void CounterAttackSchedule::showStreak(int streak) {
    if (const auto hud = spawner.HUD(); hud && spawner.IsInBetMode()) {
        hud->ActivateWagPerfectContainer(streak > 0);
        hud->SetWagPerfectMultiplierText(streak);
    }
}

Handle<UIHUD> CounterAttackSchedule::timerHud() const {
    return spawner.IsInBetMode() ? nullptr : spawner.HUD();
}

void CounterAttackSchedule::onLastSeconds(IEventDispatcher& countdown) {
    // Stops listening after the first call; Prepare subscribes again for the next game.
    countdown.RemoveEventListener(SlingshotEvent::EVT_LAST_SECONDS_OF_SESSION, this,
                                  &CounterAttackSchedule::onLastSeconds);
    if (const auto hud = spawner.HUD(); hud && !spawner.IsTestingCounterAttack())
        hud->AppearWarningRed(0);
}

} // namespace Tarvo
