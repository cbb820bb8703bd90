#pragma once

#include "core/ComponentBase.h"
#include "engine/math/Math.h"

namespace Tarvo {

/// Places and scales its object by the shape of the screen, when it wakes and when the window is resized.
class EarthDecorScreeenAdjuster final : public ComponentBase {
public:
    void Describe(Fields& fields) override;

    /// 0 on the tallest screens, 1 on the widest.
    float ScreenT() const { return screenT; }

    /// 1 is for the tallest screens, 2 for the widest.
    Vec3 pos1;
    Vec3 pos2;
    Vec3 scale1{1};
    Vec3 scale2{1};

private:
    void onWake() override { fit(); }
    void onFrame() override;
    void fit();

    float screenT = 0;
};

} // namespace Tarvo
