#pragma once

#include "engine/math/Math.h"

namespace Tarvo {

/// A value that travels to its target in a straight line.
class Ramp {
public:
    explicit Ramp(float value) : value(value), target(value) {}

    float Value() const { return value; }
    bool IsMoving() const { return secondsLeft > 0; }

    void MoveTo(float newTarget, float seconds) {
        target = newTarget;
        secondsLeft = seconds;
        Advance(0);
    }

    void Advance(float seconds) {
        value = seconds < secondsLeft ? Lerp(value, target, seconds / secondsLeft) : target;
        secondsLeft = std::max(secondsLeft - seconds, 0.0f);
    }

private:
    float value;
    float target;
    float secondsLeft = 0;
};

} // namespace Tarvo
