#pragma once

#include "core/events/EventDispatcher.h"
#include "engine/scene/Routine.h"

#include <atomic>
#include <thread>

namespace Tarvo {

/// A piece of work with a thread of its own. Dispose of it before destroying it: its thread runs a derived class's
/// code.
class ThreadedJob : public EventDispatcher {
public:
    bool IsDone() const { return isDone; }
    bool IsAborted() const { return isAborted; }

    /// Starts the thread a frame later, and announces BasicEventTypes::COMPLETE once it is done or aborted.
    Routine Run();
    /// Starts the thread now, and announces nothing.
    void SyncRun();
    /// Only asks: long work looks at IsAborted.
    void Abort() { isAborted = true; }
    /// Aborts, waits for the thread and makes it ready to run again. Null for a disposed job.
    ThreadedJob* Reset();
    void Dispose() override;

protected:
    /// The work. What it throws is logged, and aborts the job.
    virtual void threadedFunction() {}
    virtual void dispatchEndEvent() { DispatchEvent(BasicEventTypes::COMPLETE); }

private:
    static Routine watch(Handle<ThreadedJob> job);
    bool canStart() const { return !thread.joinable() && !IsDisposed(); }
    void abortAndJoin();

    std::atomic<bool> isDone = false;
    std::atomic<bool> isAborted = false;
    std::jthread thread;
};

} // namespace Tarvo
