#pragma once

#include "engine/base/Handle.h"
#include "roads/api/RoadTypes.h"

#include <vector>

namespace Tarvo {

class ISegment;

/// The read view of a fork of the road.
class IIntersection : public virtual Object {
public:
    virtual const std::vector<Handle<ISegment>>& LeftSegments() const = 0;
    virtual const std::vector<Handle<ISegment>>& RightSegments() const = 0;
    /// NONE until a direction is taken.
    virtual RoadRotationMode ChosenDirection() const = 0;
    virtual Tarvo::IntersectionType IntersectionType() const = 0;
};

} // namespace Tarvo
