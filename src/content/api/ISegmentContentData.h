#pragma once

#include "content/api/ContentTypes.h"
#include "core/elements/GameElement.h"
#include "engine/math/Math.h"
#include "roads/api/RoadTypes.h"

#include <optional>
#include <string>
#include <vector>

namespace Tarvo {

class ISegment;
class RunZoneData;

// How placement, the road and the run logic read a segment's content.

/// A trap as its placement reads it.
class ISegmentTrapData : public virtual IGameElement {
public:
    virtual const std::string& ShortId() const = 0;
    virtual const std::string& FullId() const = 0;
    virtual Vec3 TrapPosition() const = 0;
    virtual Vec3 TrapForward() const = 0;
    virtual Vec3 CenterAnchor() const = 0;
    virtual Vec3 LeftAnchor() const = 0;
    virtual Vec3 RightAnchor() const = 0;
    virtual Vec3 ExtremeLeftAnchor() const = 0;
    virtual Vec3 CenterLeftAnchor() const = 0;
    virtual Vec3 CenterRightAnchor() const = 0;
    virtual Vec3 ExtremeRightAnchor() const = 0;
    virtual bool HasCorridor(SubdivisionCorridor corridor) const = 0;
    virtual int Level() const = 0;
    virtual int Size() const = 0;
    virtual int ModelId() const = 0;
    virtual SegmentTrapType Type() const = 0;
    virtual SegmentTrapCollisionType Collision() const = 0;
    virtual bool IsPlaced() const = 0;
};

/// A decor item as its placement reads it. Its id is "DE_" + level + "_" + model.
class ISegmentDecorData : public virtual IGameElement {
public:
    virtual const std::string& FullId() const = 0;
    virtual int Level() const = 0;
    virtual int ModelId() const = 0;
    virtual const std::string& Name() const = 0;
    virtual bool IsPlaced() const = 0;
    virtual Vec3 Position() const = 0;
    /// The way it faces: towards the anchor's side, or back along the road on the road's axis.
    virtual Vec3 Forward() const = 0;
    virtual Vec3 AlignementAnchor() const = 0;
    virtual float XFromAnchor() const = 0;
    virtual float YFromAnchor() const = 0;
    /// Euler angles, degrees.
    virtual Vec3 TotalRotFromForward() const = 0;
    virtual float XRotFromForward() const = 0;
    virtual float YRotFromForward() const = 0;
    virtual float ZRotFromForward() const = 0;
};

/// One lane of a fragment as its placement reads it.
class IFragmentSubdivision : public virtual IGameElement {
public:
    virtual std::int64_t SegmentUID() const = 0;
    virtual std::int64_t FragmentUID() const = 0;
    virtual Vec3 CentralPosition() const = 0;
    virtual Vec3 LeftPosition() const = 0;
    virtual Vec3 RightPosition() const = 0;
    virtual Vec3 Forward() const = 0;
    virtual SubdivisionCorridor Corridor() const = 0;
    virtual int SubdivisionDifficulty() const = 0;
    virtual SubdivisionPath Path() const = 0;
    virtual Tarvo::CoinType CoinType() const = 0;
    virtual SegmentSpeederType SpeederType() const = 0;
    virtual Handle<ISegmentTrapData> GetTrap() const = 0;
};

/// A slice of a segment across the road as its placement reads it.
class ISegmentContentFragment : public virtual IGameElement {
public:
    virtual std::int64_t SegmentUID() const = 0;
    virtual int FragmentIndex() const = 0;
    virtual const std::string& Name() const = 0;
    virtual Handle<IFragmentSubdivision> GetPathSubdivision(SubdivisionPath path) const = 0;
    virtual Handle<IFragmentSubdivision> GetSubdivision(SubdivisionCorridor corridor, SubdivisionPath path) const = 0;
    virtual bool HasSubdisivions(SubdivisionPath path) const = 0;
    virtual int SectionIndex() const = 0;
    virtual float SectionRatio() const = 0;
    virtual Vec3 CentralPosition() const = 0;
    virtual Vec3 CentralTangent() const = 0;
    virtual Vec3 CentralNormal() const = 0;
    virtual float FragmentWidth() const = 0;
    virtual float FragmentDifficulty() const = 0;
    virtual bool IsEmpty() const = 0;
    virtual float FragmentLength() const = 0;
    virtual Handle<ISegmentTrapData> GetTrap(SubdivisionCorridor corridor) const = 0;
    /// A wide trap once for each of its lanes.
    virtual std::optional<std::vector<Handle<ISegmentTrapData>>> GetTraps() const = 0;
    virtual std::optional<std::vector<Handle<ISegmentDecorData>>> GetAllDecor() const = 0;
    virtual int DecorCount() const = 0;
    virtual Tarvo::SegmentType SegmentType() const = 0;
};

/// A runner to start on a segment, as the run logic reads it.
class IRunnerOnSegmentData : public virtual IGameElement {
public:
    virtual Tarvo::RunnerType RunnerType() const = 0;
    virtual Handle<RunZoneData> RunZone() const = 0;
    virtual RunnerOnSegmentTrigger Trigger() const = 0;
    virtual void SetIsPlaced(bool placed) = 0;
    virtual bool IsPlaced() const = 0;
};

/// A segment's content as placement and the run logic read it.
class ISegmentContentData : public virtual IGameElement {
public:
    virtual SegmentContentType ContentType() const = 0;
    virtual std::int64_t SegmentUID() const = 0;
    virtual const std::string& DbId() const = 0;
    virtual Handle<ISegment> Segment() const = 0;
    /// None when its lists do not agree.
    virtual std::optional<std::vector<Handle<ISegmentContentFragment>>> Fragments() const = 0;
    virtual Handle<IFragmentSubdivision> GetSubdivisionInPath(SubdivisionPath path, int fragmentIndex) const = 0;
    virtual bool PathsAreIndependant() const = 0;
    virtual int SpeedTension() const = 0;
    virtual int CoinValue() const = 0;
    virtual std::optional<std::vector<Handle<IRunnerOnSegmentData>>> Runners() const = 0;
    virtual bool HasPaths() const = 0;
    virtual float SegmentDifficulty() const = 0;
    virtual bool IsRoadInitSegment() const = 0;
    virtual const std::string& NextSegmentDbId() const = 0;
    virtual int NextSegmentDbProba() const = 0;
    virtual bool CanMirror() const = 0;
    virtual bool IsMirrored() const = 0;
    virtual int FragmentsCount() const = 0;
    /// Moves every lane to a new road width; the road's width command calls it.
    virtual void RealignSubdivisions(float roadWidth) = 0;
};

} // namespace Tarvo
