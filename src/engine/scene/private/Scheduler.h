#pragma once

#include "engine/scene/Component.h"
#include "engine/scene/Engine.h"

#include <vector>

namespace Tarvo {

struct RunningRoutine : std::enable_shared_from_this<RunningRoutine> {
    Component* owner = nullptr;
    Routine routine;
    Wait wait;
    /// The frame in which the wait began, and for a timed wait the time at which it ends.
    std::int64_t waitFrame = 0;
    double deadline = 0;
    bool isOver = false;
    bool isStepping = false;
};

/// Runs the routines and the delayed calls.
class Scheduler {
public:
    explicit Scheduler(const GameTime& time) : time(time) {}

    RoutineHandle Start(Component& owner, Routine routine);
    static void Stop(RunningRoutine& running);
    void StopAll(Component& owner);

    /// Without an owner the call runs on real time. A period of 0 calls once.
    void CallAfter(Component* owner, float seconds, float period, Callback<> call);
    /// All the owner's calls, or only those equal to `call`.
    void CancelCalls(Component* owner, const Callback<>* call = nullptr);
    bool IsCallPending(const Component& owner, const Callback<>& call) const;

    void RunFrame();
    void RunEndOfFrame();

private:
    struct DelayedCall {
        Component* owner;
        Callback<> call;
        double due;
        float period;
        bool isOver = false;
    };

    void step(RunningRoutine& running);
    bool isDue(const RunningRoutine& running) const;
    void runRoutines();
    void runCalls();
    static void retire(DelayedCall& delayed);

    const GameTime& time;
    /// In the order of their starts. Those that are over stay until the next frame, so that walks are safe.
    std::vector<std::shared_ptr<RunningRoutine>> routines;
    std::vector<std::shared_ptr<RunningRoutine>> endOfFrame;
    std::vector<DelayedCall> calls;
};

} // namespace Tarvo
