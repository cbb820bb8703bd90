#pragma once

#include "core/pools/ManagedPool.h"
#include "core/threading/BasicBackgroundWorker.h"
#include "core/threading/Task.h"
#include "engine/scene/Component.h"

namespace Tarvo {

/// A worker thread that serves one task after another. The thread starts with its first background step.
class PooledTask final : public IPoolable {
public:
    /// Makes its task, and answers the routine that polls it.
    Routine Init(Routine routine, Callback<> release);
    const std::shared_ptr<Task>& InnerTask() const { return innerTask; }
    BasicBackgroundWorker& Worker();

    /// It has a task that is over, and no step of it is under way.
    bool IsFinished() const { return innerTask && innerTask->isOver() && !innerTask->isStepping; }
    bool IsBusy() const { return innerTask && !IsFinished(); }

    void Reset() override;
    /// Cancels its task and waits for the step in hand.
    void Dispose() override;

private:
    std::shared_ptr<Task> innerTask;
    /// After the task, so that the thread ends first.
    std::optional<BasicBackgroundWorker> worker;
};

/// One game's background workers: `The<PooledTaskPool>()`. Only the main thread takes and returns them.
class PooledTaskPool final : public virtual Object {
public:
    PooledTaskPool();

    Handle<PooledTask> GetPooledObject() { return pool.GetItem(); }
    /// Ignored for none, and for one whose task is still at work.
    void ReleasePooledObject(PooledTask* pooled);
    /// Also runs each frame, for tasks that were cancelled in the middle of a step.
    void ReleaseFinished();
    int GetTotalCount() const { return pool.TotalCount(); }
    int GetUsedCount() const { return pool.UsedCount(); }
    void Preload(int count) { pool.Preload(count); }
    /// Cancels every task and joins every thread.
    void DisposePool() { pool.Dispose(); }

private:
    ManagedPool<PooledTask> pool;
};

} // namespace Tarvo
