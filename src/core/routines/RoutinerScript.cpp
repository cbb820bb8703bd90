/*
 * Drives one loaded routine step by step until it ends, fails or is cancelled, all of which finish
 * in Cancel. Load must come before StartNow, and the host can be loaded again once Cancel has sent
 * its second event.
 */
#include "core/routines/RoutinerScript.h"

namespace Tarvo {

void RoutinerScript::Load(std::string id, Routine plain, LoopingRoutine looping) {
    routineId = std::move(id);
    routine = std::move(plain);
    loopingRoutine = std::move(looping);
    hasEnded = std::make_shared<bool>(false);
    Owner().SetName(routineId);
}

void RoutinerScript::StartNow() {
    // The routines move into the coroutine, so a later Load cannot replace what is still running.
    StartRoutine(run(std::move(routine), std::exchange(loopingRoutine, nullptr), hasEnded));
}

void RoutinerScript::Cancel() {
    if (std::exchange(*hasEnded, true))
        return;
    StopAllRoutines();
    // Sent while the id is still set, because the listener looks the host up by it.
    DispatchEvent(EVT_WILL_DISPOSE);
    routine = {};
    loopingRoutine = nullptr;
    routineId.clear();
    Owner().SetName("Routine (pooled)");
    DispatchEvent(EVT_ON_DISPOSED);
}

/// Steps the routine by hand, because awaiting it would let its failure end this one too, with the place still taken.
Routine RoutinerScript::run(Routine cycle, LoopingRoutine nextCycle, std::shared_ptr<const bool> ended) {
    std::int64_t cycleFrame = -1;
    while (!*ended) {
        std::optional<Wait> wait;
        const auto step = [&] {
            if (!cycle && nextCycle) {
                cycleFrame = Time().frame;
                cycle = nextCycle();
            }
            wait = cycle.Step(ended.get());
        };
        const bool wentWell = Guarded(this, "a routine", step);
        // The step may have cancelled this very routine, and the host may already serve another,
        // so nothing more is touched.
        if (*ended)
            break;
        if (wait) {
            co_await *wait;
        } else if (wentWell && cycle && nextCycle) {
            cycle = {};
            // Without this wait, a loop whose cycles finish at once would never let the frame end.
            if (cycleFrame == Time().frame)
                co_await NextFrame{};
        } else {
            // Reached by a failure, by the end of a plain routine, and by a loop that supplied no
            // further cycle.
            Cancel();
        }
    }
}

} // namespace Tarvo
