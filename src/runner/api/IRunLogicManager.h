#pragma once

#include "runner/api/IRunLogicProvider.h"

#include <cstdint>
#include <optional>
#include <vector>

namespace Tarvo {

class Segment;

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
