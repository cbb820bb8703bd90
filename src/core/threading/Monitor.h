#pragma once

#include <chrono>
#include <mutex>
#include <stdexcept>

namespace Tarvo {

/// An object's own re-entrant lock. Hold it around operations that must act as one: `std::scoped_lock guard(list)`.
class Monitor {
public:
    void lock() const { mutex.lock(); }
    void unlock() const { mutex.unlock(); }
    /// On the system clock, since the thread sanitizer cannot follow a wait on the steady one.
    bool TryLock(std::chrono::milliseconds timeout) const {
        return mutex.try_lock_until(std::chrono::system_clock::now() + timeout);
    }

private:
    mutable std::recursive_timed_mutex mutex;
};

/// Holds a monitor for a scope. Throws when it cannot be had in time.
class LockCookie {
public:
    static constexpr std::chrono::milliseconds TIMEOUT{10000};

    explicit LockCookie(const Monitor& resource, std::chrono::milliseconds timeout = TIMEOUT) : resource(resource) {
        if (!resource.TryLock(timeout))
            throw std::runtime_error("Lock acquiring failed");
    }
    ~LockCookie() { resource.unlock(); }
    LockCookie(const LockCookie&) = delete;
    LockCookie& operator=(const LockCookie&) = delete;

private:
    const Monitor& resource;
};

} // namespace Tarvo
