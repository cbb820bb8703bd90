/*
 * Grades the size of a distance, ignoring its sign, against two thresholds and looks up the colour
 * for the grade.
 */
#include "presentation/world/FragmentDistanceData.h"

namespace Tarvo {

void FragmentDistanceData::Describe(Fields& fields) {
    fields("distance1", distance1);
    fields("distance2", distance2);
    fields("easyColor", easyColor);
    fields("mediumColor", mediumColor);
    fields("dangerousColor", dangerousColor);
}

DistanceQualifier FragmentDistanceData::GetQualifier(float distance) const {
    // With the defaults 10 and 2, low is 2 and high is 10: -12 and 10 are EASY, 5 is MEDIUM, 1 is
    // DANGEROUS and exactly 2 is NONE. If both thresholds are equal, that value is EASY.
    const auto [low, high] = std::minmax(distance1, distance2);
    const float away = std::abs(distance);
    if (away >= high)
        return DistanceQualifier::EASY;
    if (away > low)
        return DistanceQualifier::MEDIUM;
    return away < low ? DistanceQualifier::DANGEROUS : DistanceQualifier::NONE;
}

Color FragmentDistanceData::GetDistanceColor(float distance) const {
    switch (GetQualifier(distance)) {
    case DistanceQualifier::EASY:
        return easyColor;
    case DistanceQualifier::MEDIUM:
        return mediumColor;
    case DistanceQualifier::DANGEROUS:
        return dangerousColor;
    case DistanceQualifier::NONE:
        break;
    }
    // Opaque grey for NONE.
    return {0.5f, 0.5f, 0.5f, 1};
}

} // namespace Tarvo
