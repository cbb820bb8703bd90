#pragma once

#include "engine/base/Object.h"
#include "engine/math/Math.h"

// What a component implements to be driven by clips. Header only: it needs no link to the animation library.
namespace Tarvo {

/// Takes a clip's alpha track. The track goes to those on the target object or, when it has none, to the nearest
/// ones below it.
class AlphaTarget : public virtual Object {
public:
    /// A multiplier of its own, 1 at rest, on top of whatever colour and fade the game has set.
    virtual void SetAnimatedAlpha(float alpha) = 0;
};

/// Takes a clip's position track in place of its object's local position, as a canvas rectangle does with its anchored
/// position.
class PositionTarget : public virtual Object {
public:
    virtual Vec3 AnimatedPosition() const = 0;
    virtual void SetAnimatedPosition(const Vec3& position) = 0;
};

} // namespace Tarvo
