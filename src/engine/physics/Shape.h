#pragma once

#include "engine/math/Geometry.h"

#include <memory>
#include <vector>

namespace Tarvo {

/// A collider's volume in the world.
struct Shape {
    /// A hull is the convex hull of its points.
    enum class Kind { Sphere, Capsule, Box, Hull };

    Kind kind = Kind::Sphere;
    /// Half the size along its own axes. A capsule lies along Y; its radius, and a sphere's, is X. A hull's holds its
    /// points.
    Vec3 extents;
    Vec3 position;
    Quat rotation;
    /// A hull's, along its own axes from its position.
    std::shared_ptr<const std::vector<Vec3>> points;

    Box Bounds() const;
    /// Of the largest sphere that fits inside.
    float InnerRadius() const { return std::min({extents.x, extents.y, extents.z}); }
};

} // namespace Tarvo
