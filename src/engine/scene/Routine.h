#pragma once

#include <coroutine>
#include <exception>
#include <memory>
#include <optional>
#include <utility>
#include <variant>

namespace Tarvo {

class Routine;
struct RunningRoutine;

/// Refers to a started routine. Harmless to keep and to stop once the routine is over.
class RoutineHandle {
public:
    bool IsRunning() const;
    /// A routine that stops itself runs on to its next wait.
    void Stop() const;

private:
    friend class Scheduler;

    std::weak_ptr<RunningRoutine> running;
};

// What a routine can co_await, besides another Routine (run as a part of it, and stopped with it) and a RoutineHandle
// (which is only watched). Only EndOfFrame can end in the frame in which it began.

struct NextFrame {};
/// After drawing. Waiters resume in the order in which they began to wait.
struct EndOfFrame {};
/// Of scaled time.
struct Seconds {
    float value = 0;
};
struct RealSeconds {
    float value = 0;
};
/// Means something only to code that steps a routine itself. The engine takes it for NextFrame.
struct Marker {
    int value = 0;
    bool operator==(const Marker&) const = default;
};

using Wait = std::variant<NextFrame, EndOfFrame, Seconds, RealSeconds, RoutineHandle, Marker>;

/// A procedure that runs over several frames; see Component::StartRoutine. It does nothing until it is started.
/// Its frame outlives the call, so it takes its arguments by value and is never a lambda that captures.
class [[nodiscard]] Routine {
public:
    struct promise_type;

    Routine() = default;
    Routine(Routine&& other) noexcept : frame(std::exchange(other.frame, nullptr)) {}
    Routine& operator=(Routine other) noexcept {
        std::swap(frame, other.frame);
        return *this;
    }
    ~Routine() {
        if (frame)
            frame.destroy();
    }

    explicit operator bool() const { return static_cast<bool>(frame); }

    /// Runs to the next wait and answers it, or nothing at the end. Passes on what the routine throws.
    /// Once `*stopped` is set, it goes no further than the next co_await or the end of a nested routine.
    std::optional<Wait> Step(const bool* stopped = nullptr);

private:
    std::coroutine_handle<promise_type> frame;
};

struct Routine::promise_type {
    Wait wait;
    Routine nested;
    std::exception_ptr failure;

    Routine get_return_object() {
        Routine routine;
        routine.frame = std::coroutine_handle<promise_type>::from_promise(*this);
        return routine;
    }
    std::suspend_always initial_suspend() noexcept { return {}; }
    std::suspend_always final_suspend() noexcept { return {}; }
    void return_void() {}
    void unhandled_exception() { failure = std::current_exception(); }

    std::suspend_always await_transform(Wait next) {
        wait = std::move(next);
        return {};
    }
    std::suspend_always await_transform(Routine next) {
        wait = NextFrame{};
        nested = std::move(next);
        return {};
    }
};

} // namespace Tarvo
