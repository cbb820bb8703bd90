#pragma once

#include "engine/math/Math.h"

#include <array>
#include <optional>

namespace Tarvo {

/// An axis-aligned box.
struct Box {
    Vec3 center;
    /// Half the size.
    Vec3 extents;

    static Box FromCorners(const Vec3& min, const Vec3& max) { return {(min + max) / 2.0f, (max - min) / 2.0f}; }

    Vec3 Min() const { return center - extents; }
    Vec3 Max() const { return center + extents; }
    Vec3 Size() const { return extents * 2.0f; }

    bool Contains(const Vec3& point) const;
    bool Intersects(const Box& other) const;
    Vec3 ClosestPoint(const Vec3& point) const { return glm::clamp(point, Min(), Max()); }
    void Encapsulate(const Vec3& point) { *this = FromCorners(glm::min(Min(), point), glm::max(Max(), point)); }
    /// The smallest box around this one after the transformation.
    Box Transformed(const Mat4& matrix) const;
};

struct Ray {
    Vec3 origin;
    /// Of length 1.
    Vec3 direction = Axis::FORWARD;

    Vec3 PointAt(float distance) const { return origin + direction * distance; }
};

/// The points p for which Dot(normal, p) + offset is 0.
struct Plane {
    Vec3 normal = Axis::UP;
    float offset = 0;

    static Plane Through(const Vec3& point, const Vec3& normal);

    float SignedDistance(const Vec3& point) const { return Dot(normal, point) + offset; }
    /// Whether the whole box lies on the side that the normal points to.
    bool Holds(const Box& box) const { return SignedDistance(box.center) >= Dot(glm::abs(normal), box.extents); }
    /// How far along the ray the plane is, if the ray meets it.
    std::optional<float> Raycast(const Ray& ray) const;
};

/// A view volume, as planes that face inwards: left, right, bottom, top, near and far.
struct Frustum {
    std::array<Plane, 6> planes;

    static Frustum FromMatrix(const Mat4& viewProjection);

    const Plane& Top() const { return planes[3]; }

    /// May also be true for a box that lies just off a corner.
    bool Intersects(const Box& box) const;
};

} // namespace Tarvo
