/*
 * Runs a routine in steps, on a pooled worker or on the main thread. The poll, itself a routine on
 * the main thread, starts a step, waits until isStepping falls, and then reads from pendingWait
 * what comes next. Finishing a task sets its state and calls its release callback, which lets the
 * pool take the worker back.
 */
#include "core/threading/Task.h"

#include "core/threading/PooledTaskPool.h"
#include "engine/base/Log.h"

#include <thread>

namespace Tarvo {

void Task::Cancel() {
    if (state == TaskState::Running)
        finish(TaskState::Cancelled);
}

void Task::finish(TaskState outcome) {
    // The first outcome stands, and release is called just once.
    if (isOver())
        return;
    state = outcome;
    release();
}

Routine Task::waitFor(std::shared_ptr<Task> task) {
    while (task->state == TaskState::Running)
        co_await NextFrame{};
}

/// `pooled` is this task's for as long as it is running, and is not touched after that.
// NOLINTNEXTLINE(cppcoreguidelines-avoid-reference-coroutine-parameters)
Routine Task::poll(std::unique_ptr<Task, Abandon> task, PooledTask& pooled) {
    task->state = TaskState::Running;
    bool isOnWorker = true;
    while (!task->isOver()) {
        // Set before the step is queued, so that the poll cannot mistake a step that has not begun
        // for one that has ended.
        task->isStepping = true;
        if (isOnWorker) {
            pooled.Worker().EnqueueWork([stepped = task.get()] { stepped->runStep(); });
            co_await NextFrame{};
            if (The<BackgroundStepTiming>().landsOnNextPoll)
                while (task->isStepping && !task->isOver())
                    std::this_thread::yield();
            // A cancelled task leaves this loop at once, even while its step is still running.
            while (task->isStepping && !task->isOver())
                co_await NextFrame{};
        } else {
            task->runStep();
        }
        // After a cancel the step may still be writing pendingWait, so it must not be read.
        if (task->isOver())
            break;

        // No wait means that the routine has ended or thrown; the exception tells which.
        if (!task->pendingWait) {
            task->finish(task->exception ? TaskState::Error : TaskState::Done);
            break;
        }
        const Marker* hop = std::get_if<Marker>(&*task->pendingWait);
        // A hop costs no frame of its own: the loop goes straight on to the next step, on the
        // chosen thread.
        if (hop && (*hop == ThreadHop::JumpToMain || *hop == ThreadHop::JumpBack))
            isOnWorker = *hop == ThreadHop::JumpBack;
        else
            co_await *task->pendingWait;
    }
}

void Task::runStep() {
    // Cleared first, so that a step that throws leaves no old wait behind.
    pendingWait.reset();
    try {
        pendingWait = innerRoutine.Step();
    } catch (const std::exception& failure) {
        exception = std::current_exception();
        Log::Error("{}\n{}", failure.what(), "in a background task");
    } catch (...) {
        exception = std::current_exception();
        Log::Error("Unknown failure\nin a background task");
    }
    // Must come last: this hands pendingWait and exception over to the main thread.
    isStepping = false;
}

RoutineHandle StartRoutineAsync(Component& host, Routine routine, std::shared_ptr<Task>* task) {
    PooledTaskPool& pool = The<PooledTaskPool>();
    const Handle<PooledTask> pooled = pool.GetPooledObject();
    Routine poll = pooled->Init(std::move(routine), {&pool, &PooledTaskPool::ReleaseFinished});
    if (task)
        *task = pooled->InnerTask();
    return host.StartRoutine(std::move(poll));
}

} // namespace Tarvo
