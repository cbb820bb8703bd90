/*
 * Scrolls a content rectangle within the view's own by changing its anchored position. Drags, the
 * wheel and inertia all go through moveContent, which records where the view put the content. A
 * position that differs from that record therefore came from other code: the late frame leaves it
 * alone, and arranging stops the motion, clamps it and adopts it. Drags and inertia may pass the
 * ends of the range for a while, but the wheel may not.
 */
#include "engine/canvas/ScrollView.h"

#include "engine/assets/Fields.h"
#include "engine/canvas/Graphic.h"
#include "engine/scene/Engine.h"

namespace Tarvo {

namespace {

/// The rates are per second, lengths are canvas units.
constexpr float FRICTION = 2.5f;
constexpr float FRICTION_PAST_END = 30;
constexpr float SPRING_BACK = 14;
constexpr float VELOCITY_TRACKING = 25;
constexpr float SLOWEST = 4;
constexpr float SETTLED = 0.05f;
constexpr float LONGEST_PULL = 120;
constexpr float WHEEL_STEP = 64;
constexpr float SHORTEST_THUMB = 32;

Vec2 clampTo(const Rect& bounds, Vec2 point) {
    return glm::clamp(point, bounds.min, bounds.Max());
}

} // namespace

void ScrollView::Describe(Fields& fields) {
    Control::Describe(fields);
    fields("content", content);
    fields("thumb", thumb);
    fields("horizontal", horizontal);
    fields("vertical", vertical);
}

void ScrollView::onWake() {
    Control::onWake();
    if (!Owner().Get<Graphic>())
        Owner().Add<TouchArea>();
}

void ScrollView::onEnable() {
    ++GetRect().companions.masks;
    setArranges(true);
}

void ScrollView::onDisable() {
    --GetRect().companions.masks;
    setArranges(false);
    isDragging = false;
    StopMoving();
}

// On an axis that does not scroll, the range is just the current position, so clamping to it holds
// the content still. Otherwise x runs from start down by the overflow and y from start up by it:
// content 500 high in a view of 300 can rise by 200.
Rect ScrollView::range() const {
    const Vec2 position = content->AnchoredPosition();
    const Rect view = GetRect().Area();
    const Vec2 corner = Vec2(content->Owner().LocalPosition()) + content->Area().min;
    const Vec2 overflow = glm::max(content->Area().size - view.size, 0.0f) * axes();
    // At one end of the range, the top left corners of the content and the view meet.
    const Vec2 start =
        position + Vec2(view.min.x - corner.x, view.Max().y - corner.y - content->Area().size.y) * axes();
    return {start - Vec2(overflow.x, 0), overflow};
}

void ScrollView::moveContent(Vec2 position) {
    movedTo = position;
    content->SetAnchoredPosition(position);
}

void ScrollView::onDragStart(Vec2 pixel) {
    if (!content)
        return;
    isDragging = true;
    positionLastFrame = content->AnchoredPosition();
    grip = positionLastFrame - GetRect().ScreenToLocal(pixel);
}

void ScrollView::onDrag(Vec2 pixel) {
    if (!content || !isDragging)
        return;
    const Vec2 wanted = GetRect().ScreenToLocal(pixel) + grip;
    const Vec2 inside = clampTo(range(), wanted);
    const Vec2 pull = (wanted - inside) * axes();
    // Past an end the content follows the finger at about half speed at first, then ever less, and
    // stays short of LONGEST_PULL: a pull of 240 moves it 240 * 120 / (240 + 240) = 60.
    moveContent(inside + pull * LONGEST_PULL / (glm::abs(pull) + 2 * LONGEST_PULL));
}

bool ScrollView::onWheel(float notches) {
    if (!content || isDragging)
        return false;
    StopMoving();
    const Vec2 step = vertical ? Vec2(0, -WHEEL_STEP) : Vec2(WHEEL_STEP, 0);
    moveContent(clampTo(range(), content->AnchoredPosition() + step * notches));
    return true;
}

void ScrollView::onLateFrame() {
    const float seconds = Time().realDelta;
    if (!content || seconds <= 0)
        return;
    Vec2 position = content->AnchoredPosition();
    if (isDragging) {
        const Vec2 step = position - std::exchange(positionLastFrame, position);
        // Blending over several frames keeps one uneven frame from deciding the speed at which the
        // content is let go.
        velocity = Lerp(velocity, step / seconds, VELOCITY_TRACKING * seconds);
        return;
    }
    if (position != movedTo)
        return;

    position += velocity * seconds;
    const Vec2 inside = clampTo(range(), position);
    // The exponential makes the return independent of the frame rate: two short frames shrink the
    // distance as much as one of their combined length.
    const Vec2 beyond = (position - inside) * std::exp(-SPRING_BACK * seconds);
    const bool isPastEnd = Length(beyond) > SETTLED;
    velocity *= std::exp(-(isPastEnd ? FRICTION_PAST_END : FRICTION) * seconds);
    if (Length(velocity) < SLOWEST)
        StopMoving();
    // Runs even when the velocity has just been zeroed, so that content at rest past an end still
    // springs back.
    moveContent(isPastEnd ? inside + beyond : inside);
}

void ScrollView::onArrange() {
    if (!content)
        return;
    // A position from code is checked only now, when the content has this frame's size.
    const Rect bounds = range();
    if (content->AnchoredPosition() != movedTo) {
        StopMoving();
        moveContent(clampTo(bounds, content->AnchoredPosition()));
    }
    if (thumb)
        showThumb(bounds, movedTo);
}

void ScrollView::showThumb(const Rect& bounds, Vec2 position) {
    const Rect view = GetRect().Area();
    if (Graphic* graphic = thumb->companions.graphic)
        graphic->SetFadeAlpha(bounds.size.y > 0 ? 1 : 0);
    if (bounds.size.y <= 0)
        return;
    // The thumb takes the share of the view that the view takes of the content: a view of 300 with
    // 300 more to scroll gives 300 * 300 / 600 = 150.
    const float length = std::max(SHORTEST_THUMB, view.size.y * view.size.y / (view.size.y + bounds.size.y));
    // 0 is the top of the content and 1 its bottom, so the thumb goes down as the content goes up.
    const float progress = InverseLerp(bounds.min.y, bounds.Max().y, position.y);
    thumb->SetSize({thumb->Area().size.x, length});
    thumb->MoveCornerTo({0, Lerp(view.Max().y - length, view.min.y, progress)}, {false, true});
}

} // namespace Tarvo
