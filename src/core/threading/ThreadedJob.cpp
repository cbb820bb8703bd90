/*
 * Runs a job's work on its own thread, while a routine checks its flags once a frame and
 * dispatches the end event.
 */
#include "core/threading/ThreadedJob.h"

#include "engine/base/Log.h"

namespace Tarvo {

Routine ThreadedJob::Run() {
    return watch(this);
}

// Holds a handle, not a plain pointer, since the job may be gone after any frame.
Routine ThreadedJob::watch(Handle<ThreadedJob> job) {
    if (!job || !job->canStart())
        co_return;
    co_await NextFrame{};
    if (job)
        job->SyncRun();
    // A finished thread stays joinable until it is joined, so this turns false when Reset or
    // Dispose has taken the thread away.
    while (job && job->thread.joinable()) {
        if (job->isDone || job->isAborted) {
            job->dispatchEndEvent();
            break;
        }
        co_await NextFrame{};
    }
}

void ThreadedJob::SyncRun() {
    if (!canStart())
        return;
    thread = std::jthread([this] {
        try {
            threadedFunction();
            isDone = true;
        } catch (const std::exception& failure) {
            Log::Error("{}\n{}", failure.what(), "in a threaded job");
            Abort();
        }
    });
}

ThreadedJob* ThreadedJob::Reset() {
    if (IsDisposed()) {
        Log::Error("ThreadedJob::Reset:: Can not reset/re-use a Disposed Job!");
        return nullptr;
    }
    abortAndJoin();
    // Cleared only after the join, or the old thread could still set them for the next run.
    isAborted = isDone = false;
    return this;
}

void ThreadedJob::Dispose() {
    abortAndJoin();
    EventDispatcher::Dispose();
}

void ThreadedJob::abortAndJoin() {
    Abort();
    thread = {};
}

} // namespace Tarvo
