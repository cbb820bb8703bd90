#pragma once

#include "core/commands/CoreGameCommand.h"
#include "presentation/api/CameraEvent.h"

namespace Tarvo {

class ICameraManager;
class IFogManager;
class IGameModeProvider;
class IGameplayBehaviourFactory;
class INaturalRoadsManager;
class IRunLogicManager;
class IRunnerChallengeManager;
class IRunnerGameplayManager;
class IRunnersManager;
class ISegmentContentManager;
class ITensionManager;

// The run's commands: its start, the runners' registration with the run, and the road's segments kept in step with
// them. All refuse, with an error line, while the runner switch is off. Main thread only.

/// Puts a runner on one segment or on all, or takes it off all.
class CmdAddRunnersToSegment final : public CoreGameCommand {
public:
    CmdAddRunnersToSegment(Handle<IRunLogicManager> runLogic, Handle<INaturalRoadsManager> roadLogic)
        : runLogic(runLogic), roadLogic(roadLogic) {}

    void HandleEvent(std::string_view type, IEventData* data) override;
    void Dispose() override;

private:
    Handle<IRunLogicManager> runLogic;
    Handle<INaturalRoadsManager> roadLogic;
};

/// Registers a runner with the run, or unregisters it, then follows the runners' main runner.
class CmdRegisterRunnerForRun final : public CoreGameCommand {
public:
    explicit CmdRegisterRunnerForRun(Handle<IRunLogicManager> runLogic) : runLogic(runLogic) {}

    void HandleEvent(std::string_view type, IEventData* data) override;
    void Dispose() override;

private:
    Handle<IRunLogicManager> runLogic;
};

/// A runner that left its run zone no longer needs the segments up to its own.
class CmdSetPastSegmentsExpired final : public CoreGameCommand {
public:
    CmdSetPastSegmentsExpired(Handle<IRunLogicManager> runLogic, Handle<INaturalRoadsManager> roadLogic)
        : runLogic(runLogic), roadLogic(roadLogic) {}

    void HandleEvent(std::string_view type, IEventData* data) override;
    void Dispose() override;

private:
    Handle<IRunLogicManager> runLogic;
    Handle<INaturalRoadsManager> roadLogic;
};

/// Starts a run once the road is initialised: the character with its behaviours and inputs at 8 m, then the
/// follower, then the chase. A request before the road's start waits for it, once.
class CmdStartRun final : public CoreGameCommand {
public:
    CmdStartRun(Handle<INaturalRoadsManager> roadLogic, Handle<IRunnersManager> runners,
                Handle<IGameplayBehaviourFactory> behaviourFactory, Handle<IFogManager> fogManager,
                Handle<ITensionManager> tensionManager, Handle<IGameModeProvider> gameModeProvider,
                Handle<IRunnerChallengeManager> challengeManager)
        : roadLogic(roadLogic), runners(runners), behaviourFactory(behaviourFactory), fogManager(fogManager),
          tensionManager(tensionManager), gameModeProvider(gameModeProvider), challengeManager(challengeManager) {}

    void HandleEvent(std::string_view type, IEventData* data) override;
    void Dispose() override;

private:
    void onRoadDidInit(std::string_view type, IEventData* data) { HandleEvent(type, data); }
    void listenToRoadInit(bool listen);

    Handle<INaturalRoadsManager> roadLogic;
    Handle<IRunnersManager> runners;
    Handle<IGameplayBehaviourFactory> behaviourFactory;
    Handle<IFogManager> fogManager;
    Handle<ITensionManager> tensionManager;
    /// The follower of the last run started.
    Handle<IRunnerGameplayManager> mainFollower;
    Handle<IGameModeProvider> gameModeProvider;
    Handle<IRunnerChallengeManager> challengeManager;
};

/// Carries a runner over the end of its section into the next one, with the distance it ran past the seam. In
/// CHALLENGE it stops the main runner at the end of the arrival segment.
class CmdGoToNextSegmentSection final : public CoreGameCommand {
public:
    CmdGoToNextSegmentSection(Handle<IRunLogicManager> runLogic, Handle<IRunnersManager> runnersManager,
                              Handle<ISegmentContentManager> segmentContentManager,
                              Handle<IGameModeProvider> gameModeProvider)
        : runLogic(runLogic), runnersManager(runnersManager), segmentContentManager(segmentContentManager),
          gameModeProvider(gameModeProvider) {}

    void HandleEvent(std::string_view type, IEventData* data) override;
    void Dispose() override;

private:
    bool canMoveInChallenge(std::int64_t runnerUID) const;

    Handle<IRunLogicManager> runLogic;
    Handle<IRunnersManager> runnersManager;
    Handle<ISegmentContentManager> segmentContentManager;
    Handle<IGameModeProvider> gameModeProvider;
};

/// When the main runner leaves an intersection's segment: the turn it chose is taken, or the run ends with
/// INTERSECTION.
class CmdCheckIntersection final : public CoreGameCommand {
public:
    CmdCheckIntersection(Handle<INaturalRoadsManager> roadLogic, Handle<IRunLogicManager> runLogic)
        : roadLogic(roadLogic), runLogic(runLogic) {}

    void HandleEvent(std::string_view type, IEventData* data) override;
    void Dispose() override;

private:
    Handle<INaturalRoadsManager> roadLogic;
    Handle<IRunLogicManager> runLogic;
    CameraEvent camEvt;
};

/// What the main runner's entry into a segment means by the segment's content: 2D stretches, the challenge's
/// arrival, the challenge's first tension step.
class CmdOnDidGoToSegment final : public CoreGameCommand {
public:
    CmdOnDidGoToSegment(Handle<ISegmentContentManager> segmentContentManager, Handle<IRunnersManager> runnersManager,
                        Handle<ICameraManager> cameraManager, Handle<ITensionManager> tensionManager,
                        Handle<IRunnerChallengeManager> challengeManager)
        : segmentContentManager(segmentContentManager), runnersManager(runnersManager), cameraManager(cameraManager),
          tensionManager(tensionManager), challengeManager(challengeManager) {}

    void HandleEvent(std::string_view type, IEventData* data) override;
    void Dispose() override;

private:
    Handle<ISegmentContentManager> segmentContentManager;
    Handle<IRunnersManager> runnersManager;
    Handle<ICameraManager> cameraManager;
    Handle<ITensionManager> tensionManager;
    Handle<IRunnerChallengeManager> challengeManager;
};

} // namespace Tarvo
