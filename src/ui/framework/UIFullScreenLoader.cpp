/*
 * Plays a timed waiting scene and fades the whole group in and out. onWake() starts
 * pileUpPapers(), which fills the stacks one after another, triggers the figures, shows the stamp
 * and finally sets the flag that lets onFrame() rotate them. Appear() and Disappear() only set
 * targets for the interpolator, whose value onFrame() copies to the group.
 */
#include "ui/framework/UIFullScreenLoader.h"

#include "engine/animation/Animator.h"
#include "engine/assets/Fields.h"
#include "engine/canvas/Canvas.h"
#include "engine/canvas/Picture.h"
#include "engine/scene/Engine.h"

namespace Tarvo {

namespace {

constexpr Seconds BEAT{0.5f};
constexpr int STEPS_PER_STACK = 5;
constexpr float FADE_TIME = 0.2f;
constexpr float DEGREES_PER_SECOND = 20;

} // namespace

void UIFullScreenLoader::Describe(Fields& fields) {
    fields("imgProgressList", imgProgressList);
    fields("group", group);
    fields("assailantsTransformRoot", assailantsTransformRoot);
    fields("assailantAnimator", assailantAnimator);
    fields("stampImage", stampImage);
}

void UIFullScreenLoader::onWake() {
    // Starts the later cross-fade from nothing, so the stamp does not flash at full strength when
    // its object is activated.
    stampImage->SetFadeAlpha(0);
    stampImage->Owner().SetActive(false);
    StartRoutine(pileUpPapers());
}

Routine UIFullScreenLoader::pileUpPapers() {
    for (const Handle<Picture>& stack : imgProgressList) {
        for (int step = 0; step < STEPS_PER_STACK; ++step) {
            // Steps 0 to 4 show 0, 0.2, 0.4, 0.6 and 0.8, half a second each; the fill of 1
            // follows the loop, so a stack takes 2.5 s.
            SetProgress(stack, static_cast<float>(step) / STEPS_PER_STACK);
            co_await BEAT;
        }
        SetProgress(stack, 1);
    }
    co_await BEAT;
    assailantAnimator->SetTrigger("sendToCenter");
    co_await BEAT;
    stampImage->Owner().SetActive(true);
    stampImage->CrossFadeAlpha(1, BEAT.value, FadeClock::Real);
    // The first beat lasts as long as the stamp's fade, the second holds the finished picture
    // before the turning starts.
    co_await BEAT;
    co_await BEAT;
    isRotatingAssailant = true;
}

void UIFullScreenLoader::SetProgress(Picture* image, float value) {
    if (image)
        image->SetFillAmount(value);
}

void UIFullScreenLoader::onFrame() {
    Owner().SetAsLastSibling();
    if (isRotatingAssailant)
        assailantsTransformRoot->Rotate({0, 0, DEGREES_PER_SECOND * Time().delta});
    if (alphaInterpolator.isAnimated())
        group->SetAlpha(alphaInterpolator.value());
}

void UIFullScreenLoader::Appear(bool animate) {
    Owner().SetActive(true);
    group->SetAlpha(animate ? 0 : 1);
    if (animate) {
        alphaInterpolator.setTarget(0);
        alphaInterpolator.setTarget(1, FADE_TIME);
    }
}

void UIFullScreenLoader::Disappear(bool animate) {
    if (!animate) {
        remove();
        return;
    }
    // Starts from the current alpha, so leaving in the middle of the fade-in does not jump.
    alphaInterpolator.setTarget(group->Alpha());
    alphaInterpolator.setTarget(0, FADE_TIME);
    CallAfter(FADE_TIME, {this, &UIFullScreenLoader::remove});
}

void UIFullScreenLoader::remove() {
    Owner().SetActive(false);
    Owner().Destroy();
}

} // namespace Tarvo
