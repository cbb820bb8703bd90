#pragma once

#include <atomic>
#include <cstdint>

namespace Tarvo {

/// A number that no change before has had. What draws takes a new one at each change, so that a picture can be
/// remembered by its objects and their revisions, even after an object is gone and another has its address.
inline std::uint64_t NewRevision() {
    static std::atomic<std::uint64_t> latest{0};
    return latest.fetch_add(1, std::memory_order_relaxed) + 1;
}

} // namespace Tarvo
