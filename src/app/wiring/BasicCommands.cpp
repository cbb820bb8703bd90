#include "app/wiring/Wiring.h"
#include "core/game/CmdOnEndGameInit.h"
#include "core/lifecycle/LifeCycleCommands.h"
#include "services/api/IAuthenticationProvider.h"
#include "services/api/INotificationProvider.h"
#include "services/api/IPlayerStatsProvider.h"

namespace Tarvo {

void BindLoadingScreen([[maybe_unused]] CommandTable& table) {}

// A row names the command, then its services in constructor order, then its events. Commands that share an event run
// in the order of their rows.
void BindBasicCommands(CommandTable& table) {
    // Memory, textures and logic pools

    // Foreground and background
    table.Bind<CmdAppDidEnterForeground, CoreGame, INotificationManager>({LifeCycleEvent::EVT_CTR_APP_FOREGROUND});
    table.Bind<CmdAppWillEnterBackground, IAuthenticationManager, CoreGame>({LifeCycleEvent::EVT_CTR_APP_BACKGROUND});

    // End of start-up
    table.Bind<CmdOnEndGameInit, IPlayerStatsProvider>({GameInitEvent::EVT_CTR_ON_END_GAME_INIT});

    // Countdowns

    // Server time

    // Errors

    // Login

    // Language

    // Saves

    // Backend connection

    // Sound

    // Steps and scenes

    // Intro

    // Hub

    // Game over

    // Pause

    // Video ads

    // Cameras

    // Info popup

    // Leaderboard scores

    // Leaderboard popup

    // Currencies

    // Rating

    // Live version
}

} // namespace Tarvo
