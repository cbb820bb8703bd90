#pragma once

#include "engine/math/Geometry.h"

namespace Tarvo {

/// A collider's volume in the world.
struct Shape {
    enum class Kind { Sphere, Capsule, Box };

    Kind kind = Kind::Sphere;
    /// Half the size along its own axes. A capsule lies along Y; its radius, and a sphere's, is X.
    Vec3 extents;
    Vec3 position;
    Quat rotation;

    Box Bounds() const;
    /// Of the largest sphere that fits inside.
    float InnerRadius() const { return std::min({extents.x, extents.y, extents.z}); }
};

} // namespace Tarvo
