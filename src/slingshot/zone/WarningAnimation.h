#pragma once

#include "core/ComponentBase.h"
#include "presentation/interpolation/Interpolators.h"

namespace Tarvo {

class FXRays;

/// An under-attack sign before a fan of rays: it pops in, pulses while the attack lasts, and shrinks away.
class WarningAnimation final : public ComponentBase {
public:
    using EndCallback = Callback<>;

    void Describe(Fields& fields) override;
    void onWake() override;
    void onFrame() override;
    void onDestroy() override { OnAnimationEnded = {}; }

    void StartWarning();
    void EndWarning();

    /// Called when it has shrunk away.
    EndCallback OnAnimationEnded;

private:
    void show(float ratio);
    void takeCurrentAsStart();
    void onAppeared();
    void onDisappeared();

    Handle<FXRays> rays;
    Handle<SceneObject> warningTransform;
    Curve appearCurve;

    FloatInterpolator scaleInterpolator;
    /// What the ratio multiplies.
    Vec3 startScale{1};
    float startAlpha = 1;
    Vec3 initialScale{1};
    /// Seconds since the pulse began.
    float t = 0;
    bool isUnderAttack = false;
};

} // namespace Tarvo
