/*
 * Plays a floating notice in stages that interpolators chain through their end callbacks. Appear
 * fades the whole in while the multiplier text grows, onAppear flies that text to its resting
 * place, and endAnimation lets everything rise, shrink and fade out. The interpolators hold the
 * moving values, and onFrame copies those that are running to the objects. Resting positions and
 * scales are recorded once in onWake, and rewind restores the notice from them.
 */
#include "ui/hud/UIFloatingPerfect.h"

#include "engine/assets/Fields.h"
#include "engine/canvas/Canvas.h"
#include "engine/canvas/Label.h"
#include "ui/framework/UITemplates.h"

namespace Tarvo {

namespace {

constexpr float FADE_IN_TIME = 0.3f;
constexpr float FLIGHT_TIME = 0.6f;
constexpr float FLIGHT_BOUNCE = 1.5f;
constexpr float LANDING_TIME = 0.3f;
constexpr float LANDING_BOUNCE = 1.2f;
constexpr float FINAL_SCALE = 0.5f;

} // namespace

void UIFloatingPerfect::Describe(Fields& fields) {
    fields("multiplierText", multiplierText);
    fields("yInc", yInc);
    fields("animationTime", animationTime);
    fields("canvasGroup", canvasGroup);
}

void UIFloatingPerfect::onWake() {
    // Joins the canvas first, so that the positions recorded below are those it has under that
    // parent.
    AddToMainCanvas(*this);
    multiplierTransform = &multiplierText->GetRect();
    initialLocalScale = Owner().LocalScale();
    originalAnchoredPos = rectTransform()->AnchoredPosition();
    // Start and resting place are equal at first, so without SwitchToRectTransform the flight
    // covers no distance.
    multiplierStartAnchoredPos = multiplierTextInitialAnchoredPos = multiplierTransform->AnchoredPosition();
    initialMultiplierTextLocalScale = multiplierText->Owner().LocalScale();
    // These two links of the chain stay set for good. The one on the canvas group is set by each
    // Appear, because that interpolator runs twice in a showing.
    multipliertextInterpolator.interpolationEndedCallbackBlank = {this, &UIFloatingPerfect::endAnimation};
    verticalInterpolator.interpolationEndedCallbackBlank = {this, &UIFloatingPerfect::onAnimationEnded};
    Owner().SetActive(false);
}

void UIFloatingPerfect::SwitchToRectTransform(UiRect* rectangle) {
    if (!rectangle)
        return;
    // Both centres are taken in the text's own space. With the target at (120, 40) and its own
    // centre at (0, 10), the text moves by (120, 30). The new start is kept for later showings
    // too.
    const Vec2 offset =
        multiplierTransform->ScreenToLocal(rectangle->ScreenCenter()) - multiplierTransform->LocalRect().Center();
    multiplierStartAnchoredPos = multiplierTransform->AnchoredPosition() + offset;
    multiplierTransform->SetAnchoredPosition(multiplierStartAnchoredPos);
}

void UIFloatingPerfect::SetMultiplierText(std::string_view value) {
    if (multiplierText)
        multiplierText->SetText(value);
}

void UIFloatingPerfect::Appear(bool /*animate*/) {
    Owner().SetLocalScale(initialLocalScale);
    Owner().SetActive(true);
    // Must precede the lines below: it leaves the group at full alpha and the text's scale at
    // rest, and they then set the starting values of the fade and the growth.
    rewind();
    multiplierTransform->SetAnchoredPosition(multiplierStartAnchoredPos);
    if (canvasGroup)
        canvasGroup->SetAlpha(0);
    // The call without a duration sets the starting value, and the one with a duration animates
    // from there. The same pairing is used for the scale below and in the later stages.
    canvasGroupInterpolator.setTarget(0);
    canvasGroupInterpolator.setTarget(1, FADE_IN_TIME);
    canvasGroupInterpolator.interpolationEndedCallbackBlank = {this, &UIFloatingPerfect::onAppear};
    multiplierTextScaleInterpolator.setTarget(Vec3(0));
    multiplierTextScaleInterpolator.setTarget(initialMultiplierTextLocalScale, FADE_IN_TIME);
}

void UIFloatingPerfect::onAppear() {
    // The same interpolator fades the notice out in endAnimation; with the callback still set, the
    // end of that fade would start the flight again.
    canvasGroupInterpolator.ResetCallbackBlank();
    multipliertextInterpolator.setTarget(multiplierTransform->AnchoredPosition());
    multipliertextInterpolator.setTarget(multiplierTextInitialAnchoredPos, FLIGHT_TIME);
    bounceMultiplier(FLIGHT_BOUNCE, FLIGHT_TIME);
}

void UIFloatingPerfect::endAnimation() {
    // The rise gets what the first two stages leave: an animationTime of 2 gives 2 - 0.3 - 0.6 =
    // 1.1 seconds. At 0.9 or less nothing is left and the notice ends at once.
    const float timeLeft = animationTime - FADE_IN_TIME - FLIGHT_TIME;
    if (timeLeft <= 0) {
        onAnimationEnded();
        return;
    }
    verticalInterpolator.setTarget(originalAnchoredPos.y + yInc, timeLeft);
    canvasGroupInterpolator.setTarget(0, timeLeft);
    // Has a fixed length, unlike its neighbours, which share the time left.
    bounceMultiplier(LANDING_BOUNCE, LANDING_TIME);
    scaleInterpolator.setTarget(initialLocalScale * FINAL_SCALE, timeLeft);
}

void UIFloatingPerfect::bounceMultiplier(float factor, float seconds) {
    // Starts from the scale recorded at the wake, so the flight's factor of 1.5 and the landing's
    // 1.2 do not multiply.
    multiplierTextScaleInterpolator.setTarget(initialMultiplierTextLocalScale);
    multiplierTextScaleInterpolator.setTarget(initialMultiplierTextLocalScale * factor, seconds,
                                              AnimatedInterpolationMode::Bounce);
}

void UIFloatingPerfect::Disappear(bool /*animate*/) {
    rewind();
    Owner().SetActive(false);
}

void UIFloatingPerfect::rewind() {
    verticalInterpolator.setTarget(originalAnchoredPos.y);
    canvasGroupInterpolator.setTarget(1);
    scaleInterpolator.setTarget(initialLocalScale);
    multiplierTextScaleInterpolator.setTarget(initialMultiplierTextLocalScale);
    multipliertextInterpolator.setTarget(multiplierTextInitialAnchoredPos);
    // The vertical interpolator carries only y, so the full position is put back directly.
    rectTransform()->SetAnchoredPosition(originalAnchoredPos);
    if (canvasGroup)
        canvasGroup->SetAlpha(1);
}

void UIFloatingPerfect::onFrame() {
    // Interpolators at rest are skipped, so values set directly by Appear or rewind are not
    // overwritten.
    if (canvasGroup && canvasGroupInterpolator.isAnimated())
        canvasGroup->SetAlpha(canvasGroupInterpolator.value());
    if (scaleInterpolator.isAnimated())
        Owner().SetLocalScale(scaleInterpolator.value());
    if (verticalInterpolator.isAnimated())
        setAnchoredY(verticalInterpolator.value());
    if (multipliertextInterpolator.isAnimated())
        multiplierTransform->SetAnchoredPosition(multipliertextInterpolator.value());
    if (multiplierTextScaleInterpolator.isAnimated())
        multiplierText->Owner().SetLocalScale(multiplierTextScaleInterpolator.value());
}

} // namespace Tarvo
