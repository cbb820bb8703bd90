/*
 * Drives a label's text and colour: a blend rewritten each frame, and a routine that counts up and
 * ends in a bump. SetValue stops a running count, which would otherwise overwrite the new text on
 * the next frame.
 */
#include "ui/framework/UIText.h"

#include "engine/animation/Animator.h"
#include "engine/assets/Fields.h"
#include "engine/canvas/Label.h"
#include "engine/scene/Engine.h"
#include "ui/framework/UIAnimationHash.h"

namespace Tarvo {

void UIText::Describe(Fields& fields) {
    fields("pingPongColor", pingPongColor);
    fields("colorPingPong", colorPingPong);
    fields("pingPongSpeed", pingPongSpeed);
}

void UIText::onWake() {
    text = Owner().Get<Label>();
    originalColor = text->GetColor();
    animator = Owner().Get<Animator>();
    if (animator)
        animator->SetUseRealTime(true);
}

void UIText::onFrame() {
    if (!pingPongColor)
        pingPongTime = 0;
    // Written each frame even when the pulse is off, so a colour set on the label elsewhere does
    // not last. At a speed of 4 one swing there and back takes half a second.
    text->SetColor(Lerp(originalColor, colorPingPong, PingPong(pingPongTime, 1)));
    if (pingPongColor)
        pingPongTime += Time().delta * pingPongSpeed;
}

void UIText::SetValue(std::string_view value, bool bump) {
    Owner().SetActive(true);
    StopAllRoutines();
    // Looked up afresh rather than through the member, which is empty until the wake.
    Owner().Get<Label>()->SetText(value);
    if (bump)
        playBump();
}

void UIText::IncrementToInteger(int from, int target, float time) {
    Owner().SetActive(true);
    if (time <= 0)
        SetValue(std::to_string(target), true);
    else
        StartRoutine(countUp(from, target, time));
}

Routine UIText::countUp(int from, int target, float time) {
    const std::string sign = target < 0 ? "-" : "";
    // Counts in magnitudes with the sign put in front. Going through double keeps the lowest int
    // from overflowing in abs.
    const double goal = std::abs(static_cast<double>(target));
    const auto show = [&](double value) { text->SetText(sign + std::to_string(static_cast<std::int64_t>(value))); };
    double value = 0;
    for (float elapsed = 0; elapsed <= time && value != goal;) {
        elapsed += Time().delta;
        value = goal * std::min(elapsed / time, 1.0f);
        // From 20 to 100 in one second, the display stays at 20 until 0.2 seconds have passed,
        // then shows 50 at 0.5.
        show(std::min(std::max<double>(value, from), goal));
        co_await NextFrame{};
    }
    show(goal);
    playBump();
}

void UIText::playBump() {
    if (animator)
        animator->SetTrigger(UIAnimationHash::Bump2);
}

} // namespace Tarvo
