#pragma once

#include <vector>

namespace Tarvo {

/// A cubic Hermite curve through keys, which are in order of time. It holds its end values outside them, and is 0
/// without keys.
struct Curve {
    struct Key {
        float time = 0;
        float value = 0;
        float inTangent = 0;
        float outTangent = 0;
    };

    std::vector<Key> keys;

    static Curve Linear(float startTime, float startValue, float endTime, float endValue);
    static Curve EaseInOut(float startTime, float startValue, float endTime, float endValue);

    bool IsEmpty() const { return keys.empty(); }
    float Evaluate(float time) const;
};

} // namespace Tarvo
