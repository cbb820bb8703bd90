#include "app/wiring/Wiring.h"
#include "core/game/CmdOnEndGameInit.h"
#include "core/lifecycle/LifeCycleCommands.h"
#include "flow/api/ITarvoSceneManager.h"
#include "presentation/api/AudioEvent.h"
#include "presentation/api/LocalizationEvent.h"
#include "presentation/audio/CmdManageAudio.h"
#include "presentation/camera/CameraCommands.h"
#include "presentation/localization/CmdDetectLanguage.h"
#include "services/api/IAuthenticationProvider.h"
#include "services/api/IBackupProvider.h"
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
    table.Bind<CmdManageAudio, ITarvoSceneManager, IBackupProvider>(
        {AudioEvent::EVT_CTR_INIT_AUDIO, AudioEvent::EVT_CTR_MUTE_MUSIC, AudioEvent::EVT_CTR_MUTE_SOUND_FX});

    // Steps and scenes

    // Intro

    // Hub

    // Game over

    // Pause

    // Video ads

    // Cameras
    table.Bind<CmdHandleCameraEvent, ICameraManager>({CameraEvent::EVT_CTR_HANDLE_CAMERA_EVENT});
    table.Bind<CmdRegisterCamera, ICameraManager>({CameraEvent::EVT_CTR_REGISTER_CAMERA});
    table.Bind<CmdUnregisterCamera, ICameraManager>({CameraEvent::EVT_CTR_UNREGISTER_CAMERA});
    table.Bind<CmdDoCameraTransition, ICameraManager>({CameraEvent::EVT_CTR_DO_CAMERA_TRANSITION});

    // Info popup

    // Leaderboard scores

    // Leaderboard popup

    // Currencies

    // Rating

    // Live version
}

} // namespace Tarvo
