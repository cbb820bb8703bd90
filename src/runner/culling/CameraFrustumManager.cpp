/*
 * Decides which registered road segment meshes are drawn, by testing their bounds against the view
 * of the main game camera and passing the answer to the segment mesh provider. A looping routine
 * refreshes the stored view and tests one mesh at a time, while the road's start and the main
 * runner's section changes test the whole registry at once against the view last stored. Both
 * paths end in the same per-mesh check, and start only while the main game camera is active. They
 * work from a copy, since entries may come and go meanwhile.
 */
#include "runner/culling/CameraFrustumManager.h"

#include "core/elements/GameElement.h"
#include "presentation/api/ICameraManager.h"
#include "presentation/camera/CameraRootComponent.h"
#include "roads/api/INaturalRoadsManager.h"
#include "roads/api/ISegmentMesh.h"
#include "roads/api/ISegmentMeshManager.h"
#include "roads/api/RoadEvent.h"
#include "roads/road/ISegment.h"
#include "roads/road/ISegmentSection.h"
#include "runner/api/IRunLogicProvider.h"
#include "runner/api/IRunnersManager.h"
#include "runner/run/RunLogicManager.h"

#include <algorithm>

namespace Tarvo {

// The first mesh under a UID wins: a second one is ignored until the first is unregistered. Before
// the init there is no registry, so a mesh offered then is dropped, not kept for later.
void CameraFrustumManager::RegisterSegmentMesh(const Handle<ISegmentMesh>& mesh) {
    if (!mesh || !registeredSements || registered(mesh->SegmentUID()))
        return;
    registeredSements->emplace_back(mesh->SegmentUID(), mesh);
}

void CameraFrustumManager::UnregisterSegmentMesh(std::int64_t segmentUID) {
    if (registeredSements)
        std::erase_if(*registeredSements, [segmentUID](const Registered& entry) { return entry.first == segmentUID; });
}

std::optional<std::vector<std::int64_t>> CameraFrustumManager::GetRegisteredSegments() const {
    if (!registeredSements)
        return std::nullopt;
    std::vector<std::int64_t> uids;
    for (const auto& [uid, mesh] : *registeredSements)
        uids.push_back(uid);
    return uids;
}

Handle<ISegmentMesh> CameraFrustumManager::registered(std::int64_t segmentUID) const {
    if (!registeredSements)
        return nullptr;
    const auto found = std::ranges::find(*registeredSements, segmentUID, &Registered::first);
    return found == registeredSements->end() ? nullptr : found->second;
}

// When the camera cannot be had, the planes of the last successful call stay in use.
void CameraFrustumManager::takeFrustumPlanes() {
    const Handle<CameraRootComponent> camera =
        cameraLogic ? cameraLogic->GetCamera(GameCameraType::GAME_MAIN) : nullptr;
    if (camera)
        frustumPlanes = camera->GetFrustumPlanes();
}

void CameraFrustumManager::checkSegmentMesh(ISegmentMesh* mesh) {
    if (!mesh || !segmentMesh || mesh->SegmentUID() == 0)
        return;
    // With no planes taken yet, the mesh counts as out of view.
    const bool visible = frustumPlanes && frustumPlanes->Intersects(mesh->RendererBounds());
    segmentMesh->EnableMesh(mesh, visible);
}

void CameraFrustumManager::checkAllSegmentMeshes() {
    if (!registeredSements || !cameraLogic || cameraLogic->ActiveCameraType() != GameCameraType::GAME_MAIN)
        return;
    // A mesh's change of state may touch the registry: walk a copy.
    const std::vector<Registered> meshes = *registeredSements;
    for (const auto& [uid, mesh] : meshes)
        checkSegmentMesh(mesh);
}

Routine CameraFrustumManager::periodicCheck() {
    while (true) {
        // Read anew on each round, so a changed setting counts from the next one. The value serves
        // as a pause in seconds: 0.5 waits half a second between sweeps, while 0 or less waits for
        // the next frame, so that the loop still yields.
        const float frequency = RunLogicManager::DefaultRunGenerationSettings().CameraFrustumCheckFrequency();
        const Wait pause = frequency > 0 ? Wait(Seconds{frequency}) : Wait(NextFrame{});
        if (!cameraLogic || cameraLogic->ActiveCameraType() != GameCameraType::GAME_MAIN) {
            co_await pause;
            continue;
        }
        // Only UIDs are kept across the waits. Each mesh is looked up again when its turn comes,
        // so one that was unregistered during the sweep is passed over, and one registered
        // meanwhile waits for the next sweep.
        const std::vector<std::int64_t> uids = GetRegisteredSegments().value_or(std::vector<std::int64_t>{});
        co_await EndOfFrame{};
        for (const std::int64_t uid : uids) {
            // Taken again for each mesh, because the camera may move between the frames of a
            // sweep. The planes also serve the full checks that events start.
            takeFrustumPlanes();
            if (const Handle<ISegmentMesh> mesh = registered(uid)) {
                checkSegmentMesh(mesh);
                co_await EndOfFrame{};
            }
        }
        co_await pause;
    }
}

void CameraFrustumManager::onDidChangeSection(IEventData* data) {
    const auto* event = As<RunEvent>(data);
    if (!event || !runLogic || event->RunnerUID != runLogic->MainRunnerUID())
        return;
    const Handle<IGameElement> segment = runLogic->GetCurrentSegment(event->RunnerUID).As<IGameElement>();
    const Handle<ISegmentSection> section = runLogic->GetCurrentSection(event->RunnerUID);
    mainRunnerSegmentUID = segment ? segment->UniqueId() : -1;
    mainRunnerSectionIndex = segment && section ? section->Index() : 0;
    checkAllSegmentMeshes();
}

void CameraFrustumManager::onDidUnregisterRoadMesh(IEventData* data) {
    if (const auto* event = As<RoadEvent>(data))
        UnregisterSegmentMesh(event->SegmentUID);
}

// Adding and removing must name the same pairs of event and method, so a listener added in one
// branch needs its counterpart in the other. Each provider is tested apart: a missing one costs
// just its own events.
void CameraFrustumManager::listen(bool on) {
    if (runLogic) {
        if (on)
            runLogic->AddEventListener(RunEvent::EVT_ROAD_DID_CHANGE_SECTION, this,
                                       &CameraFrustumManager::onDidChangeSection);
        else
            runLogic->RemoveEventListener(RunEvent::EVT_ROAD_DID_CHANGE_SECTION, this,
                                          &CameraFrustumManager::onDidChangeSection);
    }
    if (roadLogic) {
        if (on)
            roadLogic->AddEventListener(RoadEvent::EVT_ROAD_DID_INIT, this, &CameraFrustumManager::onRoadDidInit);
        else
            roadLogic->RemoveEventListener(RoadEvent::EVT_ROAD_DID_INIT, this, &CameraFrustumManager::onRoadDidInit);
    }
    if (segmentMesh) {
        if (on)
            segmentMesh->AddEventListener(RoadEvent::EVT_DID_UNREGISTER_ROAD_MESH, this,
                                          &CameraFrustumManager::onDidUnregisterRoadMesh);
        else
            segmentMesh->RemoveEventListener(RoadEvent::EVT_DID_UNREGISTER_ROAD_MESH, this,
                                             &CameraFrustumManager::onDidUnregisterRoadMesh);
    }
}

void CameraFrustumManager::InitGameActor(Handle<ISegmentMeshProvider> segmentMeshes,
                                         Handle<IRunnersProvider> runnersProvider, Handle<INaturalRoadsProvider> road,
                                         Handle<ICameraProvider> cameras, Handle<IRunLogicProvider> run) {
    if (isInit)
        return;
    segmentMesh = segmentMeshes;
    runners = runnersProvider;
    roadLogic = road;
    cameraLogic = cameras;
    runLogic = run;
    // The registry must exist before the listeners and the routine start, as they read it, and the
    // providers must be set before `listen`, which skips those that are null.
    registeredSements.emplace();
    listen(true);
    StartRoutine(periodicCheck());
    setReadyForGameInit();
    isInit = true;
}

void CameraFrustumManager::Reset() {
    frustumPlanes.reset();
    mainRunnerSegmentUID = -1;
    mainRunnerSectionIndex = 0;
    if (registeredSements)
        registeredSements->clear();
    BasicComponentGameActor::Reset();
}

void CameraFrustumManager::Dispose() {
    // `listen(false)` needs the provider handles to reach the listeners, so they are cleared after
    // it.
    Reset();
    listen(false);
    segmentMesh = nullptr;
    runners = nullptr;
    roadLogic = nullptr;
    cameraLogic = nullptr;
    runLogic = nullptr;
    BasicComponentGameActor::Dispose();
}

} // namespace Tarvo
