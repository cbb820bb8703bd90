#pragma once

#include "engine/audio/PlayingSound.h"
#include "engine/scene/Routine.h"
#include "targets/spawner/WaveComposer.h"

namespace Tarvo {

/// The farm's timetable: when waves come, when a maxi-wave breaks loose, and when the mothership calls.
class WaveSchedule {
public:
    explicit WaveSchedule(CoreTargetSpawner& spawner) : spawner(spawner), composer(spawner) {}

    void Reset();
    void Update();

    bool IsInMaxiWave() const { return isInMaxiWave; }
    /// In seconds of game time from now.
    void PlanMaxiWave(float after);
    void CancelMaxiWave();

    void OnMothershipEnabled(bool enabled);
    void OnMothershipOpened();
    void OnMothershipGone();

private:
    void checkMaxiWave();
    Routine maxiWave();
    void callMothership();
    void planMothership();

    CoreTargetSpawner& spawner;
    WaveComposer composer;
    /// On the engine's clock. The other dates are in game time.
    double nextSpawnDate = 0;

    float nextMaxiWaveDate = 0;
    bool isInMaxiWave = false;
    RoutineHandle maxiWaveRoutine;
    PlayingSound warningSound;

    float nextMothershipDate = 0;
    float mothershipEndDate = 0;
    bool didTriggerMothership = false;
    bool didOpenMothership = false;
    /// Visits since the boss last came.
    int mothershipNormalCount = 0;
};

} // namespace Tarvo
