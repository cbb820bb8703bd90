/*
 * Turns RunnerEvent requests into calls on the runners manager, the run logic, the road and the
 * segment content. Placement writes a runner's position into the run logic, and the distance
 * update reads a distance back from there and hands it to the runner's gameplay object. An
 * assailant's start settles its run zone first, then registers the runner, gives it behaviours and
 * starts it; unregistering takes it out of both the content and the run. Handlers test their
 * handles before use and Dispose clears them, so an event that comes after Dispose does nothing.
 */
#include "runner/commands/RunnerCommands.h"

#include "content/api/ISegmentContentData.h"
#include "content/api/ISegmentContentProvider.h"
#include "content/fragments/SegmentContentData.h"
#include "core/config/CoreGameConfig.h"
#include "engine/base/Log.h"
#include "roads/api/INaturalRoadsManager.h"
#include "roads/road/Road.h"
#include "roads/road/Segment.h"
#include "runner/api/GameplayBehaviours.h"
#include "runner/api/IRunLogicManager.h"
#include "runner/api/IRunnerGameplayManager.h"
#include "runner/api/IRunnersManager.h"
#include "runner/segments/RunZoneData.h"

#include <algorithm>

namespace Tarvo {

void CmdLoadRunner::HandleEvent(std::string_view, IEventData* data) {
    if (const auto* event = As<RunnerEvent>(data); event && runners)
        runners->LoadRunner(event->RunnerType);
}

void CmdLoadRunner::Dispose() {
    runners = nullptr;
    CoreGameCommand::Dispose();
}

void CmdUnloadRunner::HandleEvent(std::string_view, IEventData* data) {
    if (const auto* event = As<RunnerEvent>(data); event && runners)
        runners->UnloadRunner(event->RunnerType);
}

void CmdUnloadRunner::Dispose() {
    runners = nullptr;
    CoreGameCommand::Dispose();
}

// The request is written to as well as read: whoever holds the event afterwards sees the clamped
// position, not the one asked for.
void CmdPlaceRunnerOnRoad::HandleEvent(std::string_view, IEventData* data) {
    auto* event = As<RunnerEvent>(data);
    if (!event || !roadLogic || !runLogic || !roadLogic->DidInitRoad())
        return;
    const std::int64_t uid = event->RunnerUID;
    if (!runLogic->IsRegisteredForRun(uid)) {
        Log::Error("Error : trying to add a non registered runner of type {}. Aborting", NameOf(event->RunnerType));
        return;
    }
    const Handle<Road> road = roadLogic->RoadMutable();
    // The inner max keeps the upper bound from falling below the lower one, which std::clamp does
    // not allow. With 5 segments a request for 9 becomes 4 and one for -2 becomes 0; on an empty
    // road the bound is 0 instead of -1, and the segment below stays null.
    event->SegmentIndex = std::clamp(event->SegmentIndex, 0, std::max(road->SegmentsCount() - 1, 0));
    const Handle<Segment> segment = road->SegmentsCount() > 0 ? road->GetSegmentMutable(event->SegmentIndex) : nullptr;
    const int lastSection = segment ? std::max(segment->SegmentSectionCount() - 1, 0) : 0;
    // Needs the segment index already clamped, since the limit comes from that segment: section 7
    // in a segment of 3 sections becomes 2. Without a segment it becomes 0.
    event->SectionIndex = std::clamp(event->SectionIndex, 0, lastSection);
    event->Ratio = std::clamp(event->Ratio, 0.f, 1.f);

    // Section and ratio have a meaning only within a segment, so the segment index goes in first
    // and the segments are refreshed before the other two are set.
    runLogic->SetCurrentSegmentIndex(event->SegmentIndex, uid);
    runLogic->RefreshSegments(uid);
    runLogic->SetCurrentSectionIndex(event->SectionIndex, uid);
    runLogic->SetRatioOnCurrentSegmentSection(event->Ratio, uid);
    // For a forward runner placed at segment 3, segments 0, 1 and 2 expire and 3 itself stays. A
    // runner going the other way expires nothing.
    if (runLogic->IsRunningForward(uid) && event->SegmentIndex > 0) {
        // An expiry may remove the road's first segment: walk the segments as they were.
        std::vector<Handle<Segment>> behind;
        for (int index = 0; index < event->SegmentIndex; ++index)
            behind.push_back(road->GetSegmentMutable(index));
        for (const Handle<Segment>& passed : behind)
            if (passed)
                passed->SetHasExpired(uid);
    }
    // One member event serves both dispatches and is refilled on each placement, so a listener
    // should copy what it wants to keep. The segment in it is null when the road is empty.
    runEvt.RunnerUID = uid;
    runEvt.SegmentMutable = segment;
    runLogic->DispatchEvent(RunEvent::EVT_ROAD_DID_CHANGE_SECTION, runEvt);
    runLogic->DispatchEvent(RunnerEvent::EVT_DID_PLACE_RUNNER, runEvt);
}

void CmdPlaceRunnerOnRoad::Dispose() {
    roadLogic = nullptr;
    runLogic = nullptr;
    CoreGameCommand::Dispose();
}

void CmdUpdateRunDistance::HandleEvent(std::string_view, IEventData* data) {
    const auto* event = As<RunnerEvent>(data);
    if (!event || !runLogic || !runLogic->DidInitRoad())
        return;
    if (!runLogic->IsRegisteredForRun(event->RunnerUID)) {
        Log::Error("Error : trying to add a non registered runner of type {}. Aborting", NameOf(event->RunnerType));
        return;
    }
    // The distance comes from the run logic, so a new placement has to be stored there before this
    // command runs.
    const float distance = runLogic->GetDistanceOnRoad(event->RunnerUID);
    const Handle<IRunnerGameplayManager> runner =
        runners ? runners->GetGameplayMutable(event->RunnerUID, false) : nullptr;
    if (!runner) {
        Log::Error("Trying to place runner of type {} while it was not registered.", event->RunnerUID);
        return;
    }
    runner->SetRunDistance(distance);
}

void CmdUpdateRunDistance::Dispose() {
    runLogic = nullptr;
    runners = nullptr;
    CoreGameCommand::Dispose();
}

void CmdStartNonPersistentRun::HandleEvent(std::string_view, IEventData* data) {
    if (!CoreGameConfig::Instance()->IsKeshRunnerEnabled()) {
        Log::Error("Starting a non persistent runner while KeshRunner is not enabled");
        return;
    }
    auto* event = As<RunnerEvent>(data);
    if (!event || !roadLogic || !roadLogic->DidInitRoad() || !runners || !runLogic)
        return;
    // The segment is found by its UID here, not by its index on the road as in placement.
    const Handle<ISegment> segment = roadLogic->Road()->GetSegmentById(event->SegmentUID);
    if (!segment) {
        Log::Error("CmdStartNonPersistentRun : segment for id {} is null. Aborting", event->SegmentUID);
        return;
    }
    Handle<RunZoneData> zone;
    RunnerType type = RunnerType::NONE;
    RunnerOnSegmentTrigger trigger = RunnerOnSegmentTrigger::NONE;
    // Stays -1 when the runner comes from the request's own values and has no content entry behind
    // it.
    std::int64_t dataUID = -1;
    if (const Handle<IRunnerOnSegmentData> entry = event->RunnerOnSegment) {
        zone = entry->RunZone();
        if (zone && !zone->IsInit()) {
            Log::Error("{} {} {} {} {} {} NOT INIT ?", NameOf(zone->RunCorridor), NameOf(zone->RunDirection),
                       zone->StartSectionIndex, zone->StartRatio, zone->EndSectionIndex, zone->EndRatio);
            Log::Error("Error : run zone is not init !!!!! {}", zone->UniqueId());
            Log::Error("evt.RunnerOnSegment init state is {} and his id is {}", entry->IsInit(), entry->UniqueId());
        }
        type = entry->RunnerType();
        trigger = entry->Trigger();
        dataUID = entry->UniqueId();
        // Cleared once its values are read: handling the same event object again would build a
        // zone from the request's own sections and ratios.
        event->RunnerOnSegment = nullptr;
    } else {
        zone = RunZoneDataPool::GetPooledObject();
        zone->SetData(event->SegmentUID, event->SectionIndex, event->EndSectionIndex, event->Ratio, event->EndRatio,
                      SubdivisionCorridor::LEFT, segment->SegmentSectionCount());
        // A zone that did not initialise goes back to the pool before the early return, as nothing
        // else holds it yet.
        if (!zone->IsInit()) {
            RunZoneDataPool::ReleasePooledObject(zone);
            return;
        }
        type = event->RunnerType;
        trigger = event->TriggerType;
    }
    // Both routes meet here, before anything is registered: an entry without a zone, or a runner
    // of type NONE from either route, ends the start.
    if (!zone || type == RunnerType::NONE) {
        Log::Error("CmdStartNonPersistentRun error : corrupted data. RunZone : {} and type : {}. Aborting.",
                   zone ? std::to_string(zone->UniqueId()) : std::string("null"), NameOf(type));
        return;
    }
    const Handle<IRunnerGameplayManager> runner =
        runners->RegisterRunner(dataUID, RunnerPersistency::NON_PERSISTENT, type, zone->RunDirection);
    if (!runner)
        return;
    // Without a factory the runner still starts, only with no behaviours set here.
    if (behaviourFactory) {
        runner->SetSpeedBehaviour(behaviourFactory->GetSpeedBehaviour(SpeedBehaviourType::ASSAILANTS));
        // The runner is held to its zone's corridor; any value other than LEFT or RIGHT counts as
        // the centre.
        const SwitchCorridorBehaviourType blocked =
            zone->RunCorridor == SubdivisionCorridor::LEFT    ? SwitchCorridorBehaviourType::BLOCKED_LEFT
            : zone->RunCorridor == SubdivisionCorridor::RIGHT ? SwitchCorridorBehaviourType::BLOCKED_RIGHT
                                                              : SwitchCorridorBehaviourType::BLOCKED_CENTER;
        runner->SetCorridorSwitcher(behaviourFactory->GetCorridorSwitchBehaviour(blocked));
    }
    // The UID exists only after registration, and the run logic gets the zone before StartRun so
    // that it is known when the run begins.
    runLogic->SetRunZone(runner->RunnerUID(), zone);
    runners->StartRun(runner->RunnerUID(), zone, trigger);
}

void CmdStartNonPersistentRun::Dispose() {
    roadLogic = nullptr;
    runners = nullptr;
    behaviourFactory = nullptr;
    runLogic = nullptr;
    CoreGameCommand::Dispose();
}

// Two ids are in play: DataRunnerUID names the entry in the segment's content, RunnerUID the
// running one. The entry goes at once, while the delay is passed on for the runner alone. Missing
// content does not stop the runner from being unregistered.
void CmdUnregisterRunner::HandleEvent(std::string_view, IEventData* data) {
    const auto* event = As<RunnerEvent>(data);
    if (!event)
        return;
    if (segmentContentManager)
        if (const Handle<SegmentContentData> content = segmentContentManager->GetContentDataMutable(event->SegmentUID))
            content->UnregisterRunner(event->DataRunnerUID);
    if (runners)
        runners->UnregisterRunner(event->RunnerUID, event->Delay);
}

void CmdUnregisterRunner::Dispose() {
    runners = nullptr;
    segmentContentManager = nullptr;
    CoreGameCommand::Dispose();
}

} // namespace Tarvo
