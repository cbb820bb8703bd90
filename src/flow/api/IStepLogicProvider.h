#pragma once

#include "engine/base/Handle.h"

namespace Tarvo {

class CameraRootComponent;

/// A step's logic, as a level behaviour sees it.
class IStepLogicProvider : public virtual Object {
public:
    /// Empty when the step has none.
    virtual Handle<CameraRootComponent> CurrentCamera() const = 0;
};

} // namespace Tarvo
