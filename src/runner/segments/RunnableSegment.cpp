/*
 * Answers, by runner id, where a runner is on this segment, and tells the road when the forward
 * runners are done with it. Two collections carry this: a section index for the added runners, and
 * a list of the forward ones that hold the segment. The position and section getters combine the
 * runner's index with the curve or the section. InitGameElement has to come before AddRunner has
 * an effect, and AddRunner before the index can be moved.
 */
#include "runner/segments/RunnableSegment.h"

#include "engine/base/Log.h"
#include "roads/curve/BSplineCurve.h"
#include "roads/road/ISegmentSection.h"
#include "roads/road/SegmentPool.h"

namespace Tarvo {

void RunnableSegment::InitGameElement(const Handle<IEventDispatcher>& dispatcher, int indexWithinIntersection,
                                      Tarvo::SegmentType type, bool isIntersection, const Handle<SceneObject>& parent) {
    Segment::InitGameElement(dispatcher, indexWithinIntersection, type, isIntersection, parent);
    // Made only when absent, since emplace on a filled optional would replace the collection and
    // lose its runners.
    if (!currentSectionIndex)
        currentSectionIndex.emplace();
    if (!registeredRunners)
        registeredRunners.emplace();
}

bool RunnableSegment::HasRegistered(std::int64_t runnerId) const {
    return registeredRunners && std::ranges::find(*registeredRunners, runnerId) != registeredRunners->end();
}

// The fallback of 0 lets the getters built on this answer with the first section's values for an
// unknown runner.
int RunnableSegment::GetCurrentSectionIndex(std::int64_t runnerId) const {
    if (!currentSectionIndex) {
        Log::Error("Segment Error : trying to access current section index on null collection");
        return 0;
    }
    const auto found = currentSectionIndex->find(runnerId);
    if (found == currentSectionIndex->end()) {
        Log::Error("Segment Error : trying to access current section index for unregistered runner.");
        return 0;
    }
    return found->second;
}

float RunnableSegment::GetCurrentSectionLength(std::int64_t runnerId) const {
    return GetSectionLength(GetCurrentSectionIndex(runnerId));
}

Vec3 RunnableSegment::GetCurrentPosition(float ratio, std::int64_t runnerId) const {
    const Handle<BSplineCurve> curve = CurveMutable();
    return curve ? curve->GetPosition(Clamp01(ratio), GetCurrentSectionIndex(runnerId)) : Vec3(0);
}

Vec3 RunnableSegment::GetCurrentTangent(float ratio, std::int64_t runnerId, bool smooth) const {
    const Handle<BSplineCurve> curve = CurveMutable();
    if (!curve)
        return Vec3(0);
    const int section = GetCurrentSectionIndex(runnerId);
    return smooth ? curve->GetTangent(Clamp01(ratio), section, 0.8f) : curve->GetRoughTangent(Clamp01(ratio), section);
}

Vec3 RunnableSegment::GetCurrentNormal(float ratio, std::int64_t runnerId, bool smooth) const {
    const Handle<BSplineCurve> curve = CurveMutable();
    if (!curve)
        return Vec3(0);
    const int section = GetCurrentSectionIndex(runnerId);
    return smooth ? curve->GetNormal(Clamp01(ratio), section, 1.0f) : curve->GetRoughNormal(Clamp01(ratio), section);
}

Handle<ISegmentSection> RunnableSegment::currentSection(std::int64_t runnerId) const {
    const int index = GetCurrentSectionIndex(runnerId);
    // SetCurrentSectionIndex does not clamp, so an index may lie past either end; null then makes
    // the callers answer NONE, FLAT or STRAIGHT.
    if (index < 0 || index >= SegmentSectionCount())
        return nullptr;
    return GetRoadSegmentSection(index);
}

SectionGeometry RunnableSegment::GetCurrentSectionGeometry(std::int64_t runnerId) const {
    const Handle<ISegmentSection> section = currentSection(runnerId);
    return section ? section->Geometry() : SectionGeometry::NONE;
}

SectionTopology RunnableSegment::GetCurrentSectionTopology(std::int64_t runnerId) const {
    const Handle<ISegmentSection> section = currentSection(runnerId);
    return section ? section->Topology() : SectionTopology::FLAT;
}

SectionType RunnableSegment::GetCurrentSectionType(std::int64_t runnerId) const {
    const Handle<ISegmentSection> section = currentSection(runnerId);
    return section ? section->Type() : SectionType::STRAIGHT;
}

void RunnableSegment::GoToNextSection(std::int64_t runnerId) {
    const int index = GetCurrentSectionIndex(runnerId);
    // The warning does not stop the step: from index 2 of 3 sections the runner goes to 3, which
    // currentSection answers with null.
    if (index >= SegmentSectionCount() - 1)
        Log::Warning("Trying to reach a non existing section. Please go to next segment");
    SetCurrentSectionIndex(index + 1, runnerId);
}

void RunnableSegment::GoToPreviousSection(std::int64_t runnerId) {
    const int index = GetCurrentSectionIndex(runnerId);
    if (index <= 0)
        Log::Warning("Trying to reach a non existing section. Please go to previous segment");
    SetCurrentSectionIndex(index - 1, runnerId);
}

// Only the forward list changes here; the runner keeps its section index until RemoveRunner, a
// reset or Dispose. With forward runners 7 and 9, the call for 7 just returns true and the later
// call for 9 dispatches the event.
bool RunnableSegment::SetHasExpired(std::int64_t runnerId) {
    if (!registeredRunners) {
        Log::Error("Segment Error : trying to set expired on null collection");
        return false;
    }
    std::erase(*registeredRunners, runnerId);
    if (!registeredRunners->empty())
        return true;
    // Set before the dispatch, so that listeners can read which segment has expired.
    RoadEvt().SegmentMutable = this;
    DispatchEvent(RoadEvent::EVT_ROAD_SEGMENT_HAS_EXPIRED, RoadEvt());
    return true;
}

void RunnableSegment::SetCurrentSectionIndex(int index, std::int64_t runnerId) {
    if (!currentSectionIndex) {
        Log::Error("Segment Error : trying to set current section index on null collection");
        return;
    }
    const auto found = currentSectionIndex->find(runnerId);
    if (found == currentSectionIndex->end()) {
        Log::Error("Segment Error : trying to set current section index for unregistered runner {}", runnerId);
        return;
    }
    found->second = index;
}

// Adding a runner again puts it back to section 0 without a second entry in the list. A backward
// runner gets an index only, so it does not delay the expiry.
void RunnableSegment::AddRunner(std::int64_t runnerId, bool runningForward) {
    if (!currentSectionIndex || !registeredRunners)
        return;
    (*currentSectionIndex)[runnerId] = 0;
    if (runningForward && !HasRegistered(runnerId))
        registeredRunners->push_back(runnerId);
}

// Unlike SetHasExpired, this announces nothing, even when the last forward runner goes.
void RunnableSegment::RemoveRunner(std::int64_t runnerId) {
    if (currentSectionIndex)
        currentSectionIndex->erase(runnerId);
    if (registeredRunners)
        std::erase(*registeredRunners, runnerId);
}

// Empties both collections but leaves them in place, so AddRunner keeps working without another
// InitGameElement.
void RunnableSegment::resetCollections() {
    Segment::resetCollections();
    if (currentSectionIndex)
        currentSectionIndex->clear();
    if (registeredRunners)
        registeredRunners->clear();
}

void RunnableSegment::Dispose() {
    SegmentPool::ReleasePooledObject(this);
    // Dropped, not just cleared: until InitGameElement makes them again, AddRunner does nothing
    // and SetHasExpired returns false.
    currentSectionIndex.reset();
    registeredRunners.reset();
    Segment::Dispose();
}

} // namespace Tarvo
