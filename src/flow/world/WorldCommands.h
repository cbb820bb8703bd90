#pragma once

#include "flow/machine/RoutineCommand.h"

namespace Tarvo {

class IAchievementsManager;
class ICameraProvider;
class IGameActor;
class ISceneFlowManager;
class ISceneFlowProvider;
class IWagerlyProvider;

/// Readies the world's services for a new game. The change to the world step waits for them.
class CmdRestartWorld final : public RoutineCommand {
public:
    explicit CmdRestartWorld(Handle<IRoutiner> routiner) : RoutineCommand(routiner) {}

    void HandleEvent(std::string_view, IEventData*) override { stackRoutine(restartRunRoutine()); }

private:
    Routine restartRunRoutine();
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

/// The world step's exit clean-up: resets its services and its camera, over three frames.
class CmdCleanWorld final : public RoutineCommand {
public:
    CmdCleanWorld(Handle<ISceneFlowManager> flow, Handle<IRoutiner> routiner, Handle<ICameraProvider> cameras,
                  Handle<IGameActor> combinedMeshes, Handle<IGameActor> fog, Handle<IGameActor> input,
                  Handle<IGameActor> difficulty)
        : RoutineCommand(routiner), flow(flow), cameras(cameras), combinedMeshes(combinedMeshes), fog(fog),
          input(input), difficulty(difficulty) {}

    void HandleEvent(std::string_view, IEventData*) override { stackRoutine(resetManagersRoutine()); }

private:
    Routine resetManagersRoutine();

    Handle<ISceneFlowManager> flow;
    Handle<ICameraProvider> cameras;
    Handle<IGameActor> combinedMeshes;
    Handle<IGameActor> fog;
    Handle<IGameActor> input;
    Handle<IGameActor> difficulty;
};

} // namespace Tarvo
