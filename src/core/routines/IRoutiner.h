#pragma once

#include "engine/base/Callback.h"
#include "engine/base/Enum.h"
#include "engine/scene/Routine.h"

#include <functional>
#include <string>

namespace Tarvo {

/// Each limits how many of its routines run at once. DEFAULT, ANIMATION and LOOPS have no limit.
TARVO_ENUM(RoutineChannel, DEFAULT, SERVER_CALLS, LOCAL_FILES_LOADING, LOCAL_FILES_SAVING, ANIMATION, PROTO_SER, LOOPS,
           TILE_REQUEST);

/// Supplies each cycle of a looping routine. Answering no routine ends the loop.
using LoopingRoutine = std::function<Routine()>;

/// Runs routines for those who are not components, such as commands. Whatever a routine uses must outlive it, or
/// unstack it first.
class IRoutiner : public virtual Object {
public:
    /// Answers its id; empty for no routine or before the service's init. If the channel has room the first step runs
    /// inside this call. Of those that have to wait, the newest starts first.
    virtual std::string StackRoutine(Routine routine, RoutineChannel channel = RoutineChannel::DEFAULT) = 0;
    /// At most one cycle begins in a frame.
    virtual std::string StackLoopingRoutine(LoopingRoutine loop) = 0;
    /// False for an id that is empty or over. A routine may unstack itself: it runs on to its next wait.
    virtual bool UnstackRoutine(std::string_view id) = 0;
};

} // namespace Tarvo
