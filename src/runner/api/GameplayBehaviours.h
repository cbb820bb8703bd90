#pragma once

#include "core/events/IEventData.h"
#include "core/events/IEventDispatcher.h"
#include "engine/math/Curve.h"
#include "engine/math/Math.h"
#include "presentation/interpolation/InterpolationClock.h"
#include "roads/api/RoadTypes.h"
#include "runner/api/RunnerTypes.h"

#include <string>
#include <string_view>

namespace Tarvo {

// A runner's abilities are gameplay behaviours: one small object per ability, triggered by gameplay actions and stepped
// each frame or each physics step. They read nothing of the runner; the runner reads their outputs and hears their
// events, which each behaviour dispatches on itself.

TARVO_ENUM(JumpBehaviourType, NONE, CUSTOM, CHARACTER, TAXI, FLYING_TARBOUCHE, ASSAILANTS_GROUP);
TARVO_ENUM(SpeedBehaviourType, NONE, CUSTOM, CHARACTER, ASSAILANTS, TAXI, ASSAILANTS_CHALLENGE);
TARVO_ENUM(SwitchCorridorBehaviourType, NONE, CUSTOM, CHARACTER, TAXI, BLOCKED_LEFT, BLOCKED_RIGHT, BLOCKED_CENTER);
TARVO_ENUM(RollBehaviourType, NONE, CUSTOM, CHARACTER, TAXI);
TARVO_ENUM(IntersectionTurnBehaviourType, NONE, CHARACTER, TAXI);

TARVO_ENUM(GameplayAction, RUN, JUMP, SWITCH_LEFT, SWITCH_RIGHT, ROLL, FALL, TURN_RIGHT, TURN_LEFT);
TARVO_ENUM(InputType, NONE, SWIPE_UP, SWIPE_LEFT, SWIPE_RIGHT, SWIPE_DOWN, TAP_LEFT, TAP_RIGHT, TAP);

/// The runner's lanes. The values are not in spatial order, and differ from a subdivision's lanes.
TARVO_ENUM(RunCorridor, NONE, LEFT, RIGHT, CENTER);

/// The behaviours' notices. Only EVT_INTERSECTION_DID_CHOOSE carries data.
struct GameBehaviourEvent : IEventData {
    static constexpr std::string_view EVT_JUMP_BEGAN = "EVT_JUMP_BEGAN";
    static constexpr std::string_view EVT_FALL_BEGAN = "EVT_FALL_BEGAN";
    static constexpr std::string_view EVT_FALL_ENDED = "EVT_FALL_ENDED";
    static constexpr std::string_view EVT_WILL_SWITCH_LEFT = "EVT_WILL_SWITCH_LEFT";
    static constexpr std::string_view EVT_WILL_SWITCH_RIGHT = "EVT_WILL_SWITCH_RIGHT";
    static constexpr std::string_view EVT_DID_SWITCH = "EVT_DID_SWITCH";
    static constexpr std::string_view EVT_INTERSECTION_DID_CHOOSE = "EVT_INTERSECTION_DID_CHOOSE";
    static constexpr std::string_view EVT_ROLL_BEGAN = "EVT_ROLL_BEGAN";
    static constexpr std::string_view EVT_ROLL_ENDED = "EVT_ROLL_ENDED";

    RoadRotationMode Direction = RoadRotationMode::NONE;
};

/// What every behaviour offers. The runner calls ExecutePrimary for an action equal to ActionTypePrimary, else
/// ExecuteSecondary for one equal to ActionTypeSecondary, and binds no other action to it.
class IGameplayBehaviour : public virtual IEventDispatcher {
public:
    /// The behaviour type's name.
    virtual std::string Name() const = 0;
    virtual GameplayAction ActionTypePrimary() const = 0;
    virtual GameplayAction ActionTypeSecondary() const = 0;
    virtual void ExecutePrimary() = 0;
    virtual void ExecuteSecondary() = 0;
    virtual void UpdateBehaviour() = 0;
    /// UPDATE: stepped each frame; FIXED_UPDATE: each physics step; NONE: never.
    virtual Tarvo::UpdateType UpdateType() const = 0;
    /// Back to idle, keeping the tuned values.
    virtual void ResetInternals() = 0;
};

class IJumper : public virtual IGameplayBehaviour {
public:
    virtual JumpBehaviourType BehaviourType() const = 0;
    virtual bool IsJumping() const = 0;
    virtual bool IsFalling() const = 0;
    virtual bool IsFallingFast() const = 0;
    virtual void StopFall() = 0;
    virtual Vec3 JumpVector() const = 0;
    virtual float SquashAndStretch() const = 0;
    virtual float JumpRatio() const = 0;
};

class ISpeeder : public virtual IGameplayBehaviour {
public:
    virtual SpeedBehaviourType BehaviourType() const = 0;
    virtual float Speed() const = 0;
    virtual float DefaultSpeed() const = 0;
    virtual float MinSpeed() const = 0;
    virtual float MaxSpeed() const = 0;
    virtual float CurrentSpeederTimeRatio() const = 0;
    virtual SegmentSpeederType CurrentSpeederType() const = 0;
    virtual void ApplySpeeder(SegmentSpeederType type) = 0;
    virtual void IncreaseOverall(float amount) = 0;
    virtual float SpeedIncrease() const = 0;
    virtual float FieldOfView() const = 0;
    virtual bool IsAnimatingFieldOfView() const = 0;
    virtual void SetFixedSpeedMode(bool isFixed) = 0;
    virtual void SetMaxSpeedMode(bool isMax) = 0;
    virtual bool HasFixedSpeed() const = 0;
    virtual bool HasMaxSpeedMode() const = 0;
    /// Seconds.
    virtual void GoToMinSpeed(float time) = 0;
    virtual void SetFixedSpeedValue(float speed) = 0;
    virtual void SetLerpSpeedIncrease(bool isLerping) = 0;
};

class ICorridorSwitcher : public virtual IGameplayBehaviour {
public:
    virtual SwitchCorridorBehaviourType BehaviourType() const = 0;
    virtual float LateralValue() const = 0;
    virtual void SwitchLeft() = 0;
    virtual void SwitchRight() = 0;
    virtual void GoToCenter() = 0;
    /// The width that the lane positions are computed from; puts the runner back on its lane for it.
    virtual void SetReferenceWidth(float width) = 0;
    virtual void SetSwitchAnimationCurve(const Curve& curve) = 0;
    virtual int CorridorCount() const = 0;
    virtual RunCorridor CurrentCorridor() const = 0;
    virtual RunCorridor BlockedCorridor() const = 0;
    virtual RunCorridor NextCorridor() const = 0;
    virtual void SetSlowMode(bool isSlow) = 0;
    virtual bool IsInSlowMode() const = 0;
    virtual void BlockToCorridor(RunCorridor corridor) = 0;
    virtual float SwitchRatio() const = 0;
    virtual bool IsCancelingSwitch() const = 0;
    virtual bool IsDoubleSwitching() const = 0;
};

class IRoller : public virtual IGameplayBehaviour {
public:
    virtual RollBehaviourType BehaviourType() const = 0;
    virtual float RollTime() const = 0;
    virtual bool IsRolling() const = 0;
    virtual void CancelRoll() = 0;
    virtual Vec3 RollCameraVector() const = 0;
    virtual bool IsAnimatingRollCamera() const = 0;
};

class IIntersectionTurner : public virtual IGameplayBehaviour {
public:
    virtual IntersectionTurnBehaviourType BehaviourType() const = 0;
    virtual void DispatchChosenDirection() = 0;
};

/// Serves each kind of behaviour by type; null for a type that it has none of.
class IGameplayBehaviourFactory : public virtual Object {
public:
    virtual Handle<IJumper> GetJumpBehaviour(JumpBehaviourType type) = 0;
    virtual Handle<ISpeeder> GetSpeedBehaviour(SpeedBehaviourType type) = 0;
    virtual Handle<ICorridorSwitcher> GetCorridorSwitchBehaviour(SwitchCorridorBehaviourType type) = 0;
    virtual Handle<IRoller> GetRollBehaviour(RollBehaviourType type) = 0;
    virtual Handle<IIntersectionTurner> GetIntersectionTurnBehaviour(IntersectionTurnBehaviourType type) = 0;
};

} // namespace Tarvo
