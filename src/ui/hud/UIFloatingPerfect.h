#pragma once

#include "presentation/interpolation/Interpolators.h"
#include "ui/framework/UIAbstractBehaviour.h"

namespace Tarvo {

class AlphaGroup;
class Label;

/// The banner of a flawless batch. Its multiplier flies in from the HUD; then it rises, fades and destroys itself.
class UIFloatingPerfect final : public UIAbstractBehaviour {
public:
    /// Has the multiplier start over that rectangle. Call it before Appear.
    void SwitchToRectTransform(UiRect* rectangle);
    void SetMultiplierText(std::string_view value);
    void Appear(bool animate) override;
    void Disappear(bool animate) override;
    /// Its whole life, in seconds.
    float AnimationTime() const { return animationTime; }

    void Describe(Fields& fields) override;
    void onWake() override;
    void onFrame() override;

private:
    void rewind();
    void bounceMultiplier(float factor, float seconds);
    void onAppear();
    void endAnimation();
    void onAnimationEnded() { Owner().Destroy(); }

    Handle<Label> multiplierText;
    float yInc = 25;
    float animationTime = 4;
    Handle<AlphaGroup> canvasGroup;

    Vec2 originalAnchoredPos;
    Vec3 initialLocalScale{1};
    Handle<UiRect> multiplierTransform;
    Vec2 multiplierTextInitialAnchoredPos;
    Vec3 initialMultiplierTextLocalScale{1};
    Vec2 multiplierStartAnchoredPos;

    FloatInterpolator canvasGroupInterpolator{1.0f};
    FloatInterpolator verticalInterpolator;
    Vector3_Interpolator scaleInterpolator;
    Vector3_Interpolator multiplierTextScaleInterpolator;
    Vector2_Interpolator multipliertextInterpolator;
};

} // namespace Tarvo
