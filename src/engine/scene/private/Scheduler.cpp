/*
 * Runs routines and delayed calls against the game clock or the real one. A routine runs up to its
 * first wait as soon as it starts; RunFrame or RunEndOfFrame then resumes it when that wait is
 * over. Finished entries are flagged at once and erased by a later RunFrame. Each owner's
 * scheduled count covers its unfinished routines and calls together, so every ending must lower it
 * exactly once.
 */
#include "engine/scene/private/Scheduler.h"

#include "engine/scene/RealTimer.h"

namespace Tarvo {

bool RoutineHandle::IsRunning() const {
    // A routine that has been freed and one that is over but still listed both count as not
    // running.
    const auto routine = running.lock();
    return routine && !routine->isOver;
}

void RoutineHandle::Stop() const {
    if (const auto routine = running.lock())
        Scheduler::Stop(*routine);
}

void RealTimer::CallAfter(float seconds, Callback<> call) {
    The<Scheduler>().CallAfter(nullptr, seconds, 0, std::move(call));
}

void RealTimer::CancelAll() {
    The<Scheduler>().CancelCalls(nullptr);
}

RoutineHandle Scheduler::Start(Component& owner, Routine routine) {
    const auto running = routines.emplace_back(std::make_shared<RunningRoutine>());
    running->owner = &owner;
    running->routine = std::move(routine);
    // Counted before the first step, because that step may already end the routine and lower the
    // count.
    ++owner.scheduled;
    step(*running);

    RoutineHandle handle;
    handle.running = running;
    return handle;
}

void Scheduler::Stop(RunningRoutine& running) {
    // The owner is cleared and its count lowered on the first stop only, so stopping twice is
    // harmless to the count.
    if (!std::exchange(running.isOver, true))
        --std::exchange(running.owner, nullptr)->scheduled;
    // A routine that stops itself is still executing and cannot be released yet. step calls Stop
    // again once it has returned.
    if (!running.isStepping)
        running.routine = {};
}

void Scheduler::StopAll(Component& owner) {
    // The walk ends early when the count reaches zero. Pending delayed calls also keep it above
    // zero, and then the whole list is searched.
    for (size_t i = 0; owner.scheduled > 0 && i < routines.size(); ++i)
        if (routines[i]->owner == &owner)
            Stop(*routines[i]);
}

void Scheduler::step(RunningRoutine& running) {
    std::optional<Wait> wait;
    running.isStepping = true;
    Guarded(running.owner, "a routine", [&] { wait = running.routine.Step(&running.isOver); });
    running.isStepping = false;
    // No wait means that the step gave nothing to resume on, which ends the routine.
    if (!wait || running.isOver) {
        Stop(running);
        return;
    }

    running.wait = std::move(*wait);
    running.waitFrame = time.frame;
    // Seconds of 2 begun at time 10 give a deadline of 12, and the routine resumes in the first
    // frame at or past it.
    if (const auto* scaled = std::get_if<Seconds>(&running.wait))
        running.deadline = time.now + scaled->value;
    else if (const auto* real = std::get_if<RealSeconds>(&running.wait))
        running.deadline = time.realNow + real->value;
    else if (std::holds_alternative<EndOfFrame>(running.wait))
        endOfFrame.push_back(running.shared_from_this());
}

bool Scheduler::isDue(const RunningRoutine& running) const {
    // A wait begun in this frame is not due in it, even one of zero seconds. This also keeps the
    // repeated passes of runRoutines from stepping one routine twice.
    if (running.isOver || running.waitFrame == time.frame)
        return false;
    if (std::holds_alternative<Seconds>(running.wait))
        return time.now >= running.deadline;
    if (std::holds_alternative<RealSeconds>(running.wait))
        return time.realNow >= running.deadline;
    if (const auto* watched = std::get_if<RoutineHandle>(&running.wait))
        return !watched->IsRunning();
    // Any remaining kind of wait is over by the next frame. End-of-frame waits are left to their
    // own list.
    return !std::holds_alternative<EndOfFrame>(running.wait);
}

void Scheduler::RunFrame() {
    runRoutines();
    runCalls();
}

void Scheduler::runRoutines() {
    std::erase_if(routines, [](const auto& running) { return running->isOver; });
    const size_t count = routines.size();
    // A routine that ends may release one that watches it and has already been passed: it resumes in this frame too.
    for (bool anyEnded = true; std::exchange(anyEnded, false);) {
        for (size_t i = 0; i < count; ++i) {
            if (RunningRoutine& running = *routines[i]; isDue(running)) {
                step(running);
                anyEnded = anyEnded || running.isOver;
            }
        }
    }
}

void Scheduler::RunEndOfFrame() {
    // A routine that waits for the end of the frame again is appended past count. With 3 entries
    // and one waiting again, the first 3 are erased and the new one stays for the next run.
    const size_t count = endOfFrame.size();
    for (size_t i = 0; i < count; ++i)
        if (RunningRoutine& running = *endOfFrame[i]; !running.isOver)
            step(running);
    endOfFrame.erase(endOfFrame.begin(), endOfFrame.begin() + static_cast<std::ptrdiff_t>(count));
}

void Scheduler::CallAfter(Component* owner, float seconds, float period, Callback<> call) {
    calls.push_back({owner, std::move(call), (owner ? time.now : time.realNow) + seconds, period});
    if (owner)
        ++owner->scheduled;
}

void Scheduler::retire(DelayedCall& delayed) {
    // Calls without an owner have no count to lower.
    if (!std::exchange(delayed.isOver, true) && delayed.owner)
        --delayed.owner->scheduled;
}

void Scheduler::CancelCalls(Component* owner, const Callback<>* call) {
    // The shortcut needs an owner; ownerless calls are found by searching the list.
    if (owner && owner->scheduled == 0)
        return;
    for (DelayedCall& delayed : calls)
        if (delayed.owner == owner && (!call || delayed.call == *call))
            retire(delayed);
}

bool Scheduler::IsCallPending(const Component& owner, const Callback<>& call) const {
    return std::ranges::any_of(calls, [&](const DelayedCall& delayed) {
        return !delayed.isOver && delayed.owner == &owner && delayed.call == call;
    });
}

void Scheduler::runCalls() {
    std::erase_if(calls, [](const DelayedCall& delayed) { return delayed.isOver; });
    // By index, because the calls may add more, which wait for the next frame.
    for (size_t i = 0, count = calls.size(); i < count; ++i) {
        DelayedCall& delayed = calls[i];
        if (delayed.isOver || (delayed.owner ? time.now : time.realNow) < delayed.due)
            continue;
        // The next due time builds on the last one, not on the clock, so lateness does not add up.
        // A period of 0.5 due at 12 but run at 12.2 is next due at 12.5. A single call is retired
        // before it runs, so it no longer counts as pending inside itself.
        if (delayed.period > 0)
            delayed.due += delayed.period;
        else
            retire(delayed);
        // A copy, because the call may make the list grow.
        const Callback<> call = delayed.call;
        Guarded(call.Receiver(), "a delayed call", call);
    }
}

} // namespace Tarvo
