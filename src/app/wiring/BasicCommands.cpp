/*
 * Fills a CommandTable with the commands that need no gameplay switch, from start-up, saves and
 * login to scenes, ads and cameras. Each row ties a command type and the services it is built with
 * to one or more events, so an event sent later leads to the commands whose rows list it. The
 * loading screen has a function of its own, apart from the rest. Some events are listed by two
 * rows, here or in GameplayCommands.cpp, and for those the order of the rows, and of the calls
 * that bind them to one table, decides which command runs first.
 */
#include "app/wiring/Wiring.h"
#include "content/placement/SegmentContentPlacementProcessor.h"
#include "core/game/CmdOnEndGameInit.h"
#include "core/lifecycle/LifeCycleCommands.h"
#include "flow/api/GameOverEvent.h"
#include "flow/api/HubEvent.h"
#include "flow/api/ISceneFlowManager.h"
#include "flow/api/ISceneFlowProvider.h"
#include "flow/api/ITarvoSceneManager.h"
#include "flow/api/ITextureProvider.h"
#include "flow/api/IntroEvent.h"
#include "flow/api/MemoryEvent.h"
#include "flow/api/PreloadEvent.h"
#include "flow/api/SceneEvent.h"
#include "flow/api/SceneFlowEvent.h"
#include "flow/api/WorldEvent.h"
#include "flow/gameover/GameOverCommands.h"
#include "flow/hub/HubCommands.h"
#include "flow/intro/CmdGoToIntro.h"
#include "flow/loading/LoadingCommands.h"
#include "flow/machine/SceneFlowCommands.h"
#include "flow/world/WorldCommands.h"
#include "presentation/api/AudioEvent.h"
#include "presentation/api/LocalizationEvent.h"
#include "presentation/audio/CmdManageAudio.h"
#include "presentation/camera/CameraCommands.h"
#include "presentation/localization/CmdDetectLanguage.h"
#include "roads/api/GraphicsEvent.h"
#include "roads/combined/CombinedMeshManager.h"
#include "runner/segments/StaticPools.h"
#include "services/ads/AdCommands.h"
#include "services/analytics/AnalyticsManager.h"
#include "services/api/IAchievementsProvider.h"
#include "services/api/IAuthenticationProvider.h"
#include "services/api/IBackupProvider.h"
#include "services/api/IDailyCountdownProvider.h"
#include "services/api/IGameModeProvider.h"
#include "services/api/INotificationProvider.h"
#include "services/api/IPlayerStatsProvider.h"
#include "services/api/IWagerlyProvider.h"
#include "services/backend/BackendCallsManager.h"
#include "services/countdowns/CountdownManager.h"
#include "services/date/DateManager.h"
#include "services/login/CmdManageAuthentication.h"
#include "services/saves/LocalBackupManager.h"
#include "services/score/CmdRefreshLeaderboard.h"
#include "services/score/ScoreManager.h"
#include "services/stats/PlayerStatsManager.h"
#include "services/wallet/CmdUpdateCurrencies.h"
#include "services/wallet/WalletManager.h"
#include "ui/api/ErrorEvent.h"
#include "ui/api/UIEvent.h"
#include "ui/commands/CmdUpdateLoadingScreen.h"
#include "ui/commands/UICommands.h"

namespace Tarvo {

// Kept apart from BindBasicCommands, so a caller can bind the loading screen without the other
// commands, for example ahead of them.
void BindLoadingScreen(CommandTable& table) {
    // One command takes all seven loading events and names no service. A new loading event has to
    // join this list, or it will not reach the command.
    table.Bind<CmdUpdateLoadingScreen>(
        {PreloadEvent::EVT_CTR_SET_PRELOAD_LOCALISED_STRING, PreloadEvent::EVT_CTR_SHOW_LOADING_SCREEN,
         PreloadEvent::EVT_CTR_HIDE_LOADING_SCREEN, PreloadEvent::EVT_CTR_SET_PROGRESS,
         PreloadEvent::EVT_CTR_SET_LOADING_PHASE, PreloadEvent::EVT_CTR_HIDE_FULLSCREEN_LOADER,
         PreloadEvent::EVT_CTR_SHOW_FULLSCREEN_LOADER});
}

// A row names the command, then its services in constructor order, then its events. Commands that share an event run
// in the order of their rows.
void BindBasicCommands(CommandTable& table) {
    // Memory and textures
    table.Bind<CmdCleanMemory>({MemoryEvent::EVT_CTR_CLEAN_MEMORY});
    // CmdLoadRoadObjects in GameplayCommands.cpp listens to this event too. With both functions
    // filling one table, textures come first only if this function is called before
    // BindGameplayCommands.
    table.Bind<CmdLoadTextures, ITextureManager>({PreloadEvent::EVT_CTR_LOAD_TEXTURES});
    // Unloading does not mirror loading: CmdLoadRoadObjects is bound to the event that loads
    // textures but not to this one, and has EVT_CTR_UNLOAD_LEVEL_ASSETS in its list instead.
    table.Bind<CmdUnloadTextures, ITextureManager>({PreloadEvent::EVT_CTR_UNLOAD_TEXTURES});
    // BindWith passes on the address of StaticPools::Preload where the other rows name services.
    // Taking the address does not call it, so this line itself preloads nothing.
    table.BindWith<CmdLoadLogicPools>({PreloadEvent::EVT_CTR_LOAD_LOGIC_POOLS}, &StaticPools::Preload);

    // Foreground and background
    table.Bind<CmdAppDidEnterForeground, CoreGame, INotificationManager>({LifeCycleEvent::EVT_CTR_APP_FOREGROUND});
    // CoreGame is second here and first in the foreground row above, because each row follows the
    // constructor of its own command.
    table.Bind<CmdAppWillEnterBackground, IAuthenticationManager, CoreGame>({LifeCycleEvent::EVT_CTR_APP_BACKGROUND});

    // End of start-up
    table.Bind<CmdOnEndGameInit, IPlayerStatsProvider>({GameInitEvent::EVT_CTR_ON_END_GAME_INIT});

    // Countdowns
    table.Bind<CmdManageCountdownTicks, ICountdownManager>(
        {CountdownEvent::EVT_CTR_RESUME_ALL_TICKS, CountdownEvent::EVT_CTR_PAUSE_ALL_TICKS,
         CountdownEvent::EVT_CTR_PAUSE_GAMEPLAY_TICKS, CountdownEvent::EVT_CTR_RESUME_GAMEPLAY_TICKS});

    // Server time
    table.Bind<CmdSetServerTimestamp, IDateManager, IDailyCountdownManager>(
        {DateEvent::EVT_CTR_DATES_HAS_NEW_TIMESTAMP});
    // Asking for the server's time and taking it in are two commands on two events. This one has
    // the backend calls and the login state, CmdSetServerTimestamp has the daily countdown, and
    // both work on the same IDateManager.
    table.Bind<CmdGetServerTimestamp, IDateManager, IBackendCallsManager, IAuthenticationProvider>(
        {DateEvent::EVT_CTR_DATES_NEED_SERVER_SYNCHRO});

    // Errors
    table.Bind<CmdHandleErrors, ISceneFlowProvider>(
        {ErrorEvent::EVT_CTR_ON_REQUEST_ERROR, ErrorEvent::EVT_CTR_ON_REQUEST_TIMEOUT,
         ErrorEvent::EVT_CTR_ON_CONNEXION_ERROR, ErrorEvent::EVT_CTR_ON_AUTH_ERROR,
         ErrorEvent::EVT_CTR_ON_END_EVENT_ERROR, ErrorEvent::EVT_CTR_GENERIC_ERROR});

    // Login
    table.Bind<CmdManageAuthentication, IBackendCallsManager, IAuthenticationManager, IAchievementsManager,
               ISceneFlowProvider, IPlayerStatsProvider, IWalletManager>(
        {AuthenticationEvent::EVT_CTR_START_AUTH_FLOW, AuthenticationEvent::EVT_CTR_LOG_OUT,
         AuthenticationEvent::EVT_CTR_OPEN_UPDATE_ACCOUNT_POPUP, AuthenticationEvent::EVT_CTR_UPDATE_ACCOUNT_DETAILS,
         AuthenticationEvent::EVT_ON_AUTH_CHANGED, AuthenticationEvent::EVT_CTR_DID_AUTH_GAME_SERVICES_NATIVE,
         AuthenticationEvent::EVT_CTR_AUTHENTICATE_GAME_SERVICES,
         AuthenticationEvent::EVT_CTR_GAME_SERVICES_AUTH_FAILED});

    // Language
    table.Bind<CmdDetectLanguage, IBackupProvider>(
        {LocalizationEvent::EVT_CTR_CHANGE_LANGUAGE, LocalizationEvent::EVT_CTR_LANGUAGE_STARTUP});

    // Saves
    table.Bind<CmdUpdateUserBackup, IBackupManager, ISceneFlowProvider>(
        {UserBackupEvent::EVT_CTR_FORCE_SAVE_BACKUP, UserBackupEvent::EVT_CTR_TRY_SAVE_BACKUP});

    // Backend connection
    table.Bind<CmdOnBackendConnectionStatusChanged, IBackendCallsManager, IAuthenticationProvider, IAdsManager>(
        {CallsEvent::EVT_CONNEXION_STATUS_CHANGED});

    // Sound
    table.Bind<CmdManageAudio, ITarvoSceneManager, IBackupProvider>(
        {AudioEvent::EVT_CTR_INIT_AUDIO, AudioEvent::EVT_CTR_MUTE_MUSIC, AudioEvent::EVT_CTR_MUTE_SOUND_FX});

    // Steps and scenes
    table.Bind<CmdWillGoToSceneFlowStep>({SceneFlowEvent::EVT_CTR_SCENEFLOW_WILL_GO_TO_NEXT_STEP});
    // The events before and after a step change go to separate commands. The one before names no
    // service; this one has five, so work that needs the login, achievements, wallet or partner
    // mode has what it needs here, once the step has changed.
    table.Bind<CmdDidGoToSceneFlowStep, ISceneFlowProvider, IAuthenticationProvider, IAchievementsManager,
               IWalletManager, IWagerlyManager>({SceneFlowEvent::EVT_CTR_SCENEFLOW_DID_GO_TO_NEXT_STEP});
    // A cancelled flow has its own event and command. The row above does not list that event, so
    // what CmdDidGoToSceneFlowStep does is not run by a cancellation.
    table.Bind<CmdDidCancelFlowStep>({SceneFlowEvent::EVT_CTR_SCENEFLOW_DID_CANCEL_FLOW});
    // Sent for the start of the clean-up, not its end. Like the cancel and progress rows, it names
    // no service.
    table.Bind<CmdCleanSceneFlowStepWillBegin>({SceneFlowEvent::EVT_CTR_SCENEFLOW_WILL_START_CLEANUP});
    // The beginning, the steps and the end of a load share one command, so a change to it touches
    // all three phases.
    table.Bind<CmdManageSceneFlowProgress>({SceneFlowEvent::EVT_CTR_SCENEFLOW_LOADING_BEGAN,
                                            SceneFlowEvent::EVT_CTR_SCENEFLOW_ON_LOADING_STEP,
                                            SceneFlowEvent::EVT_CTR_SCENEFLOW_LOADING_ENDED});
    // Loading and unloading a scene are separate commands on the same ITarvoSceneManager, so both
    // act on one record of scenes.
    table.Bind<CmdLoadScene, ITarvoSceneManager>({SceneEvent::EVT_CTR_LOAD_SCENE});
    table.Bind<CmdUnloadScene, ITarvoSceneManager>({SceneEvent::EVT_CTR_UNLOAD_SCENE});

    // Intro
    table.Bind<CmdGoToIntro, ISceneFlowManager, IRoutiner>({IntroEvent::EVT_CTR_GO_TO_INTRO});

    // Hub
    table.Bind<CmdCleanHub, ISceneFlowManager, IRoutiner>({HubEvent::EVT_CTR_CLEAN_HUB});

    // Game over
    table.Bind<CmdEndGame, ISceneFlowManager, IRoutiner>({GameOverEvent::EVT_CTR_END_GAME});

    // Pause
    table.Bind<CmdEnterPause, ISceneFlowProvider, IAchievementsManager, IWagerlyProvider>(
        {WorldEvent::EVT_CTR_ENTER_PAUSE});

    // Video ads
    table.Bind<CmdCollectReward, IAdsManager>({MonetizationEvent::EVT_CTR_COLLECT_REWARD});
    // The reward is not in this list, as CmdCollectReward above takes it. CurrencyEvent has a
    // constant of the same name, EVT_CTR_COLLECT_REWARD, which is bound to CmdUpdateCurrencies
    // below; check the class when sending either.
    table.Bind<CmdManagerAdFlow, IAdsManager>(
        {MonetizationEvent::EVT_CTR_SHOW_AD, MonetizationEvent::EVT_CTR_ON_SERVICE_IS_NOT_READY,
         MonetizationEvent::EVT_CTR_ON_SKIP_AD, MonetizationEvent::EVT_CTR_ON_AD_FAILED});

    // Cameras
    table.Bind<CmdHandleCameraEvent, ICameraManager>({CameraEvent::EVT_CTR_HANDLE_CAMERA_EVENT});
    // Registering, unregistering and moving between cameras are one command each, unlike the audio
    // or countdown rows, where one command takes several events. All of them share ICameraManager,
    // so a camera registered by one is known to the others through it.
    table.Bind<CmdRegisterCamera, ICameraManager>({CameraEvent::EVT_CTR_REGISTER_CAMERA});
    table.Bind<CmdUnregisterCamera, ICameraManager>({CameraEvent::EVT_CTR_UNREGISTER_CAMERA});
    table.Bind<CmdDoCameraTransition, ICameraManager>({CameraEvent::EVT_CTR_DO_CAMERA_TRANSITION});

    // Info popup
    table.Bind<CmdShowInfoPopup>({UIEvent::EVT_CTR_SHOW_POPUP_INFO});

    // Leaderboard scores
    table.Bind<CmdRefreshLeaderboard, IBackendCallsManager, ScoreManager, IAuthenticationProvider, IGameModeProvider>(
        {ScoreEvent::EVT_CTR_REFRESH_LEADERBOARD, ScoreEvent::EVT_CTR_POST_LEADERBOARD_SCORE});

    // Leaderboard popup
    table.Bind<CmdOpenLeaderboardPopup>({ScoreEvent::EVT_CTR_OPEN_LEADERBOARD_POPUP});

    // Currencies
    table.Bind<CmdUpdateCurrencies, IBackendCallsManager, WalletManager, IAuthenticationProvider>(
        {CurrencyEvent::EVT_CTR_UPDATE_CURRENCIES, CurrencyEvent::EVT_CTR_UPDATE_REWARD_CURRENCIES,
         CurrencyEvent::EVT_CTR_COLLECT_REWARD});

    // Rating
    table.Bind<CmdRateThisApp, IAchievementsProvider>({AnalyticsEvent::EVT_CTR_RATE_THIS_APP});

    // Live version
    table.Bind<CmdUpdateLiveVersion, IPlayerStatsManager>({PlayStatsEvent::EVT_CTR_UPDATE_LIVE_VERSION});

    // Combined meshes: a road object's meshes, then the props meshes
    table.Bind<CmdUpdateRoadObjectMeshes, ICombinedMeshManager>(
        {GraphicsEvent::EVT_CTR_REMOVE_OBJECT_FROM_COMBINED_MESH, GraphicsEvent::EVT_CTR_ADD_OBJECT_TO_COMBINED_MESH});
    // The two object events are also in the row above, so both commands run for them, in this
    // order. EVT_CTR_ADD_OBJECT_TO_COMBINED_MESH runs CmdUpdateRoadObjectMeshes and then this
    // command, while EVT_CTR_ADD_TO_COMBINED_MESH runs this one alone. Swapping the rows would
    // update the props meshes before the road object's.
    table.Bind<CmdUpdateCombinedMesh, ICombinedMeshManager>(
        {GraphicsEvent::EVT_CTR_ADD_TO_COMBINED_MESH, GraphicsEvent::EVT_CTR_REMOVE_FROM_COMBINED_MESH,
         GraphicsEvent::EVT_CTR_REMOVE_OBJECT_FROM_COMBINED_MESH, GraphicsEvent::EVT_CTR_ADD_OBJECT_TO_COMBINED_MESH});
}

} // namespace Tarvo
