/*
 * Animates one slide in and out. Appear() and Disappear() start routines that set targets on the
 * interpolators and wait between the stages, while onFrame() copies the moving values to the text,
 * picture, alpha group and mask. The routines report to introScript, which starts the next slide
 * when this one begins to leave. didAppear links the two: a slide can leave only after its entry
 * has run to the end.
 */
#include "flow/intro/UIIntroStep.h"

#include "engine/canvas/Canvas.h"
#include "engine/canvas/Label.h"
#include "engine/canvas/Picture.h"
#include "flow/intro/UIIntro.h"
#include "presentation/api/AudioNames.h"
#include "ui/framework/UIButton.h"

namespace Tarvo {

void UIIntroStep::Describe(Fields& fields) {
    fields("introScript", introScript);
    fields("stepImage", stepImage);
    fields("stepText", stepText);
    fields("alphaGroup", alphaGroup);
    fields("nextButton", nextButton);
    fields("disappearTime", disappearTime);
    fields("mask", mask);
    fields.Handler("OnTouchNextButton", {this, &UIIntroStep::OnTouchNextButton});
}

void UIIntroStep::onWake() {
    ComponentDispatcher::onWake();
    nextButton->Disappear(false);
    // The scales set in the scene are kept, because each entry animation is worked out from them.
    textInitialLocalScale = stepText->Owner().LocalScale();
    imageInitialLocalScale = stepImage->Owner().LocalScale();
    textScaleInterpolator.setTarget(textInitialLocalScale);
    imageScaleInterpolator.setTarget(imageInitialLocalScale);
}

void UIIntroStep::onFrame() {
    if (textScaleInterpolator.isAnimated())
        stepText->Owner().SetLocalScale(textScaleInterpolator.value());
    if (imageScaleInterpolator.isAnimated())
        stepImage->Owner().SetLocalScale(imageScaleInterpolator.value());
    if (alphaGroupInterpolator.isAnimated())
        alphaGroup->SetAlpha(alphaGroupInterpolator.value());
    if (maskScaleInterpolator.isAnimated())
        mask->Owner().SetLocalScale(maskScaleInterpolator.value());
}

void UIIntroStep::Appear(bool animate) {
    didAppear = false;
    Owner().SetActive(true);
    StartRoutine(appearAnimated(animate));
}

void UIIntroStep::Disappear(bool) {
    // Touches are ignored during the entry, and again once the exit has begun and cleared the
    // flag, so a double touch cannot report the slide gone twice.
    if (didAppear)
        StartRoutine(disappearAnimated());
}

Routine UIIntroStep::appearAnimated(bool animate) {
    stepText->SetFadeAlpha(0);
    introScript->OnStepWillAppear(this);
    if (mask)
        maskScaleInterpolator.setTarget(Vec3(1.4f), 3);
    // The text starts at two thirds of its own size and grows back to full.
    textScaleInterpolator.setTarget(textInitialLocalScale / 1.5f);
    textScaleInterpolator.setTarget(textInitialLocalScale, 0.6f, 0.8f);
    imageScaleInterpolator.setTarget(imageInitialLocalScale);
    // The picture's slow growth of 4% takes 4.5 seconds, so it is still moving when the next
    // button comes after 1.5 + 1.5 = 3 seconds.
    imageScaleInterpolator.setTarget(imageInitialLocalScale * 1.04f, 4.5f);
    if (animate) {
        // Set directly as well, so the slide is not seen opaque before onFrame() applies the first
        // value. Without animate the alpha is left as it is.
        alphaGroup->SetAlpha(0);
        alphaGroupInterpolator.setTarget(0);
        alphaGroupInterpolator.setTarget(1, 1);
    }
    co_await Seconds{1.5f};
    stepText->CrossFadeAlpha(1, 1, FadeClock::Real);
    co_await Seconds{1.5f};
    AudioManager::Instance()->PlaySound(AudioGroups::BRANNOCK_BUTTON_APPEAR);
    nextButton->Appear(true);
    nextButton->ForceCanDispatchTouch(true);
    introScript->OnStepDidAppear(this);
    didAppear = true;
}

Routine UIIntroStep::disappearAnimated() {
    didAppear = false;
    nextButton->Disappear(true);
    // Reported before the fade, so the next slide comes in while this one goes out, and the list
    // has dropped this slide before it is destroyed.
    introScript->OnStepDidDisappear(this);
    // The text goes in half the time: with disappearTime 1 it is gone after 0.5 seconds, the whole
    // slide after 1.
    stepText->CrossFadeAlpha(0, disappearTime / 2, FadeClock::Real);
    alphaGroupInterpolator.setTarget(alphaGroup->Alpha());
    alphaGroupInterpolator.setTarget(0, disappearTime);
    co_await Seconds{disappearTime};
    Owner().Destroy();
}

} // namespace Tarvo
