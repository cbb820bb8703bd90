#pragma once

#include "core/IDisposable.h"

namespace Tarvo {

/// What a ManagedPool can hold.
class IPoolable : public virtual IDisposable {
public:
    /// Makes it clean for its next use.
    virtual void Reset() = 0;
};

} // namespace Tarvo
