#pragma once

#include <chrono>
#include <cstdint>
#include <functional>

namespace Tarvo {

/// Gives the time in milliseconds since 1970-01-01 00:00 UTC.
using UtcClock = std::function<std::int64_t()>;

/// The machine's own `UtcClock`.
inline std::int64_t SystemUtcNow() {
    using namespace std::chrono;
    return duration_cast<milliseconds>(system_clock::now().time_since_epoch()).count();
}

} // namespace Tarvo
