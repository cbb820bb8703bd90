#pragma once

#include "engine/base/Signal.h"
#include "engine/canvas/UiGeometry.h"
#include "engine/math/Color.h"
#include "presentation/interpolation/Interpolators.h"
#include "ui/framework/UIAbstractBehaviour.h"

#include <optional>

namespace Tarvo {

class AlphaGroup;
class Label;
class Picture;

/// Points or a bonus's name, rising and fading from where the caller has placed it.
class UIFloatingText final : public UIAbstractBehaviour {
public:
    void Appear(bool animate) override;
    void Disappear(bool animate) override;
    /// Grows during the rise, until the next appearance.
    void AnimateScale(float multiplier);

    void SetText(std::string_view value, std::optional<Color> color = {});
    void SetMultiplierText(std::string_view value, std::optional<Color> color = {});
    void SetSubtitleText(std::string_view value);
    void ActivateSubtitleText(bool active);

    /// The box of its graphics as they are scaled now, in canvas units from its pivot.
    Rect Extent();
    /// The same around its place on the canvas.
    Rect Footprint();
    /// Canvas units that its rise has still to go, while it rises.
    float RiseLeft() const;
    /// The most that a rise goes.
    float FullRise() const { return yInc + randRange; }

    /// Of the rise, the fade and the growth, in seconds.
    float animationTime = 0.5f;
    /// Once for each appearance.
    Signal<UIFloatingText&> OnAnimationEnded;

    void Describe(Fields& fields) override;
    void onWake() override;
    void onFrame() override;

private:
    void rewind();
    void fadeGraphics(float alpha, float seconds);

    Handle<Label> text;
    Handle<Label> multiplierText;
    Handle<Label> subtitleText;
    Handle<Picture> multiplierImage;
    float yInc = 25;
    float randRange = 5;
    Handle<AlphaGroup> canvasGroup;

    Vec2 originalAnchoredPos;
    FloatInterpolator canvasGroupInterpolator{1.0f};
    /// The anchored y.
    FloatInterpolator interpolator;
    Vector3_Interpolator scaleInterpolator;
    bool isAnimating = false;
    Vec3 initialLocalScale{1};
};

} // namespace Tarvo
