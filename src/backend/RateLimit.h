#pragma once

#include <cstdint>
#include <mutex>
#include <string>
#include <string_view>
#include <unordered_map>

namespace Tarvo {

/// How often each client may do something: a burst at once, then so many an hour. Each client's allowance
/// refills evenly, so one that has stopped for a while may burst again. Safe to call from several threads.
class RateLimit {
public:
    struct Setting {
        double perHour = 0; ///< 0: no limit.
        double burst = 1;
    };

    explicit RateLimit(Setting setting) : setting(setting) {}

    /// Takes one from the client's allowance, if it has one left. `now` is in milliseconds.
    bool Take(std::string_view client, std::int64_t now);

    /// Whether the client has one left, without taking it.
    bool HasLeft(std::string_view client, std::int64_t now);

private:
    struct Allowance {
        double left;
        std::int64_t at;
    };

    Allowance& allowanceOf(std::string_view client, std::int64_t now);

    const Setting setting;
    std::mutex mutex;
    std::unordered_map<std::string, Allowance> allowances;
};

} // namespace Tarvo
