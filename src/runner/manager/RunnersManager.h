#pragma once

#include "core/actors/BasicComponentGameActor.h"
#include "core/elements/GameElement.h"
#include "runner/api/IRunnersManager.h"
#include "runner/api/RunEvent.h"
#include "services/SharedPool.h"

#include <memory>
#include <optional>
#include <vector>

namespace Tarvo {

class ICameraProvider;
class IDifficultyProvider;
class IGameModeProvider;
class IInputProvider;
class INaturalRoadsProvider;
class IRoutiner;
class IRunLogicProvider;
class ITensionProvider;
class RunnerGameplayManager;
class RunnersGlobalSettings;

/// A runner waiting for the main runner to enter a segment. Pooled.
class RunTriggerData final : public virtual IPoolable {
public:
    void SetData(std::int64_t runnerUID, std::int64_t segmentUID, RunnerOnSegmentTrigger trigger);
    void Reset() override { SetData(-1, -1, RunnerOnSegmentTrigger::NONE); }
    void Dispose() override { Reset(); }

    std::int64_t RunnerUID = -1;
    std::int64_t SegmentUID = -1;
    RunnerOnSegmentTrigger TriggerType = RunnerOnSegmentTrigger::NONE;
};

using RunTriggerDataPool = SharedPool<RunTriggerData>;

/// Owns every runner of a run: the main runner, its follower and the assailants of run zones. It loads one body per
/// runner type, registers runners with the run, starts them now, after a delay or when the main runner enters a
/// segment, steps them each frame and each physics step, keeps the main camera on the main runner, and measures the
/// chase for the tension.
///
/// The character and the crowd are made and disposed here; assailants come from their pools and go back. An
/// unregistered runner leaves the collections after the next frame's updates, and is released only then, so that no
/// runner is disposed while it may still be stepped. Main thread only.
class RunnersManager final : public BasicComponentGameActor, public virtual IRunnersManager {
public:
    static constexpr int INIT_RANK = 400;
    /// A follower this close behind, or closer, is shown.
    static constexpr float FOLLOWER_VISIBLE_DISTANCE = 3;

    RunnersManager();
    ~RunnersManager() override;

    /// The running game's runner settings; none before its runners manager is initialised.
    static Handle<RunnersGlobalSettings> Settings();

    /// Once.
    void InitGameActor(Handle<INaturalRoadsProvider> roadLogic, Handle<IInputProvider> inputs,
                       Handle<IRunLogicProvider> runLogic, Handle<ICameraProvider> camera,
                       Handle<ITensionProvider> tensionManager, Handle<IRoutiner> routiner,
                       Handle<IGameModeProvider> gameModeProvider, Handle<IDifficultyProvider> difficultyProvider);
    int OnGameInitHandlingRank() const override { return INIT_RANK; }
    void Reset() override;
    void Dispose() override;
    void onFrame() override;
    void onPhysicsStep() override;

    // IRunnersProvider
    RunnerType MainRunnerType() const override;
    RunnerType MainFollowerRunnerType() const override;
    bool MainRunnerIsRunning() const override;
    Handle<IRunnerGameplayProvider> GetGameplay(std::int64_t runnerUID) const override;
    int RegisteredRunnersCount() const override;
    Handle<IRunnerGameplayProvider> MainFollowerGameplay() const override;
    Handle<IRunnerGameplayProvider> MainRunnerGameplay() const override;
    std::int64_t MainRunnerUID() const override;
    std::optional<std::vector<Handle<IRunnerGameplayProvider>>> NonPersistentRunners() const override;
    bool IsStartingWithDelay(std::int64_t runnerUID) const override;
    bool IsStartingWithTrigger(std::int64_t runnerUID) const override;
    bool IsInDangerMode() const override { return isInDangerMode; }
    Handle<RunnerComponent> GetRunnerComponent(RunnerType type) const override;

    // IRunnersManager
    void StartRun(std::int64_t runnerUID, int segmentIndex, int sectionIndex, float ratio, float delay) override;
    void StartRun(std::int64_t runnerUID, const Handle<RunZoneData>& runZone, RunnerOnSegmentTrigger trigger) override;
    Handle<IRunnerGameplayManager> RegisterRunner(std::int64_t dataUID, RunnerPersistency persistency, RunnerType type,
                                                  RunDirection direction) override;
    void UnregisterRunner(std::int64_t runnerUID, float disposeDelay) override;
    Handle<IRunnerGameplayManager> GetGameplayMutable(std::int64_t runnerUID, bool logOnFailure) const override;
    std::optional<std::vector<Handle<IRunnerGameplayManager>>> PersistentRunners() const override;
    float GetStartRunDelay(std::int64_t runnerUID) const override;
    RunnerOnSegmentTrigger GetTriggerType(std::int64_t runnerUID) const override;
    Handle<IRunnerGameplayManager> MainGameplayMutable() const override;
    Handle<IRunnerGameplayManager> MainFollowerGameplayMutable() const override;
    void StopAllRunners(bool stopMain) override;
    void LoadRunner(RunnerType type) override;
    void UnloadRunner(RunnerType type) override;
    void SetCanAlignCameraOnMainRunner(bool value) override;

    /// Runners unregistered and not yet taken out of the collections.
    int PendingRemovalsCount() const { return static_cast<int>(toRemove.size()); }

private:
    using BasicComponentGameActor::InitGameActor;
    template <class V>
    using ByRunner = std::vector<std::pair<std::int64_t, V>>;

    Handle<RunnerGameplayManager> create(RunnerType type);
    void addToCollections(const Handle<RunnerGameplayManager>& runner);
    void removeFromCollections(std::int64_t runnerUID);
    /// Disposes of it, or gives it back to its pool; its body goes back under this actor.
    void release(const Handle<RunnerGameplayManager>& runner);
    Routine releaseAfter(Handle<RunnerGameplayManager> runner, float delay);
    void startNow(const Handle<RunnerGameplayManager>& runner, bool setsFieldOfView);
    void dropTrigger(std::int64_t runnerUID);
    void checkTriggers(IEventData* data);
    void updateStartDelays();
    void alignCamera();
    void updateFollowerDistance();
    float distanceToMainRunner(const Handle<RunnerGameplayManager>& runner) const;
    void keepBodies();
    void onRunnerStarted(IEventData* data) { DispatchEvent(RunnerEvent::EVT_RUNNER_STARTED_RUNNING, data); }
    void onRunnerStopped(IEventData* data) { DispatchEvent(RunnerEvent::EVT_RUNNER_STOPPED_RUNNING, data); }
    void onRunnerLeftRunZone(IEventData* data) {
        DispatchEventToController(RunnerEvent::EVT_RUNNER_DID_LEAVE_RUN_ZONE, data);
    }
    Handle<RunnerGameplayManager> find(std::int64_t runnerUID) const;

    Handle<RunnersGlobalSettings> settings;
    Handle<RunnerGameplayManager> mainRunner;
    Handle<RunnerGameplayManager> mainFollowerRunner;
    RunEvent runEvt;
    bool isInDangerMode = false;
    RunnerEvent runnerEvt;
    bool canAlignCameraOnMainRunner = true;
    bool hasCollections = false;
    // In registration order.
    ByRunner<Handle<RunnerGameplayManager>> persistentRunnersMutable;
    /// Seconds left.
    ByRunner<float> startRunDelays;
    ByRunner<Handle<RunnerGameplayManager>> nonPersistentRunnersMutable;
    ByRunner<Handle<RunnerGameplayManager>> allRunners;
    ByRunner<Handle<RunTriggerData>> awaitingTriggers;
    std::vector<std::pair<RunnerType, Handle<RunnerComponent>>> preloadedRunners;
    std::vector<std::int64_t> toRemove;
    /// Seconds after which an unregistered runner is released once it has left the collections; none for never.
    ByRunner<float> releaseDelays;
    /// Out of the collections, waiting for their delay.
    std::vector<Handle<RunnerGameplayManager>> pendingReleases;
    /// The character and the crowd, which this actor makes.
    std::vector<std::shared_ptr<RunnerGameplayManager>> ownedRunners;
    Handle<INaturalRoadsProvider> roadLogic;
    Handle<IInputProvider> inputs;
    Handle<IRunLogicProvider> runLogic;
    Handle<ICameraProvider> cameraProvider;
    Handle<ITensionProvider> tensionManager;
    Handle<IRoutiner> routiner;
    Handle<IGameModeProvider> gameModeProvider;
    Handle<IDifficultyProvider> difficultyProvider;
};

} // namespace Tarvo
