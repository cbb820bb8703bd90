#pragma once

#include "engine/base/Signal.h"
#include "engine/canvas/UiRect.h"

namespace Tarvo {

class Graphic;

/// Something that answers touches on the graphics on and under its object. A touch belongs to the nearest control above
/// the graphic where it began. Positions are pixels.
class Control : public UiComponent {
public:
    /// One that is not interactable still stops touches, and does nothing with them.
    bool IsInteractable() const { return isInteractable; }
    void SetInteractable(bool value) { isInteractable = value; }
    /// Multiplies the colour of the control's first graphic.
    void SetTint(Color tint);

    void Describe(Fields& fields) override;

private:
    bool isInteractable = true;
};

/// Fires when a touch begins and ends on it. It squashes and darkens by itself while it is held.
class Button final : public Control {
public:
    Signal<> clicked;

    void Describe(Fields& fields) override;
};

/// A switch, check box or radio button.
class Toggle final : public Control {
public:
    bool IsOn() const { return isOn; }
    /// Fires `changed` at once, if it is a change.
    void SetOn(bool value);

    Signal<bool> changed;

    void Describe(Fields& fields) override;

private:
    bool isOn = false;
};

/// Tells when its object is dragged and when a pointer comes over it.
class PointerNotices final : public Control {
public:
    Signal<> dragStarted;
    Signal<> dragEnded;
    Signal<> pointerEntered;

    void Describe(Fields& fields) override;
};

} // namespace Tarvo
