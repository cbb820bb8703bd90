#pragma once

#include "core/events/ComponentDispatcher.h"
#include "presentation/interpolation/Interpolators.h"

namespace Tarvo {

class AlphaGroup;
class Graphic;
class Label;
class Picture;
class UIButton;
class UIIntro;

/// One slide of the story: it comes in, waits for its next button, and fades out over the following one's entry.
class UIIntroStep final : public ComponentDispatcher {
public:
    void Appear(bool animate);
    void Disappear(bool animate);
    void OnTouchNextButton() { Disappear(true); }

    void Describe(Fields& fields) override;
    void onWake() override;
    void onFrame() override;

private:
    Routine appearAnimated(bool animate);
    Routine disappearAnimated();

    Handle<UIIntro> introScript;
    Handle<Picture> stepImage;
    Handle<Label> stepText;
    Handle<AlphaGroup> alphaGroup;
    Handle<UIButton> nextButton;
    float disappearTime = 1; ///< Seconds.
    /// Optional. It grows while the slide comes in.
    Handle<Graphic> mask;

    Vector3_Interpolator textScaleInterpolator;
    Vector3_Interpolator imageScaleInterpolator;
    FloatInterpolator alphaGroupInterpolator;
    Vector3_Interpolator maskScaleInterpolator{Vec3(1)};
    Vec3 textInitialLocalScale{1};
    Vec3 imageInitialLocalScale{1};
    bool didAppear = false;
};

} // namespace Tarvo
