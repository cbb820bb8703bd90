#pragma once

#include "flow/machine/RoutineCommand.h"
#include "roads/api/RoadEvent.h"

namespace Tarvo {

class ICameraFrustumManager;
class IGameplayBehaviourFactory;
class IRunLogicManager;
class IRunnerChallengeManager;
class IRunnersManager;
class ISegmentContentManager;
class ITensionManager;

class IAchievementsManager;
class ICameraProvider;
class IGameActor;
class INaturalRoadsManager;
class ISceneFlowManager;
class ISceneFlowProvider;
class IWagerlyProvider;

/// Readies the world's services for a new game, and with roads on has the road built; once it is, asks for a run.
/// The change to the world step waits for them.
class CmdRestartWorld final : public RoutineCommand {
public:
    /// The road service is empty with roads off.
    CmdRestartWorld(Handle<IRoutiner> routiner, Handle<INaturalRoadsManager> roadLogic)
        : RoutineCommand(routiner), roadLogic(roadLogic) {}

    void HandleEvent(std::string_view type, IEventData* data) override;
    void Dispose() override;

private:
    Routine restartRunRoutine();
    void onRoadInit();
    void stopListening();

    Handle<INaturalRoadsManager> roadLogic;
    RoadEvent roadEvt;
};

/// Pauses a game that is running and is not played for a bet. A configured command opens the menu.
class CmdEnterPause final : public CoreGameCommand {
public:
    CmdEnterPause(Handle<ISceneFlowProvider> flow, Handle<IAchievementsManager> achievements,
                  Handle<IWagerlyProvider> wagerly)
        : flow(flow), achievements(achievements), wagerly(wagerly) {}

    void HandleEvent(std::string_view type, IEventData* data) override;

private:
    Handle<ISceneFlowProvider> flow;
    Handle<IAchievementsManager> achievements;
    Handle<IWagerlyProvider> wagerly;
};

/// The runner framework's services that the world's clean-up resets, as actors; all empty with the runner off.
struct RunnerCleanUp {
    Handle<IGameActor> cameraFrustum;
    Handle<IGameActor> segmentContent;
    Handle<IGameActor> runLogic;
    Handle<IGameActor> runners;
    Handle<IGameActor> tension;
    Handle<IGameActor> behaviourFactory;
    Handle<IGameActor> challenge;
};

/// The world step's exit clean-up: resets its services and its camera over three frames, and with roads on the road's
/// services over two more. With the runner on, the challenge, content, tension and behaviours go first, a frame ahead,
/// the view culling with the camera, and the run logic and runners a frame before the road.
class CmdCleanWorld final : public RoutineCommand {
public:
    /// The road services are empty with roads off.
    CmdCleanWorld(Handle<ISceneFlowManager> flow, Handle<IRoutiner> routiner, Handle<ICameraProvider> cameras,
                  Handle<IGameActor> combinedMeshes, Handle<IGameActor> fog, Handle<IGameActor> input,
                  Handle<IGameActor> difficulty, Handle<IGameActor> roadFactory, Handle<IGameActor> roadLogic,
                  Handle<IGameActor> segmentMesh, Handle<ICameraFrustumManager> cameraFrustum = nullptr,
                  Handle<ISegmentContentManager> segmentContent = nullptr, Handle<IRunLogicManager> runLogic = nullptr,
                  Handle<IRunnersManager> runners = nullptr, Handle<ITensionManager> tension = nullptr,
                  Handle<IGameplayBehaviourFactory> behaviourFactory = nullptr,
                  Handle<IRunnerChallengeManager> challenge = nullptr);

    void HandleEvent(std::string_view, IEventData*) override { stackRoutine(resetManagersRoutine()); }

private:
    Routine resetManagersRoutine();

    Handle<ISceneFlowManager> flow;
    Handle<ICameraProvider> cameras;
    Handle<IGameActor> combinedMeshes;
    Handle<IGameActor> fog;
    Handle<IGameActor> input;
    Handle<IGameActor> difficulty;
    Handle<IGameActor> roadFactory;
    Handle<IGameActor> roadLogic;
    Handle<IGameActor> segmentMesh;
    RunnerCleanUp runner;
};

} // namespace Tarvo
