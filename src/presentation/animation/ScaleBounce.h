#pragma once

#include "core/ComponentBase.h"
#include "presentation/interpolation/Interpolators.h"

namespace Tarvo {

/// Pulses its object's scale for as long as it is enabled.
class ScaleBounce final : public ComponentBase {
public:
    void Describe(Fields& fields) override;

    /// Both put the object back to its resting scale.
    void Enable() { restart(true); }
    void Disable() { restart(false); }

    /// What is added to the scale at the top of a bounce.
    float xFactor = 0;
    float yFactor = 0;
    float zFactor = 0;
    /// Seconds for one bounce.
    float time = 0;

private:
    void onWake() override;
    void onFrame() override;
    void setUp();
    void restart(bool enabled);

    std::optional<Vec3> initialLocalScale;
    Vector3_Interpolator scaleInterpolator{Vec3(1), UpdateType::UPDATE};
};

} // namespace Tarvo
