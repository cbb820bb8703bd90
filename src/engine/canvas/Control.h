#pragma once

#include "engine/base/Signal.h"
#include "engine/canvas/UiRect.h"

namespace Tarvo {

/// Something that answers touches on the graphics on and under its object. A touch belongs to the nearest control above
/// the graphic where it began. Positions are pixels.
class Control : public UiComponent {
public:
    /// One that is not interactable still stops touches, and does nothing with them.
    bool IsInteractable() const { return isInteractable; }
    void SetInteractable(bool value) { isInteractable = value; }
    /// Multiplies the colour of the control's first graphic.
    void SetTint(Color tint);

    /// 1 while it is held, then springing back around 0.
    float PressDepth() const;

    void Describe(Fields& fields) override;

protected:
    virtual void onTouchDown(Vec2 /*pixel*/) {}
    /// The touch ended on the control where it began, and did not turn into another's drag.
    virtual void onTap() {}
    /// A drag goes to the nearest control that takes drags, at or above the one that was touched.
    virtual bool takesDrags() const { return false; }
    virtual void onDragStart(Vec2 /*pixel*/) {}
    virtual void onDrag(Vec2 /*pixel*/) {}
    virtual void onDragEnd() {}
    virtual void onPointerEnter() {}
    /// False leaves the wheel to the controls above.
    virtual bool onWheel(float /*notches*/) { return false; }

    /// Whether it squashes and darkens while it is held.
    bool hasFeedback = false;

private:
    friend class TouchRouter;

    void setHeld(bool held);

    bool isInteractable = true;
    bool isHeld = false;
    /// Real time.
    double heldChangedAt = 0;
};

/// Fires when a touch begins and ends on it. It squashes and darkens by itself while it is held.
class Button final : public Control {
public:
    Button() { hasFeedback = true; }

    Signal<> clicked;

    void Describe(Fields& fields) override;

private:
    void onTap() override { clicked.CallGuarded(); }
};

/// A switch, check box or radio button.
class Toggle final : public Control {
public:
    Toggle() { hasFeedback = true; }

    bool IsOn() const { return isOn; }
    /// Fires `changed` at once, if it is a change.
    void SetOn(bool value);

    Signal<bool> changed;

    void Describe(Fields& fields) override;
    void onWake() override;

private:
    void onTap() override { SetOn(isRadio || !isOn); }
    void show();

    bool isOn = false;
    bool isRadio = false;
    Handle<SceneObject> whenOn;
    Handle<SceneObject> whenOff;
};

/// Tells when its object is dragged and when a pointer comes over it.
class PointerNotices final : public Control {
public:
    Signal<> dragStarted;
    Signal<> dragEnded;
    Signal<> pointerEntered;

    void Describe(Fields& fields) override;

private:
    bool takesDrags() const override { return true; }
    void onDragStart(Vec2) override { dragStarted.CallGuarded(); }
    void onDragEnd() override { dragEnded.CallGuarded(); }
    void onPointerEnter() override { pointerEntered.CallGuarded(); }
};

} // namespace Tarvo
