#pragma once

#include "roads/api/RoadTypes.h"

#include <string>

namespace Tarvo {

/// The road's constants; lengths are metres.
struct RoadConfig {
    static constexpr float MIN_SEGMENT_LENGTH = 5.0f;
    static constexpr float MIN_SECTION_LENGTH = 2.5f;
    static constexpr float MAX_SECTION_LENGTH = 100.0f;
    static constexpr int NB_SEGMENTS_MIN_AT_INIT = 1;
    static constexpr int NB_SEGMENTS_MAX_AT_INIT = 3;
    static constexpr float PLAYER_START_RUN_DISTANCE = 8.0f;
    static constexpr float INTERSECTION_SAS_LENGTH = 10.0f;
    static constexpr float INTERSECTION_STAIRCASE_LENGTH = 30.0f;
    static constexpr float INTERSECTION_SEGS_LENGTH = 50.0f;
    static constexpr int NB_SEGMENTS_AFTER_INTERSECTION = 3;
};

/// A place on the road: a segment, one of its sections and a ratio along that section.
class RoadPosition {
public:
    int SegmentIndex() const { return segmentIndex; }
    void SetSegmentIndex(int value) { segmentIndex = value; }
    int SectionIndex() const { return sectionIndex; }
    void SetSectionIndex(int value) { sectionIndex = value; }
    float Ratio() const { return ratio; }
    void SetRatio(float value) { ratio = value; }
    /// "segment section ratio".
    std::string ToString() const;

private:
    int segmentIndex = 0;
    int sectionIndex = 0;
    float ratio = 0;
};

struct RoadTypeRandomizer {
    /// STRAIGHT, CURVED_RIGHT or CURVED_LEFT with equal chance, from the shared generator.
    static SectionType GetRandomSectionType();
};

} // namespace Tarvo
