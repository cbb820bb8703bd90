#pragma once

#include "core/ComponentBase.h"
#include "presentation/interpolation/Interpolators.h"

namespace Tarvo {

/// A flat object, such as a star, that spins about its own Z axis and can bounce its scale.
class Billboard final : public ComponentBase {
public:
    void Describe(Fields& fields) override;

    /// From the initial scale to the target and back.
    void BounceScale(const Vec3& target, float time);

    /// Times 10 degrees a second.
    float rotationSpeed = 1;
    Vec3 initialLocalScale{1};

private:
    void onWake() override;
    void onFrame() override;

    Vector3_Interpolator scaleInterpolator{Vec3(1), UpdateType::UPDATE};
};

} // namespace Tarvo
