#pragma once

#include "engine/canvas/Control.h"

namespace Tarvo {

/// Shows a larger child through its rectangle and moves it by drags, with inertia, and by the wheel.
/// Code scrolls it by setting the content's anchored position, which is then kept within bounds.
class ScrollView final : public Control {
public:
    Handle<UiRect> Content() const { return content; }
    void StopMoving() { velocity = {}; }

    void Describe(Fields& fields) override;
    void onWake() override;
    void onEnable() override;
    void onDisable() override;
    void onLateFrame() override;

private:
    void onTouchDown(Vec2) override { StopMoving(); }
    bool takesDrags() const override { return true; }
    void onDragStart(Vec2 pixel) override;
    void onDrag(Vec2 pixel) override;
    void onDragEnd() override { isDragging = false; }
    bool onWheel(float notches) override;
    void onArrange() override;

    /// The anchored positions at which the content leaves no gap.
    Rect range() const;
    Vec2 axes() const { return Vec2(horizontal, vertical); }
    void moveContent(Vec2 position);
    void showThumb(const Rect& bounds, Vec2 position);

    Handle<UiRect> content;
    Handle<UiRect> thumb;
    bool horizontal = false;
    bool vertical = true;

    bool isDragging = false;
    /// From the finger to the content's anchored position.
    Vec2 grip;
    /// Units a real second.
    Vec2 velocity;
    /// Where the view last put the content. Anywhere else, code has put it.
    Vec2 movedTo;
    Vec2 positionLastFrame;
};

} // namespace Tarvo
