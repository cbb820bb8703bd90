#include "app/wiring/Wiring.h"
#include "core/routines/RoutineFactory.h"
#include "presentation/camera/CameraManager.h"
#include "presentation/input/InputManager.h"
#include "presentation/world/GlobalEffectsManager.h"
#include "roads/combined/CombinedMeshManager.h"

namespace Tarvo {

void RegisterBasicActors(CoreGame& game) {
    // Routines
    game.RegisterActor<RoutineFactory>();

    // Quality

    // Date and countdowns

    // Login

    // Saves

    // Backend calls

    // Analytics

    // Video ads

    // Input
    game.RegisterActor<InputManager>();

    // Scenes and steps

    // Levels

    // Textures

    // Combined meshes
    game.RegisterActor<CombinedMeshManager>();

    // Fog and bend
    game.RegisterActor<GlobalEffectsManager>();

    // Cameras
    game.RegisterActor<CameraManager>();

    // Player statistics

    // Game modes

    // Scores

    // Difficulty

    // Achievements

    // Errors

    // Notifications

    // Daily countdown

    // Wallet

    // Partner mode
}

// A row names the actor, then its providers in parameter order. An actor without a row is initialised without any.
void InjectProviders([[maybe_unused]] ActorInit& init) {
    // Analytics

    // Errors

    // Saves

    // Video ads

    // Date

    // Login

    // Scores

    // Textures

    // Steps

    // Player statistics

    // Achievements

    // Daily countdown

    // Wallet

    // Timed remote event
}

} // namespace Tarvo
