/*
 * Input's `touched` signal drives one finger through begin, move and end, which turn it into calls
 * on two controls: the one that is pressed and the nearest one that takes drags. Both are found by
 * walking up from the graphic under the finger. Once a drag starts the press is given up, so a
 * touch does not end as both a drag and a tap. The wheel and hovering are handled apart from this,
 * after each input update.
 */
#include "engine/canvas/private/TouchRouter.h"

#include "engine/canvas/Canvas.h"
#include "engine/canvas/CanvasSystem.h"
#include "engine/canvas/Graphic.h"
#include "engine/scene/Engine.h"

namespace Tarvo {

namespace {

/// How far a finger strays, in canvas units, before it drags.
constexpr float DRAG_THRESHOLD = 8;

/// The first enabled control, on the graphic's object or above it, that is accepted.
template <class Accepts>
Control* findControl(const Graphic* graphic, Accepts accepts) {
    for (Handle<SceneObject> object = graphic ? &graphic->Owner() : nullptr; object; object = object->Parent())
        for (const Handle<Control>& control : object->GetAll<Control>())
            if (control->IsLive() && accepts(*control))
                return control;
    return nullptr;
}

bool answers(const Control* control) {
    return control && control->IsLive() && control->IsInteractable();
}

} // namespace

TouchRouter::TouchRouter(const CanvasSystem& system) : system(system) {
    The<Input>().touched.Add({this, &TouchRouter::onTouch});
    The<Input>().updated.Add({this, &TouchRouter::onInputUpdated});
}

Handle<Control> TouchRouter::ControlOf(const Graphic* graphic) {
    return findControl(graphic, [](const Control&) { return true; });
}

void TouchRouter::onTouch(const Touch& touch) {
    if (touch.phase == TouchPhase::Began) {
        begin(touch);
    } else if (touch.finger == finger) {
        // Stored before end is called, since isOverPressed looks up what lies at this position.
        position = touch.position;
        if (touch.IsOver())
            end(touch.phase == TouchPhase::Cancelled);
        else
            move(touch);
    }
}

void TouchRouter::begin(const Touch& touch) {
    const Handle<Graphic> graphic = system.GraphicAt(touch.position);
    const Handle<Control> control = ControlOf(graphic);
    if (!control)
        return;
    // Claimed even while another finger is being followed, because a gesture would otherwise take
    // up the touch.
    The<Input>().Claim(touch.finger);
    if (finger)
        return;
    finger = touch.finger;
    position = touch.position;
    dragged = findControl(graphic, [](const Control& above) { return above.takesDrags(); });
    if (answers(control)) {
        pressed = control;
        pressed->setHeld(true);
        pressed->onTouchDown(position);
    }
    // A control that is both pressed and dragged has already had its onTouchDown above.
    if (dragged != control && answers(dragged))
        dragged->onTouchDown(position);
}

void TouchRouter::move(const Touch& touch) {
    if (answers(dragged) && !isDragging &&
        Distance(touch.start, position) >= DRAG_THRESHOLD * Canvas::PixelsPerUnit()) {
        isDragging = true;
        // This leaves `pressed` null, so that end finds nothing to tap.
        release();
        dragged->onDragStart(touch.start);
    }
    if (isDragging && answers(dragged))
        dragged->onDrag(position);
    // Sliding off the control lets it go and sliding back holds it again, as long as no drag has
    // begun.
    if (pressed)
        pressed->setHeld(isOverPressed());
}

void TouchRouter::end(bool isCancelled) {
    finger.reset();
    // Judged before release, which clears `pressed`. The handlers below run when the finger, the
    // press and the drag are already reset.
    const Handle<Control> tapped = !isCancelled && answers(pressed) && isOverPressed() ? pressed : nullptr;
    release();
    if (std::exchange(isDragging, false) && dragged)
        dragged->onDragEnd();
    if (tapped)
        tapped->onTap();
}

bool TouchRouter::isOverPressed() const {
    return ControlOf(system.GraphicAt(position)) == pressed.Get();
}

void TouchRouter::release() {
    if (pressed)
        pressed->setHeld(false);
    pressed = nullptr;
}

void TouchRouter::onInputUpdated() {
    const Vec2 pointer = The<Input>().Pointer();
    // The wheel is offered to each interactable control on the way up until one returns true from
    // onWheel.
    if (const float notches = The<Input>().Wheel(); notches != 0)
        findControl(system.GraphicAt(pointer),
                    [&](Control& above) { return answers(&above) && above.onWheel(notches); });
    if (std::exchange(lastPointer, pointer) == pointer)
        return;

    const Handle<Graphic> before = std::exchange(hovered, system.GraphicAt(pointer));
    if (hovered == before.Get())
        return;
    // The search ends at the first control that the pointer was already in.
    findControl(hovered, [&](Control& above) {
        if (before && before->Owner().IsInside(above.Owner()))
            return true;
        if (answers(&above))
            above.onPointerEnter();
        // The walk goes on, so that nested controls entered in one move are all told, the
        // innermost first.
        return false;
    });
}

} // namespace Tarvo
