/*
 * Declares a message that can be played repeatedly: its settings are filled through Describe, and
 * its running state is reset by Appear.
 */
#pragma once

#include "engine/base/Signal.h"
#include "presentation/interpolation/Interpolators.h"
#include "ui/framework/UIAbstractBehaviour.h"

namespace Tarvo {

class AlphaGroup;
class Label;

/// A translated title and subtitle that stand for a moment, then rise and fade.
class UIFloatingLocalizedMessage final : public UIAbstractBehaviour {
public:
    void Appear(bool animate) override;
    void Disappear(bool animate) override;
    void SetLocalizedTextTerm(std::string_view key);
    void SetLocalizedSubtitleTextTerm(std::string_view key);
    void ActivateSubtitleText(bool active);

    /// Once for each appearance.
    Signal<UIFloatingLocalizedMessage&> OnAnimationEnded;

    void Describe(Fields& fields) override;
    void onWake() override;
    void onFrame() override;

private:
    void rewind();

    Handle<Label> textLoc;
    Handle<Label> subtitleTextLoc;
    // Height of the rise; a random offset drawn from randRange is added to it.
    float yInc = 25;
    float randRange = 5;
    float animationPosTime = 1.5f;
    float animationAlphaTime = 0.5f;
    float animationPosDelay = 1;
    float animationAlphaDelay = 2;
    bool keepInFront = true;
    // The position that rewind starts from, so repeated appearances don't drift.
    Vec2 startAnchoredPos;
    Handle<AlphaGroup> canvasGroup;

    // Starts at 1, fully opaque, the same alpha that rewind sets.
    FloatInterpolator canvasGroupInterpolator{1.0f};
    /// The anchored y.
    FloatInterpolator interpolator;
    // True from Appear until both interpolators finish or Disappear is called; onFrame does
    // nothing otherwise.
    bool isAnimating = false;
    Vec3 initialLocalScale{1};
};

} // namespace Tarvo
