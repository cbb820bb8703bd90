/*
 * Lends out workers with their tasks, and takes them back when a task is over or at the next input
 * phase.
 */
#include "core/threading/PooledTaskPool.h"

namespace Tarvo {

Routine PooledTask::Init(Routine routine, Callback<> release) {
    innerTask = std::make_shared<Task>(std::move(routine), std::move(release));
    // The deleter shares ownership of the task: it keeps it alive for the poll and cancels it when
    // the poll is destroyed.
    return Task::poll({innerTask.get(), Task::Abandon{innerTask}}, *this);
}

BasicBackgroundWorker& PooledTask::Worker() {
    return worker ? *worker : worker.emplace();
}

void PooledTask::Reset() {
    // Whoever keeps the task must not keep its routine's variables alive too.
    if (const std::shared_ptr<Task> task = std::exchange(innerTask, nullptr))
        task->innerRoutine = {};
}

void PooledTask::Dispose() {
    // Joining the thread first ensures that no step is still running in the routine that Reset
    // clears.
    worker.reset();
    if (innerTask)
        innerTask->finish(TaskState::Cancelled);
    Reset();
}

PooledTaskPool::PooledTaskPool() {
    Engine::Current().On(Phase::Input).Add({this, &PooledTaskPool::ReleaseFinished});
}

void PooledTaskPool::ReleasePooledObject(PooledTask* pooled) {
    if (pooled && !pooled->IsBusy())
        pool.ResetItem(pooled);
}

void PooledTaskPool::ReleaseFinished() {
    if (pool.UsedCount() > 0)
        pool.ResetAll(&PooledTask::IsFinished);
}

} // namespace Tarvo
