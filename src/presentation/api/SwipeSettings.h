#pragma once

#include "engine/assets/Fields.h"
#include "engine/input/Gestures.h"

namespace Tarvo {

/// What counts as a swipe, in the units of Gesture.
struct SwipeSettings final : SettingsAsset {
    float directionThreshold = 1.5f;
    SwipeEndMode endMode = SwipeEndMode::Immediately;
    float minimumDistanceUnits = 0.2f;
    float minimumSpeedUnits = 1;

    void Describe(Fields& fields) override {
        fields("directionThreshold", directionThreshold);
        fields("endMode", endMode);
        fields("minimumDistanceUnits", minimumDistanceUnits);
        fields("minimumSpeedUnits", minimumSpeedUnits);
    }
};

} // namespace Tarvo
