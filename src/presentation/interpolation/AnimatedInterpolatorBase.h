#pragma once

#include "engine/math/Curve.h"
#include "presentation/interpolation/InterpolationClock.h"

namespace Tarvo {

/// Bounce reaches the target at half time and comes back. Custom stands for a caller's curve.
TARVO_ENUM(AnimatedInterpolationMode, Custom, Linear, EaseInOut, Bounce);

/// Callbacks that can be assigned, `= {this, &Cow::onLanded}`, as well as added to. They stay after an end.
template <class... Args>
struct EndCallbacks : Signal<Args...> {
    EndCallbacks() = default;
    EndCallbacks& operator=(Callback<Args...> only) {
        this->Clear();
        if (only)
            this->Add(std::move(only));
        return *this;
    }
};

/// The timing of an interpolator, whatever its value: what its clock and its end callbacks see.
class AnimatedInterpolatorBase : public virtual Object {
public:
    static constexpr AnimatedInterpolationMode defaultMode = AnimatedInterpolationMode::EaseInOut;

    /// Stays true for one tick after the final value is reached, so copying the value while it holds misses nothing.
    bool isAnimated() const { return timing.isAnimated; }
    AnimatedInterpolationMode mode() const { return timing.mode; }
    UpdateType GetUpdateType() const { return timing.updateType; }

    // Seconds on its clock.
    float startTime() const { return timing.startTime; }
    float endTime() const { return timing.endTime; }
    float duration() const { return timing.duration; }
    bool isOverTime() const { return clockTime() > timing.endTime; }

    // As of the last evaluation.
    float normalizedTime() const { return timing.normalizedTime; }
    float time() const { return timing.normalizedTime * timing.duration; }
    float CurrentCoefficient() const { return timing.coefficient; }

    bool IsPaused() const { return timing.isPaused; }
    /// It goes on from where it stopped.
    void SetPaused(bool paused);

    /// One tick; the clock calls it.
    void updateCurrentValue();
    /// Back to the start value, which also becomes the target. It keeps running, and still ends on time.
    void reset();

    void ResetCallback() { interpolationEndedCallback.Clear(); }
    void ResetCallbackBlank() { interpolationEndedCallbackBlank.Clear(); }
    void ResetAllCallbacks() {
        ResetCallback();
        ResetCallbackBlank();
    }

    /// Called in this order. They may start it again, replace themselves or destroy its owner.
    EndCallbacks<> interpolationEndedCallbackBlank;
    EndCallbacks<AnimatedInterpolatorBase&> interpolationEndedCallback;
    /// Keeps a curve from overshooting.
    bool clampOutput = false;

protected:
    explicit AnimatedInterpolatorBase(UpdateType updateType) { timing.updateType = updateType; }
    /// A copy of a running one runs too.
    AnimatedInterpolatorBase(const AnimatedInterpolatorBase& other) : Object() { *this = other; }
    AnimatedInterpolatorBase& operator=(const AnimatedInterpolatorBase& other);

    /// Each answers whether there is anything to animate: with neither a time nor a delay it stops instead.
    bool start(float time, float delay, AnimatedInterpolationMode mode);
    bool start(float time, float delay, const Curve& curve);

    /// False before its first animation and with an empty curve: it then stands at its target.
    bool hasCurve() const;
    float coefficientAt(float clockTime, bool clamp);

private:
    struct Timing {
        UpdateType updateType = UpdateType::UPDATE;
        AnimatedInterpolationMode mode = AnimatedInterpolationMode::Custom;
        Curve customCurve;
        float startTime = 0;
        float endTime = 0;
        float duration = 0;
        float pauseTime = 0;
        float normalizedTime = 0;
        float coefficient = 0;
        bool isAnimated = false;
        bool isPaused = false;
        bool isEndPending = false;
    };

    virtual void moveValueTo(float clockTime) = 0;
    virtual void rewindValue() = 0;

    bool schedule(float time, float delay);
    InterpolationClock& clock() const;
    float clockTime() const;

    Timing timing;
};

using IAnimatedInterpolatorGeneric = AnimatedInterpolatorBase;
using InterpolationEndedCallback = Callback<IAnimatedInterpolatorGeneric&>;
using InterpolationEndedCallbackBlank = Callback<>;

} // namespace Tarvo
