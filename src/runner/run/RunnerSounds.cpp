/*
 * Turns the main runner's state into sounds by comparing each frame with the one before: Update
 * reads the behaviours, plays a sound where something changed, then stores the new state for the
 * next call. Strides follow a clock instead, and the crowd's loop is held from the frame it comes
 * close until it falls back. Stop plays the ending, fades the loop and clears the memory, so the
 * next Update begins a fresh run.
 */
#include "runner/run/RunnerSounds.h"

#include "engine/scene/Engine.h"
#include "presentation/api/AudioNames.h"
#include "presentation/audio/AudioManager.h"
#include "runner/api/IRunnerGameplayManager.h"

#include <algorithm>
#include <array>

namespace Tarvo {

namespace {

/// A stride's length at a run's pace, and the quickest strides at a sprint.
constexpr float STRIDE_METRES = 4.2f;
constexpr float SHORTEST_STRIDE_SECONDS = 0.24f;
constexpr float CROWD_FADE_SECONDS = 0.6f;
/// Coins caught this close together are a row, whose rings climb the takes' scale.
constexpr float COIN_ROW_SECONDS = 0.5f;
constexpr std::array<std::string_view, 5> COIN_TAKES{"run_coin_1", "run_coin_2", "run_coin_3", "run_coin_4",
                                                     "run_coin_5"};

} // namespace

void RunnerSounds::Update(const IRunnerGameplayProvider& main, int coins, bool isCrowdClose) {
    AudioManager& audio = *AudioManager::Instance();
    const Handle<IJumper> jumper = main.JumpBehaviour();
    const Handle<IRoller> roller = main.RollBehaviour();
    const Handle<ICorridorSwitcher> switcher = main.CorridorSwitchBehaviour();
    const Handle<ISpeeder> speed = main.SpeedBehaviour();
    // Off the floor without jumping counts as airborne too, which silences the strides; the jump
    // sound further down also asks for IsJumping, so a plain drop makes none.
    const bool isAirborne = !main.IsGrounded() || (jumper && jumper->IsJumping());
    const bool isRolling = roller && roller->IsRolling();
    const RunCorridor nextLane = switcher ? switcher->CurrentCorridor() : RunCorridor::NONE;
    const SegmentSpeederType nextSpeeder = speed ? speed->CurrentSpeederType() : SegmentSpeederType::NONE;
    // What the runner was doing as the run began is no news.
    if (std::exchange(hasStarted, true)) {
        if (isAirborne && !wasAirborne && jumper && jumper->IsJumping())
            audio.PlaySound(AudioGroups::RUN_JUMP);
        if (isRolling && !wasRolling)
            audio.PlaySound(AudioGroups::RUN_ROLL);
        if (nextLane != lane && lane != RunCorridor::NONE && nextLane != RunCorridor::NONE)
            audio.PlaySound(AudioGroups::RUN_SLIDE);
        if (nextSpeeder != speeder && nextSpeeder != SegmentSpeederType::NONE)
            audio.PlaySound(nextSpeeder == SegmentSpeederType::SPEEDDOWN ? AudioGroups::RUN_SLOW_DOWN
                                                                         : AudioGroups::RUN_SPEEDER);
        if (coins > caughtCoins) {
            // Coins at 10.0, 10.3 and 10.6 s give rows 0, 1 and 2, so takes 1, 2 and 3; from the
            // fifth on the last take repeats. Several coins in one frame count as one step.
            coinRow = Time().now - lastCoinAt < COIN_ROW_SECONDS ? coinRow + 1 : 0;
            lastCoinAt = Time().now;
            audio.PlaySound(AudioGroups::RUN_COIN, 0, {}, 1, {},
                            COIN_TAKES[std::min<size_t>(coinRow, COIN_TAKES.size() - 1)]);
        }
    }
    wasAirborne = isAirborne;
    wasRolling = isRolling;
    lane = nextLane;
    speeder = nextSpeeder;
    caughtCoins = coins;

    const double now = Time().now;
    if (isAirborne || isRolling || !main.CanRun() || main.Speed() <= 0) {
        // Kept at the present while no stride can fall, so the first one sounds as soon as the
        // runner is back on the floor.
        nextStrideAt = now;
    } else if (now >= nextStrideAt) {
        audio.PlaySound(AudioGroups::RUN_FOOTSTEP);
        // At speed 10 the next stride comes after 0.42 s; above 17.5 the minimum of 0.24 s holds.
        nextStrideAt = now + std::max(SHORTEST_STRIDE_SECONDS, STRIDE_METRES / main.Speed());
    }

    if (isCrowdClose && !wasCrowdClose) {
        audio.PlaySound(AudioGroups::RUN_CROWD_SHOUT);
        crowdLoop.Stop();
        crowdLoop = audio.PlayAndGetSound(AudioGroups::RUN_CROWD_LOOP);
    } else if (!isCrowdClose && wasCrowdClose) {
        audio.FadeOutVariation(crowdLoop, CROWD_FADE_SECONDS);
        crowdLoop = {};
    }
    wasCrowdClose = isCrowdClose;
}

void RunnerSounds::Stop(GameOverReason ending) {
    AudioManager& audio = *AudioManager::Instance();
    // False before the first Update and again after a Stop, so a second Stop does not repeat the
    // ending.
    if (hasStarted && ending == GameOverReason::FALL_IN_GAP)
        audio.PlaySound(AudioGroups::RUN_FALL);
    if (hasStarted && IsHit(ending))
        audio.PlaySound(AudioGroups::RUN_HIT);
    if (hasStarted && ending == GameOverReason::CHALLENGE_ARRIVAL) {
        audio.PlaySound(AudioGroups::SUCCESS_MOTHERSHIP);
        audio.PlaySound(AudioGroups::CLAP);
    }
    // Faded before the reset below, which clears crowdLoop.
    audio.FadeOutVariation(crowdLoop, CROWD_FADE_SECONDS);
    *this = {};
}

} // namespace Tarvo
