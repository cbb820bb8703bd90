#pragma once

#include "engine/base/Handle.h"
#include "engine/math/Math.h"
#include "roads/api/RoadTypes.h"

namespace Tarvo {

class AnchorWrapper;
class ISegment;

/// The read view of one section of a segment: one piece of its segment's curve.
class ISegmentSection : public virtual Object {
public:
    virtual SectionType Type() const = 0;
    virtual Handle<ISegment> Segment() const = 0;
    /// Its position in its segment.
    virtual int Index() const = 0;
    /// The vertex count asked for its curve piece.
    virtual int Precision() const = 0;
    /// On the segment's curve; the zero vector, with an error line, for a section without a segment.
    virtual Vec3 GetPosition(float ratio) const = 0;
    /// The curve's smoothed tangent, with smoothness 0.2.
    virtual Vec3 GetTangent(float ratio) const = 0;
    /// Empty, with an error line, when it has none.
    virtual Handle<AnchorWrapper> Anchors() const = 0;
    virtual SectionGeometry Geometry() const = 0;
    virtual SectionTopology Topology() const = 0;
    /// The height amount of its hill, metres.
    virtual float Hiller() const = 0;
    /// The sideways amount of its bend, metres.
    virtual float Curver() const = 0;
};

} // namespace Tarvo
