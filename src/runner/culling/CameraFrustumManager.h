#pragma once

#include "core/actors/BasicComponentGameActor.h"
#include "engine/math/Geometry.h"
#include "runner/api/ICameraFrustumManager.h"
#include "runner/api/RunEvent.h"

#include <optional>
#include <utility>
#include <vector>

namespace Tarvo {

class ICameraProvider;
class INaturalRoadsProvider;
class IRunLogicProvider;
class IRunnersProvider;
class ISegmentMeshProvider;

/// Keeps the road cheap to draw: tests the registered segment meshes against the main game camera's view, one mesh per
/// frame with a pause between sweeps, and all of them when the road starts and whenever the main runner changes
/// section; a mesh out of view leaves the combined ground mesh. Main thread only.
class CameraFrustumManager final : public BasicComponentGameActor,
                                   public ICameraFrustumManager,
                                   public ICameraFrustumProvider {
public:
    void RegisterSegmentMesh(const Handle<ISegmentMesh>& mesh) override;
    void UnregisterSegmentMesh(std::int64_t segmentUID) override;
    std::optional<std::vector<std::int64_t>> GetRegisteredSegments() const override;

    /// The main runner's segment (-1 for none) and section, as of its last section change.
    std::int64_t MainRunnerSegmentUID() const { return mainRunnerSegmentUID; }
    int MainRunnerSectionIndex() const { return mainRunnerSectionIndex; }

    using BasicComponentGameActor::InitGameActor;
    void InitGameActor(Handle<ISegmentMeshProvider> segmentMeshes, Handle<IRunnersProvider> runnersProvider,
                       Handle<INaturalRoadsProvider> road, Handle<ICameraProvider> cameras,
                       Handle<IRunLogicProvider> run);
    int OnGameInitHandlingRank() const override { return 700; }
    /// Forgets the meshes and the view; the periodic check goes on, for the next world.
    void Reset() override;
    void Dispose() override;

private:
    using Registered = std::pair<std::int64_t, Handle<ISegmentMesh>>;

    Routine periodicCheck();
    void takeFrustumPlanes();
    void checkSegmentMesh(ISegmentMesh* mesh);
    void checkAllSegmentMeshes();
    Handle<ISegmentMesh> registered(std::int64_t segmentUID) const;
    void onRoadDidInit() { checkAllSegmentMeshes(); }
    void onDidChangeSection(IEventData* data);
    void onDidUnregisterRoadMesh(IEventData* data);
    void listen(bool on);

    Handle<ISegmentMeshProvider> segmentMesh;
    Handle<IRunnersProvider> runners;
    Handle<ICameraProvider> cameraLogic;
    Handle<IRunLogicProvider> runLogic;
    Handle<INaturalRoadsProvider> roadLogic;
    /// As last taken by the periodic check; none at start and after a reset.
    std::optional<Frustum> frustumPlanes;
    RunnerEvent runnerEvt;
    std::int64_t mainRunnerSegmentUID = -1;
    int mainRunnerSectionIndex = 0;
    /// In registration order; absent before the init.
    std::optional<std::vector<Registered>> registeredSements;
};

} // namespace Tarvo
