/*
 * Builds curves of two keys and blends the keys around a time, found by binary search.
 */
#include "engine/math/Curve.h"

#include <algorithm>

namespace Tarvo {

Curve Curve::Linear(float startTime, float startValue, float endTime, float endValue) {
    // Two keys at one time make a step, and have no slope to divide out.
    const float slope = startTime == endTime ? 0 : (endValue - startValue) / (endTime - startTime);
    return {{{startTime, startValue, slope, slope}, {endTime, endValue, slope, slope}}};
}

Curve Curve::EaseInOut(float startTime, float startValue, float endTime, float endValue) {
    // The tangents stay 0, so the curve is flat at both ends.
    return {{{startTime, startValue}, {endTime, endValue}}};
}

float Curve::Evaluate(float time) const {
    if (keys.empty())
        return 0;
    const auto next = std::ranges::upper_bound(keys, time, {}, &Key::time);
    if (next == keys.begin())
        return next->value;
    const Key& previous = *std::prev(next);
    if (next == keys.end())
        return previous.value;

    // Above 0, since upper_bound puts next strictly after time and previous not after it.
    const float span = next->time - previous.time;
    const float t = (time - previous.time) / span;
    const float u = 1 - t;
    // The span turns slopes per unit of time into slopes per t. Linear from (0, 0) to (2, 4) gives
    // 0.625 + 0.375 = 1 at time 0.5.
    return previous.value + (next->value - previous.value) * t * t * (3 - 2 * t) +
           span * t * u * (previous.outTangent * u - next->inTangent * t);
}

} // namespace Tarvo
