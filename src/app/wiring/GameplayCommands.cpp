/*
 * Binds the commands of a run to their events: building the road, moving runners along it, filling
 * segments with content, and entering, restarting and leaving the world. BindGameplayCommands is
 * the way in; it reads two switches from CoreGameConfig and calls the two helpers for the road and
 * the runners before it adds its own rows. The switches are read while binding, so changing one
 * afterwards does not alter a table that is already filled. Where two rows list the same event,
 * their order is the order in which the commands run, and moving a row can change behaviour.
 */
#include "app/wiring/Wiring.h"
#include "content/api/ISegmentContentProvider.h"
#include "content/db/SegmentContentDbManager.h"
#include "content/generation/SegmentContentManager.h"
#include "content/generation/SegmentTrapManager.h"
#include "content/objects/CatchableObjects.h"
#include "content/objects/RoadObjectCommands.h"
#include "content/objects/RunnerCollider.h"
#include "content/objects/SegmentDecor.h"
#include "content/placement/PlacementCommands.h"
#include "core/config/CoreGameConfig.h"
#include "flow/api/GameOverEvent.h"
#include "flow/api/HubEvent.h"
#include "flow/api/ISceneFlowManager.h"
#include "flow/api/ISceneFlowProvider.h"
#include "flow/api/ITarvoSceneManager.h"
#include "flow/api/ITextureProvider.h"
#include "flow/api/PreloadEvent.h"
#include "flow/api/WorldEvent.h"
#include "flow/gameover/GameOverCommands.h"
#include "flow/hub/HubCommands.h"
#include "flow/loading/LoadingCommands.h"
#include "flow/world/CmdGoToWorld.h"
#include "flow/world/WorldCommands.h"
#include "presentation/api/ICameraManager.h"
#include "presentation/api/IFogManager.h"
#include "presentation/input/InputManager.h"
#include "presentation/world/GlobalEffectsManager.h"
#include "roads/actor/NaturalRoadsManager.h"
#include "roads/actor/RoadCommands.h"
#include "roads/api/GraphicsEvent.h"
#include "roads/api/INaturalRoadsManager.h"
#include "roads/api/ISegmentMeshManager.h"
#include "roads/combined/CombinedMeshManager.h"
#include "roads/generation/RoadGenerator.h"
#include "roads/generation/SectionFactory.h"
#include "roads/mesh/SegmentMeshManager.h"
#include "runner/api/GameplayBehaviours.h"
#include "runner/api/ICameraFrustumManager.h"
#include "runner/api/IRunLogicManager.h"
#include "runner/api/IRunnerChallengeProvider.h"
#include "runner/api/IRunnersManager.h"
#include "runner/api/ITensionManager.h"
#include "runner/api/RunEvent.h"
#include "runner/commands/RunCommands.h"
#include "runner/commands/RunnerCommands.h"
#include "runner/inventory/RunInventoryManager.h"
#include "runner/tension/TensionManager.h"
#include "services/analytics/AnalyticsManager.h"
#include "services/api/IBackupProvider.h"
#include "services/api/IDateProvider.h"
#include "services/api/IGameModeProvider.h"
#include "services/api/IPlayerStatsProvider.h"
#include "services/api/IScoreProvider.h"
#include "services/api/IWagerlyProvider.h"
#include "services/difficulty/DifficultyManager.h"
#include "services/score/ScoreManager.h"

namespace Tarvo {

namespace {

/// In this order, before the runner framework's commands.
void BindNaturalRoadsCommands(CommandTable& table) {
    // The services in a row are matched to the constructor by position. INaturalRoadsManager is
    // second here and first in several rows below, so a row is no pattern for the next one.
    table.Bind<CmdComputeNewSegments, ISegmentContentDbManager, INaturalRoadsManager, IGameModeProvider,
               ISegmentContentManager, IRunnerChallengeManager>({RoadEvent::EVT_CTR_COMPUTE_NEW_SEGMENTS});
    // Takes the concrete NaturalRoadsManager, where the other rows of this function use
    // INaturalRoadsManager, so another implementation of the interface would not be enough for
    // this command.
    table.Bind<CmdInitRoad, NaturalRoadsManager, ISegmentContentDbManager, IGameModeManager>(
        {RoadEvent::EVT_CTR_INIT_ROAD});
    // The second half of setting up the road: EVT_CTR_INIT_ROAD above asks for it, and this event
    // tells that it has happened. Work that needs a finished road belongs to this command, not to
    // CmdInitRoad.
    table.Bind<CmdOnRoadInit, INaturalRoadsManager, IRunnerChallengeManager>({RoadEvent::EVT_ROAD_DID_INIT});
    // This event is declared by RoadGenerator itself and not by RoadEvent, as the others in this
    // function are.
    table.Bind<CmdOnRoadGeneratorDidWork, IRunnerChallengeManager>({RoadGenerator::EVT_ROAD_GENERATOR_DID_WORK});
    // Refreshing the road, unregistering a segment and the news that a road mesh was refreshed all
    // lead to the same command, which has the road, its meshes and the view culling at hand.
    table.Bind<CmdRefreshRoad, INaturalRoadsManager, ISegmentMeshManager, ICameraFrustumManager>(
        {RoadEvent::EVT_CTR_REFRESH_ROAD, RoadEvent::EVT_CTR_UNREGISTER_SEGMENT, RoadEvent::EVT_DID_REFRESH_ROAD_MESH});
    table
        .Bind<CmdRefreshRoadWidth, INaturalRoadsManager, ISegmentMeshManager, ISegmentContentManager, IRunnersProvider>(
            {RoadEvent::EVT_CTR_REFRESH_ROAD_WIDTH});
    // An intersection and a new direction are both turns of the road, and one command handles the
    // two.
    table.Bind<CmdRoadIncrementRotation, INaturalRoadsFactory, INaturalRoadsManager>(
        {RoadEvent::EVT_ROAD_DID_ADD_INTERSECTION, RoadEvent::EVT_ROAD_DID_CHOOSE_NEW_DIRECTION});
}

/// The run's and the runners' commands, in this order, after the road's.
void BindKeshRunnerCommands(CommandTable& table) {
    // Collisions
    table.Bind<CmdOnCollisionEnter, IRunnersManager, ITensionManager>({RunnerCollisionEvent::EVT_COLLIDER_ENTER});
    // Has an event of its own, so a game over collision can be handled without going through
    // CmdOnCollisionEnter again. It takes the runners but not the tension.
    table.Bind<CmdHandleGameOverTrapCollision, IRunnersManager>(
        {RunnerCollisionEvent::EVT_CTR_HANDLE_GAMEOVER_TRAP_COLLISION});

    // Run
    table.Bind<CmdAddRunnersToSegment, IRunLogicManager, INaturalRoadsManager>(
        {RunEvent::EVT_CTR_ADD_ALL_RUNNERS_TO_SEGMENT, RunEvent::EVT_CTR_ADD_RUNNER_TO_ALL_SEGMENTS,
         RunEvent::EVT_CTR_REMOVE_RUNNER_FROM_ALL_SEGMENTS});
    table.Bind<CmdCheckIntersection, INaturalRoadsManager, IRunLogicManager>({RunEvent::EVT_CTR_CHECK_INTERSECTION});
    table.Bind<CmdGoToNextSegmentSection, IRunLogicManager, IRunnersManager, ISegmentContentManager, IGameModeProvider>(
        {RunEvent::EVT_CTR_GO_TO_NEXT_SECTION});
    table.Bind<CmdOnDidGoToSegment, ISegmentContentManager, IRunnersManager, ICameraManager, ITensionManager,
               IRunnerChallengeManager>({RunEvent::EVT_CTR_ON_DID_CHANGE_SEGMENT});
    // Shares its event with CmdOnDidGoToSegment above, which runs first: on each change of segment
    // the content, runners, camera, tension and challenge have their turn before any reward coins
    // are dropped. Moving this row up would reverse that.
    table.Bind<CmdDropRewardCoins, ISegmentContentProvider, IRunnersManager, ISegmentCoinsManager>(
        {RunEvent::EVT_CTR_ON_DID_CHANGE_SEGMENT});
    table.Bind<CmdRegisterRunnerForRun, IRunLogicManager>(
        {RunEvent::EVT_CTR_REGISTER_RUNNER_FOR_RUN, RunEvent::EVT_CTR_UNREGISTER_RUNNER_FROM_RUN});
    // Listens to a runner's event, although it works on the run and the road: a runner leaving the
    // run zone is what makes the segments behind it expire.
    table.Bind<CmdSetPastSegmentsExpired, IRunLogicManager, INaturalRoadsManager>(
        {RunnerEvent::EVT_RUNNER_DID_LEAVE_RUN_ZONE});
    table.Bind<CmdStartRun, INaturalRoadsManager, IRunnersManager, IGameplayBehaviourFactory, IFogManager,
               ITensionManager, IGameModeProvider, IRunnerChallengeManager>({RunEvent::EVT_CTR_START_RUN});

    // Runners
    table.Bind<CmdLoadRunner, IRunnersManager>({RunnerEvent::EVT_CTR_LOAD_RUNNER});
    table.Bind<CmdPlaceRunnerOnRoad, INaturalRoadsManager, IRunLogicManager>(
        {RunnerEvent::EVT_CTR_PLACE_RUNNER_ON_ROAD});
    // Shares the road, the runners and the behaviour factory with CmdStartRun, but has the run
    // logic in place of fog, tension, game mode and challenge. A run started this way does not get
    // those four from its command.
    table.Bind<CmdStartNonPersistentRun, INaturalRoadsManager, IRunnersManager, IGameplayBehaviourFactory,
               IRunLogicManager>({RunnerEvent::EVT_CTR_START_NON_PERSISTENT_RUN});
    table.Bind<CmdUnloadRunner, IRunnersManager>({RunnerEvent::EVT_CTR_UNLOAD_RUNNER});
    // Unlike CmdUnloadRunner, this also takes the segment content, so the two events are not
    // interchangeable.
    table.Bind<CmdUnregisterRunner, IRunnersManager, ISegmentContentManager>({RunnerEvent::EVT_CTR_UNREGISTER_RUNNER});
    table.Bind<CmdUpdateRunDistance, IRunLogicManager, IRunnersManager>({RunnerEvent::EVT_CTR_UPDATE_RUN_DISTANCE});

    // Speed
    table.Bind<CmdHandleSpeederCollision, IRunnersManager, ITensionManager, IGameModeProvider>(
        {SegmentSpeedEvent::EVT_CTR_HANDLE_SPEED_COLLISION});
    // Asks for ScoreManager by its class and adds the cameras, neither of which the speeder row
    // above has.
    table.Bind<CmdHandleSpeeddown, IRunnersManager, ITensionManager, ICameraManager, IGameModeProvider, ScoreManager>(
        {SegmentSpeedEvent::EVT_CTR_HANDLE_SPEEDDOWN});

    // Tension
    table.Bind<CmdOnChangeTensionPhase, ITensionProvider, ICameraManager, IRunnersManager, IGameModeProvider>(
        {TensionEvent::EVT_CTR_TENSION_PHASE_CHANGED});
}

} // namespace

void BindGameplayCommands(CommandTable& table) {
    // Roads, then the runner framework
    if (CoreGameConfig::Instance()->IsNaturalRoadsEnabled()) {
        BindNaturalRoadsCommands(table);
        // The runner's commands need both switches. With the road on and the runners off, just the
        // seven road rows are bound; with the road off, this test is not even reached.
        if (CoreGameConfig::Instance()->IsKeshRunnerEnabled())
            BindKeshRunnerCommands(table);
    }

    // Analytics
    table.Bind<CmdSendAnalyticsEvent, IAnalyticsManager, IRunnersManager, ISceneFlowProvider>(
        {AnalyticsEvent::EVT_CTR_SEND_ANALYTICS_EVENT});

    // Level assets
    table.Bind<CmdLoadLevelAssets>({PreloadEvent::EVT_CTR_LOAD_LEVEL_ASSETS});
    // Comes after CmdLoadLevelAssets, so on EVT_CTR_LOAD_LEVEL_ASSETS the level's assets are
    // handled first and the road objects second. The same command also serves unloading, which
    // CmdLoadLevelAssets is not bound to.
    if (CoreGameConfig::Instance()->IsKeshRunnerEnabled())
        table.Bind<CmdLoadRoadObjects, ISegmentCoinsManager, ISegmentSpeedManager, ISegmentDecorManager,
                   ISegmentTrapManager>({PreloadEvent::EVT_CTR_LOAD_TEXTURES, PreloadEvent::EVT_CTR_LOAD_LEVEL_ASSETS,
                                         PreloadEvent::EVT_CTR_UNLOAD_LEVEL_ASSETS});

    // Hub
    table.Bind<CmdGoToHub, ISceneFlowManager, IRoutiner, IScoreManager, IRunnerChallengeManager, IRunnersProvider>(
        {HubEvent::EVT_CTR_GO_TO_HUB});

    // World
    table.Bind<CmdCleanWorld, ISceneFlowManager, IRoutiner, ICameraProvider, CombinedMeshManager, GlobalEffectsManager,
               InputManager, DifficultyManager, NaturalRoadsFactory, NaturalRoadsManager, SegmentMeshManager,
               ICameraFrustumManager, ISegmentContentManager, IRunLogicManager, IRunnersManager, ITensionManager,
               IGameplayBehaviourFactory, IRunnerChallengeManager>({GameOverEvent::EVT_CTR_CLEAN_WORLD});
    // Entering the world goes mostly through interfaces, with GlobalEffectsManager the one
    // concrete class among thirteen services. CmdCleanWorld above names seven concrete managers,
    // so a change to one of those classes is more likely to reach the clean-up than the entry.
    table.Bind<CmdGoToWorld, ISceneFlowManager, IRoutiner, ITarvoSceneProvider, ICombinedMeshManager, IInputManager,
               ITextureProvider, IGameModeProvider, IScoreManager, GlobalEffectsManager, INaturalRoadsManager,
               ISegmentContentDbProvider, IRunnersProvider, IRunnerChallengeManager>({WorldEvent::EVT_CTR_GO_TO_WORLD});
    // A restart has no ISceneFlowManager, unlike entering and cleaning the world. It works with
    // routines and the road alone.
    table.Bind<CmdRestartWorld, IRoutiner, INaturalRoadsManager>({WorldEvent::EVT_CTR_RESTART_WORLD});

    // Game over
    table.Bind<CmdStartEndChallenge, ICameraManager, IRunnersManager>({GameOverEvent::EVT_CTR_START_END_CHALLENGE});
    // Gathers fifteen services, as the end of a run touches score, statistics, backup, analytics
    // and the run itself. Ending the game and cleaning the world are later events with commands of
    // their own, CmdEndGame and CmdCleanWorld.
    table.Bind<CmdStartGameOver, ISceneFlowProvider, IScoreManager, IGameModeProvider, IPlayerStatsProvider,
               IBackupManager, IWagerlyProvider, IAnalyticsProvider, ICameraManager, IRunnersManager,
               ISegmentContentManager, IRunLogicManager, IRunnerChallengeManager, INaturalRoadsProvider, IDateProvider,
               ISegmentCoinsProvider>({GameOverEvent::EVT_CTR_START_GAME_OVER});

    // Game modes
    table.Bind<CmdOnSwitchGameMode, IGameModeManager, ISegmentContentDbManager>(
        {GameModeEvent::EVT_DID_SWITCH_GAME_MODE});

    // Segment content
    if (CoreGameConfig::Instance()->IsKeshRunnerEnabled()) {
        // Content is generated, placed and released by three commands on separate events, so the
        // steps can be spread over time. This one has the content database and the game mode; the
        // managers of the objects themselves first appear in the next row.
        table.Bind<CmdGenerateSegmentContent, ISegmentContentManager, INaturalRoadsProvider, ISegmentContentDbManager,
                   IGameModeManager>({SegmentContentEvent::EVT_CTR_GENERATE_SEGMENT_CONTENT});
        // Enabling, placing and stopping share one command, so they work on the same five
        // managers. The trap manager is first here but last for CmdLoadRoadObjects.
        table.Bind<CmdPlaceContentOnSegment, ISegmentTrapManager, ISegmentMeshManager, ISegmentCoinsManager,
                   ISegmentSpeedManager, ISegmentDecorManager>(
            {SegmentContentEvent::EVT_CTR_PLACE_CONTENT_ON_SEGMENT,
             SegmentContentEvent::EVT_CTR_ENABLE_PLACING_CONTENT_ON_SEGMENT,
             SegmentContentEvent::EVT_CTR_STOP_PLACING_CONTENT_ON_SEGMENT,
             SegmentContentEvent::EVT_CTR_PLACE_CONTENT_ON_FRAGMENT});
        // Takes the coin and speed managers but not those of traps and decor, so releasing these
        // two kinds is not done through a service of this command.
        table.Bind<CmdReleaseSegmentContent, ISegmentCoinsManager, ISegmentMeshManager, ISegmentSpeedManager,
                   INaturalRoadsProvider>(
            {SegmentContentEvent::EVT_CTR_RELEASE_SUBDIVISIONS, SegmentContentEvent::EVT_CTR_RELEASE_CONTENT});

        // Coins
        table.Bind<CmdHandleCoinCollision, ISegmentCoinsManager, IRunnersManager, IGameModeProvider, IScoreManager>(
            {SegmentCoinEvent::EVT_CTR_HANDLE_COIN_COLLISION});
    }

    // Combined meshes
    table.Bind<CmdInitCombinedMeshes, ICombinedMeshManager, SegmentMeshManager>(
        {GraphicsEvent::EVT_CTR_INIT_COMBINED_MESHES});
}

} // namespace Tarvo
