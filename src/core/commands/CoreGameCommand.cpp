/*
 * Takes both dispatchers from the game object once, at construction. A command made while there is
 * no game object starts with empty handles, and redispatchToGame then drops its events silently,
 * as it does after Dispose.
 */
#include "core/commands/CoreGameCommand.h"

#include "core/game/CoreGame.h"

namespace Tarvo {

CoreGameCommand::CoreGameCommand() {
    if (const Handle<CoreGame> game = CoreGame::Instance()) {
        coreGameCommandDispatcher = game->CoreGameCommandDispatcher();
        gameCommandDispatcher = game->GameCommandDispatcher();
    }
}

void CoreGameCommand::Dispose() {
    coreGameCommandDispatcher = nullptr;
    gameCommandDispatcher = nullptr;
}

void CoreGameCommand::redispatchToGame(std::string_view type, IEventData* data) {
    if (gameCommandDispatcher)
        gameCommandDispatcher->DispatchEvent(type, data);
}

} // namespace Tarvo
