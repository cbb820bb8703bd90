#pragma once

#include "core/helpers/TarvoTransform.h"
#include "engine/scene/SceneObject.h"
#include "presentation/interpolation/Interpolators.h"
#include "runner/api/IRunnerGameplayManager.h"
#include "runner/api/RunEvent.h"
#include "runner/input/RunnerActions.h"
#include "services/SharedPool.h"

#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace Tarvo {

class Animator;
class Collider;
class IInputProvider;
class IRoutiner;
class ISegment;
class ObjectPool;
class ParticleSystem;
class RunnerComponent;
class Segment;

/// One effect that a runner spawned from its pool, until its time is up. Pooled.
class ParticleDespawnInfo final : public virtual IPoolable {
public:
    void Init(Handle<SceneObject> despawnable, float time, bool stopOnJump);
    void Reset() override;
    void Dispose() override { Reset(); }

    Handle<ParticleSystem> PartSystem;
    Handle<SceneObject> Despawnable;
    /// Seconds left.
    float Time = 0;
    bool StopOnJump = false;
    /// Streaks of speed, which mean nothing in a still world: a pause hides them rather than freeze them in the air.
    bool HidesWhileStill = false;
};

using ParticleDespawnInfoPool = SharedPool<ParticleDespawnInfo>;

/// -1 for none.
std::int64_t SegmentUniqueId(const Handle<ISegment>& segment);

/// The gameplay of one runner of a run: the player's character, the chasing crowd or an assailant in a run zone. The
/// run logic places it; each frame it moves along its section by its speed and direction, with the jump's offset, the
/// grounding test and the lane's offset; it plays the bump and the fall into the void of its end, watches the end of
/// its run zone and keeps the data of its game over. The kinds answer the hooks.
///
/// It announces RunnerEvent::EVT_RUNNER_STARTED_RUNNING, EVT_RUNNER_STOPPED_RUNNING and EVT_RUNNER_DID_LEAVE_RUN_ZONE
/// on itself, with one reused record. A position query may move it on to another section, and end the run, before it
/// returns. Lengths in metres, times in seconds. Main thread only.
class RunnerGameplayManager : public RunnerActions, public virtual IRunnerGameplayManager, public virtual IPoolable {
public:
    /// Where the runners' particle pool templates are.
    static constexpr std::string_view PARTICLE_TEMPLATE_ROOT_PATH = "templates/ministry/";
    /// More tracked effects refuse a spawn; the rotated spawn is refused above the second.
    static constexpr int MAX_TRACKED_PARTICLES = 10;
    static constexpr int MAX_TRACKED_ROTATED_PARTICLES = 5;
    static constexpr float MIN_PARTICLE_TIME = 0.1f;
    static constexpr float MAX_PARTICLE_TIME = 10;

    RunnerGameplayManager();
    ~RunnerGameplayManager() override;

    /// Needs the inputs, the run logic and an initialised road; a runner already initialised stays as it is. A body
    /// that cannot be bound leaves it uninitialised, after an error line.
    virtual void Init(std::int64_t dataUID, Handle<IInputProvider> inputs, Handle<IRunLogicProvider> runLogic,
                      Handle<IEventDispatcher> commandDispatcher, Handle<IRoutiner> routiner, bool isMainRunner,
                      Tarvo::RunDirection direction, int renderQ, RunnerPersistency persistency,
                      Handle<RunnerComponent> runnerComponent);
    /// Also its pool's reset: back to a blank runner that keeps its id.
    void Reset() override;
    void Dispose() override;
    bool IsInit() const { return isInit; }

    // IRunnerGameplayProvider
    float RunTime() const override { return runTime; }
    int SegmentRunCount() const override { return segmentRunCount; }
    const std::string& LastSegmentDbId() const override { return lastSegmentDbId; }
    std::shared_ptr<const TarvoTransform> RunnerStaticPosition() const override { return runnerStaticPosition; }
    std::int64_t RunnerUID() const override { return uniqueId; }
    std::int64_t CurrentSegmentUID() const override { return currentSegmentUID; }
    bool CanRun() const override { return canRun; }
    bool IsMainRunner() const override { return isMainRunner; }
    bool IsAssailant() const override { return isAssailant; }
    Tarvo::RunnerType RunnerType() const override { return runnerType; }
    Box VisibilityBounds() const override;
    float RunDistance() const override { return runDistance; }
    bool IsGrounded() const override { return isGrounded; }
    float CurrentDistanceOnSection() const override { return currentDistanceOnSection; }
    Vec3 PositionOnCurve() const override { return curvePosition; }
    bool CanJump() const override { return HasBehaviour(GameplayAction::JUMP); }
    bool CanRoll() const override { return HasBehaviour(GameplayAction::ROLL); }
    float Speed() const override;
    Vec3 CameraInterestPosition() const override { return cameraInterestPosition; }
    Vec3 CurrentPosition() const override { return currentPosition; }
    Vec3 CurrentForward() const override { return currentForward; }
    RunnerPersistency Persistency() const override { return persistency; }
    Handle<IJumper> JumpBehaviour() const override { return jumper; }
    Handle<IRoller> RollBehaviour() const override { return roller; }
    Handle<ISpeeder> SpeedBehaviour() const override { return speeder; }
    Handle<ICorridorSwitcher> CorridorSwitchBehaviour() const override { return corridorSwitcher; }
    Handle<IIntersectionTurner> IntersectionTurnBehaviour() const override { return turner; }
    bool HasBehaviour(GameplayAction action) const override { return RunnerActions::HasBehaviour(action); }
    std::vector<GameplayAction> GetActions(InputType input) const override;
    Tarvo::RunDirection RunDirection() const override { return runDirection; }
    bool IsPlaced() const override { return isPlaced; }
    std::int64_t DataUID() const override { return dataUID; }
    Tarvo::GameOverReason GameOverReason() const override { return gameOverReason; }
    const std::string& GameOverTrapId() const override { return gameOverTrapId; }

    // IRunnerGameplayManager
    bool CanUpdateGameplay() const override { return canRun && isInit && !IsDisposed(); }
    void StartRun() override;
    void StopRun() override;
    void PlaceRunner(int segmentIndex, int sectionIndex, float ratio) override;
    void PlaceRunner(const Handle<RunZoneData>& runZone) override;
    void CurrentDistanceOnSection(float distance) override { currentDistanceOnSection = distance; }
    void SetJumpBehaviour(const Handle<IJumper>& behaviour) override { RunnerActions::SetJumpBehaviour(behaviour); }
    void SetRollBehaviour(const Handle<IRoller>& behaviour) override { RunnerActions::SetRollBehaviour(behaviour); }
    void SetSpeedBehaviour(const Handle<ISpeeder>& behaviour) override { RunnerActions::SetSpeedBehaviour(behaviour); }
    void SetCorridorSwitcher(const Handle<ICorridorSwitcher>& behaviour) override {
        RunnerActions::SetCorridorSwitcher(behaviour);
    }
    void SetIntersectionTurnBehaviour(const Handle<IIntersectionTurner>& behaviour) override {
        RunnerActions::SetIntersectionTurnBehaviour(behaviour);
    }
    void AddInputListener(InputType input, GameplayAction action) override {
        RunnerActions::AddInputListener(input, action);
    }
    void RemoveInputListener(InputType input, GameplayAction action) override {
        RunnerActions::RemoveInputListener(input, action);
    }
    void UpdateGameplay() override;
    void UpdateGameplayFixed() override;
    void StartBump() override { startBump(); }
    void Cheer() override { cheer(); }
    void FallInVoid() override { fallInTheVoid(); }
    void ShowHit() override;
    /// Where a road object was just touched, on its face: a blow in the same instant bursts there.
    void MarkHit(const Vec3& point);
    void SetRunnerSceneObjectActive(bool active) override;
    void LerpColor(Color color, float time, float delay, bool deactivateAtEnd) override;
    void GoBackwards() override;
    void MoveForward() override;
    void SetGameOverData(Tarvo::GameOverReason reason, const std::string& trapId) override;
    void SetRunDistance(float distance) override { runDistance = distance; }
    void StopAllSpwanedParticles() override;

    // The runner's effects, from its own pool; none for a runner without one, or while too many are tracked.
    Handle<SceneObject> SpawnParticle(std::string_view templateName, const Vec3& position, float time, bool stopOnJump);
    /// Carried by the runner.
    Handle<SceneObject> SpawnParticleLocal(std::string_view templateName, const Vec3& localPosition, float time,
                                           bool stopOnJump);
    void SpawnParticleLocal(std::string_view templateName, const Vec3& localPosition, const Quat& localRotation,
                            float time, bool stopOnJump);
    int TrackedParticlesCount() const { return static_cast<int>(particleDespawnList.size()); }
    bool HasParticlesPool() const { return static_cast<bool>(particlesPool); }
    Handle<RunnerComponent> GetRunnerComponent() const { return runnerComponent; }
    bool IsBumping() const { return isBumping; }

protected:
    // The kinds' hooks; here they do what every runner does.
    bool isActive() const override { return isInit && !IsDisposed(); }
    bool isRunning() const override { return canRun; }
    void setSwitchCorridorAnimationCurve() override;
    virtual void onGrounded() {}
    virtual void onGroundedChanged() {}
    virtual void setParticlePoolName() {}
    /// Binds the body's parts; false when the runner cannot use it.
    virtual bool getEngineComponents();
    void onJumpBegan() override;
    void onRollBegan() override { canAnimateJumpCamera = false; }
    void onRollEnded() override { warnWithoutAnimators(); }
    void onSwitchLeftStarted() override { warnWithoutAnimators(); }
    void onSwitchRightStarted() override { warnWithoutAnimators(); }
    void onSwitchEnded(IEventData*) override { warnWithoutAnimators(); }
    virtual void onDidChangeSection(IEventData* data);
    virtual void onDidChangeSegment(IEventData* data);
    virtual void onIntersectionFailure() {}
    virtual void onDidLeaveRunZone();
    virtual void onDidStartRunning() {}
    virtual void onDidStopRunning() {}
    virtual void startBump() {}
    virtual void cheer() {}
    virtual void fallInTheVoid() {}

    /// A section change of this runner onto a segment.
    bool isOwnSectionChange(IEventData* data) const;
    /// Asks for the run's end with FALL_IN_GAP, once a run.
    void dispatchGameOver();
    /// The one that takes the runner's animation triggers; empty without a body or its animators.
    Handle<Animator> firstAnimator() const;
    void warnWithoutAnimators() const;
    void refreshPositions();
    void applyLaneOffset();

    bool isMainRunner = false;
    bool isAssailant = false;
    RunnerEvent runnerEvt;
    bool wasPlacedOnce = false;
    Tarvo::RunDirection runDirection = Tarvo::RunDirection::FORWARD;
    int renderQ = 0;
    std::int64_t uniqueId = -1;
    Handle<RunZoneData> runZone;
    bool didLeaveRunZone = false;
    /// Jumps never move the camera's point of interest.
    static constexpr bool ANIMATE_JUMP_CAMERA = false;
    bool canAnimateJumpCamera = true;
    RunnerPersistency persistency = RunnerPersistency::NONE;
    bool isPlaced = false;
    /// The segment content's runner entry that spawned it; -1 for none.
    std::int64_t dataUID = -1;
    std::shared_ptr<TarvoTransform> runnerStaticPosition;
    Vec3 originalRunnerLocalScale{1};
    float runTime = 0;
    int segmentRunCount = 0;
    std::string lastSegmentDbId;
    Tarvo::GameOverReason gameOverReason = Tarvo::GameOverReason::NONE;
    std::string gameOverTrapId;
    /// The run's end was asked for by this runner.
    bool didRequestGameOver = false;
    std::string particlePoolName;
    Handle<ObjectPool> particlesPool;
    Handle<SceneObject> particlesPoolTransform;
    Tarvo::RunnerType runnerType = Tarvo::RunnerType::NONE;
    Vec3 currentPosition{0};
    Vec3 cameraInterestPosition{0};
    Vec3 currentForward{1};
    Vec3 lateralVector{0};
    Vec3 curvePosition{0};
    float currentDistanceOnSection = 0;
    bool isGrounded = true;
    std::optional<std::vector<Handle<Collider>>> runnerColliders;
    float runDistance = 0;
    float speedInUse = 0;
    bool isInit = false;
    bool canRun = false;
    Handle<SceneObject> runnerGo;
    Handle<SceneObject> runnerTransform;
    Handle<RunnerComponent> runnerComponent;
    Handle<ISegment> currentSegment;
    /// -1 when none.
    std::int64_t currentSegmentUID = -1;
    bool isBumping = false;
    std::optional<FloatInterpolator> upBumpInterpolator;
    std::optional<Vector3_Interpolator> forwardBumpInterpolator;
    Handle<IEventDispatcher> commandDispatcher;
    std::vector<Handle<ParticleDespawnInfo>> particleDespawnList;

private:
    Vec3 hitPoint{0};
    /// Game time of the touch at hitPoint; none before the first.
    std::optional<double> hitTime;

    void onDidPlaceRunner(IEventData* data);
    bool runZoneAllows();
    void groundingTest();
    void loadParticlesPool();
    void unloadParticlesPool();
    void updateParticleTimers();
    void stopParticlesOnJump();
    Handle<SceneObject> spawn(std::string_view templateName, int limit);
    void track(const Handle<SceneObject>& instance, float time, bool stopOnJump);
    void listenToRunLogic(bool isListening);
};

} // namespace Tarvo
