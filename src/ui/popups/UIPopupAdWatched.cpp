/*
 * Plays a farewell animation as soon as the popup has appeared, waits for it and then disappears.
 */
#include "ui/popups/UIPopupAdWatched.h"

#include "engine/animation/Animator.h"
#include "engine/assets/Fields.h"
#include "ui/framework/UIAnimationHash.h"

namespace Tarvo {

namespace {

constexpr RealSeconds FAREWELL_TIME{0.6f};

} // namespace

void UIPopupAdWatched::Describe(Fields& fields) {
    UIPopupBase::Describe(fields);
    fields("adAnimator", adAnimator);
}

void UIPopupAdWatched::onWake() {
    // The popup keeps moving while the game's time is stopped.
    ignoreTimeScale = true;
    destroyOnDisappear = true;
    UIPopupBase::onWake();
}

Routine UIPopupAdWatched::leave() {
    adAnimator->SetTrigger(UIAnimationHash::Disappear);
    // Gives the triggered animation 0.6 real seconds before the popup itself starts to leave.
    co_await FAREWELL_TIME;
    Disappear(true);
}

} // namespace Tarvo
