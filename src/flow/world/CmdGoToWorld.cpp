/*
 * Runs the change to the world step as a routine: it resets scores and effects, gives the flow a
 * table of notices to wait for, waits until the world scene is current, asks for the runners, and
 * sees that both texture sets are loaded before it asks for the world's restart. HandleEvent drops
 * a routine still under way and filters the new request. Where textures are missing, control
 * passes from the routine to listeners, which either start the game through dispatchStartGame or
 * abandon the flow. loadLevel carries the level from the routine to those callbacks.
 */
#include "flow/world/CmdGoToWorld.h"

#include "content/api/ISegmentCoinsProvider.h"
#include "content/api/ISegmentContentDbProvider.h"
#include "content/api/SegmentContentEvent.h"
#include "core/config/CoreGameConfig.h"
#include "core/game/CoreGame.h"
#include "engine/base/Log.h"
#include "flow/api/ISceneFlowManager.h"
#include "flow/api/ITextureProvider.h"
#include "flow/api/PreloadEvent.h"
#include "flow/api/WorldEvent.h"
#include "flow/machine/TarvoSceneManager.h"
#include "presentation/api/IInputManager.h"
#include "presentation/world/GlobalEffectsManager.h"
#include "roads/api/GraphicsEvent.h"
#include "roads/api/ICombinedMeshManager.h"
#include "roads/api/INaturalRoadsManager.h"
#include "roads/api/RoadEvent.h"
#include "runner/api/IRunnerChallengeProvider.h"
#include "runner/api/IRunnersManager.h"
#include "services/api/IAnalyticsProvider.h"
#include "services/api/IGameModeProvider.h"
#include "services/api/IScoreProvider.h"
#include "ui/api/ErrorEvent.h"

namespace Tarvo {
namespace {

/// A wait for more services than this is long enough for the loading screen.
constexpr size_t QUICK_WAIT_SERVICES = 4;

// goToWorld adds its listeners from this list and stopListening removes them from it, so the two
// cannot drift apart.
constexpr std::array TEXTURE_NOTICES{PreloadEvent::EVT_DID_REFRESH_LEVEL_TEXTURES,
                                     PreloadEvent::EVT_DID_REFRESH_GENERAL_TEXTURES};

} // namespace

// The earlier routine is dropped and its flow cancelled before the new request is looked at, so
// this happens even when that request is then refused.
void CmdGoToWorld::HandleEvent(std::string_view, IEventData* data) {
    if (unstackRoutine())
        flow->CancelFlow();
    const auto* request = As<WorldEvent>(data);
    // The runner has no game in SPECIAL_0: its follower would never start, and the road would wait for it.
    if (request && request->GameMode == TarvoGameMode::SPECIAL_0 && CoreGameConfig::Instance()->IsKeshRunnerEnabled()) {
        Log::Error("CmdGoToWorld error : the runner has no game in mode {}. Aborting", NameOf(request->GameMode));
        return;
    }
    // Nothing starts without WorldEvent data, in the world step itself, or while the flow is
    // between steps.
    if (request && flow->CurrentStep() != SceneFlowStep::WORLD && !flow->IsTransitingToNextStep())
        stackRoutine(goToWorld(request->LevelIndex, request->GameMode));
}

// The listeners go before the base class cleans up, so that neither the textures nor the database
// calls a disposed command.
void CmdGoToWorld::Dispose() {
    stopListening();
    RoutineCommand::Dispose();
}

Routine CmdGoToWorld::goToWorld(int level, TarvoGameMode mode) {
    scores->SetLastScore(mode, 0, false, true);
    effects->EnableFogUpdate(true);
    effects->UpdateBendParameters();
    if (flow->CurrentStep() != SceneFlowStep::LAUNCH_GAME) {
        AnalyticsEvent analytics(AnalyticsCustomEvent::EVENT_GO_TO_WORLD);
        coreGameCommandDispatcher->DispatchEvent(AnalyticsEvent::EVT_CTR_SEND_ANALYTICS_EVENT, analytics);
    }
    // Set before makeEvents, which checks the textures of this level.
    loadLevel = level;
    PreloadEvent phase;
    phase.Phase = PreloadPhase::FLOW_STEP;
    coreGameCommandDispatcher->DispatchEvent(PreloadEvent::EVT_CTR_SET_LOADING_PHASE, phase);
    // What is still missing is judged here, two frames before the flow receives the table.
    WaitTable awaited = makeEvents(mode);
    // The wait table holds only the success notice, so a failure needs a listener of its own to be
    // shown as an error.
    if (CoreGameConfig::Instance()->IsKeshRunnerEnabled() && contentDb && contentDb->IsLoading()) {
        contentDb->AddEventListener(SegmentContentEvent::EVT_LOADING_SUCCESS, this, &CmdGoToWorld::onDatabaseLoaded);
        contentDb->AddEventListener(SegmentContentEvent::EVT_LOADING_FAILURE, this, &CmdGoToWorld::onDatabaseFailed);
    }
    co_await NextFrame{};

    scores->ResetScoreObjects();
    co_await NextFrame{};

    const bool hasRunner = CoreGameConfig::Instance()->IsKeshRunnerEnabled();
    if (hasRunner)
        if (const auto coins = CoreGame::Instance()->GetGameActor<IRunningCoinsManager>())
            coins->ResetRunningCoins();
    if (hasRunner && challenge)
        challenge->InitCurrentChallengeQueue(1, 0);
    // The size is read before the table is moved into the flow. The comparison is strict: a size
    // of 4 asks for no loading screen, a size of 5 does.
    if (awaited.size() > QUICK_WAIT_SERVICES)
        coreGameCommandDispatcher->DispatchEvent(PreloadEvent::EVT_CTR_SHOW_LOADING_SCREEN);
    flow->GoToStep(SceneFlowStep::WORLD, std::move(awaited));
    if (input)
        input->StartGameInputs();
    // TarvoSceneManager changes its current scene only once that scene is loaded, so leaving this
    // loop by its condition means the world is in place.
    while (scenes->CurrentScene() != TarvoSceneManager::WORLD_SCENE_NAME) {
        // Another change came first, or this one was abandoned.
        if (flow->NextStep() != SceneFlowStep::WORLD)
            co_return;
        co_await NextFrame{};
    }
    if (hasRunner && runners) {
        runnerEvt.RunnerType = runners->MainRunnerType();
        coreGameCommandDispatcher->DispatchEvent(RunnerEvent::EVT_CTR_LOAD_RUNNER, runnerEvt);
        co_await NextFrame{};
        runnerEvt.RunnerType = runners->MainFollowerRunnerType();
        coreGameCommandDispatcher->DispatchEvent(RunnerEvent::EVT_CTR_LOAD_RUNNER, runnerEvt);
    }
    co_await NextFrame{};

    // With both texture sets already loaded, the call has asked for the restart itself and no
    // listener is needed.
    if (dispatchStartGame())
        co_return;
    // Listeners are added before the requests below, so that an answer given at once is not
    // missed.
    for (const std::string_view notice : TEXTURE_NOTICES)
        textures->AddEventListener(notice, this, &CmdGoToWorld::onDidLoadTextures);
    textures->AddEventListener(BasicEventTypes::ERROR, this, &CmdGoToWorld::onTexturesFailed);
    requestTextures(0);
    co_await NextFrame{};
    requestTextures(loadLevel);
}

// A service gets an entry only while it is not ready, since waiting for a notice that has already
// gone out would hold up the step for good. The combined meshes are the exception and are always
// awaited, because the restart command asks for them in each game. A mode that differs from the
// current one is logged, and the table is built all the same.
WaitTable CmdGoToWorld::makeEvents(TarvoGameMode mode) const {
    if (mode != gameModes->CurrentGameMode())
        Log::Error("Current game mode {}  {}", NameOf(gameModes->CurrentGameMode()), NameOf(mode));
    WaitTable table;
    CoreHelpers::AddEvents(combinedMeshes, table, {GraphicsEvent::EVT_DID_INIT_COMBINED_MESHES});
    if (CoreGameConfig::Instance()->IsNaturalRoadsEnabled() && roadLogic && !roadLogic->DidInitRoad())
        CoreHelpers::AddEvents(roadLogic, table, {RoadEvent::EVT_ROAD_DID_INIT});
    // A mode's segment database loads when the mode changes, and the first mode's at start: the step waits for
    // whichever is still running.
    if (CoreGameConfig::Instance()->IsKeshRunnerEnabled() && contentDb && contentDb->IsLoading())
        CoreHelpers::AddEvents(contentDb, table, {SegmentContentEvent::EVT_LOADING_SUCCESS});
    if (CoreGameConfig::Instance()->IsKeshRunnerEnabled() && runners && !runners->MainRunnerIsRunning())
        CoreHelpers::AddEvents(runners, table, {RunnerEvent::EVT_MAIN_RUNNER_DID_START_RUN});
    if (!textures->HasLoadedGeneralTextures())
        CoreHelpers::AddEvents(textures, table, {PreloadEvent::EVT_DID_REFRESH_GENERAL_TEXTURES});
    if (!textures->HasLoadedLevelTextures(loadLevel))
        CoreHelpers::AddEvents(textures, table, {PreloadEvent::EVT_DID_REFRESH_LEVEL_TEXTURES});
    return table;
}

void CmdGoToWorld::requestTextures(int level) {
    PreloadEvent request;
    request.LevelIndex = level;
    coreGameCommandDispatcher->DispatchEvent(PreloadEvent::EVT_CTR_LOAD_TEXTURES, request);
}

bool CmdGoToWorld::dispatchStartGame() {
    if (!textures->HasLoadedGeneralTextures() || !textures->HasLoadedLevelTextures(loadLevel))
        return false;
    // The first notice that finds both sets loaded gets here and removes the listeners, so a later
    // refresh of the textures does not restart the world in the middle of a game.
    stopListening();
    coreGameCommandDispatcher->DispatchEvent(WorldEvent::EVT_CTR_RESTART_WORLD);
    return true;
}

void CmdGoToWorld::onTexturesFailed() {
    // The routine may still have its second texture request ahead of it, so it is dropped before
    // the flow is abandoned.
    unstackRoutine();
    stopListening();
    flow->AbandonFlow();
}

void CmdGoToWorld::onDatabaseFailed() {
    // Only the database listeners go; the routine and the texture listeners are left as they are.
    stopListeningToDatabase();
    coreGameCommandDispatcher->DispatchEvent(ErrorEvent::EVT_CTR_GENERIC_ERROR);
}

void CmdGoToWorld::stopListeningToDatabase() {
    if (!contentDb)
        return;
    contentDb->RemoveEventListener(SegmentContentEvent::EVT_LOADING_SUCCESS, this, &CmdGoToWorld::onDatabaseLoaded);
    contentDb->RemoveEventListener(SegmentContentEvent::EVT_LOADING_FAILURE, this, &CmdGoToWorld::onDatabaseFailed);
}

// Runs on Dispose as well, perhaps before goToWorld has added anything, so it relies on
// RemoveEventListener accepting a listener that was never added.
void CmdGoToWorld::stopListening() {
    stopListeningToDatabase();
    if (!textures)
        return;
    for (const std::string_view notice : TEXTURE_NOTICES)
        textures->RemoveEventListener(notice, this, &CmdGoToWorld::onDidLoadTextures);
    textures->RemoveEventListener(BasicEventTypes::ERROR, this, &CmdGoToWorld::onTexturesFailed);
}

} // namespace Tarvo
