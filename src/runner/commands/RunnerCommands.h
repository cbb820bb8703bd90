#pragma once

#include "core/commands/CoreGameCommand.h"
#include "runner/api/RunEvent.h"

namespace Tarvo {

class IGameplayBehaviourFactory;
class INaturalRoadsManager;
class IRunLogicManager;
class IRunnersManager;
class ISegmentContentManager;

// The runners' requests. Each ignores data that is not a RunnerEvent. Main thread only.

/// Loads, or unloads, the body of a runner type.
class CmdLoadRunner final : public CoreGameCommand {
public:
    explicit CmdLoadRunner(Handle<IRunnersManager> runners) : runners(runners) {}

    void HandleEvent(std::string_view type, IEventData* data) override;
    void Dispose() override;

private:
    Handle<IRunnersManager> runners;
};

class CmdUnloadRunner final : public CoreGameCommand {
public:
    explicit CmdUnloadRunner(Handle<IRunnersManager> runners) : runners(runners) {}

    void HandleEvent(std::string_view type, IEventData* data) override;
    void Dispose() override;

private:
    Handle<IRunnersManager> runners;
};

/// Puts a registered runner at a segment, section and ratio, clamped in the request itself, and announces it on the
/// run logic: RunEvent::EVT_ROAD_DID_CHANGE_SECTION, then RunnerEvent::EVT_DID_PLACE_RUNNER.
class CmdPlaceRunnerOnRoad final : public CoreGameCommand {
public:
    CmdPlaceRunnerOnRoad(Handle<INaturalRoadsManager> roadLogic, Handle<IRunLogicManager> runLogic)
        : roadLogic(roadLogic), runLogic(runLogic) {}

    void HandleEvent(std::string_view type, IEventData* data) override;
    void Dispose() override;

private:
    Handle<INaturalRoadsManager> roadLogic;
    Handle<IRunLogicManager> runLogic;
    RunEvent runEvt;
};

/// Gives a placed runner its distance from the road's start.
class CmdUpdateRunDistance final : public CoreGameCommand {
public:
    CmdUpdateRunDistance(Handle<IRunLogicManager> runLogic, Handle<IRunnersManager> runners)
        : runLogic(runLogic), runners(runners) {}

    void HandleEvent(std::string_view type, IEventData* data) override;
    void Dispose() override;

private:
    Handle<IRunLogicManager> runLogic;
    Handle<IRunnersManager> runners;
};

/// Starts an assailant in a run zone of one segment, from the segment content's entry or from the request's own
/// sections and ratios.
class CmdStartNonPersistentRun final : public CoreGameCommand {
public:
    CmdStartNonPersistentRun(Handle<INaturalRoadsManager> roadLogic, Handle<IRunnersManager> runners,
                             Handle<IGameplayBehaviourFactory> behaviourFactory, Handle<IRunLogicManager> runLogic)
        : roadLogic(roadLogic), runners(runners), behaviourFactory(behaviourFactory), runLogic(runLogic) {}

    void HandleEvent(std::string_view type, IEventData* data) override;
    void Dispose() override;

private:
    Handle<INaturalRoadsManager> roadLogic;
    Handle<IRunnersManager> runners;
    Handle<IGameplayBehaviourFactory> behaviourFactory;
    Handle<IRunLogicManager> runLogic;
};

/// Takes a runner out of the run, and its entry out of its segment's content.
class CmdUnregisterRunner final : public CoreGameCommand {
public:
    CmdUnregisterRunner(Handle<IRunnersManager> runners, Handle<ISegmentContentManager> segmentContentManager)
        : runners(runners), segmentContentManager(segmentContentManager) {}

    void HandleEvent(std::string_view type, IEventData* data) override;
    void Dispose() override;

private:
    Handle<IRunnersManager> runners;
    Handle<ISegmentContentManager> segmentContentManager;
};

} // namespace Tarvo
