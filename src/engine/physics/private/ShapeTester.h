#pragma once

#include "engine/physics/Shape.h"

#include <memory>
#include <span>
#include <vector>

namespace Tarvo {

/// One place where two shapes meet, or nearly do.
struct ContactPoint {
    /// On the surface of the second shape.
    Vec3 position;
    /// From the second shape towards the first.
    Vec3 normal;
    /// Negative where they overlap.
    float distance = 0;
};

/// Finds where two shapes meet, with Bullet's algorithms. It keeps nothing from one question to the next.
class ShapeTester {
public:
    /// Shapes this near are still reported, so that a resting contact does not come and go.
    static constexpr float SKIN = 0.01f;

    ShapeTester();
    ~ShapeTester();

    /// Good until the next call. Shapes in one Z plane get normals in that plane.
    std::span<const ContactPoint> Test(const Shape& first, const Shape& second);

private:
    struct Bullet;

    std::unique_ptr<Bullet> bullet;
    std::vector<ContactPoint> points;
};

/// Whether a shape that came in a straight line from `from` went through a box on the way, by the box's bounds grown by
/// the shape's.
bool PathCrosses(const Shape& mover, const Vec3& from, const Shape& box);

/// Where a shape that came in a straight line from `from` went into a box. Nothing if it was inside already.
std::optional<ContactPoint> FaceEntered(const Shape& mover, const Vec3& from, const Shape& box);

} // namespace Tarvo
