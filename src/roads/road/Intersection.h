#pragma once

#include "core/pools/IPoolable.h"
#include "roads/api/RoadEvent.h"
#include "roads/road/IIntersection.h"
#include "services/SharedPool.h"

#include <optional>

namespace Tarvo {

class IEventDispatcher;
class Segment;

/// A fork of the road, carried by its intersection segment: the segments of each branch, the kind of fork and the
/// direction taken. Taken from IntersectionPool by the segment's init; returned, and so reset, with the segment.
/// Releasing it removes the branch that was not taken from the world. Main thread.
class Intersection : public virtual IPoolable, public IIntersection {
public:
    // The read view.
    const std::vector<Handle<ISegment>>& LeftSegments() const override { return leftSegmentsExposed; }
    const std::vector<Handle<ISegment>>& RightSegments() const override { return rightSegmentsExposed; }
    RoadRotationMode ChosenDirection() const override { return chosenDirection; }
    Tarvo::IntersectionType IntersectionType() const override { return intersectionType; }

    /// Nothing when it is initialised already.
    void Init(const Handle<IEventDispatcher>& commandDispatcher, const Handle<Segment>& baseSegment);
    bool IsInit() const { return isInit; }
    /// Removes the branch that was not taken.
    void Reset() override;
    void Dispose() override;

    void SetIntersectionType(Tarvo::IntersectionType value) { intersectionType = value; }
    const std::vector<Handle<Segment>>& LeftSegmentsMutable() const { return leftSegmentsMutable; }
    const std::vector<Handle<Segment>>& RightSegmentsMutable() const { return rightSegmentsMutable; }
    Handle<Segment> BaseSegment() const { return baseSegment; }
    /// A missing list counts as empty. Lists that do not match the kind are kept, with a warning.
    void SetIntersectionSegments(const std::optional<std::vector<Handle<Segment>>>& left,
                                 const std::optional<std::vector<Handle<Segment>>>& right);
    void ChooseIntersectionDirection(RoadRotationMode direction) { chosenDirection = direction; }

private:
    /// Asks for each segment's removal, in order, and empties the side.
    void removeBranch(std::vector<Handle<Segment>>& mutableSide, std::vector<Handle<ISegment>>& exposedSide);

    bool isInit = false;
    Handle<IEventDispatcher> commandDispatcher;
    Handle<Segment> baseSegment;
    /// Never reset between uses.
    RoadEvent roadEvt;
    std::vector<Handle<Segment>> leftSegmentsMutable;
    std::vector<Handle<ISegment>> leftSegmentsExposed;
    std::vector<Handle<Segment>> rightSegmentsMutable;
    std::vector<Handle<ISegment>> rightSegmentsExposed;
    Tarvo::IntersectionType intersectionType = Tarvo::IntersectionType::NONE;
    RoadRotationMode chosenDirection = RoadRotationMode::NONE;
};

/// The running game's intersections. Main thread only.
using IntersectionPool = SharedPool<Intersection>;

} // namespace Tarvo
