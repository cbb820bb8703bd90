#include "support/AllocationCounter.h"

#include <cstdlib>
#include <new>

namespace {
thread_local size_t allocations = 0;
}

#if __has_feature(address_sanitizer) || __has_feature(thread_sanitizer)

// The sanitizers own the allocator, and call this for each allocation.
extern "C" void __sanitizer_malloc_hook(const volatile void*, size_t) { // NOLINT(bugprone-reserved-identifier)
    ++allocations;
}

#else

// The array and non-throwing forms end up in these.
void* operator new(size_t size) {
    ++allocations;
    if (void* memory = std::malloc(size ? size : 1))
        return memory;
    throw std::bad_alloc();
}

void operator delete(void* memory) noexcept {
    std::free(memory);
}

void operator delete(void* memory, size_t) noexcept {
    std::free(memory);
}

#endif

namespace Tarvo {

AllocationCounter::AllocationCounter() : start(allocations) {}

size_t AllocationCounter::Count() const {
    return allocations - start;
}

} // namespace Tarvo
