#pragma once

#include "engine/math/Color.h"
#include "presentation/interpolation/AnimatedInterpolatorBase.h"

#include <array>

namespace Tarvo {

/// A value that moves to a target over time. It is a plain member of its owner, and stops with it:
///
///     FloatInterpolator alpha{1};
///     alpha.setTarget(0, 0.5f);
///     alpha.interpolationEndedCallbackBlank = {this, &Toast::onFadedOut};
///     if (alpha.isAnimated()) image->SetAlpha(alpha.value());   // each frame
template <class T>
class AnimatedInterpolator : public AnimatedInterpolatorBase {
public:
    AnimatedInterpolator() : AnimatedInterpolator(UpdateType::UPDATE) {}
    /// Starts at zero.
    explicit AnimatedInterpolator(UpdateType updateType) : AnimatedInterpolator(zero(T{}), updateType) {}
    explicit AnimatedInterpolator(const T& initial, UpdateType updateType = UpdateType::UPDATE)
        : AnimatedInterpolatorBase(updateType), current(initial), from(initial), to(initial) {}

    const T& value() const { return current; }
    const T& startValue() const { return from; }
    const T& targetValue() const { return to; }

    /// Each goes on from the current value. With neither a time nor a delay it jumps there, and calls no end callback.
    void setTarget(T target) { setTarget(target, 0, 0, Curve{}); }
    void setTarget(T target, float time, AnimatedInterpolationMode mode) { setTarget(target, time, 0, mode); }
    void setTarget(T target, float time, float delay = 0, AnimatedInterpolationMode mode = defaultMode) {
        aimAt(target, start(time, delay, mode));
    }
    void setTarget(T target, float time, float delay, const Curve& curve) { aimAt(target, start(time, delay, curve)); }

    T updateAndGetCurrentValue() {
        const Lifeline self = GetLifeline();
        const T finalValue = to;
        updateCurrentValue();
        return self.IsAlive() ? current : finalValue;
    }

    /// The value at a time on its clock.
    T evaluateAt(float clockTime) {
        return hasCurve() ? blend(from, to, coefficientAt(clockTime, clampOutput || NEVER_OVERSHOOTS)) : to;
    }

private:
    static constexpr bool NEVER_OVERSHOOTS = std::same_as<T, Color> || std::same_as<T, std::array<Color, 4>>;

    /// Exact at the end, where `a + (b - a)` could be off by a rounding.
    template <class V>
    static V blend(const V& a, const V& b, float t) {
        return t == 1 ? b : LerpUnclamped(a, b, t);
    }

    template <class V>
    static std::array<V, 4> blend(const std::array<V, 4>& a, const std::array<V, 4>& b, float t) {
        return {blend(a[0], b[0], t), blend(a[1], b[1], t), blend(a[2], b[2], t), blend(a[3], b[3], t)};
    }

    static T zero(T blank) {
        if constexpr (std::same_as<T, Color>)
            return Colors::CLEAR;
        return blank;
    }

    void aimAt(const T& target, bool isAnimating) {
        if (!isAnimating)
            current = target;
        from = current;
        to = target;
    }

    void moveValueTo(float clockTime) override { current = evaluateAt(clockTime); }
    void rewindValue() override { current = to = from; }

    T current;
    T from;
    T to;
};

/// Four values that move together, on the frame clock.
template <class T>
class GroupInterpolator : public AnimatedInterpolator<std::array<T, 4>> {
    using Group = std::array<T, 4>;
    using Base = AnimatedInterpolator<Group>;

public:
    explicit GroupInterpolator(const T& all = {}) : Base(Group{all, all, all, all}) {}
    explicit GroupInterpolator(const Group& initial) : Base(initial) {}

    using Base::setTarget;
    void setTarget(T all, float time) { setTarget(all, all, all, all, time); }
    void setTarget(T a, T b, T c, T d, float time) { Base::setTarget(Group{a, b, c, d}, time); }

    const T& singleValue() const { return this->value().front(); }
};

using FloatInterpolator = AnimatedInterpolator<float>;
using Vector2_Interpolator = AnimatedInterpolator<Vec2>;
using Vector3_Interpolator = AnimatedInterpolator<Vec3>;
using Vector4_Interpolator = AnimatedInterpolator<Vec4>;
using ColorInterpolator = AnimatedInterpolator<Color>;
using Color4_Interpolator = GroupInterpolator<Color>;
using Vector2_4_Interpolator = GroupInterpolator<Vec2>;

} // namespace Tarvo
