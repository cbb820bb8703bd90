/*
 * Adds and removes commands as listeners of one dispatcher, by the pair of event type and command.
 * After Dispose the dispatcher handle is empty, so registering and unregistering return false and
 * clearing does nothing.
 */
#include "core/commands/CommandBinder.h"

namespace Tarvo {

bool CommandBinder::RegisterCommand(std::string_view type, ICommand& command) {
    return commandDispatcher && commandDispatcher->AddEventListener(type, &command, &ICommand::HandleEvent);
}

bool CommandBinder::UnregisterCommand(std::string_view type, ICommand& command) {
    return commandDispatcher && commandDispatcher->RemoveEventListener(type, &command, &ICommand::HandleEvent);
}

void CommandBinder::Clear() {
    if (commandDispatcher)
        commandDispatcher->RemoveAllListeners();
}

void CommandBinder::Dispose() {
    // Has to come first, since it needs the handle that the next line empties.
    Clear();
    commandDispatcher = nullptr;
}

} // namespace Tarvo
