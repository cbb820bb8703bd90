#pragma once

#include <cstddef>

namespace Tarvo {

/// Counts the heap allocations that this thread has made since the counter was created.
/// Plain builds count `operator new`; sanitized ones count `malloc` as well.
class AllocationCounter {
public:
    AllocationCounter();

    size_t Count() const;

private:
    size_t start;
};

} // namespace Tarvo
