/*
 * Moves a sign and its rays through a pop-in, a pulse and a shrink, which all write the same scale
 * and alpha. The pop-in and shrink run a ratio through `show`, while `onFrame` computes the pulse
 * itself; `isUnderAttack` holds the pulse off while either ratio runs. StartWarning leads to
 * onAppeared, which begins the pulse, and EndWarning leads to onDisappeared, which tells the
 * listener.
 */
#include "slingshot/zone/WarningAnimation.h"

#include "presentation/graphics/FXRays.h"

namespace Tarvo {

namespace {

constexpr int RAYS_QUEUE = 9000;
constexpr float APPEAR_TIME = 0.4f;
constexpr float DISAPPEAR_TIME = 0.75f;
/// Seconds for each radian of the pulse.
constexpr float PERIOD = 0.25f;
constexpr float PULSE_DIP = 0.9f;

} // namespace

void WarningAnimation::Describe(Fields& fields) {
    fields("rays", rays);
    fields("warningTransform", warningTransform);
    fields("appearCurve", appearCurve);
    fields.Handler("StartWarning", {this, &WarningAnimation::StartWarning});
    fields.Handler("EndWarning", {this, &WarningAnimation::EndWarning});
}

void WarningAnimation::onWake() {
    // The pop-in and the pulse are both measured from this scale, so it is read before either
    // changes it.
    initialScale = warningTransform->LocalScale();
    rays->SetRenderQueue(RAYS_QUEUE);
}

void WarningAnimation::onFrame() {
    The<AnimatedInterpolatorManager>().update(static_cast<float>(Time().now));
    if (scaleInterpolator.isAnimated())
        show(scaleInterpolator.value());
    if (!isUnderAttack)
        return;
    // Subtracting PI / 2 starts the sine at its lowest, so the pulse is 1 at t = 0 and follows the
    // pop-in without a jump. It dips to 0.9 at about 0.785 s and is back at 1 at about 1.57 s.
    const float pulse = Lerp(1, PULSE_DIP, std::sin(t / PERIOD - PI / 2) * 0.5f + 0.5f);
    warningTransform->SetLocalScale(initialScale * pulse);
    rays->SetRaysAlpha(startAlpha * pulse);
    t += Time().delta;
}

void WarningAnimation::StartWarning() {
    isUnderAttack = false;
    startScale = initialScale;
    startAlpha = 1;
    show(0);
    scaleInterpolator.setTarget(0);
    scaleInterpolator.setTarget(1, APPEAR_TIME, 0, appearCurve);
    scaleInterpolator.interpolationEndedCallbackBlank = {this, &WarningAnimation::onAppeared};
}

void WarningAnimation::EndWarning() {
    isUnderAttack = false;
    // Makes ratio 1 mean the sign as it looks now: ended at a pulse of 0.95, it shrinks from 0.95
    // of its scale instead of jumping to full size first.
    takeCurrentAsStart();
    scaleInterpolator.setTarget(1);
    scaleInterpolator.setTarget(0, DISAPPEAR_TIME, 0, appearCurve);
    scaleInterpolator.interpolationEndedCallbackBlank = {this, &WarningAnimation::onDisappeared};
}

void WarningAnimation::show(float ratio) {
    warningTransform->SetLocalScale(startScale * ratio);
    rays->SetRaysAlpha(startAlpha * ratio);
}

void WarningAnimation::takeCurrentAsStart() {
    startScale = warningTransform->LocalScale();
    startAlpha = rays->CurrentAlpha();
}

void WarningAnimation::onAppeared() {
    isUnderAttack = true;
    takeCurrentAsStart();
    t = 0;
}

void WarningAnimation::onDisappeared() {
    if (OnAnimationEnded)
        OnAnimationEnded();
}

} // namespace Tarvo
