#pragma once

#include "engine/math/Math.h"

#include <optional>

namespace Tarvo {

class SlingshotComponent;

/// Something that is taken to fly on as it does now, in the play plane.
struct Motion {
    Vec2 position;
    Vec2 velocity;

    Vec2 At(float seconds) const { return position + velocity * seconds; }
};

/// A shot at full tension, from the moment of its release.
struct Shot {
    /// From the mid point to the pouch.
    Vec2 pull;
    Motion launch;
    /// Until it meets what it was aimed at.
    float flightSeconds = 0;

    Vec2 At(float seconds) const;
};

/// The earliest shot that meets the target, if any does.
std::optional<Shot> AimAt(const SlingshotComponent& slingshot, const Motion& target);

} // namespace Tarvo
