#pragma once

#include "core/commands/CommandBinder.h"
#include "core/game/CoreGame.h"

namespace Tarvo {

/// Binds commands on the core command dispatcher, handing each its services.
class CommandTable {
public:
    CommandTable(CoreGame& game, CommandBinder& binder) : game(game), binder(binder) {}

    /// One command for all the types. Its constructor gets a handle to each of the services, which are classes or
    /// interfaces: an empty one for a service that is not registered.
    template <class Command, class... Services>
    void Bind(std::initializer_list<std::string_view> types) {
        binder.Bind<Command>(types, game.GetGameActor<Services>()...);
    }

    /// One command for all the types, made with these arguments.
    template <class Command, class... Args>
    void BindWith(std::initializer_list<std::string_view> types, Args&&... args) {
        binder.Bind<Command>(types, std::forward<Args>(args)...);
    }

private:
    CoreGame& game;
    CommandBinder& binder;
};

/// The request to initialise one actor. Unless a row of providers matches it, it is initialised without any.
class ActorInit {
public:
    ActorInit(CoreGame& game, IGameActor& actor) : game(game), actor(actor) {}

    /// If the actor is an Actor, calls its InitGameActor with a handle to each of the providers.
    template <class Actor, class... Providers>
    void Inject() {
        if (Actor* match = isDone ? nullptr : dynamic_cast<Actor*>(&actor)) {
            isDone = true;
            match->InitGameActor(game.GetGameActor<Providers>()...);
        }
    }

    bool IsDone() const { return isDone; }

private:
    CoreGame& game;
    IGameActor& actor;
    bool isDone = false;
};

/// Which services and commands a game is made of. Set it through `The<CoreGameWiring>()` before the game object wakes.
/// Whatever is left empty is skipped.
struct CoreGameWiring {
    std::function<void(CommandTable&)> bindLoadingScreen;
    std::function<void(CoreGame&)> registerBasicActors;
    std::function<void(ActorInit&)> injectProviders;
    std::function<void(CommandTable&)> bindBasicCommands;
    std::function<void(CommandTable&)> bindGameplayCommands;
    /// Only asked for while the configuration has roads on.
    std::function<void(CoreGame&)> registerNaturalRoadsActors;
    /// Only asked for while the configuration has the runner on, after the road's.
    std::function<void(CoreGame&)> registerKeshRunnerActors;
};

} // namespace Tarvo
