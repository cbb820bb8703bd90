/*
 * Works out a runner's speed and the camera's field of view frame by frame, each with an
 * interpolator of its own. ApplySpeeder, the mode setters and GoToMinSpeed record what is wanted,
 * in flags, an end time and the interpolators' targets; UpdateBehaviour picks the one that counts
 * and writes the speed. Turning on the fixed or the maximum mode clears the other, and a hold at
 * the minimum speed clears both. When a speeder runs out, the update itself eases speed and field
 * of view back to normal.
 */
#include "runner/behaviours/SpeedBehaviour.h"

#include "engine/assets/Fields.h"
#include "engine/scene/Engine.h"
#include "presentation/api/GraphicsConsts.h"

namespace Tarvo {

namespace {

/// Seconds per unit of change when the speed follows its base.
constexpr float SPEED_EASE_PER_UNIT = 0.1f;
/// Seconds per degree when the field of view goes back.
constexpr float FOV_EASE_PER_DEGREE = 0.3f;
// In seconds. It caps the hold of GoToMinSpeed, so that even an endless time gives a finite end.
constexpr float LONGEST_MIN_SPEED_HOLD = 10000;
/// The name under which a behaviour announces a speeder; the speeders' own notice.
constexpr std::string_view EVT_DID_APPLY_SPEEDER = "EVT_DID_APPLY_SPEEDER";

/// Relative, down to the smallest floats.
bool RoughlyEqual(float a, float b) {
    // Near a speed of 20 the tolerance is 0.00002. The tiny floor is for two zeros: their
    // difference of 0 would not be less than a tolerance of 0.
    return std::abs(a - b) <
           std::max(0.000001f * std::max(std::abs(a), std::abs(b)), 8 * std::numeric_limits<float>::min());
}

} // namespace

void SpeedBehaviour::Describe(Fields& fields) {
    AssetGameElement::Describe(fields);
    fields("behaviourType", behaviourType);
    fields("defaultSpeed", defaultSpeed);
    fields("minSpeed", minSpeed);
    fields("maxSpeed", maxSpeed);
    fields("tinySpeederIncrease", tinySpeederIncrease);
    fields("tinySpeederTime", tinySpeederTime);
    fields("mediumSpeederIncrease", mediumSpeederIncrease);
    fields("mediumSpeederTime", mediumSpeederTime);
    fields("highSpeederIncrease", highSpeederIncrease);
    fields("highSpeederTime", highSpeederTime);
    fields("speeddownDecrease", speeddownDecrease);
    fields("speeddownTime", speeddownTime);
    fields("fixedSpeed", fixedSpeed);
    fields("highFOV", highFOV);
    fields("mediumFOV", mediumFOV);
    fields("tinyFOV", tinyFOV);
    fields("speeddownFOV", speeddownFOV);
    fields("tinySpeederCurve", tinySpeederCurve);
    fields("mediumSpeederCurve", mediumSpeederCurve);
    fields("highSpeederCurve", highSpeederCurve);
    fields("highSpeederFOVCurve", highSpeederFOVCurve);
    fields("speeddownCurve", speeddownCurve);
    fields("speeddownFOVCurve", speeddownFOVCurve);
}

void SpeedBehaviour::InitGameElement(SpeedBehaviourType type, float base, float low, float high, float tinyIncrease,
                                     float tinyTime, float mediumIncrease, float mediumTime, float highIncrease,
                                     float highTime, float downDecrease, float downTime, float fixed, float high_FOV,
                                     float medium_FOV, float tiny_FOV, float down_FOV) {
    if (isInit)
        return;
    behaviourType = type;
    // The bounds come before the base speed, because clampSpeed reads them.
    minSpeed = std::min(low, high);
    maxSpeed = std::max(low, high);
    defaultSpeed = clampSpeed(base);
    speed = defaultSpeed;
    tinySpeederIncrease = tinyIncrease;
    tinySpeederTime = tinyTime;
    mediumSpeederIncrease = mediumIncrease;
    mediumSpeederTime = mediumTime;
    highSpeederIncrease = highIncrease;
    highSpeederTime = highTime;
    speeddownDecrease = downDecrease;
    speeddownTime = downTime;
    fixedSpeed = fixed;
    highFOV = high_FOV;
    mediumFOV = medium_FOV;
    tinyFOV = tiny_FOV;
    speeddownFOV = down_FOV;
    speedIncrease = 0;
    if (!speedInterpolator)
        speedInterpolator.emplace(defaultSpeed, Tarvo::UpdateType::UPDATE);
    if (!fovInterpolator)
        fovInterpolator.emplace(fieldOfView, Tarvo::UpdateType::UPDATE);
    minSpeedEndTime = 0;
    resetSpeedValues();
    AssetGameElement::InitGameElement();
}

void SpeedBehaviour::Reset() {
    ResetInternals();
    AssetGameElement::Reset();
}

void SpeedBehaviour::Dispose() {
    Reset();
    AssetGameElement::Dispose();
}

std::string SpeedBehaviour::Name() const {
    return std::string(NameOf(BehaviourType()));
}

float SpeedBehaviour::CurrentSpeederTimeRatio() const {
    // A speeder and the plain easing to the base speed share this interpolator, so a ratio above 0
    // is by itself no sign of a speeder.
    return speedInterpolator && speedInterpolator->isAnimated() ? speedInterpolator->CurrentCoefficient() : 0;
}

void SpeedBehaviour::resetSpeedValues() {
    // A target without a time ends the animation. Left running, it would overwrite the speed set
    // below at the next update.
    if (speedInterpolator && speedInterpolator->isAnimated())
        speedInterpolator->setTarget(speedInterpolator->targetValue());
    if (fovInterpolator && fovInterpolator->isAnimated())
        fovInterpolator->setTarget(fovInterpolator->targetValue());
    speed = hasFixedSpeed ? fixedSpeed : clampSpeed(defaultSpeed + speedIncrease);
}

void SpeedBehaviour::animate(FloatInterpolator& interpolator, float from, float to, float time,
                             const std::optional<Curve>& curve) {
    // Puts the interpolator at the start value first, so that the timed move begins there and not
    // where the last animation left it.
    interpolator.setTarget(from);
    if (curve)
        interpolator.setTarget(to, time, 0, *curve);
    else
        interpolator.setTarget(to, time, AnimatedInterpolationMode::EaseInOut);
}

// Refused in maximum speed mode. Otherwise it ends a hold at the minimum speed; a real speeder
// also ends the fixed speed, while NONE leaves a fixed speed alone and drops any speeder at once,
// without easing.
void SpeedBehaviour::ApplySpeeder(SegmentSpeederType type) {
    if (hasMaxSpeedMode)
        return;
    minSpeedEndTime = 0;
    if (type == SegmentSpeederType::NONE) {
        if (hasFixedSpeed)
            return;
        resetSpeedValues();
        speed = clampSpeed(defaultSpeed + speedIncrease);
        fieldOfView = GraphicsConsts::DEFAULT_FOV;
        return;
    }

    struct Speeder {
        float increase;
        float time;
        const std::optional<Curve>* speedCurve;
        float fov;
        const std::optional<Curve>* fovCurve;
    };
    Speeder speeder{};
    // Signs in the asset do not matter: the three speeders raise the speed and a slow-down lowers
    // it. All three speeders share one field of view curve.
    switch (type) {
    case SegmentSpeederType::TINY_SPEEDER:
        speeder = {std::abs(tinySpeederIncrease), std::abs(tinySpeederTime), &tinySpeederCurve, tinyFOV,
                   &highSpeederFOVCurve};
        break;
    case SegmentSpeederType::MEDIUM_SPEEDER:
        speeder = {std::abs(mediumSpeederIncrease), std::abs(mediumSpeederTime), &mediumSpeederCurve, mediumFOV,
                   &highSpeederFOVCurve};
        break;
    case SegmentSpeederType::HIGH_SPEEDER:
        speeder = {std::abs(highSpeederIncrease), std::abs(highSpeederTime), &highSpeederCurve, highFOV,
                   &highSpeederFOVCurve};
        break;
    // Takes SPEEDDOWN and any type not named above.
    default:
        speeder = {-std::abs(speeddownDecrease), std::abs(speeddownTime), &speeddownCurve, speeddownFOV,
                   &speeddownFOVCurve};
        break;
    }
    // Must be off, or the next update would end the animation started below and go back to the
    // fixed speed.
    hasFixedSpeed = false;
    currentSpeederType = type;
    // Targets are counted from the base, not the current speed, so speeders do not add up. With a
    // default of 10 and an increase of 2 the base is 12: a speeder of 5 goes from the current
    // speed to 17, also when the last one has not run out, and a slow-down of 4 goes from 12 to 8.
    const float base = defaultSpeed + speedIncrease;
    // A slow-down starts from the base speed, cutting a speeder short.
    const float from = type == SegmentSpeederType::SPEEDDOWN ? base : speed;
    if (speedInterpolator)
        animate(*speedInterpolator, from, base + speeder.increase, speeder.time, *speeder.speedCurve);
    if (fovInterpolator)
        animate(*fovInterpolator, fieldOfView, speeder.fov, speeder.time, *speeder.fovCurve);
    DispatchEvent(EVT_DID_APPLY_SPEEDER);
}

bool SpeedBehaviour::isHoldingMinSpeed() const {
    return minSpeedEndTime > Time().now;
}

// The time grows with the distance, so the change keeps the same average pace: 10 degrees take 3
// s.
void SpeedBehaviour::fovBackToDefault() {
    if (fovInterpolator)
        animate(*fovInterpolator, fieldOfView, GraphicsConsts::DEFAULT_FOV,
                std::abs(GraphicsConsts::DEFAULT_FOV - fieldOfView) * FOV_EASE_PER_DEGREE, std::nullopt);
}

void SpeedBehaviour::SetFixedSpeedMode(bool isFixed) {
    // A hold at the minimum speed wins: until it ends, the mode can be neither turned on nor off
    // here.
    if (isHoldingMinSpeed())
        return;
    hasFixedSpeed = isFixed;
    if (!isFixed)
        return;
    hasMaxSpeedMode = false;
    speed = fixedSpeed;
    fovBackToDefault();
}

void SpeedBehaviour::SetMaxSpeedMode(bool isMax) {
    hasMaxSpeedMode = isMax;
    // Ends a hold at the minimum speed, even when the mode is being turned off.
    minSpeedEndTime = 0;
    if (!isMax)
        return;
    hasFixedSpeed = false;
    speed = clampSpeed(maxSpeed);
    fovBackToDefault();
}

void SpeedBehaviour::GoToMinSpeed(float time) {
    // Does nothing while a hold is running, but then the fixed speed is off already. It has to
    // come before the new end time, which would make it refuse.
    SetFixedSpeedMode(false);
    hasMaxSpeedMode = false;
    // Replaces the end of a running hold, so a second call can shorten it. A time of 0 or less
    // ends at now, which is no hold, though the modes are still cleared.
    minSpeedEndTime = Time().now + Clamp(time, 0, LONGEST_MIN_SPEED_HOLD);
}

void SpeedBehaviour::UpdateBehaviour() {
    // The hold covers the speed without touching the interpolator: a speeder still animated when
    // the hold ends counts again.
    if (isHoldingMinSpeed()) {
        speed = clampSpeed(minSpeed);
    } else {
        minSpeedEndTime = 0;
        // Stops the animation as well as setting the speed, so that an old speeder does not come
        // back when the mode is turned off. The speed then eases to the base from the mode's
        // value.
        const auto endAnimationAt = [&](float value) {
            speed = value;
            if (speedInterpolator && speedInterpolator->isAnimated())
                speedInterpolator->setTarget(value);
            currentSpeederType = SegmentSpeederType::NONE;
        };
        if (hasMaxSpeedMode) {
            endAnimationAt(clampSpeed(maxSpeed));
        } else if (hasFixedSpeed) {
            endAnimationAt(fixedSpeed);
        } else if (speedInterpolator && speedInterpolator->isAnimated()) {
            speed = speedInterpolator->value();
        } else {
            // Reached when no animation runs. Coming from 17 to a base of 12 takes 0.5 s. If the
            // increase changes meanwhile, the easing under way finishes first and another one
            // follows to the new base.
            const float target = clampSpeed(defaultSpeed + speedIncrease);
            if (!lerpSpeedIncrease)
                speed = target;
            else if (!RoughlyEqual(speed, target) && speedInterpolator)
                animate(*speedInterpolator, speed, target, std::abs(speed - target) * SPEED_EASE_PER_UNIT,
                        std::nullopt);
            currentSpeederType = SegmentSpeederType::NONE;
        }
    }

    // Independent of the speed's modes. A speeder leaves the field of view at its own value, and
    // the first update after that starts the way back.
    if (fovInterpolator && fovInterpolator->isAnimated())
        fieldOfView = fovInterpolator->value();
    else if (!RoughlyEqual(fieldOfView, GraphicsConsts::DEFAULT_FOV))
        fovBackToDefault();
}

// Keeps the tuned values and drops the increase and the modes. The interpolators' 0 does not show:
// they are read only while animated, and animate sets its own start.
void SpeedBehaviour::ResetInternals() {
    if (speedInterpolator)
        speedInterpolator->setTarget(0);
    if (fovInterpolator)
        fovInterpolator->setTarget(0);
    minSpeedEndTime = 0;
    hasFixedSpeed = false;
    hasMaxSpeedMode = false;
    currentSpeederType = SegmentSpeederType::NONE;
    fieldOfView = GraphicsConsts::DEFAULT_FOV;
    speed = clampSpeed(defaultSpeed);
    speedIncrease = 0;
    lerpSpeedIncrease = true;
}

} // namespace Tarvo
