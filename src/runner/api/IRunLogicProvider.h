#pragma once

#include "core/events/IEventDispatcher.h"
#include "engine/math/Math.h"
#include "roads/api/RoadTypes.h"
#include "runner/api/RunnerTypes.h"

#include <cstdint>

namespace Tarvo {

class IRoad;
class ISegment;
class ISegmentSection;
class RunZoneData;

/// The run's read side: where each registered runner stands on the road (segment, section, ratio), keyed by the
/// runner's unique id (-1 for none). On its own dispatcher it announces RunEvent::EVT_ROAD_DID_CHANGE_SECTION,
/// RunEvent::EVT_CTR_ON_DID_CHANGE_SEGMENT (after the command of that name has run) and
/// RunEvent::EVT_INTERSECTION_DID_NOT_MANAGE_TO_CHOOSE; the runner commands announce RunnerEvent::EVT_DID_PLACE_RUNNER
/// on it. Main thread only.
class IRunLogicProvider : public virtual IEventDispatcher {
public:
    /// Empty while the road is not initialised.
    virtual Handle<IRoad> Road() const = 0;
    virtual Handle<ISegment> GetCurrentSegment(std::int64_t runnerUID) const = 0;
    virtual Handle<ISegmentSection> GetCurrentSection(std::int64_t runnerUID) const = 0;
    /// The segment after the current one in the runner's direction.
    virtual Handle<ISegment> GetNextSegment(std::int64_t runnerUID) const = 0;
    /// Turns the runner's distance along its section (metres) into its ratio. Past the section's end in the runner's
    /// direction it moves the runner on before it answers: sections, segments, content, even the run's end may change
    /// during the call. Hold no reference into the run across it.
    virtual Vec3 GetPositionOnCurrentSection(float distance, std::int64_t runnerUID) = 0;
    /// At the stored ratio; the distance is not read.
    virtual Vec3 GetTangentOnCurrentSection(float distance, std::int64_t runnerUID) const = 0;
    virtual Vec3 GetNormalOnCurrentSection(float distance, std::int64_t runnerUID) const = 0;
    /// Metres: the stored ratio times the section's length.
    virtual float GetDistanceOnCurrentSegmentSection(std::int64_t runnerUID) const = 0;
    virtual int GetPastSegmentsCount(std::int64_t runnerUID) const = 0;
    virtual int GetCurrentSegmentIndex(std::int64_t runnerUID) const = 0;
    virtual float GetRatioOnCurrentSegmentSection(std::int64_t runnerUID) const = 0;
    virtual bool IsOnSegment(std::int64_t runnerUID) const = 0;
    /// PLAIN without a current segment.
    virtual SectionGeometry GetCurrentSectionGeometry(std::int64_t runnerUID) const = 0;
    /// FLAT without a current segment.
    virtual SectionTopology GetCurrentSectionTopology(std::int64_t runnerUID) const = 0;
    /// Metres: the small width on an intersection's first two segments, the large one elsewhere.
    virtual float GetRoadPortionWidth(std::int64_t runnerUID) const = 0;
    virtual float GetCurrentSegmentSectionLength(std::int64_t runnerUID) const = 0;
    /// The turn taken at the next intersection; kept until the run's reset.
    virtual void SaveChosenDirection(RoadRotationMode direction) = 0;
    virtual bool DidInitRoad() const = 0;
    virtual float RoadWidthLarge() const = 0;
    virtual float RoadWidthSmall() const = 0;
    virtual bool IsRegisteredForRun(std::int64_t runnerUID) const = 0;
    virtual bool HasRunZone(std::int64_t runnerUID) const = 0;
    virtual Handle<RunZoneData> GetRunZone(std::int64_t runnerUID) const = 0;
    /// -1 when none.
    virtual std::int64_t MainRunnerUID() const = 0;
    virtual bool MainRunnerDidFailOnIntersection() const = 0;
    virtual bool IsRunningForward(std::int64_t runnerUID) const = 0;
    /// Metres from the road's start.
    virtual float GetDistanceOnRoad(std::int64_t runnerUID) const = 0;
};

} // namespace Tarvo
