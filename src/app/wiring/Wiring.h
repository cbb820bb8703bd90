#pragma once

#include "core/game/CoreGameWiring.h"

namespace Tarvo {

/// Which services exist, in the order that settles equal init ranks and look-ups by interface.
void RegisterBasicActors(CoreGame& game);
/// Which providers each service is initialised with.
void InjectProviders(ActorInit& init);
/// Bound in the first frame, before any service exists.
void BindLoadingScreen(CommandTable& table);
/// Bound once the basic services have been asked to initialise.
void BindBasicCommands(CommandTable& table);
/// Bound near the end of start-up.
void BindGameplayCommands(CommandTable& table);
/// The road's services, in the gameplay phase, when the configuration has roads on.
void RegisterNaturalRoadsActors(CoreGame& game);
/// The runner framework's services, after the road's, when the configuration has the runner on.
void RegisterKeshRunnerActors(CoreGame& game);

/// The whole game: `The<CoreGameWiring>() = GameWiring()`.
inline CoreGameWiring GameWiring() {
    return {BindLoadingScreen,    RegisterBasicActors,        InjectProviders,         BindBasicCommands,
            BindGameplayCommands, RegisterNaturalRoadsActors, RegisterKeshRunnerActors};
}

} // namespace Tarvo
