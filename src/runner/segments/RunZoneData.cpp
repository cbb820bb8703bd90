/*
 * Checks and stores one run zone and works out which way its runner goes. SetData clamps the ends
 * first and derives the direction from the clamped values; the segment's id and the element's
 * initialisation come only after a direction was found. Reset returns the zone to its unset state.
 */
#include "runner/segments/RunZoneData.h"

#include "engine/base/Log.h"

namespace Tarvo {

void RunZoneData::SetData(std::int64_t segmentId, int startSection, int endSection, float startRatio, float endRatio,
                          SubdivisionCorridor corridor, int sectionCount) {
    RunCorridor = corridor;
    const int last = sectionCount >= 2 ? sectionCount - 1 : 0;
    StartSectionIndex = Clamp(startSection, 0, last);
    EndSectionIndex = Clamp(endSection, 0, last);
    StartRatio = Clamp(startRatio, 0.01f, 0.99f);
    EndRatio = Clamp(endRatio, 0.01f, 0.99f);
    if (RunCorridor == SubdivisionCorridor::NONE)
        RunCorridor = SubdivisionCorridor::CENTER;
    // Clamping can make two ends equal: in one section, ratios 0.995 and 1 both become 0.99, and
    // on a segment of 3 sections, 4 and 6 both become 2.
    RunDirection = GetRunDirection(StartSectionIndex, EndSectionIndex, StartRatio, EndRatio);
    if (RunDirection == Tarvo::RunDirection::NONE) {
        Log::Error("RunZone : Could not determine a direction for the runner. Aborting");
        Log::Info("i_sectionCount - 1 : {}", last);
        Log::Info("startIndex : {} endIndex : {}", StartSectionIndex, EndSectionIndex);
        Log::Info("startRatio : {} endRatio : {}", StartRatio, EndRatio);
        return;
    }
    SegmentUID = segmentId;
    GameElement::InitGameElement();
}

// The section decides before the ratio: from section 2 at 0.1 to section 1 at 0.9 is BACKWARD.
Tarvo::RunDirection RunZoneData::GetRunDirection(int startSection, int endSection, float startRatio, float endRatio) {
    if (endSection != startSection)
        return endSection > startSection ? Tarvo::RunDirection::FORWARD : Tarvo::RunDirection::BACKWARD;
    if (endRatio != startRatio)
        return endRatio > startRatio ? Tarvo::RunDirection::FORWARD : Tarvo::RunDirection::BACKWARD;
    return Tarvo::RunDirection::NONE;
}

void RunZoneData::Reset() {
    SegmentUID = -1;
    StartSectionIndex = 0;
    EndSectionIndex = 0;
    StartRatio = 0;
    EndRatio = 0;
    RunCorridor = SubdivisionCorridor::NONE;
    RunDirection = Tarvo::RunDirection::NONE;
    GameElement::Reset();
}

void RunZoneData::Dispose() {
    RunZoneDataPool::ReleasePooledObject(this);
    GameElement::Dispose();
}

} // namespace Tarvo
