#pragma once

#include "engine/base/Handle.h"
#include "engine/math/Math.h"
#include "roads/api/RoadTypes.h"

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace Tarvo {

class IIntersection;
class ISegmentSection;
class ISplineCurve;
class SceneObject;

/// The read view of a road segment: an ordered run of sections along one curve. Main thread.
class ISegment : public virtual Object {
public:
    virtual Tarvo::SegmentType SegmentType() const = 0;
    /// The scene node of its mesh object, taken when the mesh is refreshed.
    virtual Handle<SceneObject> SegmentTransform() const = 0;
    virtual Handle<ISegment> PreviousSegment() const = 0;
    /// False when the previous segment carries an intersection, even though it is set.
    virtual bool HasPreviousSegment() const = 0;
    virtual int IndexOnRoad() const = 0;
    /// Empty for a generated segment.
    virtual const std::string& SegmentDbId() const = 0;
    virtual bool IsSegmentAfterGap() const = 0;
    virtual bool CanHoldContent() const = 0;
    virtual bool IsShowingMesh() const = 0;
    virtual bool IsSegmentAfterBitten() const = 0;
    virtual const std::string& NextSegmentDbId() const = 0;
    /// Percent.
    virtual int NextSegmentDbProba() const = 0;
    /// None when the id list does not exist.
    virtual std::optional<std::vector<std::int64_t>> SectionIds() const = 0;
    /// 0, with the line "no sections !", when the list does not exist.
    virtual int SegmentSectionCount() const = 0;
    /// Empty, with an error line, out of range.
    virtual Handle<ISegmentSection> GetRoadSegmentSection(int index) const = 0;
    virtual Handle<IIntersection> Intersection() const = 0;
    virtual bool IsIntersection() const = 0;
    virtual bool IsPartOfIntersection() const = 0;
    virtual bool IsSegmentBeforeIntersection() const = 0;
    /// -1 when it is on no branch.
    virtual int IndexWithinIntersection() const = 0;
    virtual Handle<ISplineCurve> Curve() const = 0;
    virtual bool HasUpdatedCurve() const = 0;
    /// A copy of the curve's vertices.
    virtual const std::vector<Vec3>& WorldReferencePath() const = 0;
    virtual Vec3 FirstPoint() const = 0;
    virtual Vec3 LastPoint() const = 0;
    virtual Vec3 LastTangent() const = 0;
    virtual Vec3 FirstTangent() const = 0;
    virtual Vec3 FirstNormal() const = 0;
    /// The measured length of that section's piece; 0 without a curve.
    virtual float GetSectionLength(int index) const = 0;
    /// Metres.
    virtual float Length() const = 0;

    // What each runner does on it.
    virtual bool HasRegistered(std::int64_t runnerId) const = 0;
    virtual int GetCurrentSectionIndex(std::int64_t runnerId) const = 0;
    virtual float GetCurrentSectionLength(std::int64_t runnerId) const = 0;
    virtual Vec3 GetCurrentPosition(float ratio, std::int64_t runnerId) const = 0;
    virtual Vec3 GetCurrentTangent(float ratio, std::int64_t runnerId, bool smooth) const = 0;
    virtual Vec3 GetCurrentNormal(float ratio, std::int64_t runnerId, bool smooth) const = 0;
    virtual SectionGeometry GetCurrentSectionGeometry(std::int64_t runnerId) const = 0;
    virtual SectionTopology GetCurrentSectionTopology(std::int64_t runnerId) const = 0;
    virtual SectionType GetCurrentSectionType(std::int64_t runnerId) const = 0;
};

} // namespace Tarvo
