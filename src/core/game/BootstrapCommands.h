#pragma once

#include "core/commands/CoreGameCommand.h"
#include "core/game/CoreGameWiring.h"

// The commands that start-up itself is made of. What they register and bind comes from the CoreGameWiring.
namespace Tarvo {

/// Registers the services that every step needs.
class CmdCoreRegisterBasicActors final : public CoreGameCommand {
public:
    explicit CmdCoreRegisterBasicActors(CoreGame& game) : game(&game) {}
    void HandleEvent(std::string_view type, IEventData* data) override;

private:
    Handle<CoreGame> game;
};

/// Asks for the road and runner services, as far as the configuration switches them on.
class CmdCoreRegisterGameplayActors final : public CoreGameCommand {
public:
    void HandleEvent(std::string_view type, IEventData* data) override;
};

/// Registers the road's services, while the configuration has roads on.
class CmdCoreRegisterNaturalRoadsActors final : public CoreGameCommand {
public:
    explicit CmdCoreRegisterNaturalRoadsActors(CoreGame& game) : game(&game) {}
    void HandleEvent(std::string_view type, IEventData* data) override;

private:
    Handle<CoreGame> game;
};

/// Registers the runner framework's services, while the configuration has the runner on.
class CmdCoreRegisterKeshRunnerActors final : public CoreGameCommand {
public:
    explicit CmdCoreRegisterKeshRunnerActors(CoreGame& game) : game(&game) {}
    void HandleEvent(std::string_view type, IEventData* data) override;

private:
    Handle<CoreGame> game;
};

/// Initialises the actor of a CoreGameEvent, with its providers.
class CmdCoreInitActor final : public CoreGameCommand {
public:
    explicit CmdCoreInitActor(CoreGame& game) : game(&game) {}
    void HandleEvent(std::string_view type, IEventData* data) override;

private:
    Handle<CoreGame> game;
};

/// Binds one of the wiring's event-to-command tables.
template <auto CoreGameWiring::* Rows>
class CmdCoreRegisterCommands final : public CoreGameCommand {
public:
    explicit CmdCoreRegisterCommands(CommandTable table) : table(table) {}

    void HandleEvent(std::string_view, IEventData*) override {
        if (const auto& bind = The<CoreGameWiring>().*Rows)
            bind(table);
    }

private:
    CommandTable table;
};

using CmdCoreRegisterBasicCommands = CmdCoreRegisterCommands<&CoreGameWiring::bindBasicCommands>;
using CmdCoreRegisterGameplayCommands = CmdCoreRegisterCommands<&CoreGameWiring::bindGameplayCommands>;

} // namespace Tarvo
