#include "engine/physics/Shape.h"

namespace Tarvo {

Box Shape::Bounds() const {
    if (kind == Kind::Sphere)
        return {position, extents};
    const glm::mat3 axes = glm::mat3_cast(rotation);
    if (kind == Kind::Capsule)
        return {position, glm::abs(axes[1]) * (extents.y - extents.x) + extents.x};
    return {position, glm::abs(axes[0]) * extents.x + glm::abs(axes[1]) * extents.y + glm::abs(axes[2]) * extents.z};
}

} // namespace Tarvo
