#pragma once

#include "engine/assets/Fields.h"

namespace Tarvo {

/// When the mothership calls on the farm, how often it brings the boss, and how it wanders, in seconds of game time.
class MothershipSchedule : public SettingsAsset {
public:
    void Describe(Fields& fields) override {
        fields("callAfterMin", callAfterMin);
        fields("callAfterMax", callAfterMax);
        fields("stayOpen", stayOpen);
        fields("bossOdds", bossOdds);
        fields("visitsToBoss", visitsToBoss);
        fields("legSecondsMin", legSecondsMin);
        fields("legSecondsMax", legSecondsMax);
    }

    /// The next call comes this long after the game starts or the last visit ends.
    float callAfterMin = 35;
    float callAfterMax = 50;
    /// How long a mothership without the boss stays open.
    float stayOpen = 20;
    /// The boss comes with one chance in this many on a first visit, and surely after `visitsToBoss` visits without.
    float bossOdds = 4;
    float visitsToBoss = 3;
    /// Each leg of its flight waits, then moves, for a time drawn in this range; a call is answered at the end of a
    /// leg, and the descent waits for one more.
    float legSecondsMin = 5;
    float legSecondsMax = 8;
};

} // namespace Tarvo
