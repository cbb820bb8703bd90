#pragma once

#include "core/events/IEventDispatcher.h"
#include "runner/api/RunnerTypes.h"

#include <cstdint>
#include <optional>
#include <vector>

namespace Tarvo {

class IRunnerGameplayManager;
class IRunnerGameplayProvider;
class RunnerComponent;
class RunZoneData;

/// Every runner of a run, read-only. On its own dispatcher it announces RunnerEvent::EVT_DID_REGISTER_RUNNER,
/// EVT_DID_UNREGISTER_RUNNER, EVT_MAIN_RUNNER_DID_START_RUN, and passes on the runners' EVT_RUNNER_STARTED_RUNNING and
/// EVT_RUNNER_STOPPED_RUNNING. Main thread only.
class IRunnersProvider : public virtual IEventDispatcher {
public:
    virtual RunnerType MainRunnerType() const = 0;
    virtual RunnerType MainFollowerRunnerType() const = 0;
    virtual bool MainRunnerIsRunning() const = 0;
    /// Empty for an unknown runner, without a log line.
    virtual Handle<IRunnerGameplayProvider> GetGameplay(std::int64_t runnerUID) const = 0;
    /// The persistent runners.
    virtual int RegisteredRunnersCount() const = 0;
    virtual Handle<IRunnerGameplayProvider> MainFollowerGameplay() const = 0;
    virtual Handle<IRunnerGameplayProvider> MainRunnerGameplay() const = 0;
    /// -1 when none.
    virtual std::int64_t MainRunnerUID() const = 0;
    /// In registration order; none before the actor's init.
    virtual std::optional<std::vector<Handle<IRunnerGameplayProvider>>> NonPersistentRunners() const = 0;
    virtual bool IsStartingWithDelay(std::int64_t runnerUID) const = 0;
    virtual bool IsStartingWithTrigger(std::int64_t runnerUID) const = 0;
    virtual bool IsInDangerMode() const = 0;
    /// The loaded body of that type; empty for NONE and for a type not loaded.
    virtual Handle<RunnerComponent> GetRunnerComponent(RunnerType type) const = 0;
};

/// Its control side. It is reset at the world's clean-up.
class IRunnersManager : public virtual IRunnersProvider {
public:
    /// Places the runner and starts it now, or after the delay (seconds).
    virtual void StartRun(std::int64_t runnerUID, int segmentIndex, int sectionIndex, float ratio, float delay) = 0;
    /// Places the runner in its run zone and starts it now or on the trigger.
    virtual void StartRun(std::int64_t runnerUID, const Handle<RunZoneData>& runZone,
                          RunnerOnSegmentTrigger trigger) = 0;
    /// Creates, initialises and registers a runner for the run; empty when refused. `dataUID` is the segment content's
    /// runner entry that asked for it, -1 for none.
    virtual Handle<IRunnerGameplayManager> RegisterRunner(std::int64_t dataUID, RunnerPersistency persistency,
                                                          RunnerType type, RunDirection direction) = 0;
    /// Stops it and takes it out of the run at the next frame; released after the delay (seconds).
    virtual void UnregisterRunner(std::int64_t runnerUID, float disposeDelay) = 0;
    virtual Handle<IRunnerGameplayManager> GetGameplayMutable(std::int64_t runnerUID, bool logOnFailure) const = 0;
    /// A copy taken at the call.
    virtual std::optional<std::vector<Handle<IRunnerGameplayManager>>> PersistentRunners() const = 0;
    /// Seconds; 0 when none.
    virtual float GetStartRunDelay(std::int64_t runnerUID) const = 0;
    virtual RunnerOnSegmentTrigger GetTriggerType(std::int64_t runnerUID) const = 0;
    virtual Handle<IRunnerGameplayManager> MainGameplayMutable() const = 0;
    virtual Handle<IRunnerGameplayManager> MainFollowerGameplayMutable() const = 0;
    /// Every runner but the main one, and the main one too when asked.
    virtual void StopAllRunners(bool stopMain) = 0;
    virtual void LoadRunner(RunnerType type) = 0;
    virtual void UnloadRunner(RunnerType type) = 0;
    /// Switching it on puts the camera on the main runner at once.
    virtual void SetCanAlignCameraOnMainRunner(bool value) = 0;
};

} // namespace Tarvo
