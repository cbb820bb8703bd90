#pragma once

#include "engine/canvas/Control.h"
#include "engine/input/Input.h"

namespace Tarvo {

class CanvasSystem;
class Graphic;

/// Turns touches into the presses, taps and drags of controls. It follows one finger at a time.
class TouchRouter final : public virtual Object {
public:
    explicit TouchRouter(const CanvasSystem& system);

    /// The nearest enabled control on or above the graphic. Null for a null graphic.
    static Handle<Control> ControlOf(const Graphic* graphic);
    Vec2 Position() const { return position; }

private:
    void onTouch(const Touch& touch);
    void onInputUpdated();
    void begin(const Touch& touch);
    void move(const Touch& touch);
    void end(bool isCancelled);
    bool isOverPressed() const;
    void release();

    const CanvasSystem& system;
    std::optional<int> finger;
    Vec2 position;
    Handle<Control> pressed;
    Handle<Control> dragged;
    bool isDragging = false;
    Vec2 lastPointer;
    Handle<Graphic> hovered;
};

} // namespace Tarvo
