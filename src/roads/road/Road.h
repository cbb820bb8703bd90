#pragma once

#include "core/elements/GameElement.h"
#include "roads/api/RoadEvent.h"
#include "roads/road/IRoad.h"

#include <map>
#include <optional>
#include <vector>

namespace Tarvo {

class Intersection;
class Segment;

/// The ordered segments ahead of and around the runners, the set of those whose mesh must be rebuilt, the road's
/// lengths and its two widths. The road actor owns the one road. Main thread.
///
/// A segment's length counts in RoadLength from the moment the road hears it become clean until it becomes dirty
/// again, leaves the road, or its branch is dropped; only what was counted is taken off again.
class Road : public GameElement, public IRoad {
public:
    // The read view.
    float LargeWidth() const override { return largeWidth; }
    float SmallWidth() const override { return smallWidth; }
    float RoadLength() const override { return roadLength; }
    float RoadCumulatedLength() const override { return roadCumulatedLength; }
    int SegmentsCount() const override;
    Handle<ISegment> GetSegment(int index) const override;
    Handle<ISegment> GetSegmentById(std::int64_t id) const override;

    using GameElement::InitGameElement;
    /// Once only.
    void InitGameElement(const Handle<IEventDispatcher>& commandDispatcher);
    /// A setter assigns only a different value, and announces nothing.
    void SetLargeWidth(float value);
    void SetSmallWidth(float value);
    /// Nothing when no segment has that id.
    void RemoveSegment(std::int64_t id);
    /// Takes it off the road and asks for its release (EVT_CTR_UNREGISTER_SEGMENT), then EVT_ROAD_DID_REMOVE_SEGMENT.
    void RemoveSegment(const Handle<Segment>& segment);
    Handle<Segment> GetSegmentMutableById(std::int64_t id) const;
    /// Watches the segment and, when asked, appends it to the road. A branch segment is only watched until its branch
    /// joins with AddSegments.
    void EnqueueSegment(const Handle<Segment>& segment, bool addToCollections);
    /// EVT_ROAD_IS_DIRTY when some segment is dirty.
    void RefreshRoadMesh();
    /// Refused, with an error line, while it holds one.
    void SetIntersection(const Handle<Intersection>& intersection);
    /// Appends a branch; announces EVT_ROAD_IS_CLEAN.
    void AddSegments(const std::optional<std::vector<Handle<ISegment>>>& readViews,
                     const std::optional<std::vector<Handle<Segment>>>& segments);
    /// Out of range: the last segment, with an error line; empty on an empty road.
    Handle<Segment> GetSegmentMutable(int index) const;
    bool IsDirty() const { return isDirty; }
    /// In the order they became dirty.
    std::vector<Handle<Segment>> GetDirtySegments() const;
    int DirtyCount() const { return dirtySegments ? static_cast<int>(dirtySegments->size()) : 0; }
    std::vector<Handle<ISegment>> GetSegments() const;
    bool HasIntersection() const { return hasIntersection; }
    Handle<Intersection> GetIntersection() const { return intersection; }

    /// Gives every segment back to the segment pool, the watched branch segments too, and the intersection to its own.
    void Reset() override;
    void Dispose() override;

private:
    void onSegmentIsDirty(IEventData* data);
    void onSegmentIsClean(IEventData* data);
    void onSegmentHasExpired(IEventData* data);
    /// Heard on the command dispatcher: a segment that leaves the world stops counting.
    void onSegmentUnregistered(IEventData* data);
    void markDirty(const Handle<Segment>& segment, bool dirty);
    /// Takes off what the segment had added to RoadLength, if anything.
    void uncount(std::int64_t id);
    void forget(std::int64_t id);

    std::optional<std::vector<Handle<ISegment>>> segments;
    std::optional<std::map<std::int64_t, Handle<Segment>>> segmentsById;
    std::optional<std::vector<Handle<Segment>>> segmentsMutable;
    /// In insertion order.
    std::optional<std::vector<std::pair<std::int64_t, Handle<Segment>>>> dirtySegments;
    Handle<Intersection> intersection;
    bool hasIntersection = false;
    bool isDirty = false;
    float largeWidth = 50;
    float smallWidth = 20;
    float roadLength = 0;
    float roadCumulatedLength = 0;
    RoadEvent roadEvt;
    Handle<IEventDispatcher> commandDispatcher;
    /// What each segment has added to RoadLength.
    std::map<std::int64_t, float> countedLengths;
    /// Segments enqueued without joining the road: branches that no direction has taken yet.
    std::vector<Handle<Segment>> watchedSegments;
};

} // namespace Tarvo
