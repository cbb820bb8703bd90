#pragma once

#include "engine/base/Handle.h"

namespace Tarvo {

/// Something that can be told to let go of what it holds, ahead of its destruction.
class IDisposable : public virtual Object {
public:
    virtual void Dispose() = 0;
};

} // namespace Tarvo
