#pragma once

#include "engine/base/Object.h"
#include "runner/api/RunnerTypes.h"

#include <cstdint>

namespace Tarvo {

class SceneObject;

/// What the road's objects learn of a runner that touches them: the runner component on its body or above it.
class IRunnerComponent : public virtual Object {
public:
    virtual Tarvo::RunnerType RunnerType() const = 0;
    virtual std::int64_t RunnerUID() const = 0;
    /// The runner's body, which a caught coin flies to.
    virtual SceneObject& RunnerTransform() const = 0;
};

} // namespace Tarvo
