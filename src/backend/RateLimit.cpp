/*
 * Keeps one allowance per client that refills on demand instead of by timer: both public methods
 * lock the mutex, have `allowanceOf` bring the stored number up to date, and compare it with one.
 */
#include "backend/RateLimit.h"

#include <algorithm>

namespace Tarvo {
namespace {

constexpr double MillisecondsPerHour = 3'600'000;
/// Beyond this many clients, those whose allowance is whole again are forgotten.
constexpr std::size_t RememberedClients = 100'000;

} // namespace

bool RateLimit::Take(std::string_view client, std::int64_t now) {
    if (setting.perHour <= 0)
        return true;
    const std::scoped_lock lock(mutex);
    Allowance& allowance = allowanceOf(client, now);
    // Fractions are kept: at 60 an hour, 0.5 left grows to a whole one after 30 seconds.
    if (allowance.left < 1)
        return false;
    allowance.left -= 1;
    return true;
}

bool RateLimit::HasLeft(std::string_view client, std::int64_t now) {
    if (setting.perHour <= 0)
        return true;
    const std::scoped_lock lock(mutex);
    return allowanceOf(client, now).left >= 1;
}

RateLimit::Allowance& RateLimit::allowanceOf(std::string_view client, std::int64_t now) {
    const auto refilled = [&](const Allowance& allowance) {
        const double elapsed = double(std::max<std::int64_t>(0, now - allowance.at));
        return std::min(setting.burst, allowance.left + elapsed * setting.perHour / MillisecondsPerHour);
    };
    // Forgetting a full allowance loses nothing, as a returning client starts with the full burst.
    // This must precede the insertion, or it could erase the entry about to be returned.
    if (allowances.size() >= RememberedClients)
        std::erase_if(allowances, [&](const auto& entry) { return refilled(entry.second) >= setting.burst; });

    auto [found, isNew] = allowances.try_emplace(std::string(client), Allowance{setting.burst, now});
    Allowance& allowance = found->second;
    allowance.left = refilled(allowance);
    // When the clock steps back, the later time stays, so no span is refilled twice.
    allowance.at = std::max(allowance.at, now);
    return allowance;
}

} // namespace Tarvo
