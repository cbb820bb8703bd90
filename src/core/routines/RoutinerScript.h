#pragma once

#include "core/events/ComponentDispatcher.h"
#include "core/routines/IRoutiner.h"

namespace Tarvo {

/// The pooled host of one stacked routine.
class RoutinerScript final : public ComponentDispatcher {
public:
    static constexpr std::string_view EVT_WILL_DISPOSE = "EVT_WILL_DISPOSE";
    static constexpr std::string_view EVT_ON_DISPOSED = "EVT_ON_DISPOSED";

    /// Takes a plain routine or a looping one.
    void Load(std::string id, Routine plain, LoopingRoutine looping);
    void StartNow();
    /// Ends the routine, whether it has started or not.
    void Cancel();

    const std::string& RoutineId() const { return routineId; }
    bool IsDisposed() const { return *hasEnded; }

private:
    Routine run(Routine cycle, LoopingRoutine nextCycle, std::shared_ptr<const bool> ended);

    std::string routineId;
    Routine routine;
    LoopingRoutine loopingRoutine;
    /// One for each use: a routine that ends itself is still running when its host is handed out again.
    std::shared_ptr<bool> hasEnded = std::make_shared<bool>(false);
};

} // namespace Tarvo
