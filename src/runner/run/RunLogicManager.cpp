/*
 * Keeps the place of registered runners on the road, as a segment index, a ratio along the current
 * section, a direction and perhaps a run zone, and moves them along it. A distance becomes a ratio
 * in GetPositionOnCurrentSection; at a section's end a command goes to the controller, and
 * GoToNextSection steps within the segment or, through goToNextSegment, on to its neighbour. The
 * section index itself is held by the segment, per runner. The main runner's moves also ask for
 * more road, with onFrame as a timed fallback. When the road drops its first segment the stored
 * indices shift down, so places and segments must be read again after a dispatch. The event
 * objects are members reused between dispatches, so their fields keep old values until they are
 * set again.
 */
#include "runner/run/RunLogicManager.h"

#include "content/api/SegmentContentEvent.h"
#include "core/config/CoreGameConfig.h"
#include "engine/base/Log.h"
#include "roads/api/INaturalRoadsManager.h"
#include "roads/road/IIntersection.h"
#include "roads/road/ISegmentSection.h"
#include "roads/road/Road.h"
#include "roads/road/Segment.h"
#include "runner/segments/RunZoneData.h"

#include <algorithm>
#include <cmath>

namespace Tarvo {

// The reads.

Handle<IRoad> RunLogicManager::Road() const {
    return DidInitRoad() ? roadLogicManager->Road() : nullptr;
}

Handle<ISegment> RunLogicManager::GetCurrentSegment(std::int64_t runnerUID) const {
    return GetCurrentSegmentMutable(runnerUID);
}

// A missing collection is logged, but an unknown runner quietly gives null, so callers test the
// result and choose their own message or default.
Handle<Segment> RunLogicManager::GetCurrentSegmentMutable(std::int64_t runnerUID) const {
    if (!places) {
        Log::Error("RoadLogicManager : trying to go to next segment section on a null linear segment collection.");
        return nullptr;
    }
    const RunnerPlace* place = find(runnerUID);
    return place ? place->currentSegment : nullptr;
}

// The section index comes from the segment, which keeps one per runner; the place here holds only
// the segment index and the ratio.
Handle<ISegmentSection> RunLogicManager::GetCurrentSection(std::int64_t runnerUID) const {
    const Handle<Segment> segment = GetCurrentSegmentMutable(runnerUID);
    return segment ? segment->GetRoadSegmentSection(segment->GetCurrentSectionIndex(runnerUID)) : nullptr;
}

Handle<ISegment> RunLogicManager::GetNextSegment(std::int64_t runnerUID) const {
    const RunnerPlace* place = find(runnerUID);
    if (!place) {
        Log::Error("RunLogicManager : trying to get next segment for unregistered runner type {}", runnerUID);
        return nullptr;
    }
    return place->nextSegment;
}

// Which end counts depends on the direction: a ratio of 1.2 ends the section for a forward runner
// but not for a backward one, whose section ends at 0 or below. Without a direction no end is ever
// reached.
bool RunLogicManager::hasReachedSectionEnd(std::int64_t runnerUID, float ratio) const {
    if (ratio > 0 && ratio < 1)
        return false;
    switch (GetRunDirection(runnerUID)) {
    case RunDirection::FORWARD:
        return ratio >= 1;
    case RunDirection::BACKWARD:
        return ratio <= 0;
    default:
        return false;
    }
}

// Not a plain read: it stores the ratio that the tangent and normal getters use afterwards, so
// within a step it has to come before them. A distance of 12 on a section of length 10 gives 1.2,
// which sends a forward runner to the next section; a distance of 4 gives 0.4 and only places it.
Vec3 RunLogicManager::GetPositionOnCurrentSection(float distance, std::int64_t runnerUID) {
    Handle<Segment> segment = GetCurrentSegmentMutable(runnerUID);
    if (!segment) {
        Log::Error("RoadLogicManager : trying to get distance on an unregistered current linear segment for runner {}",
                   runnerUID);
        return Vec3(0);
    }
    RunnerPlace* place = find(runnerUID);
    if (!place) {
        Log::Error("RoadLogicManager : trying to get a ratio on an unregistered runner  {}", runnerUID);
        return Vec3(0);
    }
    // A section of no length is run at once, whichever way the runner goes.
    const float length = segment->GetCurrentSectionLength(runnerUID);
    const bool forward = GetRunDirection(runnerUID) == RunDirection::FORWARD;
    place->ratio = length > 0 ? distance / length : (forward ? 1.f : 0.f);
    if (hasReachedSectionEnd(runnerUID, place->ratio)) {
        runEvt.RunnerUID = runnerUID;
        runEvt.RunDirection = GetRunDirection(runnerUID);
        // The command moves the runner at once and may remove segments, shift every index and end the run: nothing
        // read before this dispatch is trusted after it.
        DispatchEventToController(RunEvent::EVT_CTR_GO_TO_NEXT_SECTION, runEvt);
        // The command may have unregistered the runner or left it without a segment; both give the
        // zero vector, which callers can't tell from a real position at the origin.
        if (!IsRegisteredForRun(runnerUID))
            return Vec3(0);
        segment = GetCurrentSegmentMutable(runnerUID);
        if (!segment)
            return Vec3(0);
    }
    // The ratio is read again from the place instead of being computed from the distance, because
    // that distance was measured on the section the runner may just have left.
    return segment->GetCurrentPosition(GetRatioOnCurrentSegmentSection(runnerUID), runnerUID);
}

// The distance is ignored: the ratio last stored for the runner is used, so that the tangent
// belongs to the same point as the position.
Vec3 RunLogicManager::GetTangentOnCurrentSection(float, std::int64_t runnerUID) const {
    const Handle<Segment> segment = GetCurrentSegmentMutable(runnerUID);
    if (!segment) {
        Log::Error("RoadLogicManager : trying to get tangent on an unregistered current linear segment for runner {}",
                   runnerUID);
        return Vec3(0);
    }
    const RunnerPlace* place = find(runnerUID);
    if (!place) {
        Log::Error("RoadLogicManager : trying to get a ratio on an unregistered runner {}", runnerUID);
        return Vec3(0);
    }
    return segment->GetCurrentTangent(place->ratio, runnerUID, true);
}

Vec3 RunLogicManager::GetNormalOnCurrentSection(float, std::int64_t runnerUID) const {
    const Handle<Segment> segment = GetCurrentSegmentMutable(runnerUID);
    if (!segment) {
        Log::Error("RoadLogicManager : trying to get normal on an unregistered current linear segment for runner {}",
                   runnerUID);
        return Vec3(0);
    }
    const RunnerPlace* place = find(runnerUID);
    if (!place) {
        Log::Error("RoadLogicManager : trying to get a ratio on an unregistered runner {}", runnerUID);
        return Vec3(0);
    }
    return segment->GetCurrentNormal(place->ratio, runnerUID, true);
}

// The reverse of the division in GetPositionOnCurrentSection: a ratio of 0.4 on a section of
// length 10 gives 4. A section of no length gives 0.
float RunLogicManager::GetDistanceOnCurrentSegmentSection(std::int64_t runnerUID) const {
    const Handle<Segment> segment = GetCurrentSegmentMutable(runnerUID);
    if (!segment || !GetCurrentSection(runnerUID))
        return 0;
    const RunnerPlace* place = find(runnerUID);
    return place ? place->ratio * segment->GetCurrentSectionLength(runnerUID) : 0;
}

// Counts the segments a forward runner has left behind that are still on the road. The count is
// empty for a runner registered backward, which reads as 0 here.
int RunLogicManager::GetPastSegmentsCount(std::int64_t runnerUID) const {
    if (!places) {
        Log::Error("RoadLogicManager : trying to get past segments on a null past segments collection.");
        return 0;
    }
    const RunnerPlace* place = find(runnerUID);
    return place && place->pastSegments ? *place->pastSegments : 0;
}

// Zero is also the answer for an unknown runner, so it doesn't prove that the runner stands on the
// first segment.
int RunLogicManager::GetCurrentSegmentIndex(std::int64_t runnerUID) const {
    if (runnerUID == -1) {
        Log::Warning("RunLogicManager : undefined runner UID");
        return 0;
    }
    if (!places) {
        Log::Error("RoadLogicManager : trying to get a current segment index from null collection");
        return 0;
    }
    const RunnerPlace* place = find(runnerUID);
    return place ? place->segmentIndex : 0;
}

float RunLogicManager::GetRatioOnCurrentSegmentSection(std::int64_t runnerUID) const {
    const RunnerPlace* place = find(runnerUID);
    if (!place) {
        Log::Error("RunLogicManager : trying to get ratio on current segment for unregistered runner {}", runnerUID);
        return 0;
    }
    return place->ratio;
}

bool RunLogicManager::IsOnSegment(std::int64_t runnerUID) const {
    const RunnerPlace* place = find(runnerUID);
    return place && place->currentSegment;
}

SectionGeometry RunLogicManager::GetCurrentSectionGeometry(std::int64_t runnerUID) const {
    const Handle<Segment> segment = GetCurrentSegmentMutable(runnerUID);
    return segment ? segment->GetCurrentSectionGeometry(runnerUID) : SectionGeometry::PLAIN;
}

SectionTopology RunLogicManager::GetCurrentSectionTopology(std::int64_t runnerUID) const {
    const Handle<Segment> segment = GetCurrentSegmentMutable(runnerUID);
    return segment ? segment->GetCurrentSectionTopology(runnerUID) : SectionTopology::FLAT;
}

float RunLogicManager::GetRoadPortionWidth(std::int64_t runnerUID) const {
    const Handle<Segment> segment = GetCurrentSegmentMutable(runnerUID);
    if (!segment)
        return 0;
    // Segments with index 0 or 1 within their intersection take the small width; any other value
    // takes the large one.
    const int within = segment->IndexWithinIntersection();
    return within == 0 || within == 1 ? RoadWidthSmall() : RoadWidthLarge();
}

float RunLogicManager::GetCurrentSegmentSectionLength(std::int64_t runnerUID) const {
    if (!places)
        return 0;
    const RunnerPlace* place = find(runnerUID);
    if (!place) {
        Log::Error("RunLogicManager : trying to get segment length for unregistered runner {}", runnerUID);
        return 0;
    }
    return place->currentSegment ? place->currentSegment->GetCurrentSectionLength(runnerUID) : 0;
}

bool RunLogicManager::DidInitRoad() const {
    return roadLogicManager && roadLogicManager->DidInitRoad();
}

float RunLogicManager::RoadWidthLarge() const {
    return DidInitRoad() ? roadLogicManager->RoadWidthLarge() : 0;
}

float RunLogicManager::RoadWidthSmall() const {
    return DidInitRoad() ? roadLogicManager->RoadWidthSmall() : 0;
}

bool RunLogicManager::IsRegisteredForRun(std::int64_t runnerUID) const {
    return runnerUID != -1 && find(runnerUID);
}

bool RunLogicManager::HasRunZone(std::int64_t runnerUID) const {
    const RunnerPlace* place = find(runnerUID);
    return place && place->runZone;
}

Handle<RunZoneData> RunLogicManager::GetRunZone(std::int64_t runnerUID) const {
    const RunnerPlace* place = find(runnerUID);
    return place ? place->runZone : nullptr;
}

bool RunLogicManager::IsRunningForward(std::int64_t runnerUID) const {
    return GetRunDirection(runnerUID) == RunDirection::FORWARD;
}

// Joins the segment index and ratio of the place with the section index held by the segment. The
// three must describe the same moment, so this shouldn't be called halfway through a move.
float RunLogicManager::GetDistanceOnRoad(std::int64_t runnerUID) const {
    if (runnerUID == -1) {
        Log::Warning("RunLogicManager : undefined runner UID");
        return 0;
    }
    const Handle<ISegmentSection> section = GetCurrentSection(runnerUID);
    if (!section || !roadLogicManager)
        return 0;
    return roadLogicManager->GetDistanceOnRoad(GetCurrentSegmentIndex(runnerUID), section->Index(),
                                               GetRatioOnCurrentSegmentSection(runnerUID));
}

RunDirection RunLogicManager::GetRunDirection(std::int64_t runnerUID) const {
    // The main runner counts as forward whatever its place says. The test for -1 matters because
    // mainRunnerUID is itself -1 when there is no main runner, and an undefined UID would
    // otherwise match it.
    if (runnerUID != -1 && runnerUID == mainRunnerUID)
        return RunDirection::FORWARD;
    if (const RunnerPlace* place = find(runnerUID))
        return place->direction;
    Log::Warning("Warning : trying to access a run direction on runner  {} while it's not registered. Returning NONE.",
                 runnerUID);
    return RunDirection::NONE;
}

// Road left in front of the main runner, used to decide whether new segments are urgent. It is 0
// without a road or a main runner.
float RunLogicManager::RoadLengthAhead() const {
    const Handle<Tarvo::Road> road = DidInitRoad() ? roadLogicManager->RoadMutable() : nullptr;
    const RunnerPlace* main = find(mainRunnerUID);
    if (!road || !main)
        return 0;
    float ahead = 0;
    for (int index = main->segmentIndex; index < road->SegmentsCount(); ++index) {
        const Handle<Segment> segment = road->GetSegmentMutable(index);
        if (!segment)
            continue;
        if (index != main->segmentIndex) {
            ahead += segment->Length();
            continue;
        }
        // Only what the main runner has not run yet of its own segment.
        const int section = segment->GetCurrentSectionIndex(mainRunnerUID);
        // The part already run is the covered share of the current section plus the full sections
        // before it. With sections of 10, 20 and 30, halfway through the second, that is 10 + 10 =
        // 20, which leaves 40 of a segment 60 long.
        float run = main->ratio * segment->GetSectionLength(section);
        for (int before = 0; before < section; ++before)
            run += segment->GetSectionLength(before);
        // Held at zero so that a ratio above 1, or rounding, can't take length away from the
        // segments that follow.
        ahead += std::max(0.f, segment->Length() - run);
    }
    return ahead;
}

// The moves.

void RunLogicManager::SetRatioOnCurrentSegmentSection(float ratio, std::int64_t runnerUID) {
    RunnerPlace* place = find(runnerUID);
    if (!place) {
        Log::Error("RunLogicManager : trying to set ratio for unregistered runner  {}", runnerUID);
        return;
    }
    place->ratio = ratio;
}

// Changes the index alone. The current and next segment handles stay as they were until
// RefreshSegments is called, so the two calls belong together.
void RunLogicManager::SetCurrentSegmentIndex(int index, std::int64_t runnerUID) {
    if (runnerUID == -1) {
        Log::Warning("RunLogicManager : undefined runner UID");
        return;
    }
    if (!places) {
        Log::Error("RunLogicManager : trying to get a current segment index from null collection");
        return;
    }
    RunnerPlace* place = find(runnerUID);
    if (!place) {
        Log::Error("RunLogicManager : trying to get a current segment for unregistered runner  {}", runnerUID);
        return;
    }
    const Handle<IRoad> road = Road();
    const int last = road ? road->SegmentsCount() - 1 : 0;
    if (index > last) {
        Log::Error("RunLogicManager : trying to set current segment index out of bounds for runner {}", runnerUID);
        Log::Warning("Requested index is {} while max index is {}", index, last);
    }
    // An index too high is logged and then clamped, not refused: 7 on a road of 5 segments becomes
    // 4. A negative one becomes 0 without a message, and without a road the result is 0.
    place->segmentIndex = std::clamp(index, 0, std::max(last, 0));
}

void RunLogicManager::SetCurrentSectionIndex(int index, std::int64_t runnerUID) {
    const Handle<Segment> segment = GetCurrentSegmentMutable(runnerUID);
    if (!segment)
        return;
    // Clamped to the segment's sections, with the outer max keeping the upper bound at 0 for a
    // segment that has none, since clamp needs its bounds in order.
    segment->SetCurrentSectionIndex(std::clamp(index, 0, std::max(segment->SegmentSectionCount() - 1, 0)), runnerUID);
    SetRatioOnCurrentSegmentSection(0, runnerUID);
}

// Rebuilds the two segment handles from the index. It has to follow a change of index, of
// direction or of the road's segments; without a road or with an empty one the old handles stay.
void RunLogicManager::RefreshSegments(std::int64_t runnerUID) {
    RunnerPlace* place = find(runnerUID);
    const Handle<Tarvo::Road> road = DidInitRoad() ? roadLogicManager->RoadMutable() : nullptr;
    if (!place || !road || road->SegmentsCount() == 0)
        return;
    const int last = road->SegmentsCount() - 1;
    place->currentSegment = road->GetSegmentMutable(std::clamp(place->segmentIndex, 0, last));
    const int step = GetRunDirection(runnerUID) == RunDirection::FORWARD ? 1 : -1;
    // Clamping makes the next segment equal to the current one at the road's end: forward on index
    // 4 of 5 segments, 5 becomes 4. A next segment that isn't null therefore doesn't prove there
    // is road ahead; hasSegmentAhead tells that.
    place->nextSegment = road->GetSegmentMutable(std::clamp(place->segmentIndex + step, 0, last));
}

bool RunLogicManager::hasSegmentAhead(const RunnerPlace& place) const {
    const Handle<IRoad> road = Road();
    if (!road)
        return false;
    // The index is deliberately not clamped here, so that stepping off either end shows as out of
    // range.
    const int next = place.segmentIndex + (GetRunDirection(place.uid) == RunDirection::FORWARD ? 1 : -1);
    return next >= 0 && next < road->SegmentsCount();
}

void RunLogicManager::GoToNextSection(std::int64_t runnerUID) {
    Handle<Segment> segment = GetCurrentSegmentMutable(runnerUID);
    if (!segment) {
        Log::Error("RoadLogicManager : trying to go to next segment section for an unregstered runner {}", runnerUID);
        return;
    }
    const bool forward = GetRunDirection(runnerUID) == RunDirection::FORWARD;
    // A forward runner gives up the road's first segment once it has enough behind it. With
    // backward runners about, one more is kept: a count of 1 then expires nothing, and a count of
    // 2 does.
    if (forward && GetPastSegmentsCount(runnerUID) > (hasBackwardRunners ? 1 : 0)) {
        // The road may remove its first segment here and shift every index.
        if (const Handle<Tarvo::Road> road = roadLogicManager->RoadMutable(); road && road->SegmentsCount() > 0)
            road->GetSegmentMutable(0)->SetHasExpired(runnerUID);
        // If the first segment was removed, onRoadDidRemoveSegment has already lowered this
        // runner's index and refreshed its handles, so the segment is fetched anew.
        segment = GetCurrentSegmentMutable(runnerUID);
        if (!segment)
            return;
    }
    // The last section is the one at the far end in the direction of travel, which is section 0
    // for a backward runner.
    const int lastSection = forward ? segment->SegmentSectionCount() - 1 : 0;
    const int sectionIndex = segment->GetCurrentSectionIndex(runnerUID);
    const Handle<RunZoneData> zone = GetRunZone(runnerUID);
    // A runner with a zone never goes on to another segment: at the last section its segment is
    // marked expired for it and the move ends. Without a zone it passes to the neighbouring
    // segment.
    if (sectionIndex == lastSection) {
        if (zone) {
            segment->SetHasExpired(runnerUID);
            return;
        }
        // Held at the end of the road, or stopped by a failed turn: no section change.
        if (!goToNextSegment(runnerUID))
            return;
        segment = GetCurrentSegmentMutable(runnerUID);
        if (!segment)
            return;
    } else if (zone && sectionIndex == zone->EndSectionIndex) {
        segment->SetHasExpired(runnerUID);
        return;
    } else if (forward) {
        segment->GoToNextSection(runnerUID);
    } else {
        segment->GoToPreviousSection(runnerUID);
    }
    // After a failed turn the runner may still step between sections of its segment, but listeners
    // are no longer told.
    if (!mainRunnerDidFailOnIntersection) {
        runEvt.RunnerUID = runnerUID;
        runEvt.SegmentMutable = segment;
        DispatchEvent(RunEvent::EVT_ROAD_DID_CHANGE_SECTION, runEvt);
    }
    // Only the main runner's progress asks for road. This comes last, once its new segment,
    // section and index are settled, because the length ahead is computed from them.
    if (runnerUID == mainRunnerUID)
        computeNewSegments();
}

void RunLogicManager::GoToNextSegment(std::int64_t runnerUID) {
    goToNextSegment(runnerUID);
}

// Returns true only when the runner really changed segment. GoToNextSection relies on this to skip
// the section event for a runner that is held or has failed its turn.
bool RunLogicManager::goToNextSegment(std::int64_t runnerUID) {
    const Handle<Segment> leaving = GetCurrentSegmentMutable(runnerUID);
    if (!leaving) {
        Log::Error("RoadLogicManager : trying to go to next segment from unregistered linear segment for runner {}",
                   runnerUID);
        return false;
    }
    // At the road's end the runner waits on its segment for the next one, which would otherwise replay its last
    // section and let its own segment expire. A two-sided turn is checked first: the road grows only once it is made.
    const RunnerPlace* place = find(runnerUID);
    // A two-sided turn has no segment ahead until it is decided, so reaching the end of the road
    // there must not stop the runner before the intersection is checked.
    const bool waitsForTurn =
        leaving->IsIntersection() && roadLogicManager->NextIntersectionType() == IntersectionType::BOTH;
    if (place && !hasSegmentAhead(*place) && !waitsForTurn)
        return false;
    if (leaving->IsIntersection()) {
        runEvt.SegmentMutable = leaving;
        runEvt.RunnerUID = runnerUID;
        runEvt.RoadRotation = chosenDirection;
        DispatchEventToController(RunEvent::EVT_CTR_CHECK_INTERSECTION, runEvt);
    }
    // The check just dispatched can lead to DispatchIntersectionFailure, which sets this flag. It
    // stays set until Reset, and until then no runner changes segment.
    if (mainRunnerDidFailOnIntersection)
        return false;
    // The check may have changed the road or the collection of runners, so the place is looked up
    // again and the room ahead tested once more before the index moves.
    place = find(runnerUID);
    if (!place || !hasSegmentAhead(*place))
        return false;
    if (runnerUID == mainRunnerUID) {
        roadEvt.SegmentMutable = leaving;
        roadEvt.SegmentUID = leaving->UniqueId();
        // The flag is on only for this dispatch. The same event object carries the requests for
        // new segments, so it is turned off again straight after.
        roadEvt.PartialContent = true;
        DispatchEventToController(SegmentContentEvent::EVT_CTR_RELEASE_SUBDIVISIONS, roadEvt);
        roadEvt.PartialContent = false;
    }
    const bool forward = GetRunDirection(runnerUID) == RunDirection::FORWARD;
    if (forward)
        setPastSegments(runnerUID, GetPastSegmentsCount(runnerUID) + 1);
    // The index moves first, then the handles are rebuilt from it, and only then is the change
    // announced, so that handlers see the new segment both in the event and through the getters.
    SetCurrentSegmentIndex(GetCurrentSegmentIndex(runnerUID) + (forward ? 1 : -1), runnerUID);
    RefreshSegments(runnerUID);
    runEvt.SegmentMutable = GetCurrentSegmentMutable(runnerUID);
    runEvt.RunnerUID = runnerUID;
    DispatchEventToControllerAndFromHere(RunEvent::EVT_CTR_ON_DID_CHANGE_SEGMENT, runEvt);
    return true;
}

void RunLogicManager::setPastSegments(std::int64_t runnerUID, int count) {
    if (!places) {
        Log::Error("RoadLogicManager : trying to set past segments on a null past segments collection.");
        return;
    }
    if (RunnerPlace* place = find(runnerUID); place && place->pastSegments)
        place->pastSegments = std::max(count, 0);
}

// The flag is raised before the event goes out, so listeners that react by asking for a move are
// already refused.
void RunLogicManager::DispatchIntersectionFailure() {
    mainRunnerDidFailOnIntersection = true;
    DispatchEvent(RunEvent::EVT_INTERSECTION_DID_NOT_MANAGE_TO_CHOOSE);
}

// Ignored for a runner that isn't registered, so RegisterForRun has to come first.
void RunLogicManager::SetMainRunner(std::int64_t runnerUID) {
    if (!IsRegisteredForRun(runnerUID))
        return;
    mainRunnerUID = runnerUID;
    SetRunDirection(runnerUID, RunDirection::FORWARD);
}

// Registering a UID twice keeps the first place and its direction; only the flag for backward
// runners is worked out again. The collection is made here if there is none.
void RunLogicManager::RegisterForRun(std::int64_t runnerUID, RunDirection direction) {
    if (runnerUID == -1 || direction == RunDirection::NONE)
        return;
    if (!places)
        places.emplace();
    if (!find(runnerUID)) {
        RunnerPlace& place = places->emplace_back();
        place.uid = runnerUID;
        place.direction = direction;
        // Segments before the runner's index count as behind it, so the count starts at the index.
        // A backward runner gets no count, and so setPastSegments leaves it alone.
        if (direction == RunDirection::FORWARD)
            place.pastSegments = place.segmentIndex;
        runEvt.RunnerUID = runnerUID;
        DispatchEventToController(RunEvent::EVT_CTR_ADD_RUNNER_TO_ALL_SEGMENTS, runEvt);
        if (direction == RunDirection::BACKWARD) {
            hasBackwardRunners = true;
            return;
        }
    }
    recomputeHasBackwardRunners();
}

void RunLogicManager::UnregisterFromRun(std::int64_t runnerUID) {
    if (!IsRegisteredForRun(runnerUID))
        return;
    if (runnerUID == mainRunnerUID)
        mainRunnerUID = -1;
    // The place is erased before the event is sent, so handlers already find the runner
    // unregistered. The main runner's UID is cleared earlier for the same reason.
    std::erase_if(*places, [runnerUID](const RunnerPlace& place) { return place.uid == runnerUID; });
    runEvt.RunnerUID = runnerUID;
    DispatchEventToController(RunEvent::EVT_CTR_REMOVE_RUNNER_FROM_ALL_SEGMENTS, runEvt);
    recomputeHasBackwardRunners();
}

void RunLogicManager::UnregisterAllFromRun() {
    // Works on a copy of the UIDs, because each call erases from the collection.
    const std::vector<std::int64_t> uids = GetRegisteredRunnerUIDs().value_or(std::vector<std::int64_t>{});
    for (const std::int64_t uid : uids)
        UnregisterFromRun(uid);
}

void RunLogicManager::SetRunDirection(std::int64_t runnerUID, RunDirection direction) {
    if (direction == RunDirection::NONE || !IsRegisteredForRun(runnerUID) || direction == GetRunDirection(runnerUID))
        return;
    find(runnerUID)->direction = direction;
    // Turning round swaps which neighbour is next, so the handles are rebuilt at once.
    RefreshSegments(runnerUID);
    if (RunnerPlace* place = find(runnerUID); direction == RunDirection::FORWARD) {
        place->pastSegments = place->segmentIndex;
    }
}

std::optional<std::vector<std::int64_t>> RunLogicManager::GetRegisteredRunnerUIDs() const {
    if (!places)
        return std::nullopt;
    std::vector<std::int64_t> uids;
    uids.reserve(places->size());
    for (const RunnerPlace& place : *places)
        uids.push_back(place.uid);
    return uids;
}

// The zone is kept even if its segment can't be found on the road; in that case only the placement
// is left out.
void RunLogicManager::SetRunZone(std::int64_t runnerUID, const Handle<RunZoneData>& zone) {
    RunnerPlace* place = find(runnerUID);
    if (!zone || !place)
        return;
    place->runZone = zone;
    const Handle<IRoad> road = Road();
    const Handle<ISegment> segment = road ? road->GetSegmentById(zone->SegmentUID) : nullptr;
    if (!segment) {
        Log::Error("Error. Could not place runner on null segment. Segment ID is {}. Run zone init state is {}. "
                   "Aborting.",
                   zone->SegmentUID, zone->IsInit() ? "True" : "False");
        return;
    }
    // The zone names its segment by UID, which doesn't change when segments are removed. The index
    // is looked up at this moment because it does.
    runnerEvt.SegmentIndex = segment->IndexOnRoad();
    runnerEvt.SectionIndex = zone->StartSectionIndex;
    runnerEvt.Ratio = zone->StartRatio;
    runnerEvt.RunnerUID = runnerUID;
    DispatchEventToController(RunnerEvent::EVT_CTR_PLACE_RUNNER_ON_ROAD, runnerEvt);
}

// The requests for road.

void RunLogicManager::computeNewSegments() {
    // The clock restarts even when no request follows, so at an undecided two-sided turn onFrame
    // tries again only after a full interval and not on each frame.
    lastComputeDispatchTime = static_cast<float>(Time().now);
    if (!roadLogicManager || roadLogicManager->NextIntersectionType() == IntersectionType::BOTH)
        return;
    // The request is forced when the road ahead is shorter than the configured minimum; otherwise
    // the controller is merely told that a section was passed or that time ran out.
    roadEvt.Force = RoadLengthAhead() < DefaultRunGenerationSettings().MinLengthAheadPlayer();
    DispatchEventToController(RoadEvent::EVT_CTR_COMPUTE_NEW_SEGMENTS, roadEvt);
}

void RunLogicManager::onFrame() {
    if (mainRunnerUID == -1 || blockSegmentGeneration || !DidInitRoad())
        return;
    // Covers a main runner that changes no section for a while, for instance one waiting at the
    // road's end, which would otherwise never ask for the road it waits for.
    if (static_cast<float>(Time().now) - lastComputeDispatchTime >
        DefaultRunGenerationSettings().MaxSecondsBeforeCompute())
        computeNewSegments();
}

// Starts the interval when the road is ready, so that time spent before it doesn't count towards
// the first timed request.
void RunLogicManager::onRoadDidInit() {
    lastComputeDispatchTime = static_cast<float>(Time().now);
}

// The segment taken away is the road's first, so indices and past counts drop by one: a runner on
// index 2 with 2 behind it goes to 1 and 1. One already on index 0 stays at 0, which is now the
// following segment.
void RunLogicManager::onRoadDidRemoveSegment(IEventData*) {
    if (!DidInitRoad() || !roadLogicManager->RoadMutable() || !places)
        return;
    const std::vector<std::int64_t> uids = *GetRegisteredRunnerUIDs();
    for (const std::int64_t uid : uids) {
        RunnerPlace* place = find(uid);
        if (!place)
            continue;
        place->segmentIndex = std::max(place->segmentIndex - 1, 0);
        if (place->pastSegments)
            place->pastSegments = std::max(*place->pastSegments - 1, 0);
        RefreshSegments(uid);
    }
}

// Life.

void RunLogicManager::InitGameActor(Handle<INaturalRoadsManager> roadLogic) {
    if (isInit)
        return;
    roadLogicManager = roadLogic;
    if (roadLogicManager) {
        // Adding the listeners is a reason for the guard above: a second pass would register them
        // again, and a doubled removal handler would shift the indices twice.
        roadLogicManager->AddEventListener(RoadEvent::EVT_ROAD_DID_REMOVE_SEGMENT, this,
                                           &RunLogicManager::onRoadDidRemoveSegment);
        roadLogicManager->AddEventListener(RoadEvent::EVT_ROAD_DID_INIT, this, &RunLogicManager::onRoadDidInit);
    }
    const Handle<RunGenerationSettings> configured = CoreGameConfig::Instance()->DefaultRunGenerationSettings();
    // The settings are copied by value, so later changes to the run's own settings leave the
    // configured ones untouched. Without a configuration the defaults apply.
    CurrentRunSettings::Get().runGeneration = configured ? *configured : RunGenerationSettings();
    places.emplace();
    setReadyForGameInit();
    isInit = true;
}

// Runners are unregistered one by one, not just cleared, so that the segments also drop them
// through the event. The collection stays in place, empty, ready for the next run.
void RunLogicManager::Reset() {
    StopAllRoutines();
    UnregisterAllFromRun();
    mainRunnerDidFailOnIntersection = false;
    blockSegmentGeneration = false;
    chosenDirection = RoadRotationMode::NONE;
    lastComputeDispatchTime = 0;
    hasBackwardRunners = false;
    BasicComponentGameActor::Reset();
}

void RunLogicManager::Dispose() {
    // Reset comes first, while the road handle and the collection still exist, since unregistering
    // uses both the events and the places.
    Reset();
    if (roadLogicManager) {
        roadLogicManager->RemoveEventListener(RoadEvent::EVT_ROAD_DID_REMOVE_SEGMENT, this,
                                              &RunLogicManager::onRoadDidRemoveSegment);
        roadLogicManager->RemoveEventListener(RoadEvent::EVT_ROAD_DID_INIT, this, &RunLogicManager::onRoadDidInit);
    }
    roadLogicManager = nullptr;
    places.reset();
    BasicComponentGameActor::Dispose();
}

// The pointer leads into the vector, so it holds only until a runner is registered or
// unregistered. Don't keep it across a dispatch; look it up again, as the moves do.
RunLogicManager::RunnerPlace* RunLogicManager::find(std::int64_t runnerUID) {
    if (!places)
        return nullptr;
    const auto found = std::ranges::find(*places, runnerUID, &RunnerPlace::uid);
    return found == places->end() ? nullptr : &*found;
}

// The cast only shares the search; the non-const version changes nothing, and the result is const
// again.
const RunLogicManager::RunnerPlace* RunLogicManager::find(std::int64_t runnerUID) const {
    return const_cast<RunLogicManager*>(this)->find(runnerUID);
}

void RunLogicManager::recomputeHasBackwardRunners() {
    hasBackwardRunners = places && std::ranges::any_of(*places, [](const RunnerPlace& place) {
                             return place.direction == RunDirection::BACKWARD;
                         });
}

} // namespace Tarvo
