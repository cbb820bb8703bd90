/*
 * Runs a message's rise and fade from two interpolators, one for the anchored y and one for the
 * alpha. Appear rewinds both and sets their targets; onFrame then copies the values to the canvas
 * and raises OnAnimationEnded when neither is animated any longer. The object stays active after
 * that, so hiding or despawning it is up to the listener.
 */
#include "ui/toasts/UIFloatingLocalizedMessage.h"

#include "engine/assets/Fields.h"
#include "engine/canvas/Canvas.h"
#include "engine/canvas/Label.h"
#include "ui/framework/UIRandom.h"
#include "ui/framework/UITemplates.h"

namespace Tarvo {

void UIFloatingLocalizedMessage::Describe(Fields& fields) {
    fields("textLoc", textLoc);
    fields("subtitleTextLoc", subtitleTextLoc);
    fields("yInc", yInc);
    fields("randRange", randRange);
    fields("animationPosTime", animationPosTime);
    fields("animationAlphaTime", animationAlphaTime);
    fields("animationPosDelay", animationPosDelay);
    fields("animationAlphaDelay", animationAlphaDelay);
    fields("keepInFront", keepInFront);
    fields("startAnchoredPos", startAnchoredPos);
    fields("canvasGroup", canvasGroup);
}

void UIFloatingLocalizedMessage::onWake() {
    // Kept so that Appear can undo a scale change made between two appearances.
    initialLocalScale = Owner().LocalScale();
    Owner().SetActive(false);
}

void UIFloatingLocalizedMessage::SetLocalizedTextTerm(std::string_view key) {
    textLoc->SetKey(key);
}

void UIFloatingLocalizedMessage::SetLocalizedSubtitleTextTerm(std::string_view key) {
    ActivateSubtitleText(true);
    if (subtitleTextLoc)
        subtitleTextLoc->SetKey(key);
}

void UIFloatingLocalizedMessage::ActivateSubtitleText(bool active) {
    SetShown(subtitleTextLoc, active);
}

void UIFloatingLocalizedMessage::Appear(bool /*animate*/) {
    Owner().SetLocalScale(initialLocalScale);
    isAnimating = true;
    Owner().SetActive(true);
    rewind();
    // Comes after rewind, which would otherwise replace these targets. With the default values the
    // rise runs from 1 s to 2.5 s and the fade from 2 s to 2.5 s, so they end together.
    interpolator.setTarget(startAnchoredPos.y + yInc + UIRandom::Spread(randRange), animationPosTime,
                           animationPosDelay);
    if (canvasGroup)
        canvasGroupInterpolator.setTarget(0, animationAlphaTime, animationAlphaDelay);
}

// Ends an appearance early: onFrame then returns at once, so OnAnimationEnded isn't raised.
void UIFloatingLocalizedMessage::Disappear(bool /*animate*/) {
    isAnimating = false;
    rewind();
    Owner().SetActive(false);
}

void UIFloatingLocalizedMessage::rewind() {
    interpolator.setTarget(startAnchoredPos.y);
    rectTransform()->SetAnchoredPosition(startAnchoredPos + Vec2(UIRandom::Spread(randRange), 0));
    canvasGroupInterpolator.setTarget(1);
    if (canvasGroup)
        canvasGroup->SetAlpha(1);
}

void UIFloatingLocalizedMessage::onFrame() {
    if (!isAnimating)
        return;
    if (keepInFront)
        Owner().SetAsLastSibling();
    // Without a canvasGroup, Appear gives this interpolator no fade, so the handle isn't touched
    // and the rise alone decides the end.
    if (canvasGroupInterpolator.isAnimated())
        canvasGroup->SetAlpha(canvasGroupInterpolator.value());
    if (interpolator.isAnimated())
        setAnchoredY(interpolator.value());
    if (!canvasGroupInterpolator.isAnimated() && !interpolator.isAnimated()) {
        // Cleared before the signal, so a listener may call Appear again without its new animation
        // being switched off here.
        isAnimating = false;
        OnAnimationEnded(*this);
    }
}

} // namespace Tarvo
