/*
 * Holds the road's segments in order and follows each one's state through the events it sends. A
 * segment enters by EnqueueSegment, which subscribes to it; its dirty and clean events then move
 * it in and out of the dirty set and its length in and out of the road's length. A branch is first
 * watched, then joins through AddSegments. Leaving goes through RemoveSegment or, for a branch
 * that was dropped, through the command dispatcher. The read list, the mutable list and the id map
 * describe the same segments, so a change to one must be made to the others.
 */
#include "roads/road/Road.h"

#include "engine/base/Log.h"
#include "roads/road/Intersection.h"
#include "roads/road/Segment.h"
#include "roads/road/SegmentPool.h"

namespace Tarvo {

namespace {

/// The segment that a road event carries, when it is one.
Handle<Segment> segmentOf(IEventData* data) {
    const auto* event = dynamic_cast<RoadEvent*>(data);
    return event ? event->SegmentMutable : nullptr;
}

} // namespace

int Road::SegmentsCount() const {
    return segments ? static_cast<int>(segments->size()) : 0;
}

Handle<ISegment> Road::GetSegment(int index) const {
    return GetSegmentMutable(index);
}

Handle<ISegment> Road::GetSegmentById(std::int64_t id) const {
    return GetSegmentMutableById(id);
}

void Road::InitGameElement(const Handle<IEventDispatcher>& dispatcher) {
    if (IsInit())
        return;
    commandDispatcher = dispatcher;
    // The collections are created only when absent: Reset empties them but keeps them, while
    // Dispose destroys them. Elsewhere an absent collection is mostly treated as an empty one.
    if (!segments)
        segments.emplace();
    if (!segmentsById)
        segmentsById.emplace();
    if (!segmentsMutable)
        segmentsMutable.emplace();
    if (!dirtySegments)
        dirtySegments.emplace();
    if (commandDispatcher)
        commandDispatcher->AddEventListener(RoadEvent::EVT_CTR_UNREGISTER_SEGMENT, this, &Road::onSegmentUnregistered);
    GameElement::InitGameElement();
}

void Road::SetLargeWidth(float value) {
    if (value != largeWidth)
        largeWidth = value;
}

void Road::SetSmallWidth(float value) {
    if (value != smallWidth)
        smallWidth = value;
}

void Road::RemoveSegment(std::int64_t id) {
    if (const Handle<Segment> segment = GetSegmentMutableById(id))
        RemoveSegment(segment);
}

void Road::RemoveSegment(const Handle<Segment>& segment) {
    if (!segment)
        return;
    const Tarvo::SegmentType type = segment->SegmentType();
    const std::int64_t id = segment->UniqueId();
    if (segments)
        std::erase_if(*segments, [&](const Handle<ISegment>& each) { return each.Get() == segment.Get(); });
    if (segmentsById)
        segmentsById->erase(id);
    if (segmentsMutable) {
        const auto found = std::ranges::find(*segmentsMutable, segment);
        if (found != segmentsMutable->end()) {
            // Closes the gap in the indexes, which must stay equal to the positions in the list.
            // Removing index 1 of four segments turns the indexes 2 and 3 into 1 and 2. Empty
            // entries hold a place but have no index to correct.
            for (auto later = segmentsMutable->erase(found); later != segmentsMutable->end(); ++later)
                if (*later)
                    (*later)->SetIndexOnRoad((*later)->IndexOnRoad() - 1);
        }
    }
    // A segment that is still dirty was never counted, and must not stay in the dirty set.
    forget(id);
    roadEvt.Reset();
    roadEvt.SegmentUID = id;
    roadEvt.UnregisterMesh = type == Tarvo::SegmentType::ROAD;
    roadEvt.SegmentMutable = segment;
    // The road listens to this event as well. By now the length and the dirty entry are gone, so
    // onSegmentUnregistered has work left only if the segment was also being watched.
    if (commandDispatcher)
        commandDispatcher->DispatchEvent(RoadEvent::EVT_CTR_UNREGISTER_SEGMENT, roadEvt);
    DispatchEvent(RoadEvent::EVT_ROAD_DID_REMOVE_SEGMENT, roadEvt);
}

Handle<Segment> Road::GetSegmentMutableById(std::int64_t id) const {
    if (!segmentsById)
        return nullptr;
    const auto found = segmentsById->find(id);
    return found == segmentsById->end() ? nullptr : found->second;
}

void Road::EnqueueSegment(const Handle<Segment>& segment, bool addToCollections) {
    if (!segment)
        return;
    const std::int64_t id = segment->UniqueId();
    // An id already on the road is not appended again, which keeps the lists free of duplicates.
    // Testing the map alone is enough to use the two lists, because the three are created and
    // destroyed together.
    if (addToCollections && segmentsById && !segmentsById->contains(id)) {
        segments->emplace_back(segment);
        segmentsMutable->push_back(segment);
        segmentsById->emplace(id, segment);
        segment->SetIndexOnRoad(static_cast<int>(segmentsMutable->size()) - 1);
    } else if (!addToCollections && std::ranges::find(watchedSegments, segment) == watchedSegments.end()) {
        watchedSegments.push_back(segment);
    }
    segment->AddEventListener(RoadEvent::EVT_SEGMENT_IS_DIRTY, this, &Road::onSegmentIsDirty);
    segment->AddEventListener(RoadEvent::EVT_SEGMENT_IS_CLEAN, this, &Road::onSegmentIsClean);
    segment->AddEventListener(RoadEvent::EVT_ROAD_SEGMENT_HAS_EXPIRED, this, &Road::onSegmentHasExpired);
    roadEvt.SegmentMutable = segment;
    DispatchEvent(RoadEvent::EVT_ROAD_DID_ENQUEUE_SEGMENT, roadEvt);
    // Takes over the state the segment has on arrival, since a change made before the subscription
    // was not heard. Its length is not counted here, even if it is clean: that waits for its clean
    // event. When nothing is dirty afterwards, this also announces EVT_ROAD_IS_CLEAN.
    markDirty(segment, segment->IsDirty());
}

void Road::RefreshRoadMesh() {
    if (dirtySegments && !dirtySegments->empty())
        DispatchEvent(RoadEvent::EVT_ROAD_IS_DIRTY);
}

void Road::SetIntersection(const Handle<Intersection>& value) {
    if (!value)
        return;
    if (intersection) {
        Log::Error("Road error : trying to set an intersection while the road already has one. Aborting");
        return;
    }
    intersection = value;
    if (!std::exchange(hasIntersection, true))
        DispatchEvent(RoadEvent::EVT_ROAD_DID_ADD_INTERSECTION);
}

void Road::AddSegments(const std::optional<std::vector<Handle<ISegment>>>& readViews,
                       const std::optional<std::vector<Handle<Segment>>>& added) {
    if (!readViews || !added || !segments || !segmentsMutable) {
        Log::Warning("Road warning : trying to add a null or empty collection of segments to the road !");
        return;
    }
    // The two arguments must be views of the same branch in the same order, as each is appended to
    // its own list and an index has to mean the same segment in both.
    segments->insert(segments->end(), readViews->begin(), readViews->end());
    for (const Handle<Segment>& segment : *added) {
        // An empty entry is still appended, so that later positions keep matching the read list.
        segmentsMutable->push_back(segment);
        if (!segment)
            continue;
        // The new index is the last position: on a road of 5 segments, the branch starts at 5.
        segment->SetIndexOnRoad(static_cast<int>(segmentsMutable->size()) - 1);
        segmentsById->try_emplace(segment->UniqueId(), segment);
        // It is now held by the road's own list. Left here too, it would be released twice by
        // Reset, which gives back both lists.
        std::erase(watchedSegments, segment);
    }
    DispatchEvent(RoadEvent::EVT_ROAD_IS_CLEAN);
}

Handle<Segment> Road::GetSegmentMutable(int index) const {
    const int count = segmentsMutable ? static_cast<int>(segmentsMutable->size()) : 0;
    // On a road of 4 segments, 0 to 3 are valid; -1 and 4 both log the error and give the segment
    // at 3.
    if (index >= 0 && index <= count - 1)
        return (*segmentsMutable)[static_cast<size_t>(index)];
    Log::Error("Error : trying to return a segment out of bounds from current road at : {}. Road has : {} segments.",
               index, count);
    return count > 0 ? segmentsMutable->back() : nullptr;
}

std::vector<Handle<Segment>> Road::GetDirtySegments() const {
    std::vector<Handle<Segment>> dirty;
    if (dirtySegments)
        for (const auto& [id, segment] : *dirtySegments)
            dirty.push_back(segment);
    return dirty;
}

std::vector<Handle<ISegment>> Road::GetSegments() const {
    return segments.value_or(std::vector<Handle<ISegment>>());
}

void Road::onSegmentIsDirty(IEventData* data) {
    const Handle<Segment> segment = segmentOf(data);
    if (!segment)
        return;
    // The length counted so far no longer holds once the segment is to be rebuilt.
    uncount(segment->UniqueId());
    markDirty(segment, true);
}

void Road::onSegmentIsClean(IEventData* data) {
    const Handle<Segment> segment = segmentOf(data);
    if (!segment)
        return;
    // If this was the last dirty segment, EVT_ROAD_IS_CLEAN goes out from here, before the new
    // length is added below.
    markDirty(segment, false);
    // Counted once until it becomes dirty again or leaves.
    uncount(segment->UniqueId());
    countedLengths[segment->UniqueId()] = segment->Length();
    roadLength += segment->Length();
    // Grows at each clean event and is not reduced by uncount. A segment cleaned at 30 metres,
    // dirtied, then cleaned at 32 leaves 32 in the road's length but adds 62 here.
    roadCumulatedLength += segment->Length();
    DispatchEvent(RoadEvent::EVT_SEGMENT_IS_CLEAN, data);
}

void Road::onSegmentHasExpired(IEventData* data) {
    RemoveSegment(segmentOf(data));
}

void Road::onSegmentUnregistered(IEventData* data) {
    const auto* event = dynamic_cast<RoadEvent*>(data);
    // An id of -1 means that the event names no segment.
    if (!event || event->SegmentUID == -1)
        return;
    // What the road removes itself it has already forgotten; this is a branch that no direction took.
    const auto watched = std::ranges::find_if(watchedSegments, [&](const Handle<Segment>& segment) {
        return segment && segment->UniqueId() == event->SegmentUID;
    });
    // The dispatcher also carries removals that do not concern this road's watched or counted
    // segments; those are ignored.
    if (watched == watchedSegments.end() && !countedLengths.contains(event->SegmentUID))
        return;
    if (watched != watchedSegments.end())
        watchedSegments.erase(watched);
    forget(event->SegmentUID);
}

void Road::markDirty(const Handle<Segment>& segment, bool dirty) {
    if (!segment || !dirtySegments)
        return;
    const std::int64_t id = segment->UniqueId();
    const auto found = std::ranges::find(*dirtySegments, id, &std::pair<std::int64_t, Handle<Segment>>::first);
    // A segment that is already dirty keeps its place, so the order stays that of the first time
    // it became dirty.
    if (dirty && found == dirtySegments->end()) {
        dirtySegments->emplace_back(id, segment);
        isDirty = true;
    } else if (!dirty && found != dirtySegments->end()) {
        dirtySegments->erase(found);
    }
    // Tested after every call, not only after a removal: marking a clean segment clean on a road
    // with nothing dirty announces the event again.
    if (dirtySegments->empty()) {
        isDirty = false;
        DispatchEvent(RoadEvent::EVT_ROAD_IS_CLEAN);
    }
}

void Road::uncount(std::int64_t id) {
    const auto counted = countedLengths.find(id);
    if (counted == countedLengths.end())
        return;
    // Subtracts the length stored when it was counted, not the segment's present one, which may
    // have changed since. Erasing the entry makes a second call do nothing.
    roadLength -= counted->second;
    countedLengths.erase(counted);
}

void Road::forget(std::int64_t id) {
    uncount(id);
    if (!dirtySegments)
        return;
    std::erase_if(*dirtySegments, [&](const auto& pair) { return pair.first == id; });
    // Keeps the flag in step with the set, as markDirty does, but announces nothing even when the
    // set becomes empty.
    isDirty = !dirtySegments->empty();
}

void Road::Reset() {
    // The handles are copied and the collections emptied before any release, so code that runs
    // during a release finds no segments on the road and cannot disturb this loop.
    std::vector<Handle<Segment>> released = segmentsMutable.value_or(std::vector<Handle<Segment>>());
    // Branches that no direction took are not on the road, but were made for it.
    released.insert(released.end(), watchedSegments.begin(), watchedSegments.end());
    if (segments)
        segments->clear();
    if (segmentsMutable)
        segmentsMutable->clear();
    if (segmentsById)
        segmentsById->clear();
    if (dirtySegments)
        dirtySegments->clear();
    watchedSegments.clear();
    for (const Handle<Segment>& segment : released)
        SegmentPool::ReleasePooledObject(segment);
    IntersectionPool::ReleasePooledObject(intersection);
    intersection = nullptr;
    // Cleared after the releases, so that anything a listener subtracts meanwhile is overwritten
    // by the zeros. The widths are left as they were.
    countedLengths.clear();
    roadLength = 0;
    roadCumulatedLength = 0;
    hasIntersection = false;
    isDirty = false;
    GameElement::Reset();
}

void Road::Dispose() {
    // Must come before the pools are disposed, since it gives the segments and the intersection
    // back to them.
    Reset();
    if (commandDispatcher)
        commandDispatcher->RemoveEventListener(RoadEvent::EVT_CTR_UNREGISTER_SEGMENT, this,
                                               &Road::onSegmentUnregistered);
    segments.reset();
    segmentsById.reset();
    segmentsMutable.reset();
    dirtySegments.reset();
    SegmentPool::DisposePool();
    IntersectionPool::DisposePool();
    GameElement::Dispose();
}

} // namespace Tarvo
