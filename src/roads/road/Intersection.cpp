/*
 * Keeps the two branches of a fork and, once a direction is taken, asks for the removal of the
 * other one. Each branch is held as two parallel lists, one mutable and one for the read view,
 * which are filled and emptied together. Removal is not done here: an event per segment goes out
 * on the command dispatcher, and its listeners do the work. Init must come first, as it supplies
 * that dispatcher.
 */
#include "roads/road/Intersection.h"

#include "core/events/IEventDispatcher.h"
#include "engine/base/Log.h"
#include "roads/road/Segment.h"

namespace Tarvo {

void Intersection::Init(const Handle<IEventDispatcher>& dispatcher, const Handle<Segment>& base) {
    if (isInit)
        return;
    commandDispatcher = dispatcher;
    baseSegment = base;
    isInit = true;
}

void Intersection::SetIntersectionSegments(const std::optional<std::vector<Handle<Segment>>>& left,
                                           const std::optional<std::vector<Handle<Segment>>>& right) {
    const bool hasLeft = left && !left->empty();
    const bool hasRight = right && !right->empty();
    // Compares with the kind set at this moment, so SetIntersectionType has to run before. Only a
    // missing branch fails: LEFT with both lists filled passes, BOTH with an empty right list does
    // not, and NONE accepts anything.
    const bool matches = intersectionType == Tarvo::IntersectionType::BOTH    ? hasLeft && hasRight
                         : intersectionType == Tarvo::IntersectionType::RIGHT ? hasRight
                         : intersectionType == Tarvo::IntersectionType::LEFT  ? hasLeft
                                                                              : true;
    if (!matches)
        Log::Warning("Intersection warning : intersection lateral segments are corrupt.");
    const auto fill = [](const std::optional<std::vector<Handle<Segment>>>& given,
                         std::vector<Handle<Segment>>& mutableSide, std::vector<Handle<ISegment>>& exposedSide) {
        mutableSide.clear();
        exposedSide.clear();
        if (!given)
            return;
        for (const Handle<Segment>& segment : *given) {
            mutableSide.push_back(segment);
            exposedSide.emplace_back(segment);
        }
    };
    fill(left, leftSegmentsMutable, leftSegmentsExposed);
    fill(right, rightSegmentsMutable, rightSegmentsExposed);
}

void Intersection::removeBranch(std::vector<Handle<Segment>>& mutableSide, std::vector<Handle<ISegment>>& exposedSide) {
    // The receivers may release segments of this very list.
    const std::vector<Handle<Segment>> branch = std::exchange(mutableSide, {});
    exposedSide.clear();
    for (const Handle<Segment>& segment : branch) {
        // Empty handles are stored by SetIntersectionSegments as they come, so they are skipped
        // here.
        if (!segment)
            continue;
        roadEvt.SegmentUID = segment->UniqueId();
        roadEvt.SegmentMutable = segment;
        roadEvt.UnregisterMesh = true;
        if (commandDispatcher)
            commandDispatcher->DispatchEvent(RoadEvent::EVT_CTR_UNREGISTER_SEGMENT, roadEvt);
    }
}

void Intersection::Reset() {
    // The choice must be read before it is cleared below, since it tells which side goes: after
    // RIGHT, the left branch is removed. Without a choice, no removal is asked for.
    if (chosenDirection == RoadRotationMode::RIGHT)
        removeBranch(leftSegmentsMutable, leftSegmentsExposed);
    else if (chosenDirection == RoadRotationMode::LEFT)
        removeBranch(rightSegmentsMutable, rightSegmentsExposed);
    intersectionType = Tarvo::IntersectionType::NONE;
    chosenDirection = RoadRotationMode::NONE;
    baseSegment = nullptr;
    isInit = false;
}

void Intersection::Dispose() {
    IntersectionPool::ReleasePooledObject(this);
    removeBranch(rightSegmentsMutable, rightSegmentsExposed);
    removeBranch(leftSegmentsMutable, leftSegmentsExposed);
    // Dropped last, because removeBranch sends its events through it.
    commandDispatcher = nullptr;
}

} // namespace Tarvo
