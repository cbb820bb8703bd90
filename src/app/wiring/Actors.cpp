/*
 * Registers the game's actors in three groups, basic, road and runner, and lists in one table the
 * providers that actors are initialised with. The Register functions hand classes to CoreGame,
 * while InjectProviders fills an ActorInit from rows that cover all three groups and do not follow
 * the order of registration. A new actor therefore needs a registration in its group and, if its
 * initialisation takes providers, a row as well. The commands bound in BasicCommands.cpp and
 * GameplayCommands.cpp work with these actors through interfaces or, in some rows, by concrete
 * class.
 */
#include "app/wiring/Wiring.h"
#include "content/db/SegmentContentDbManager.h"
#include "content/generation/SegmentContentManager.h"
#include "content/generation/SegmentTrapManager.h"
#include "content/objects/CatchableObjects.h"
#include "content/objects/SegmentDecor.h"
#include "core/routines/RoutineFactory.h"
#include "flow/api/ISceneFlowProvider.h"
#include "flow/api/ITextureProvider.h"
#include "flow/loading/QualityManager.h"
#include "flow/loading/TextureManager.h"
#include "flow/machine/SceneFlowManager.h"
#include "flow/machine/TarvoSceneManager.h"
#include "presentation/camera/CameraManager.h"
#include "presentation/input/InputManager.h"
#include "presentation/world/GlobalEffectsManager.h"
#include "roads/actor/NaturalRoadsManager.h"
#include "roads/combined/CombinedMeshManager.h"
#include "roads/generation/SectionFactory.h"
#include "roads/mesh/SegmentMeshManager.h"
#include "runner/api/IRunnerChallengeProvider.h"
#include "runner/api/IRunnersManager.h"
#include "runner/behaviours/GameplayBehaviourFactory.h"
#include "runner/challenge/RunnerChallengeManager.h"
#include "runner/culling/CameraFrustumManager.h"
#include "runner/manager/RunnersManager.h"
#include "runner/run/RunLogicManager.h"
#include "runner/segments/RunnableSegmentPool.h"
#include "runner/tension/TensionManager.h"
#include "services/achievements/AchievementsManager.h"
#include "services/ads/VideoAdsManager.h"
#include "services/analytics/AnalyticsManager.h"
#include "services/backend/BackendCallsManager.h"
#include "services/countdowns/CountdownManager.h"
#include "services/countdowns/DailyCountdownManager.h"
#include "services/countdowns/EventManager.h"
#include "services/date/DateManager.h"
#include "services/difficulty/DifficultyManager.h"
#include "services/levels/LevelManager.h"
#include "services/login/AuthenticationManager.h"
#include "services/modes/GameModeManager.h"
#include "services/notifications/NotificationManager.h"
#include "services/partner/WagerlyManager.h"
#include "services/saves/LocalBackupManager.h"
#include "services/score/ScoreManager.h"
#include "services/stats/PlayerStatsManager.h"
#include "services/wallet/WalletManager.h"
#include "ui/toasts/ErrorManager.h"

namespace Tarvo {

// Nothing here tests a switch, so a call registers the whole group. The road and runner actors
// have functions of their own and can be left out.
void RegisterBasicActors(CoreGame& game) {
    // Routines
    game.RegisterActor<RoutineFactory>();

    // Quality
    game.RegisterActor<QualityManager>();

    // Date and countdowns
    game.RegisterActor<DateManager>();
    // CountdownManager has no row in InjectProviders and so starts without providers, while
    // VideoAdsManager and DailyCountdownManager ask for ICountdownProvider in theirs.
    game.RegisterActor<CountdownManager>();

    // Login
    game.RegisterActor<AuthenticationManager>();

    // Saves
    game.RegisterActor<LocalBackupManager>();

    // Backend calls
    game.RegisterActor<BackendCallsManager>();

    // Analytics
    game.RegisterActor<AnalyticsManager>();

    // Video ads
    game.RegisterActor<VideoAdsManager>();

    // Input
    game.RegisterActor<InputManager>();

    // Scenes and steps
    game.RegisterActor<TarvoSceneManager>();
    // Registered ahead of LevelManager and CameraManager, although its row asks for ILevelProvider
    // and ICameraProvider. The place of an actor in this list does not show what it needs; its row
    // does.
    game.RegisterActor<SceneFlowManager>();

    // Levels
    game.RegisterActor<LevelManager>();

    // Textures
    game.RegisterActor<TextureManager>();

    // Combined meshes
    game.RegisterActor<CombinedMeshManager>();

    // Fog and bend
    game.RegisterActor<GlobalEffectsManager>();

    // Cameras
    game.RegisterActor<CameraManager>();

    // Player statistics
    game.RegisterActor<PlayerStatsManager>();

    // Game modes
    game.RegisterActor<GameModeManager>();

    // Scores
    game.RegisterActor<ScoreManager>();

    // Difficulty
    game.RegisterActor<DifficultyManager>();

    // Achievements
    game.RegisterActor<AchievementsManager>();

    // Errors
    game.RegisterActor<ErrorManager>();

    // Notifications
    game.RegisterActor<NotificationManager>();

    // Daily countdown
    game.RegisterActor<DailyCountdownManager>();

    // Wallet
    game.RegisterActor<WalletManager>();

    // Partner mode
    game.RegisterActor<WagerlyManager>();
}

// The segment pool is installed before the road's actors are registered, so the kind of segment is
// settled before this function adds the first of them. Keep new road actors below that call.
void RegisterNaturalRoadsActors(CoreGame& game) {
    // The road hands out the runner framework's segments, whichever switch turned it on.
    InstallRunnableSegmentPool();
    // CmdCleanWorld takes this actor and the two below by concrete class, not by interface, so
    // replacing one of them here means changing that command's row too.
    game.RegisterActor<NaturalRoadsFactory>();
    game.RegisterActor<NaturalRoadsManager>();
    game.RegisterActor<SegmentMeshManager>();
}

// This group builds on the road: the rows of SegmentContentManager, RunLogicManager,
// CameraFrustumManager and RunnersManager each ask for a road interface. BindGameplayCommands
// nests the runner's commands inside the road's switch in the same way.
void RegisterKeshRunnerActors(CoreGame& game) {
    // View culling
    game.RegisterActor<CameraFrustumManager>();

    // Challenge
    game.RegisterActor<RunnerChallengeManager>();

    // Behaviours
    game.RegisterActor<GameplayBehaviourFactory>();

    // Run logic
    game.RegisterActor<RunLogicManager>();

    // Runners
    game.RegisterActor<RunnersManager>();

    // Segment content
    game.RegisterActor<SegmentContentManager>();
    // This actor and the four below have no row in InjectProviders, so they are initialised
    // without providers. They meet the other actors in commands instead: CmdPlaceContentOnSegment,
    // for one, takes the trap, coin, speed and decor managers together with the segment meshes.
    game.RegisterActor<SegmentContentDbManager>();
    game.RegisterActor<SegmentTrapManager>();
    game.RegisterActor<SegmentCoinsManager>();
    game.RegisterActor<SegmentSpeedManager>();
    game.RegisterActor<SegmentDecorManager>();

    // Tension
    game.RegisterActor<TensionManager>();
}

// A row names the actor, then its providers in parameter order. An actor without a row is initialised without any.
void InjectProviders(ActorInit& init) {
    // Analytics
    init.Inject<AnalyticsManager, IBackupProvider>();

    // Segment content
    init.Inject<SegmentContentManager, INaturalRoadsProvider, ISegmentTrapManager, IDifficultyProvider>();

    // Errors
    init.Inject<ErrorManager, ISceneFlowProvider>();

    // Saves
    init.Inject<LocalBackupManager, ILifeCycleEventsProvider>();

    // Video ads
    init.Inject<VideoAdsManager, IErrorProvider, ICountdownProvider, IBackupProvider, IDateProvider,
                INotificationProvider>();

    // Date
    init.Inject<DateManager, IBackupProvider>();

    // Login
    init.Inject<AuthenticationManager, IErrorProvider, IBackupProvider, ILifeCycleEventsProvider, IBackendCallsManager,
                IAnalyticsProvider>();

    // Scores
    init.Inject<ScoreManager, IAuthenticationProvider, IBackupProvider, IPlayerStatsProvider, IAchievementsProvider,
                IGameModeProvider, IWalletProvider>();

    // Textures
    init.Inject<TextureManager, IQualityProvider>();

    // Combined meshes and segment meshes
    init.Inject<CombinedMeshManager, ITextureProvider>();
    // The same single provider as CombinedMeshManager, but this actor belongs to the road group,
    // while CombinedMeshManager is registered with the basic actors.
    init.Inject<SegmentMeshManager, ITextureProvider>();

    // Steps
    init.Inject<SceneFlowManager, ITarvoSceneProvider, ICameraProvider, ILevelProvider>();

    // Player statistics
    init.Inject<PlayerStatsManager, IBackupProvider>();

    // Achievements
    init.Inject<AchievementsManager, IBackupProvider, ILifeCycleEventsProvider, IAuthenticationProvider,
                IGameModeProvider>();

    // Daily countdown
    init.Inject<DailyCountdownManager, IBackupProvider, ICountdownProvider, INotificationProvider, IScoreManager>();

    // Wallet
    init.Inject<WalletManager, IBackupProvider, IAnalyticsProvider>();

    // Timed remote event
    init.Inject<EventManager, ICountdownProvider>();

    // Roads
    init.Inject<NaturalRoadsManager, INaturalRoadsFactory>();

    // Run
    init.Inject<RunLogicManager, INaturalRoadsManager>();
    // The order is that of this actor's own parameters and cannot be copied from another row:
    // INaturalRoadsProvider is third here and first for RunnersManager.
    init.Inject<CameraFrustumManager, ISegmentMeshProvider, IRunnersProvider, INaturalRoadsProvider, ICameraProvider,
                IRunLogicProvider>();
    init.Inject<RunnerChallengeManager, IGameModeProvider>();
    init.Inject<GameplayBehaviourFactory, IRunLogicProvider>();
    // The longest row, with eight providers. A parameter added to or moved in the actor's
    // initialisation has to be added or moved at the same position here.
    init.Inject<RunnersManager, INaturalRoadsProvider, IInputProvider, IRunLogicProvider, ICameraProvider,
                ITensionProvider, IRoutiner, IGameModeProvider, IDifficultyProvider>();
    // Difficulty comes before game mode here, while the RunnersManager row ends with the same two
    // the other way round. Neither row should be reordered to match the other.
    init.Inject<TensionManager, IDifficultyProvider, IGameModeProvider, IRunnerChallengeProvider>();
}

} // namespace Tarvo
