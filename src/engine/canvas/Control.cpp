/*
 * Holds the press animation that controls share, and the state of toggles. The press is not
 * stepped each frame: setHeld notes the time of the change, and PressDepth works out the depth
 * from the clock whenever it is asked.
 */
#include "engine/canvas/Control.h"

#include "engine/assets/Fields.h"
#include "engine/canvas/Graphic.h"
#include "engine/scene/Engine.h"

namespace Tarvo {

namespace {

constexpr float PRESS_SECONDS = 0.05f;
constexpr float SPRING_SECONDS = 0.4f;
/// Per second, and radians per second.
constexpr float SPRING_DAMPING = 13;
constexpr float SPRING_FREQUENCY = 28;
/// A control that is larger than this both ways is a backdrop or a touch zone, which must not squash.
constexpr float LARGEST_BUTTON = 220;

} // namespace

void Control::Describe(Fields& fields) {
    fields("interactable", isInteractable);
    fields("feedback", hasFeedback);
}

void Control::SetTint(Color tint) {
    if (const Handle<Graphic> graphic = Owner().GetInChildren<Graphic>(Search::All))
        graphic->CrossFadeColor(tint, 0);
}

void Control::setHeld(bool held) {
    const Vec2 size = GetRect().Area().size;
    // The limits apply only to a press, so a release always gets through. The shorter side
    // decides: 300 by 100 still squashes, 300 by 250 does not.
    if (held == isHeld || (held && (!hasFeedback || std::min(size.x, size.y) > LARGEST_BUTTON)))
        return;
    isHeld = held;
    heldChangedAt = Time().realNow;
    // Set on release too, because the spring back is still to be shown.
    GetRect().companions.pressed = this;
}

float Control::PressDepth() const {
    const auto seconds = static_cast<float>(Time().realNow - heldChangedAt);
    // Starts at 0.4 so that even a very short tap shows, and is at 0.7 after 0.025 seconds.
    if (isHeld)
        return Lerp(0.4f, 1.0f, seconds / PRESS_SECONDS);
    // A time of 0 means never pressed; without that test, controls would spring in the first
    // moments of the clock. The depth swings from 1 to about -0.26 after 0.1 seconds, and is
    // negligible by the cut-off.
    const bool isSpringing = heldChangedAt > 0 && seconds < SPRING_SECONDS;
    return isSpringing ? std::exp(-SPRING_DAMPING * seconds) * std::cos(SPRING_FREQUENCY * seconds) : 0;
}

void Button::Describe(Fields& fields) {
    Control::Describe(fields);
    fields("onClick", clicked);
}

void Toggle::Describe(Fields& fields) {
    Control::Describe(fields);
    fields("on", isOn);
    fields("radio", isRadio);
    fields("whenOn", whenOn);
    fields("whenOff", whenOff);
    fields("onChange", changed);
}

void Toggle::onWake() {
    Control::onWake();
    show();
}

void Toggle::SetOn(bool value) {
    if (std::exchange(isOn, value) == value)
        return;
    // Comes before the signal, so that listeners find both the value and the objects already
    // switched.
    show();
    changed.CallGuarded(value);
}

void Toggle::show() {
    if (whenOn)
        whenOn->SetActive(isOn);
    if (whenOff)
        whenOff->SetActive(!isOn);
}

void PointerNotices::Describe(Fields& fields) {
    Control::Describe(fields);
    fields("onDragStart", dragStarted);
    fields("onDragEnd", dragEnded);
    fields("onPointerEnter", pointerEntered);
}

} // namespace Tarvo
