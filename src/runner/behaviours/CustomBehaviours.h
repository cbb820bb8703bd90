#pragma once

#include "runner/behaviours/JumpBehaviour.h"
#include "runner/behaviours/RollBehaviour.h"
#include "runner/behaviours/SpeedBehaviour.h"
#include "runner/behaviours/SwitchCorridorBehaviour.h"

namespace Tarvo {

/// What the custom behaviours share: a name of their own, shown in place of the type's when set.
class CustomBehaviourName {
public:
    void SetName(std::string name) { behaviourName = std::move(name); }

protected:
    std::string nameOr(std::string base) const { return behaviourName.empty() ? std::move(base) : behaviourName; }

private:
    std::string behaviourName;
};

// Behaviours whose tuned values can be written while they run, for tuning. A write of the value that is already there
// does nothing; any other first settles what the behaviour is doing, as each class says.

/// Lands a jump in progress fast before it takes a value.
class CustomJumpBehaviour final : public JumpBehaviour, public CustomBehaviourName {
public:
    JumpBehaviourType BehaviourType() const override { return JumpBehaviourType::CUSTOM; }
    std::string Name() const override { return nameOr(JumpBehaviour::Name()); }

    void SetAllowedJump(float value) { write(allowedJump, value); }
    void SetFallSpeed(float value) { write(fallSpeed, value); }
    void SetJumpSpeed(float value) { write(jumpSpeed, value); }
    void SetDeltaJumpSpeed(float value) { write(deltaJumpSpeed, value); }
    void SetDeltaTimeJump(float value) { write(deltaTimeJump, value); }
    void SetDeltaTimeFall(float value) { write(deltaTimeFall, value); }
    void SetAcceleratedFallSpeed(float value) { write(acceleratedFallSpeed, value); }
    void SetSquashAndStretchFactor(float value) { write(squashAndStretchFactor, value); }

private:
    void write(float& field, float value);
};

/// Applies the speeds again after it takes a value.
class CustomSpeedBehaviour final : public SpeedBehaviour, public CustomBehaviourName {
public:
    std::string Name() const override { return nameOr(SpeedBehaviour::Name()); }

    void SetDefaultSpeed(float value) override { write(defaultSpeed, value); }
    void SetMinSpeed(float value) override { write(minSpeed, value); }
    void SetMaxSpeed(float value) override { write(maxSpeed, value); }
    void SetTinySpeederIncrease(float value) { write(tinySpeederIncrease, value); }
    void SetTinySpeederTime(float value) { write(tinySpeederTime, value); }
    void SetMediumSpeederIncrease(float value) { write(mediumSpeederIncrease, value); }
    void SetMediumSpeederTime(float value) { write(mediumSpeederTime, value); }
    void SetHighSpeederIncrease(float value) { write(highSpeederIncrease, value); }
    void SetSpeeddownDecrease(float value) { write(speeddownDecrease, value); }
    void SetHighSpeederTime(float value) { write(highSpeederTime, value); }
    void SetSpeeddownTime(float value) { write(speeddownTime, value); }
    void SetHighFOV(float value) { write(highFOV, value); }
    void SetMediumFOV(float value) { write(mediumFOV, value); }
    void SetTinyFOV(float value) { write(tinyFOV, value); }
    void SetSpeeddownFOV(float value) { write(speeddownFOV, value); }
    void SetFixedSpeed(float value) { write(fixedSpeed, value); }

private:
    void write(float& field, float value);
};

/// Ends a lane change in progress at once before it takes a value. It keeps two or three lanes.
class CustomSwitchCorridorBehaviour final : public SwitchCorridorBehaviour, public CustomBehaviourName {
public:
    SwitchCorridorBehaviourType BehaviourType() const override { return SwitchCorridorBehaviourType::CUSTOM; }
    std::string Name() const override { return nameOr(SwitchCorridorBehaviour::Name()); }

    void SetSwitchSpeed(float value) { write(switchSpeed, value); }
    void SetSlowModeDivider(float value) { write(slowModeDivider, value); }
    void SetCorridorCount(int count) override;

private:
    template <class T>
    void write(T& field, T value);
};

/// Ends a roll and its camera dip before it takes a value.
class CustomRollBehaviour final : public RollBehaviour, public CustomBehaviourName {
public:
    RollBehaviourType BehaviourType() const override { return RollBehaviourType::CUSTOM; }
    std::string Name() const override { return nameOr(RollBehaviour::Name()); }

    void SetRollTime(float value) override { write(rollTime, value); }
    void SetRollCameraVectorLength(float value) override { write(rollCameraVectorLength, value); }

private:
    void write(float& field, float value);
};

} // namespace Tarvo
