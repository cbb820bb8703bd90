#pragma once

#include "core/actors/IGameActor.h"
#include "roads/api/RoadTypes.h"

#include <optional>
#include <vector>

namespace Tarvo {

class IIntersection;
class IRoad;
class ISegment;
class JsonSegmentData;
class Road;
class RoadPosition;
class Segment;

/// The road service's read side. It announces RoadEvent::EVT_ROAD_DID_INIT once the road's first segments are built,
/// and passes on the road's EVT_ROAD_IS_CLEAN, EVT_SEGMENT_IS_CLEAN, EVT_ROAD_DID_ENQUEUE_SEGMENT,
/// EVT_ROAD_DID_REMOVE_SEGMENT and EVT_ROAD_DID_ADD_INTERSECTION. Main thread only.
class INaturalRoadsProvider : public virtual IGameActor {
public:
    virtual Handle<IRoad> Road() const = 0;
    /// The sections of all the road's segments, counted each time the road is clean.
    virtual int TotalSectionsCount() const = 0;
    /// Metres; 0 without a road.
    virtual float RoadWidthLarge() const = 0;
    virtual float RoadWidthSmall() const = 0;
    virtual bool DidInitRoad() const = 0;
    /// Empty, with a warning, before the road is initialised.
    virtual Handle<ISegment> LastSegment() const = 0;
    virtual Tarvo::IntersectionType NextIntersectionType() const = 0;
    /// The intersection that waits for a direction; empty when none does.
    virtual Handle<IIntersection> NextIntersection() const = 0;
    /// Metres from the road's start.
    virtual float GetDistanceOnRoad(int segmentIndex, int sectionIndex, float ratio) const = 0;
    virtual RoadPosition GetPositionFromDistance(float distance) const = 0;
    /// Metres: how long the road was when its first segments were built.
    virtual float RoadInitLength() const = 0;
    /// Whether a request for a segment would be taken now. A refusal because a segment is being built logs an error.
    virtual bool CanGenerateSegment(bool force) = 0;
};

/// Its control side. Requests are never queued: one that comes while a segment is being built is refused, and its
/// sender asks again later. The world clean-up resets it.
class INaturalRoadsManager : public virtual INaturalRoadsProvider {
public:
    virtual Handle<Tarvo::Road> RoadMutable() const = 0;
    /// Builds the next of the road's first segments, or announces that they are all there.
    virtual void InitRoad() = 0;
    using INaturalRoadsProvider::DidInitRoad;
    /// Setting it announces EVT_ROAD_DID_INIT.
    virtual void SetDidInitRoad(bool value) = 0;
    /// A ROAD segment of one straight section, or a GAP (followed by a short segment if asked). False when refused.
    virtual bool GenerateSegment(SegmentType type, bool makeSegmentAfterGap, bool force) = 0;
    /// A segment from a designer's record. False when refused or when the record has no sections.
    virtual bool GenerateJsonSegment(const Handle<JsonSegmentData>& json, bool force) = 0;
    /// A segment from six lists of one length each: section types, geometries, topologies, curvers, hillers and
    /// lengths in metres. False when refused or when a list is missing.
    virtual bool GenerateCustomSegment(const std::optional<std::vector<SectionType>>& secTypes,
                                       const std::optional<std::vector<SectionGeometry>>& secGeometries,
                                       const std::optional<std::vector<SectionTopology>>& secTopologies,
                                       const std::optional<std::vector<float>>& secCurvers,
                                       const std::optional<std::vector<float>>& secHillers,
                                       const std::optional<std::vector<float>>& secLengths, bool disableContent,
                                       bool force) = 0;
    /// A short segment, the intersection's own segment, then its branches, one after another.
    virtual bool GenerateIntersectionSegment(Tarvo::IntersectionType type, bool force) = 0;
    /// Metres. Ignored before the road is initialised, and when both are as they are.
    virtual void SetRoadWidth(float widthSmall, float widthLarge) = 0;
    /// Settles the pending intersection.
    virtual void ChooseIntersectionDirection(RoadRotationMode chosenDirection) = 0;
    /// Empty, with a warning, before the road is initialised.
    virtual Handle<Segment> LastSegmentMutable() const = 0;
    /// How many segments the road starts with: 1 to 3.
    virtual void SetInitSegmentCount(int count) = 0;
    /// How many segments an unforced request may find on the road: 1 to 100.
    virtual void SetRoadOptimalSegmentCount(int count) = 0;
};

} // namespace Tarvo
