#pragma once

#include "core/commands/CoreGameCommand.h"
#include "core/routines/IRoutiner.h"

namespace Tarvo {

/// A command that does its work in one routine at a time.
class RoutineCommand : public CoreGameCommand {
public:
    void Dispose() override {
        unstackRoutine();
        CoreGameCommand::Dispose();
    }

protected:
    explicit RoutineCommand(Handle<IRoutiner> routiner) : routiner(std::move(routiner)) {}

    /// In place of the one that is running.
    void stackRoutine(Routine routine) {
        unstackRoutine();
        routineId = routiner->StackRoutine(std::move(routine));
    }

    /// Answers whether one was running.
    bool unstackRoutine() { return routiner && routiner->UnstackRoutine(std::exchange(routineId, {})); }

private:
    Handle<IRoutiner> routiner;
    std::string routineId;
};

} // namespace Tarvo
