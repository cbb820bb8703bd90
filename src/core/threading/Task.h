#pragma once

#include "engine/base/Callback.h"
#include "engine/scene/Routine.h"

#include <atomic>

namespace Tarvo {

class Component;
class PooledTask;

/// What a background routine awaits to change thread.
namespace ThreadHop {
/// Goes on inside the next poll, on the main thread.
constexpr Marker JumpToMain{1};
/// Goes on on the worker.
constexpr Marker JumpBack{2};
} // namespace ThreadHop

enum class TaskState { Init, Running, Done, Cancelled, Error };

/// How one game's worker steps meet its frames: `The<BackgroundStepTiming>()`.
struct BackgroundStepTiming {
    /// The first poll after a worker step began waits for its end, however long it takes, so that the step lands on the
    /// next frame whatever the machine. The scripted player sets it, for traces that a seed fixes; the game does not.
    bool landsOnNextPoll = false;
};

/// One run of a routine whose steps hop between a worker thread and the main thread. Use it from the main thread.
class Task : public std::enable_shared_from_this<Task> {
public:
    /// `release` is called on the main thread when it is over, whichever way.
    Task(Routine routine, Callback<> release) : innerRoutine(std::move(routine)), release(std::move(release)) {}

    TaskState State() const { return state; }
    /// What ended it in TaskState::Error.
    std::exception_ptr Exception() const { return state == TaskState::Error ? exception : nullptr; }
    /// A step that is under way runs to its end; no other follows.
    void Cancel();
    /// Lasts while it is running.
    Routine Wait() { return waitFor(shared_from_this()); }

private:
    friend class PooledTask;

    /// Cancels a task whose poll goes away, as it does when its host is destroyed or stops its routines.
    struct Abandon {
        void operator()(Task*) const { task->finish(TaskState::Cancelled); }
        std::shared_ptr<Task> task;
    };

    static Routine waitFor(std::shared_ptr<Task> task);
    static Routine poll(std::unique_ptr<Task, Abandon> task, PooledTask& pooled);
    void runStep();
    void finish(TaskState outcome);
    bool isOver() const { return state != TaskState::Init && state != TaskState::Running; }

    TaskState state = TaskState::Init;
    /// While it is set, the three members below belong to the thread that runs the step.
    std::atomic<bool> isStepping = false;
    Routine innerRoutine;
    /// Nothing once the routine has ended.
    std::optional<Tarvo::Wait> pendingWait;
    std::exception_ptr exception;
    Callback<> release;
};

/// Runs a routine in the background, polled once a frame on the host. It begins on a worker, and after any wait but a
/// ThreadHop goes on on the thread that it was on. What it throws is logged.
///
/// On the worker it must not touch engine objects, handles or its host, which may be destroyed meanwhile: give it what
/// it needs by value.
RoutineHandle StartRoutineAsync(Component& host, Routine routine, std::shared_ptr<Task>* task = nullptr);

} // namespace Tarvo
