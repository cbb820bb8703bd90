/*
 * Stands in for the run logic by keeping a segment index, a section index and a ratio for each
 * runner and deriving positions and distances from them. Asking for a position is also what moves
 * a runner on: a distance past the section's end advances the place, announces the change and
 * passes on what is left over. Being in the map of places is what counts as registered, and the
 * lookups that go through find() answer null, 0 or false for other runners.
 */
#include "TestRunLogic.h"

#include "roads/road/Segment.h"
#include "runner/api/IRunnerGameplayManager.h"

namespace Tarvo {

void TestRunLogic::PlaceOnRoad(std::int64_t runnerUID, int segmentIndex, int sectionIndex, float ratio) {
    if (!places.contains(runnerUID))
        return;
    Place& place = places[runnerUID];
    place.segment = Clamp(segmentIndex, 0, static_cast<int>(segments.size()) - 1);
    place.section = Clamp(sectionIndex, 0, sectionsPerSegment - 1);
    place.ratio = Clamp(ratio, 0.0f, 1.0f);
    // Comes after the place is written and before the placement event, which reuses the runner and
    // segment filled in here. A placement never announces a segment change, even when the segment
    // differs.
    announceSection(runnerUID, false);
    DispatchEvent(RunnerEvent::EVT_DID_PLACE_RUNNER, runEvt);
}

Handle<ISegment> TestRunLogic::GetCurrentSegment(std::int64_t runnerUID) const {
    return GetCurrentSegmentMutable(runnerUID);
}

Handle<Segment> TestRunLogic::GetCurrentSegmentMutable(std::int64_t runnerUID) const {
    const auto found = places.find(runnerUID);
    // With no segments even the default index 0 is out of range, so the answer is null.
    if (found == places.end() || found->second.segment >= static_cast<int>(segments.size()))
        return nullptr;
    return segments[found->second.segment];
}

Handle<ISegmentSection> TestRunLogic::GetCurrentSection(std::int64_t runnerUID) const {
    const Handle<Segment> segment = GetCurrentSegmentMutable(runnerUID);
    // A segment was found, so the runner is in the map and at() cannot throw.
    return segment ? segment->GetRoadSegmentSection(places.at(runnerUID).section) : nullptr;
}

Handle<ISegment> TestRunLogic::GetNextSegment(std::int64_t runnerUID) const {
    const auto found = places.find(runnerUID);
    if (found == places.end() || found->second.segment + 1 >= static_cast<int>(segments.size()))
        return nullptr;
    return segments[found->second.segment + 1];
}

Vec3 TestRunLogic::GetPositionOnCurrentSection(float distance, std::int64_t runnerUID) {
    if (!places.contains(runnerUID) || segments.empty())
        return Vec3(0);
    // Example with sections of 10: distance 12 on the first section moves on to the second, hands
    // 2 to the gameplay and sets the ratio to 0.2, so z is (0 * 2 + 1 + 0.2) * 10 = 12 and does
    // not jump. One call moves on by one section at most.
    places[runnerUID].ratio = distance / sectionLength;
    if (distance >= sectionLength) {
        GoToNextSection(runnerUID);
        if (const auto gameplay = gameplays.find(runnerUID); gameplay != gameplays.end() && gameplay->second)
            gameplay->second->CurrentDistanceOnSection(distance - sectionLength);
        // Set after the move on, which resets the ratio to 0.
        places[runnerUID].ratio = (distance - sectionLength) / sectionLength;
    }
    return {0, 0, GetDistanceOnRoad(runnerUID)};
}

float TestRunLogic::GetDistanceOnCurrentSegmentSection(std::int64_t runnerUID) const {
    return GetRatioOnCurrentSegmentSection(runnerUID) * sectionLength;
}

int TestRunLogic::GetCurrentSegmentIndex(std::int64_t runnerUID) const {
    const auto found = places.find(runnerUID);
    return found == places.end() ? 0 : found->second.segment;
}

float TestRunLogic::GetRatioOnCurrentSegmentSection(std::int64_t runnerUID) const {
    const auto found = places.find(runnerUID);
    return found == places.end() ? 0 : found->second.ratio;
}

bool TestRunLogic::IsRunningForward(std::int64_t runnerUID) const {
    const auto found = places.find(runnerUID);
    return found != places.end() && found->second.direction == RunDirection::FORWARD;
}

float TestRunLogic::GetDistanceOnRoad(std::int64_t runnerUID) const {
    const auto found = places.find(runnerUID);
    if (found == places.end())
        return 0;
    const Place& place = found->second;
    // Segment 1, section 1 and ratio 0.5 with two sections of 10 give (1 * 2 + 1 + 0.5) * 10 = 35.
    return (static_cast<float>(place.segment * sectionsPerSegment + place.section) + place.ratio) * sectionLength;
}

void TestRunLogic::GoToNextSection(std::int64_t runnerUID) {
    // The runner must be registered, as indexing the map would add a place for an unknown one.
    Place& place = places[runnerUID];
    place.ratio = 0;
    const bool isNewSegment = ++place.section == sectionsPerSegment;
    if (isNewSegment) {
        place.section = 0;
        // On the last segment the index stays, the section starts again at 0 and the segment
        // change is still announced.
        place.segment = std::min(place.segment + 1, static_cast<int>(segments.size()) - 1);
    }
    announceSection(runnerUID, isNewSegment);
}

void TestRunLogic::GoToNextSegment(std::int64_t runnerUID) {
    Place& place = places[runnerUID];
    // From the last section the ordinary advance crosses into the next segment and sends both
    // events.
    place.section = sectionsPerSegment - 1;
    GoToNextSection(runnerUID);
}

void TestRunLogic::announceSection(std::int64_t runnerUID, bool isNewSegment) {
    // The event object is shared by all announcements, so it is refilled from the place, which has
    // to be up to date by now.
    runEvt.RunnerUID = runnerUID;
    runEvt.SegmentMutable = GetCurrentSegmentMutable(runnerUID);
    DispatchEvent(RunEvent::EVT_ROAD_DID_CHANGE_SECTION, runEvt);
    if (isNewSegment)
        DispatchEvent(RunEvent::EVT_CTR_ON_DID_CHANGE_SEGMENT, runEvt);
}

void TestRunLogic::DispatchIntersectionFailure() {
    DispatchEvent(RunEvent::EVT_INTERSECTION_DID_NOT_MANAGE_TO_CHOOSE);
}

void TestRunLogic::RegisterForRun(std::int64_t runnerUID, RunDirection direction) {
    // A runner already registered keeps its place and its direction.
    places.try_emplace(runnerUID, Place{.direction = direction});
}

void TestRunLogic::SetRunDirection(std::int64_t runnerUID, RunDirection direction) {
    places[runnerUID].direction = direction;
}

std::optional<std::vector<std::int64_t>> TestRunLogic::GetRegisteredRunnerUIDs() const {
    // Ascending by UID, the map's order; with no runners the list is empty, not nullopt.
    std::vector<std::int64_t> uids;
    for (const auto& [uid, place] : places)
        uids.push_back(uid);
    return uids;
}

} // namespace Tarvo
