#pragma once

#include "core/actors/BasicComponentGameActor.h"
#include "engine/input/Input.h"

namespace Tarvo {

/// A self-contained detector of taps, swipes and tilt from raw touches, for a scene that wants one.
class MobileInputController final : public BasicComponentGameActor {
public:
    /// The smoothed tilt, in units of gravity.
    static Vec3 DeviceAcceleration();
    /// While this is set no controller detects taps or swipes.
    static void SetPreventInputs(bool prevent);
    static bool PreventInputs();

    void Describe(Fields& fields) override;
    void InitGameActor() override;

private:
    void onFrame() override;
    void detectSwipe(const Touch& touch);
    void classifySwipe(Vec2 currentPosition);
    void detectTap(const Touch& touch);

    /// Pixels by which the distance from the screen's origin must change to make a swipe.
    float swipeComfort = 6;
    float accelerometerUpdateInterval = 1.0f / 60;
    float lowPassKernelWidthInSeconds = 1;
    bool verbose = false;

    float lowPassFilterFactor = 0;
    Vec2 previousPosition;
    bool swipeBegan = false;
};

} // namespace Tarvo
