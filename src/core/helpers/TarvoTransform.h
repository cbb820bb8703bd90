#pragma once

#include "engine/math/Math.h"

namespace Tarvo {

/// A placement that belongs to no scene object.
struct TarvoTransform {
    Vec3 position;
    Vec3 forward;
    Vec3 left;
};

} // namespace Tarvo
