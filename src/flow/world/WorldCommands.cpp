/*
 * Restarts, pauses and cleans up the world. The restart sends its orders a frame apart and leaves
 * it to the road's notice, not the routine, to ask for the run. The pause passes its event on only
 * when a game is in play. The clean-up first gives the flow a table of reset notices and then
 * resets the services group by group, so a service added to the table must also be reset further
 * down, or the flow waits for a notice that nobody sends.
 */
#include "flow/world/WorldCommands.h"

#include "content/api/ISegmentContentProvider.h"
#include "core/actors/IGameActor.h"
#include "core/config/CoreGameConfig.h"
#include "engine/scene/Engine.h"
#include "flow/api/ISceneFlowManager.h"
#include "flow/api/SceneFlowSetting.h"
#include "presentation/api/ICameraManager.h"
#include "presentation/camera/CameraRootComponent.h"
#include "roads/api/GraphicsEvent.h"
#include "roads/api/INaturalRoadsManager.h"
#include "runner/api/GameplayBehaviours.h"
#include "runner/api/ICameraFrustumManager.h"
#include "runner/api/IRunLogicManager.h"
#include "runner/api/IRunnerChallengeProvider.h"
#include "runner/api/IRunnersManager.h"
#include "runner/api/ITensionManager.h"
#include "services/api/CountdownEvent.h"
#include "services/api/IAchievementsProvider.h"
#include "services/api/IWagerlyProvider.h"

namespace Tarvo {
namespace {

constexpr std::string_view EVT_CTR_ENABLE_PLACING_CONTENT_ON_SEGMENT = "EVT_CTR_ENABLE_PLACING_CONTENT_ON_SEGMENT";
/// Only the runner framework answers it.
constexpr std::string_view EVT_CTR_START_RUN = "EVT_CTR_START_RUN";

} // namespace

void CmdRestartWorld::HandleEvent(std::string_view, IEventData*) {
    // An earlier restart may still be listening for its road. Its listener goes first, so the old
    // road's notice does not start a run while the new restart is under way.
    stopListening();
    stackRoutine(restartRunRoutine());
}

void CmdRestartWorld::Dispose() {
    stopListening();
    RoutineCommand::Dispose();
    // Emptied last, because stopListening needs the handle to remove its listener.
    roadLogic = nullptr;
}

Routine CmdRestartWorld::restartRunRoutine() {
    coreGameCommandDispatcher->DispatchEvent(EVT_CTR_ENABLE_PLACING_CONTENT_ON_SEGMENT);
    co_await NextFrame{};
    coreGameCommandDispatcher->DispatchEvent(GraphicsEvent::EVT_CTR_INIT_COMBINED_MESHES);
    // Without roads the routine ends here, as it always did.
    if (!CoreGameConfig::Instance()->IsNaturalRoadsEnabled() || !roadLogic)
        co_return;
    co_await NextFrame{};

    // The listener is in place before the road is asked for, so a road that is ready at once still
    // starts the run.
    roadLogic->AddEventListener(RoadEvent::EVT_ROAD_DID_INIT, this, &CmdRestartWorld::onRoadInit);
    roadEvt.Count = -1;
    coreGameCommandDispatcher->DispatchEvent(RoadEvent::EVT_CTR_INIT_ROAD, roadEvt);
}

void CmdRestartWorld::onRoadInit() {
    // One notice is enough: without this, a road initialised again later would ask for another
    // run.
    stopListening();
    coreGameCommandDispatcher->DispatchEvent(EVT_CTR_START_RUN);
}

void CmdRestartWorld::stopListening() {
    if (roadLogic)
        roadLogic->RemoveEventListener(RoadEvent::EVT_ROAD_DID_INIT, this, &CmdRestartWorld::onRoadInit);
}

void CmdEnterPause::HandleEvent(std::string_view type, IEventData* data) {
    // A pause on the way out would freeze the step that comes next.
    const bool isPlaying = flow->CurrentStep() == SceneFlowStep::WORLD && !flow->IsTransitingToNextStep();
    // A time scale of 0 means that the game already stands still, so a second pause request ends
    // here. A refused pause is not sent on to the game either.
    if (!isPlaying || wagerly->IsInBetMode() || Time().scale == 0)
        return;
    achievements->PostDirtyAchievementsToGameServices();
    coreGameCommandDispatcher->DispatchEvent(CountdownEvent::EVT_CTR_PAUSE_GAMEPLAY_TICKS);
    redispatchToGame(type, data);
}

// The runner's services arrive under their own interfaces and are kept as plain actors, since the
// clean-up needs only their Reset and its notice. The values in the braces must follow the field
// order of RunnerCleanUp: the fields share one type, so a swapped pair would still compile and be
// reset at the wrong moment.
CmdCleanWorld::CmdCleanWorld(Handle<ISceneFlowManager> flow, Handle<IRoutiner> routiner,
                             Handle<ICameraProvider> cameras, Handle<IGameActor> combinedMeshes, Handle<IGameActor> fog,
                             Handle<IGameActor> input, Handle<IGameActor> difficulty, Handle<IGameActor> roadFactory,
                             Handle<IGameActor> roadLogic, Handle<IGameActor> segmentMesh,
                             Handle<ICameraFrustumManager> cameraFrustum, Handle<ISegmentContentManager> segmentContent,
                             Handle<IRunLogicManager> runLogic, Handle<IRunnersManager> runners,
                             Handle<ITensionManager> tension, Handle<IGameplayBehaviourFactory> behaviourFactory,
                             Handle<IRunnerChallengeManager> challenge)
    : RoutineCommand(routiner), flow(flow), cameras(cameras), combinedMeshes(combinedMeshes), fog(fog), input(input),
      difficulty(difficulty), roadFactory(roadFactory), roadLogic(roadLogic), segmentMesh(segmentMesh),
      runner{cameraFrustum.As<IGameActor>(), segmentContent.As<IGameActor>(), runLogic.As<IGameActor>(),
             runners.As<IGameActor>(),       tension.As<IGameActor>(),        behaviourFactory.As<IGameActor>(),
             challenge.As<IGameActor>()} {}

// With roads and runner on, five waits spread the work over six frames: the runner's first group;
// meshes and input; difficulty and fog; cameras, run logic and runners; the road; the segment
// mesh. With roads on and the runner off, three waits and four frames remain.
Routine CmdCleanWorld::resetManagersRoutine() {
    const bool hasRoads = CoreGameConfig::Instance()->IsNaturalRoadsEnabled();
    // The runner counts only with roads on; without them its services are neither awaited nor
    // reset.
    const bool hasRunner = hasRoads && CoreGameConfig::Instance()->IsKeshRunnerEnabled();
    WaitTable resets;
    // These four are used without a test when they are reset, so they must be present. With all
    // the others there too, the flow waits for 4 + 3 + 7 = 14 services.
    for (IGameActor* service : {combinedMeshes, fog, input, difficulty})
        CoreHelpers::AddEvents(service, resets, {CoreGameEvent::EVT_DID_RESET_ACTOR});
    // An empty service is left out here by the same test that guards its Reset, so the table and
    // the resets agree.
    if (hasRoads)
        for (IGameActor* service : {roadFactory, roadLogic, segmentMesh})
            if (service)
                CoreHelpers::AddEvents(service, resets, {CoreGameEvent::EVT_DID_RESET_ACTOR});
    if (hasRunner)
        for (IGameActor* service : {runner.cameraFrustum, runner.segmentContent, runner.runLogic, runner.runners,
                                    runner.tension, runner.behaviourFactory, runner.challenge})
            if (service)
                CoreHelpers::AddEvents(service, resets, {CoreGameEvent::EVT_DID_RESET_ACTOR});
    // Handed over before the first Reset, so that a service which reports at once is already
    // awaited.
    flow->StartCleanupProcess(std::move(resets));
    if (hasRunner) {
        for (IGameActor* service : {runner.challenge, runner.segmentContent, runner.tension, runner.behaviourFactory})
            if (service)
                service->Reset();
        co_await NextFrame{};
    }
    combinedMeshes->Reset();
    input->Reset();
    co_await NextFrame{};

    difficulty->Reset();
    fog->Reset();
    co_await NextFrame{};

    if (hasRunner && runner.cameraFrustum)
        runner.cameraFrustum->Reset();
    // The camera has no entry in the table, so the flow does not wait for it, and a step without
    // settings or without a camera just skips it.
    if (const SceneFlowSetting* world = CoreGameConfig::Instance()->GetStepLoadingSettings(SceneFlowStep::WORLD))
        if (const Handle<CameraRootComponent> camera = cameras->GetCamera(world->cameraType))
            camera->Reset();
    // Without roads the table holds only the four services reset above, so nothing is left to do.
    if (!hasRoads)
        co_return;
    if (hasRunner) {
        for (IGameActor* service : {runner.runLogic, runner.runners})
            if (service)
                service->Reset();
        co_await NextFrame{};
    }

    // The factory first, so that the road's next heading starts from none.
    for (IGameActor* service : {roadFactory, roadLogic})
        if (service)
            service->Reset();
    co_await NextFrame{};

    if (segmentMesh)
        segmentMesh->Reset();
}

} // namespace Tarvo
