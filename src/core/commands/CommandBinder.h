#pragma once

#include "core/commands/ICommand.h"
#include "core/events/IEventDispatcher.h"

#include <memory>
#include <vector>

namespace Tarvo {

/// Binds commands to the events of one dispatcher, and owns those that it constructs.
class CommandBinder : public virtual IDisposable {
public:
    explicit CommandBinder(IEventDispatcher& dispatcher) : commandDispatcher(&dispatcher) {}

    /// Constructs one command from the arguments and binds it to each of the types.
    template <std::derived_from<ICommand> Command, class... Args>
    Command& Bind(std::initializer_list<std::string_view> types, Args&&... args) {
        auto owned = std::make_unique<Command>(std::forward<Args>(args)...);
        Command& command = *owned;
        commands.push_back(std::move(owned));
        for (const std::string_view type : types)
            RegisterCommand(type, command);
        return command;
    }

    /// For a command that is owned elsewhere. The commands of one type run in binding order, each once.
    bool RegisterCommand(std::string_view type, ICommand& command);
    bool UnregisterCommand(std::string_view type, ICommand& command);
    /// Removes every listener of the dispatcher, whoever added it.
    void Clear();
    void Dispose() override;

private:
    /// Empty once disposed.
    Handle<IEventDispatcher> commandDispatcher;
    /// Kept to the binder's own end, since one of them may be running when it is cleared.
    std::vector<std::unique_ptr<ICommand>> commands;
};

} // namespace Tarvo
