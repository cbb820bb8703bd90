#pragma once

#include "core/actors/IGameActor.h"
#include "engine/math/Math.h"
#include "roads/api/RoadTypes.h"
#include "runner/api/RunnerTypes.h"

#include <cstdint>
#include <optional>
#include <vector>

namespace Tarvo {

class IRoad;
class ISegment;
class ISegmentSection;
class RunZoneData;
class Segment;

/// The run's read side: where each registered runner stands on the road (segment, section, ratio), keyed by the
/// runner's unique id (-1 for none). On its own dispatcher it announces RunEvent::EVT_ROAD_DID_CHANGE_SECTION,
/// RunEvent::EVT_CTR_ON_DID_CHANGE_SEGMENT (after the command of that name has run) and
/// RunEvent::EVT_INTERSECTION_DID_NOT_MANAGE_TO_CHOOSE; the runner commands announce RunnerEvent::EVT_DID_PLACE_RUNNER
/// on it. Main thread only.
class IRunLogicProvider : public virtual IGameActor {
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

/// The run's control side. It is reset at the world's clean-up.
class IRunLogicManager : public virtual IRunLogicProvider {
public:
    virtual void SetRatioOnCurrentSegmentSection(float ratio, std::int64_t runnerUID) = 0;
    /// Clamped to the road's segments.
    virtual void SetCurrentSegmentIndex(int index, std::int64_t runnerUID) = 0;
    /// Clamped to the current segment's sections; the ratio goes back to 0.
    virtual void SetCurrentSectionIndex(int index, std::int64_t runnerUID) = 0;
    /// To the next section, or segment, in the runner's direction.
    virtual void GoToNextSection(std::int64_t runnerUID) = 0;
    /// The main runner failed its turn: no runner changes segment any more until the reset.
    virtual void DispatchIntersectionFailure() = 0;
    /// The current and next segment from the stored index.
    virtual void RefreshSegments(std::int64_t runnerUID) = 0;
    /// Only for a registered runner; it then runs forward.
    virtual void SetMainRunner(std::int64_t runnerUID) = 0;
    /// A runner registered twice keeps its first entries.
    virtual void RegisterForRun(std::int64_t runnerUID, RunDirection direction) = 0;
    virtual void UnregisterFromRun(std::int64_t runnerUID) = 0;
    virtual Handle<Segment> GetCurrentSegmentMutable(std::int64_t runnerUID) const = 0;
    virtual void GoToNextSegment(std::int64_t runnerUID) = 0;
    virtual void SetRunDirection(std::int64_t runnerUID, RunDirection direction) = 0;
    /// A copy, in registration order; empty before the actor's init.
    virtual std::optional<std::vector<std::int64_t>> GetRegisteredRunnerUIDs() const = 0;
    /// Keeps the zone (not owned) and asks for the runner's placement at its start.
    virtual void SetRunZone(std::int64_t runnerUID, const Handle<RunZoneData>& zone) = 0;
    /// Stops the periodic requests for road; the reset lifts it.
    virtual void BlockSegmentGeneration(bool block) = 0;
};

} // namespace Tarvo
