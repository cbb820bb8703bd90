#pragma once

#include "engine/assets/Fields.h"

namespace Tarvo {

TARVO_ENUM(DistanceQualifier, NONE, EASY, MEDIUM, DANGEROUS);

/// Grades a distance by two thresholds, in either order, and gives each grade a colour.
struct FragmentDistanceData final : SettingsAsset {
    float distance1 = 10;
    float distance2 = 2;
    Color easyColor{0, 1, 0};
    Color mediumColor{0, 0, 1};
    Color dangerousColor{1, 0, 0};

    void Describe(Fields& fields) override;

    /// NONE exactly on the lower threshold.
    DistanceQualifier GetQualifier(float distance) const;
    Color GetDistanceColor(float distance) const;
};

} // namespace Tarvo
