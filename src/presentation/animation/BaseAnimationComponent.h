#pragma once

#include "core/ComponentBase.h"
#include "engine/math/Math.h"

namespace Tarvo {

/// A canned animation that other code sets off, such as the feedback of an object that was hit.
class BaseAnimationComponent : public ComponentBase {
public:
    virtual void Play(const Vec3& direction) = 0;
    virtual void Reset() = 0;
};

} // namespace Tarvo
