#pragma once

#include "engine/audio/PlayingSound.h"
#include "flow/api/GameOverEvent.h"
#include "runner/api/GameplayBehaviours.h"
#include "runner/api/RunnerTypes.h"

namespace Tarvo {

class IRunnerGameplayProvider;

/// The run's own sounds, from what the main runner is seen to do each frame: its strides while it runs on the floor,
/// its jumps, rolls and lane changes, the coins it catches, a coffee or a slow-down, and the crowd's muttering while
/// the clerks are close behind, with a shout as they come on.
class RunnerSounds {
public:
    /// `coins` is the run's count; the crowd is close while its clerks are in sight.
    void Update(const IRunnerGameplayProvider& main, int coins, bool isCrowdClose);
    /// At the run's end, or when it is left: the crowd falls silent, a fall is heard, and the exit is cheered.
    void Stop(GameOverReason ending);

private:
    bool hasStarted = false;
    double nextStrideAt = 0;
    bool wasAirborne = false;
    bool wasRolling = false;
    RunCorridor lane = RunCorridor::NONE;
    SegmentSpeederType speeder = SegmentSpeederType::NONE;
    int caughtCoins = 0;
    double lastCoinAt = -1;
    size_t coinRow = 0;
    bool wasCrowdClose = false;
    PlayingSound crowdLoop;
};

} // namespace Tarvo
