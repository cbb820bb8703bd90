/*
 * Computes the world-aligned box around a shape, as a centre and half sizes.
 */
#include "engine/physics/Shape.h"

namespace Tarvo {

Box Shape::Bounds() const {
    if (kind == Kind::Sphere)
        return {position, extents};
    const glm::mat3 axes = glm::mat3_cast(rotation);
    // The straight part's half length is projected on the world's axes, then the radius is added
    // all round. Radius 1 and half height 3 along X give (3, 1, 1).
    if (kind == Kind::Capsule)
        return {position, glm::abs(axes[1]) * (extents.y - extents.x) + extents.x};
    if (kind == Kind::Hull && points && !points->empty()) {
        Vec3 low(std::numeric_limits<float>::max());
        Vec3 high(std::numeric_limits<float>::lowest());
        for (const Vec3& point : *points) {
            const Vec3 world = axes * point;
            low = glm::min(low, world);
            high = glm::max(high, world);
        }
        // Points need not surround the position evenly, so the centre shifts too.
        return {position + (low + high) / 2.0f, (high - low) / 2.0f};
    }
    return {position, glm::abs(axes[0]) * extents.x + glm::abs(axes[1]) * extents.y + glm::abs(axes[2]) * extents.z};
}

} // namespace Tarvo
