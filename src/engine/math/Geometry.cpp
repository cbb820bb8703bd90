/*
 * Tests boxes, planes and view volumes against each other by comparing the distance of a centre
 * with the reach of the extents.
 */
#include "engine/math/Geometry.h"

namespace Tarvo {

bool Box::Contains(const Vec3& point) const {
    return glm::all(glm::lessThanEqual(glm::abs(point - center), extents));
}

bool Box::Intersects(const Box& other) const {
    // Two boxes meet when the centre of one lies in the other grown by its extents. Touching
    // counts.
    return Box{center, extents + other.extents}.Contains(other.center);
}

Box Box::Transformed(const Mat4& matrix) const {
    Box result{Vec3(matrix * Vec4(center, 1))};
    // Each column is a turned axis; its absolute parts add up to the reach. Extents of 1 turned by
    // 45 degrees about Y reach 1.41 along X.
    for (int axis = 0; axis < 3; ++axis)
        result.extents += glm::abs(Vec3(matrix[axis])) * extents[axis];
    return result;
}

Plane Plane::Through(const Vec3& point, const Vec3& normal) {
    const Vec3 unit = Normalized(normal);
    return {unit, -Dot(unit, point)};
}

std::optional<float> Plane::Raycast(const Ray& ray) const {
    const float approach = Dot(normal, ray.direction);
    // A ray along the plane misses it, even from within.
    if (std::abs(approach) < VECTOR_TOLERANCE)
        return std::nullopt;
    const float distance = -SignedDistance(ray.origin) / approach;
    return distance >= 0 ? std::optional(distance) : std::nullopt;
}

Frustum Frustum::FromMatrix(const Mat4& viewProjection) {
    const Mat4 rows = glm::transpose(viewProjection);
    Frustum frustum;
    for (int i = 0; i < 6; ++i) {
        // A point is inside while -w <= x <= w, and likewise for y and z, so each row gives two
        // planes. Top() relies on this order.
        const Vec4 plane = i % 2 == 0 ? rows[3] + rows[i / 2] : rows[3] - rows[i / 2];
        const float length = Length(Vec3(plane));
        frustum.planes[i] = {Vec3(plane) / length, plane.w / length};
    }
    return frustum;
}

bool Frustum::Intersects(const Box& box) const {
    return std::ranges::all_of(planes, [&](const Plane& plane) {
        // Tests the corner farthest along the normal: the box is out once that one is behind a
        // plane.
        return plane.SignedDistance(box.center) + Dot(glm::abs(plane.normal), box.extents) >= 0;
    });
}

} // namespace Tarvo
