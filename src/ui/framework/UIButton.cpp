/*
 * Drives a button's animator, tint and touch flag from its appearing, disappearing and being
 * pressed. onWake() records the resting pose and the components that the other methods use, and
 * adds onTouch() to the clicks. Animated arrivals go through acceptTouchesLater(), which opens
 * touches after a delay, and every later change of state stops that routine first.
 */
#include "ui/framework/UIButton.h"

#include "engine/animation/Animator.h"
#include "engine/assets/Fields.h"
#include "engine/canvas/Control.h"
#include "engine/canvas/Picture.h"
#include "engine/scene/SceneObject.h"
#include "presentation/api/AudioNames.h"
#include "presentation/audio/AudioManager.h"
#include "ui/framework/UIAnimationHash.h"

namespace Tarvo {

namespace {

constexpr float APPEAR_TIME = 0.6f;
constexpr float LOOK_FADE_TIME = 0.5f;
constexpr Color INACTIVE_TINT{0.5f, 0.5f, 0.5f, 1};
constexpr float INACTIVE_ALPHA = 0.5f;

} // namespace

void UIButton::Describe(Fields& fields) {
    fields("buttonImage", buttonImage);
    fields("detachOnTouch", detachOnTouch);
    fields.Handler("OnTouchEnded", {this, &UIButton::onTouchEnded});
}

void UIButton::onWake() {
    // Clean() returns to this pose, so it is read before any animation has been triggered here.
    originalPosition = Owner().GetOrAdd<UiRect>()->AnchoredPosition();
    originalLocalRotation = Owner().LocalRotation();
    if (!buttonImage)
        buttonImage = Owner().Get<Picture>();
    SetButtonActive(true);
    animator = Owner().Get<Animator>();
    if (animator)
        animator->SetUseRealTime(true);
    SetOnClick({this, &UIButton::onTouch});
}

// Adds to the handlers already there: onTouch() keeps its sound and animation when a screen adds
// its own action. Without a Button the action is dropped.
void UIButton::SetOnClick(Callback<> action) {
    if (const Handle<Button> button = Owner().Get<Button>())
        button->clicked.Add(std::move(action));
}

void UIButton::SetButtonActive(bool active) {
    const float seconds = std::exchange(isButtonActive, active) == active ? LOOK_FADE_TIME : 0;
    if (!buttonImage)
        return;
    buttonImage->CrossFadeAlpha(active ? 1 : INACTIVE_ALPHA, seconds, FadeClock::Real);
    buttonImage->CrossFadeColor(active ? Colors::WHITE : INACTIVE_TINT, seconds, FadeClock::Real);
}

void UIButton::Appear(bool animate) {
    Owner().SetActive(true);
    StopAllRoutines();
    // A finished "Disappear" holds its last pose, which would keep the button out of sight.
    if (animate || didDisappear)
        resetAnimator();
    if (animate) {
        play(UIAnimationHash::Appear);
        // Until the delay ends both flags keep their old values, so a button that had disappeared
        // still reports DidDisappear() for 0.6 s.
        StartRoutine(acceptTouchesLater());
    } else {
        didDisappear = false;
        canDispatchTouch = true;
    }
}

Routine UIButton::acceptTouchesLater() {
    co_await Seconds{APPEAR_TIME};
    canDispatchTouch = true;
    didDisappear = false;
}

void UIButton::Disappear(bool animate) {
    Owner().SetActive(true);
    didDisappear = true;
    // Cancels a pending acceptTouchesLater(). Otherwise a button told to appear and, 0.3 s later,
    // to disappear would accept touches again 0.3 s after that and no longer count as gone.
    StopAllRoutines();
    canDispatchTouch = false;
    if (animate)
        play(UIAnimationHash::Disappear);
    else
        Owner().SetActive(false);
}

void UIButton::Clean() {
    StopAllRoutines();
    resetAnimator();
    // Before onWake() the recorded pose holds no real values, and restoring it would misplace the
    // button.
    if (!HasWoken())
        return;
    rectTransform()->SetAnchoredPosition(originalPosition);
    Owner().SetLocalRotation(originalLocalRotation);
}

void UIButton::Detach() {
    // A second Detach() stops here, because the first one cleared canDispatchTouch; Appear() or
    // Attach() has to open it again.
    if (!isButtonActive || !canDispatchTouch)
        return;
    StopAllRoutines();
    canDispatchTouch = false;
    resetAnimator();
    play(UIAnimationHash::Detach);
}

void UIButton::Attach() {
    Owner().SetActive(true);
    // Clean() also stops routines, so it must come before the new one is started below.
    Clean();
    play(UIAnimationHash::Attach);
    StartRoutine(acceptTouchesLater());
}

void UIButton::onTouch() {
    AudioManager::Instance()->PlaySound(AudioGroups::TAP_BUTTON_DEFAULT);
    play(UIAnimationHash::Pressed);
    if (detachOnTouch)
        Detach();
}

void UIButton::onTouchEnded() {
    play(UIAnimationHash::Normal);
}

void UIButton::play(std::string_view trigger) {
    if (animator)
        animator->SetTrigger(trigger);
}

void UIButton::resetAnimator() {
    if (animator)
        animator->Reset();
}

} // namespace Tarvo
