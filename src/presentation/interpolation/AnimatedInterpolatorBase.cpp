/*
 * Turns clock time into the progress of an animation. Starting records the start and end times and
 * joins the clock's list. Each tick then makes a coefficient from the time, and the derived class
 * turns that into a value in moveValueTo. The end takes two ticks: one shows the final value and
 * the next runs the callbacks, so readers that poll isAnimated() still see the last value.
 */
#include "presentation/interpolation/AnimatedInterpolatorBase.h"

#include "engine/base/Log.h"

namespace Tarvo {

namespace {

float EaseInOut(float t) {
    return t * t * (3 - 2 * t);
}

float Shape(AnimatedInterpolationMode mode, const Curve& custom, float t) {
    switch (mode) {
    case AnimatedInterpolationMode::Linear:
        return t;
    case AnimatedInterpolationMode::EaseInOut:
        return EaseInOut(t);
    case AnimatedInterpolationMode::Bounce:
        // Doubles the pace and mirrors the second half: t = 0.25 and t = 0.75 both ease 0.5, t =
        // 0.5 eases 1, and t = 1 is back at 0.
        return EaseInOut(t <= 0.5f ? 2 * t : 2 - 2 * t);
    default:
        return custom.Evaluate(t);
    }
}

} // namespace

AnimatedInterpolatorBase& AnimatedInterpolatorBase::operator=(const AnimatedInterpolatorBase& other) {
    // This has to come before the timing is overwritten, because clock() picks the list by the old
    // update type.
    if (timing.isAnimated && timing.updateType != other.timing.updateType)
        clock().unregisterAnimatedInterpolator(*this);
    timing = other.timing;
    interpolationEndedCallbackBlank = other.interpolationEndedCallbackBlank;
    interpolationEndedCallback = other.interpolationEndedCallback;
    clampOutput = other.clampOutput;
    if (timing.isAnimated)
        clock().registerAnimatedInterpolator(*this);
    return *this;
}

bool AnimatedInterpolatorBase::start(float time, float delay, AnimatedInterpolationMode mode) {
    if (mode == AnimatedInterpolationMode::Custom) {
        Log::Warning("WARNING: setTarget cannot be set with Mode.Custom.\nSetting to default mode ({})",
                     NameOf(defaultMode));
        mode = defaultMode;
    }
    timing.mode = mode;
    return schedule(time, delay);
}

bool AnimatedInterpolatorBase::start(float time, float delay, const Curve& curve) {
    // When there is nothing to animate, the earlier mode and curve are left as they were.
    if (!schedule(time, delay))
        return false;
    timing.mode = AnimatedInterpolationMode::Custom;
    timing.customCurve = curve;
    return true;
}

bool AnimatedInterpolatorBase::schedule(float time, float delay) {
    timing.duration = time;
    // A delay alone counts as an animation: the value waits at its start and jumps when the delay
    // is over.
    timing.isAnimated = time != 0 || delay != 0;
    if (!timing.isAnimated)
        return false;
    timing.startTime = clockTime() + delay;
    timing.endTime = timing.startTime + time;
    // Drops an end still pending from an earlier run, which would otherwise finish the new one on
    // its first tick.
    timing.isEndPending = false;
    clock().registerAnimatedInterpolator(*this);
    return true;
}

bool AnimatedInterpolatorBase::hasCurve() const {
    return timing.mode != AnimatedInterpolationMode::Custom || !timing.customCurve.IsEmpty();
}

float AnimatedInterpolatorBase::coefficientAt(float clockTime, bool clamp) {
    const float elapsed = clockTime - timing.startTime;
    // During the delay elapsed is negative and clamps to 0. A zero duration becomes a step from 0
    // to 1, which avoids dividing by zero.
    timing.normalizedTime = timing.duration > 0 ? Clamp01(elapsed / timing.duration) : static_cast<float>(elapsed >= 0);
    const float coefficient = Shape(timing.mode, timing.customCurve, timing.normalizedTime);
    return timing.coefficient = clamp ? Clamp01(coefficient) : coefficient;
}

void AnimatedInterpolatorBase::updateCurrentValue() {
    if (timing.isPaused)
        return;
    moveValueTo(clockTime());
    if (std::exchange(timing.isEndPending, false)) {
        // Cleared before the callbacks, so that a restart from inside one of them is not undone
        // afterwards.
        timing.isAnimated = false;
        const Lifeline self = GetLifeline();
        interpolationEndedCallbackBlank();
        if (self.IsAlive())
            interpolationEndedCallback(*this);
        if (!self.IsAlive())
            return;
    }
    // With an end time of 1 and ticks at 0.99, 1.01 and 1.03, the tick at 1.01 sets this and the
    // one at 1.03 runs the callbacks.
    timing.isEndPending = timing.isAnimated && isOverTime();
}

void AnimatedInterpolatorBase::SetPaused(bool paused) {
    if (std::exchange(timing.isPaused, paused) == paused)
        return;
    if (paused) {
        timing.pauseTime = clockTime();
    } else {
        // Paused at 3 and resumed at 5, both times move by 2, so the elapsed part is the same as
        // before the pause.
        const float timeAway = clockTime() - timing.pauseTime;
        timing.startTime += timeAway;
        timing.endTime += timeAway;
    }
}

void AnimatedInterpolatorBase::reset() {
    timing.startTime = 0;
    rewindValue();
}

InterpolationClock& AnimatedInterpolatorBase::clock() const {
    if (timing.updateType == UpdateType::FIXED_UPDATE)
        return The<AnimatedInterpolatorManagerFixed>();
    return The<AnimatedInterpolatorManager>();
}

float AnimatedInterpolatorBase::clockTime() const {
    return timing.updateType == UpdateType::NONE ? 0 : clock().Timer();
}

} // namespace Tarvo
