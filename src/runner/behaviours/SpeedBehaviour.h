#pragma once

#include "core/elements/GameElement.h"
#include "presentation/api/GraphicsConsts.h"
#include "presentation/interpolation/Interpolators.h"
#include "runner/api/GameplayBehaviours.h"

#include <optional>

namespace Tarvo {

/// How fast a runner goes along the road, and the field of view that the main camera should show. Its speed comes from
/// the first of: a hold at the minimum speed, the maximum speed, a fixed speed, a running speeder or slow-down, and the
/// base speed raised by the overall increase. Stepped each frame. Speeds are units per second, times seconds, fields
/// of view degrees. A speeder's animated speed is not clamped.
class SpeedBehaviour : public AssetGameElement, public virtual ISpeeder {
public:
    void Describe(Fields& fields) override;

    using AssetGameElement::InitGameElement;
    /// Does nothing once initialised. The bounds may come in either order. The curves are the asset's.
    void InitGameElement(SpeedBehaviourType type, float defaultSpeed, float minSpeed, float maxSpeed,
                         float tinySpeederIncrease, float tinySpeederTime, float mediumSpeederIncrease,
                         float mediumSpeederTime, float highSpeederIncrease, float highSpeederTime,
                         float speeddownDecrease, float speeddownTime, float fixedSpeed, float highFOV, float mediumFOV,
                         float tinyFOV, float speeddownFOV);
    void DeInit() { isInit = false; }
    void Reset() override;
    void Dispose() override;

    // IGameplayBehaviour: running needs no action.
    std::string Name() const override;
    GameplayAction ActionTypePrimary() const override { return GameplayAction::RUN; }
    GameplayAction ActionTypeSecondary() const override { return GameplayAction::RUN; }
    void ExecutePrimary() override {}
    void ExecuteSecondary() override {}
    void UpdateBehaviour() override;
    Tarvo::UpdateType UpdateType() const override { return Tarvo::UpdateType::UPDATE; }
    void ResetInternals() override;

    // ISpeeder
    SpeedBehaviourType BehaviourType() const override { return behaviourType; }
    float Speed() const override { return speed; }
    float DefaultSpeed() const override { return defaultSpeed; }
    float MinSpeed() const override { return minSpeed; }
    float MaxSpeed() const override { return maxSpeed; }
    /// Only a custom speed behaviour makes these take effect.
    virtual void SetDefaultSpeed(float) {}
    virtual void SetMinSpeed(float) {}
    virtual void SetMaxSpeed(float) {}
    float CurrentSpeederTimeRatio() const override;
    SegmentSpeederType CurrentSpeederType() const override { return currentSpeederType; }
    void ApplySpeeder(SegmentSpeederType type) override;
    /// Replaces the increase over the base speed; the speed follows over the next frames.
    void IncreaseOverall(float amount) override { speedIncrease = amount; }
    float SpeedIncrease() const override { return speedIncrease; }
    float FieldOfView() const override { return fieldOfView; }
    bool IsAnimatingFieldOfView() const override { return fovInterpolator && fovInterpolator->isAnimated(); }
    void SetFixedSpeedMode(bool isFixed) override;
    void SetMaxSpeedMode(bool isMax) override;
    bool HasFixedSpeed() const override { return hasFixedSpeed; }
    bool HasMaxSpeedMode() const override { return hasMaxSpeedMode; }
    void GoToMinSpeed(float time) override;
    void SetFixedSpeedValue(float value) override { fixedSpeed = value; }
    void SetLerpSpeedIncrease(bool isLerping) override { lerpSpeedIncrease = isLerping; }

    // Tuned in the asset.
    SpeedBehaviourType behaviourType = SpeedBehaviourType::NONE;
    float defaultSpeed = 0;
    float minSpeed = 0;
    float maxSpeed = 0;
    float tinySpeederIncrease = 0;
    float tinySpeederTime = 0;
    float mediumSpeederIncrease = 0;
    float mediumSpeederTime = 0;
    float highSpeederIncrease = 0;
    float highSpeederTime = 0;
    float speeddownDecrease = 0;
    float speeddownTime = 0;
    float fixedSpeed = 0;
    float highFOV = 0;
    float mediumFOV = 0;
    float tinyFOV = 0;
    float speeddownFOV = 0;
    // None eases in and out.
    std::optional<Curve> tinySpeederCurve;
    std::optional<Curve> mediumSpeederCurve;
    std::optional<Curve> highSpeederCurve;
    /// The field of view of all three speeders.
    std::optional<Curve> highSpeederFOVCurve;
    std::optional<Curve> speeddownCurve;
    std::optional<Curve> speeddownFOVCurve;

protected:
    /// Sets any running animation to its end, then the speed to the base, or to the fixed speed.
    void resetSpeedValues();

private:
    float clampSpeed(float value) const { return Clamp(value, minSpeed, maxSpeed); }
    bool isHoldingMinSpeed() const;
    void fovBackToDefault();
    static void animate(FloatInterpolator& interpolator, float from, float to, float time,
                        const std::optional<Curve>& curve);

    float speed = 0;
    bool hasFixedSpeed = false;
    bool hasMaxSpeedMode = false;
    SegmentSpeederType currentSpeederType = SegmentSpeederType::NONE;
    float fieldOfView = GraphicsConsts::DEFAULT_FOV;
    float speedIncrease = 0;
    /// The game time at which a hold at the minimum speed ends; 0 for none.
    double minSpeedEndTime = 0;
    bool lerpSpeedIncrease = true;
    std::optional<FloatInterpolator> speedInterpolator;
    std::optional<FloatInterpolator> fovInterpolator;
};

} // namespace Tarvo
