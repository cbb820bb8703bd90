#pragma once

#include "core/ComponentBase.h"
#include "presentation/interpolation/Interpolators.h"

namespace Tarvo {

/// Holds its object at the scale that it started with, except for a short swell on request.
class BumpScript final : public ComponentBase {
public:
    void Describe(Fields& fields) override;

    void Bump();

    float bumpScale = 1;
    float bumpTime = 0.2f;

private:
    void onStart() override;
    void onFrame() override;

    Vector3_Interpolator scaleInterpolator{Vec3(1), UpdateType::UPDATE};
    Vec3 originalScale{1};
};

} // namespace Tarvo
