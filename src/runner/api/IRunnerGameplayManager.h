#pragma once

#include "core/events/IEventDispatcher.h"
#include "engine/math/Color.h"
#include "engine/math/Geometry.h"
#include "engine/math/Math.h"
#include "flow/api/GameOverEvent.h"
#include "runner/api/GameplayBehaviours.h"
#include "runner/api/RunnerTypes.h"

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace Tarvo {

class RunZoneData;
struct TarvoTransform;

/// One runner of a run, read-only: the player's character, the chasing group or an assailant. It announces
/// RunnerEvent::EVT_RUNNER_STARTED_RUNNING, EVT_RUNNER_STOPPED_RUNNING and EVT_RUNNER_DID_LEAVE_RUN_ZONE on itself.
/// Main thread only.
class IRunnerGameplayProvider : public virtual IEventDispatcher {
public:
    /// Seconds spent moving.
    virtual float RunTime() const = 0;
    /// Segments entered since the last reset.
    virtual int SegmentRunCount() const = 0;
    virtual const std::string& LastSegmentDbId() const = 0;
    /// Kept in step with the runner's point on the road; the fog follows the main runner's.
    virtual std::shared_ptr<const TarvoTransform> RunnerStaticPosition() const = 0;
    virtual std::int64_t RunnerUID() const = 0;
    /// -1 when none.
    virtual std::int64_t CurrentSegmentUID() const = 0;
    virtual bool CanRun() const = 0;
    virtual bool IsMainRunner() const = 0;
    virtual bool IsAssailant() const = 0;
    virtual Tarvo::RunnerType RunnerType() const = 0;
    /// World box around the runner's colliders.
    virtual Box VisibilityBounds() const = 0;
    /// Metres run on the road, signed by direction.
    virtual float RunDistance() const = 0;
    virtual bool IsGrounded() const = 0;
    /// Metres along the current section.
    virtual float CurrentDistanceOnSection() const = 0;
    virtual Vec3 PositionOnCurve() const = 0;
    virtual bool CanJump() const = 0;
    virtual bool CanRoll() const = 0;
    /// Metres per second; 0 without a speed behaviour.
    virtual float Speed() const = 0;
    virtual Vec3 CameraInterestPosition() const = 0;
    virtual Vec3 CurrentPosition() const = 0;
    virtual Vec3 CurrentForward() const = 0;
    virtual RunnerPersistency Persistency() const = 0;
    virtual Handle<IJumper> JumpBehaviour() const = 0;
    virtual Handle<IRoller> RollBehaviour() const = 0;
    virtual Handle<ISpeeder> SpeedBehaviour() const = 0;
    virtual Handle<ICorridorSwitcher> CorridorSwitchBehaviour() const = 0;
    virtual Handle<IIntersectionTurner> IntersectionTurnBehaviour() const = 0;
    virtual bool HasBehaviour(GameplayAction action) const = 0;
    /// In the order they were bound.
    virtual std::vector<GameplayAction> GetActions(InputType input) const = 0;
    virtual Tarvo::RunDirection RunDirection() const = 0;
    virtual bool IsPlaced() const = 0;
    /// The segment content's runner entry that spawned the runner; -1 for the persistent runners.
    virtual std::int64_t DataUID() const = 0;
    virtual Tarvo::GameOverReason GameOverReason() const = 0;
    virtual const std::string& GameOverTrapId() const = 0;
};

/// One runner of a run, its control side.
class IRunnerGameplayManager : public virtual IRunnerGameplayProvider {
public:
    virtual bool CanUpdateGameplay() const = 0;
    virtual void StartRun() = 0;
    virtual void StopRun() = 0;
    /// Through RunnerEvent::EVT_CTR_PLACE_RUNNER_ON_ROAD; the command clamps the position.
    virtual void PlaceRunner(int segmentIndex, int sectionIndex, float ratio) = 0;
    virtual void PlaceRunner(const Handle<RunZoneData>& runZone) = 0;
    using IRunnerGameplayProvider::CurrentDistanceOnSection;
    /// Metres; the section advance writes the distance carried into the next section.
    virtual void CurrentDistanceOnSection(float distance) = 0;
    virtual void SetJumpBehaviour(const Handle<IJumper>& behaviour) = 0;
    virtual void SetRollBehaviour(const Handle<IRoller>& behaviour) = 0;
    virtual void SetSpeedBehaviour(const Handle<ISpeeder>& behaviour) = 0;
    virtual void SetCorridorSwitcher(const Handle<ICorridorSwitcher>& behaviour) = 0;
    virtual void SetIntersectionTurnBehaviour(const Handle<IIntersectionTurner>& behaviour) = 0;
    virtual void AddInputListener(InputType input, GameplayAction action) = 0;
    virtual void RemoveInputListener(InputType input, GameplayAction action) = 0;
    virtual void UpdateGameplay() = 0;
    virtual void UpdateGameplayFixed() = 0;
    virtual void StartBump() = 0;
    /// At the exit: the runner raises its arms as it runs the last metres.
    virtual void Cheer() = 0;
    virtual void FallInVoid() = 0;
    /// Where a hit ended the run: the body flashes, and a burst of light, stars and forms flies off the blow.
    virtual void ShowHit() = 0;
    virtual void SetRunnerSceneObjectActive(bool active) = 0;
    /// Seconds; the scene object is deactivated at the end when asked.
    virtual void LerpColor(Color color, float time, float delay, bool deactivateAtEnd) = 0;
    /// The runner's body goes to its back position.
    virtual void GoBackwards() = 0;
    /// The runner's body goes to its front position, only while the runner can run.
    virtual void MoveForward() = 0;
    virtual void SetGameOverData(Tarvo::GameOverReason reason, const std::string& trapId) = 0;
    /// Metres.
    virtual void SetRunDistance(float distance) = 0;
    /// Every particle this runner spawned.
    virtual void StopAllSpwanedParticles() = 0;
};

} // namespace Tarvo
