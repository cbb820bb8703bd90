/*
 * Steps a medal count from one value to another while the music is faded out. SetValues must come
 * first, since Appear picks its sound by the direction stored there. Once the popup is shown,
 * count calls itself through Invoker until the target is reached, and then closes the popup.
 * onStart silences the playlist and onDestroy brings it back.
 */
#include "ui/popups/UIPopupMedals.h"

#include "core/routines/Invoker.h"
#include "engine/animation/Animator.h"
#include "engine/assets/Fields.h"
#include "engine/canvas/Label.h"
#include "engine/scene/Engine.h"
#include "presentation/api/AudioNames.h"
#include "presentation/audio/AudioManager.h"
#include "ui/framework/UIAnimationHash.h"

namespace Tarvo {

namespace {

constexpr float MUSIC_OUT_TIME = 0.2f;
constexpr float MUSIC_RETURN_TIME = 0.5f;
// The count slows down over its last steps.
constexpr float SLOWEST_STEP = 0.2f;
constexpr float FASTEST_STEP = 0.01f;
constexpr float SLOWING_STEPS = 30;

} // namespace

void UIPopupMedals::Describe(Fields& fields) {
    UIPopupBase::Describe(fields);
    fields("medalsCount", medalsCount);
    fields("changeTag", changeTag);
    fields("labelAnimator", labelAnimator);
    fields.Handler("OnTouchBackground", {this, &UIPopupMedals::OnTouchBackground});
}

void UIPopupMedals::onWake() {
    ignoreTimeScale = true;
    destroyOnDisappear = true;
    UIPopupBase::onWake();
}

void UIPopupMedals::onStart() {
    AudioManager::Instance()->FadeCurrentPlaylistToVolume(0, MUSIC_OUT_TIME);
}

void UIPopupMedals::onDestroy() {
    UIPopupBase::onDestroy();
    // When the engine is quitting there is no music to bring back.
    if (!Engine::Current().IsQuitting())
        AudioManager::Instance()->FadeCurrentPlaylistToVolume(AudioVolumes::MUSIC, MUSIC_RETURN_TIME);
}

void UIPopupMedals::SetValues(int start, int target, bool countUp) {
    startValue = currentValue = start;
    targetValue = target;
    increment = countUp;
    showCurrentValue();
    if (changeTag) {
        const int change = target - start;
        changeTag->SetActive(change != 0);
        // A negative number brings its own minus, so only a rise needs a sign added.
        if (const Handle<Label> text = changeTag->GetInChildren<Label>(Search::All))
            text->SetText(change > 0 ? "+" + std::to_string(change) : std::to_string(change));
    }
}

void UIPopupMedals::Appear(bool animate) {
    AudioManager::Instance()->PlaySound(increment ? AudioGroups::CONTINUE_UP : AudioGroups::GO_TO_WORLD);
    UIPopupBase::Appear(animate);
}

void UIPopupMedals::OnTouchBackground() {
    // A call of count that is still pending then finds the target reached and does not step on.
    currentValue = targetValue;
    showCurrentValue();
    Disappear(true);
}

// Each call shows one value, moves on by one and books the next call. From 5 up to 7 it shows 5, 6
// and 7, and closes on the 7.
void UIPopupMedals::count() {
    if (!medalsCount)
        return;
    // The target wins, so that a count in the wrong direction ends at once.
    currentValue = increment ? std::min(std::max(currentValue, startValue), targetValue)
                             : std::max(std::min(currentValue, startValue), targetValue);
    showCurrentValue();
    if (currentValue == targetValue) {
        Disappear(true);
        return;
    }
    currentValue += increment ? 1 : -1;
    if (increment && labelAnimator)
        labelAnimator->SetTrigger(UIAnimationHash::Bump1);
    // Measured after the step. With 30 or more left the wait is 0.01 s, with 15 left 0.105 s, and
    // before the final value 0.2 s.
    const auto remaining = static_cast<float>(std::abs(currentValue - targetValue));
    Invoker::InvokeDelayed({this, &UIPopupMedals::count},
                           Lerp(SLOWEST_STEP, FASTEST_STEP, Clamp01(remaining / SLOWING_STEPS)));
}

void UIPopupMedals::showCurrentValue() {
    if (medalsCount)
        medalsCount->SetText(std::to_string(currentValue));
}

} // namespace Tarvo
