#pragma once

#include "core/elements/GameElement.h"
#include "engine/base/Enum.h"
#include "runner/api/RunnerTypes.h"
#include "services/SharedPool.h"

#include <cstdint>

namespace Tarvo {

/// A runner's lane.
TARVO_ENUM(SubdivisionCorridor, NONE, LEFT, CENTER, RIGHT);

/// Where a runner placed by segment content runs: on which segment, from which section and ratio to which, in which
/// lane, and so in which direction. Usable only once SetData could find a direction.
class RunZoneData : public GameElement {
public:
    RunZoneData() { Reset(); }

    std::int64_t SegmentUID = -1;
    int StartSectionIndex = 0;
    int EndSectionIndex = 0;
    /// 0.01 to 0.99.
    float StartRatio = 0;
    float EndRatio = 0;
    /// Never NONE once set.
    SubdivisionCorridor RunCorridor = SubdivisionCorridor::NONE;
    Tarvo::RunDirection RunDirection = Tarvo::RunDirection::NONE;

    /// Sections are clamped to the segment's, ratios to 0.01..0.99; equal ends leave it uninitialised, with an error.
    void SetData(std::int64_t segmentId, int startSection, int endSection, float startRatio, float endRatio,
                 SubdivisionCorridor corridor, int sectionCount);
    /// The rule of SetData.
    static Tarvo::RunDirection GetRunDirection(int startSection, int endSection, float startRatio, float endRatio);
    void Reset() override;
    /// Gives itself back to its pool.
    void Dispose() override;
};

/// The running game's run zones. Main thread only.
using RunZoneDataPool = SharedPool<RunZoneData>;

} // namespace Tarvo
