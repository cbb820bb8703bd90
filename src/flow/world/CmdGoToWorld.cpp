#include "flow/world/CmdGoToWorld.h"

#include "core/config/CoreGameConfig.h"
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
#include "services/api/IAnalyticsProvider.h"
#include "services/api/IGameModeProvider.h"
#include "services/api/IScoreProvider.h"

namespace Tarvo {
namespace {

/// A wait for more services than this is long enough for the loading screen.
constexpr size_t QUICK_WAIT_SERVICES = 4;

constexpr std::array TEXTURE_NOTICES{PreloadEvent::EVT_DID_REFRESH_LEVEL_TEXTURES,
                                     PreloadEvent::EVT_DID_REFRESH_GENERAL_TEXTURES};

} // namespace

void CmdGoToWorld::HandleEvent(std::string_view, IEventData* data) {
    if (unstackRoutine())
        flow->CancelFlow();
    const auto* request = As<WorldEvent>(data);
    if (request && flow->CurrentStep() != SceneFlowStep::WORLD && !flow->IsTransitingToNextStep())
        stackRoutine(goToWorld(request->LevelIndex, request->GameMode));
}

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
    loadLevel = level;
    PreloadEvent phase;
    phase.Phase = PreloadPhase::FLOW_STEP;
    coreGameCommandDispatcher->DispatchEvent(PreloadEvent::EVT_CTR_SET_LOADING_PHASE, phase);
    WaitTable awaited = makeEvents(mode);
    co_await NextFrame{};

    scores->ResetScoreObjects();
    co_await NextFrame{};

    if (awaited.size() > QUICK_WAIT_SERVICES)
        coreGameCommandDispatcher->DispatchEvent(PreloadEvent::EVT_CTR_SHOW_LOADING_SCREEN);
    flow->GoToStep(SceneFlowStep::WORLD, std::move(awaited));
    if (input)
        input->StartGameInputs();
    while (scenes->CurrentScene() != TarvoSceneManager::WORLD_SCENE_NAME) {
        // Another change came first, or this one was abandoned.
        if (flow->NextStep() != SceneFlowStep::WORLD)
            co_return;
        co_await NextFrame{};
    }
    co_await NextFrame{};

    if (dispatchStartGame())
        co_return;
    for (const std::string_view notice : TEXTURE_NOTICES)
        textures->AddEventListener(notice, this, &CmdGoToWorld::onDidLoadTextures);
    textures->AddEventListener(BasicEventTypes::ERROR, this, &CmdGoToWorld::onTexturesFailed);
    requestTextures(0);
    co_await NextFrame{};
    requestTextures(loadLevel);
}

WaitTable CmdGoToWorld::makeEvents(TarvoGameMode mode) const {
    if (mode != gameModes->CurrentGameMode())
        Log::Error("Current game mode {}  {}", NameOf(gameModes->CurrentGameMode()), NameOf(mode));
    WaitTable table;
    CoreHelpers::AddEvents(combinedMeshes, table, {GraphicsEvent::EVT_DID_INIT_COMBINED_MESHES});
    if (CoreGameConfig::Instance()->IsNaturalRoadsEnabled() && roadLogic && !roadLogic->DidInitRoad())
        CoreHelpers::AddEvents(roadLogic, table, {RoadEvent::EVT_ROAD_DID_INIT});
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
    stopListening();
    coreGameCommandDispatcher->DispatchEvent(WorldEvent::EVT_CTR_RESTART_WORLD);
    return true;
}

void CmdGoToWorld::onTexturesFailed() {
    unstackRoutine();
    stopListening();
    flow->AbandonFlow();
}

void CmdGoToWorld::stopListening() {
    if (!textures)
        return;
    for (const std::string_view notice : TEXTURE_NOTICES)
        textures->RemoveEventListener(notice, this, &CmdGoToWorld::onDidLoadTextures);
    textures->RemoveEventListener(BasicEventTypes::ERROR, this, &CmdGoToWorld::onTexturesFailed);
}

} // namespace Tarvo
