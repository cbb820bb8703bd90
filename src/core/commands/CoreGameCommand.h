#pragma once

#include "core/commands/ICommand.h"
#include "core/events/IEventDispatcher.h"

namespace Tarvo {

/// The base of the commands that the tables in app/ bind. Its constructor's arguments are its services, as handles.
class CoreGameCommand : public ICommand {
public:
    void Dispose() override;

protected:
    /// Takes both dispatchers from the game object.
    CoreGameCommand();

    /// Passes the event on to the configured asset commands.
    void redispatchToGame(std::string_view type, IEventData* data);

    Handle<IEventDispatcher> coreGameCommandDispatcher;
    Handle<IEventDispatcher> gameCommandDispatcher;
};

} // namespace Tarvo
