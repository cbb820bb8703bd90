#pragma once

#include "engine/base/Handle.h"

#include <cstdint>

namespace Tarvo {

class ISegment;

/// The read view of the road.
class IRoad : public virtual Object {
public:
    /// Metres.
    virtual float LargeWidth() const = 0;
    virtual float SmallWidth() const = 0;
    /// The length of the clean segments on the road now, metres.
    virtual float RoadLength() const = 0;
    /// Every length ever reported clean; it never decreases.
    virtual float RoadCumulatedLength() const = 0;
    virtual int SegmentsCount() const = 0;
    /// Out of range: the last segment, with an error line; empty on an empty road.
    virtual Handle<ISegment> GetSegment(int index) const = 0;
    /// Empty when it is not on the road.
    virtual Handle<ISegment> GetSegmentById(std::int64_t id) const = 0;
};

} // namespace Tarvo
