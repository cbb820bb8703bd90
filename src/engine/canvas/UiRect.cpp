/*
 * Works out where a rectangle lies within the nearest one above it, and writes that to its
 * object's local position. All of it happens in place: refresh runs it for one rectangle, after
 * those above it, while arrange and layOutChildren carry it down the tree. Setters such as
 * SetPivot refresh before the change, to take in the written fields and any position set directly,
 * and again after it.
 */
#include "engine/canvas/UiRect.h"

#include "engine/assets/Fields.h"
#include "engine/canvas/Canvas.h"
#include "engine/canvas/Picture.h"
#include "engine/scene/Engine.h"
#include "engine/text/Translations.h"

#include <limits>

namespace Tarvo {

namespace {

constexpr Anchor FILL{Vec2(0), Vec2(1)};

} // namespace

UiRect* UiRect::Of(const SceneObject& object) {
    // Matches the exact class only, which is enough because UiRect is final.
    for (const auto& owned : object.Components())
        if (Component* component = owned.get(); &typeid(*component) == &typeid(UiRect))
            return static_cast<UiRect*>(component);
    return nullptr;
}

void UiRect::Describe(Fields& fields) {
    // The first placement empties the written fields, so from then on there is nothing to
    // describe.
    if (!written)
        return;
    fields("anchor", written->anchor);
    fields("pivot", written->pivot);
    fields("size", written->size);
    fields("at", written->at);
    fields("margin", written->margin);
    fields("free", isFree);
    fields("mirrored", mirrors);
    fields("window", reachesWindow);
}

void UiRect::applyWritten() {
    companions.graphic = Owner().Get<Graphic>();
    const Handle<Picture> picture = companions.graphic.As<Picture>();
    const bool hasOwnSize = written->size || (picture && picture->GetSprite());
    anchor = written->anchor.value_or(hasOwnSize ? Anchor() : FILL);
    pivot = written->pivot.value_or(anchor.Middle());

    const Insets& margin = written->margin;
    // A stretched side holds minus its margins, any other its written size. In a parent 100 wide,
    // margins of 10 and 20 give -30, a width of 70. With a pivot of 0.5, anchored becomes 10 - 15
    // = -5, so the pivot lies at 45 and the left edge at 10.
    extraSize = glm::mix(written->size.value_or(Vec2()), -margin.Sum(), StretchedSides());
    fitted = glm::equal(extraSize, Vec2()) && glm::not_(StretchedSides());
    anchored = written->at + margin.low - margin.Sum() * pivot;
    written.reset();
}

void UiRect::refresh() {
    const Handle<SceneObject> parent = Owner().Parent();
    for (Handle<SceneObject> above = parent; above; above = above->Parent()) {
        if (UiRect* rect = Of(*above)) {
            // LocalRect refreshes the rectangle above first, and so on up to the root, so the cost
            // grows with the depth.
            const Rect parentArea = rect->LocalRect();
            // The direct parent is passed even when the rectangle found is further up.
            // layOutChildren does the same, and the two must agree, or placedUnder would report a
            // change of parent.
            place(parent, parentArea, rect->mirrored, true);
            return;
        }
    }
    // What wakes on its own is on its way to the canvas, so it is placed as it will be there.
    const Vec2 size = Canvas::Size();
    place(parent, {-size / 2.0f, size}, The<Translations>().Current().isRightToLeft, false);
}

void UiRect::place(const SceneObject* parent, const Rect& parentRect, bool parentMirrored, bool hasParentRect) {
    if (written)
        applyWritten();
    const Vec2 beside = reachesWindow ? Canvas::Beside() : Vec2();
    const Rect parentArea{parentRect.min - beside, parentRect.size + beside * 2.0f};
    const bool wasMirrored = mirrored;
    const bool wasPlacedMirrored = isPlacedMirrored;
    const bool isSameParent = placedUnder == parent;
    mirrored = parentMirrored && mirrors;
    // A root, such as the canvas itself, is placed on the screen, which has no sides to swap.
    isPlacedMirrored = mirrored && hasParentRect;
    // The ends trade places as they are mirrored, so that min stays the smaller: 0 to 0.25 becomes
    // 0.75 to 1.
    const Anchor placedAnchor =
        isPlacedMirrored ? Anchor{{1 - anchor.max.x, anchor.min.y}, {1 - anchor.min.x, anchor.max.y}} : anchor;
    const Vec2 placedPivot = isPlacedMirrored ? Vec2(1 - pivot.x, pivot.y) : pivot;
    const Vec2 newOrigin = parentArea.PointAt(glm::mix(placedAnchor.min, placedAnchor.max, placedPivot));
    // Under the same parent, the offset counts from the old origin, where the position was set.
    // With that at 50, an object put at 60 gets an offset of 10, and if the origin has since moved
    // to 70 it ends at 80.
    if (const Vec2 position(Owner().LocalPosition()); position != placedAt) {
        // A position that was set directly is read as it was placed.
        const Vec2 offset = position - (isSameParent ? origin : newOrigin);
        anchored = (isSameParent ? wasPlacedMirrored : isPlacedMirrored) ? Vec2(-offset.x, offset.y) : offset;
    }
    if (mirrored != wasMirrored)
        turnOver();
    origin = newOrigin;
    placedUnder = parent;
    moveTo(anchored);

    Vec2 size = parentArea.size * (placedAnchor.max - placedAnchor.min) + extraSize;
    // Fitted sides take the length given to FitTo, and ask the graphic only while there is none.
    // The other sides keep the size worked out above.
    if (glm::any(fitted) && contentSize)
        size = glm::mix(size, *contentSize, fitted);
    else if (glm::any(fitted) && companions.graphic)
        size = glm::mix(size, companions.graphic->NaturalSize(size, fitted), fitted);
    // The pivot is the origin: 80 wide with a pivot of 0.25, it runs from -20 to 60.
    area = {-size * placedPivot, size};
}

void UiRect::turnOver() {
    // The mirror image of a turn about an upright axis turns about the same axis the other way.
    if (const Quat rotation = Owner().LocalRotation(); rotation != Quat())
        Owner().SetLocalRotation(Quat(rotation.w, rotation.x, -rotation.y, -rotation.z));
    if (companions.graphic)
        companions.graphic->InvalidateDrawing();
}

void UiRect::moveTo(Vec2 position) {
    anchored = position;
    // Must be kept equal to what the object is given, because place takes any difference for a
    // position set directly.
    placedAt = origin + placedOffset(anchored);
    if (const Vec3 local = Owner().LocalPosition(); Vec2(local) != placedAt)
        Owner().SetLocalPosition({placedAt, local.z});
}

void UiRect::LayOutNow() {
    refresh();
    arrange();
}

void UiRect::arrange() {
    // Children come first, so that onArrange finds them laid out.
    layOutChildren(Owner(), area, mirrored);
    for (const Handle<UiComponent>& arranger : companions.arrangers)
        if (arranger)
            arranger->onArrange();
}

void UiRect::layOutChildren(const SceneObject& object, const Rect& area, bool mirrored) {
    for (const auto& child : object.Children()) {
        if (!child->IsActiveSelf())
            continue;
        if (UiRect* rect = Of(*child)) {
            rect->place(&object, area, mirrored, true);
            rect->arrange();
        } else {
            // An object without a rectangle is passed through: its children hang from the same
            // area.
            layOutChildren(*child, area, mirrored);
        }
    }
}

void UiRect::FitTo(Vec2 content) {
    if (!glm::any(fitted) || contentSize == content)
        return;
    contentSize = content;
    refresh();
    // Does not go through arrange, so an arranger that calls this from onArrange is not started
    // again by it.
    layOutChildren(Owner(), area, mirrored);
}

void UiRect::MoveCornerTo(Vec2 corner, glm::bvec2 sides) {
    // Taking area.min from the corner gives the pivot's place, and taking the origin from that
    // gives the offset. With the corner at 10, area.min at -20 and the origin at 50, it is -20, or
    // 20 when mirrored. This relies on the last layout, as nothing is refreshed here.
    moveTo(glm::mix(anchored, placedOffset(corner - area.min - origin), sides));
}

Vec2 UiRect::AnchoredPosition() {
    refresh();
    return anchored;
}

void UiRect::SetAnchoredPosition(Vec2 position) {
    refresh();
    moveTo(position);
}

Vec3 UiRect::AnimatedPosition() const {
    // Placing it only brings what it has worked out up to date.
    return {const_cast<UiRect*>(this)->AnchoredPosition(), 0};
}

void UiRect::SetAnimatedPosition(const Vec3& position) {
    SetAnchoredPosition(Vec2(position));
}

void UiRect::SetSize(Vec2 size) {
    fitted = glm::bvec2(false);
    refresh();
    // A stretched side changes by the difference: at 70 wide with an extraSize of -30, asking for
    // 90 gives -10.
    extraSize = glm::mix(size, extraSize + size - area.size, StretchedSides());
    fitted = glm::equal(size, Vec2()) && glm::not_(StretchedSides());
    refresh();
}

Rect UiRect::LocalRect() {
    refresh();
    return area;
}

void UiRect::SetAnchors(Vec2 min, Vec2 max) {
    refresh();
    anchor = {min, max};
    // A side that now stretches stops following its content, and does not resume when its anchors
    // meet again. SetSize with 0 brings that back.
    fitted = fitted && glm::not_(StretchedSides());
    refresh();
}

void UiRect::Stretch() {
    SetAnchors(FILL.min, FILL.max);
    // Must follow SetAnchors, whose refresh works in the written fields and would otherwise
    // overwrite these zeros.
    extraSize = anchored = {};
    refresh();
}

Vec2 UiRect::Pivot() {
    refresh();
    return pivot;
}

void UiRect::SetReachesWindow(bool value) {
    refresh();
    reachesWindow = value;
    refresh();
}

void UiRect::SetPivot(Vec2 fraction) {
    refresh();
    pivot = fraction;
    refresh();
}

Vec2 UiRect::ScreenCenter() {
    return Vec2(Owner().PointToWorld({LocalRect().Center(), 0}));
}

Vec2 UiRect::LocalToScreen(Vec2 local) {
    refresh();
    return Vec2(Owner().PointToWorld({local, 0}));
}

Rect UiRect::ScreenBounds() {
    // Starts inside out, so that the first corner sets both ends.
    Vec2 low(std::numeric_limits<float>::max());
    Vec2 high = -low;
    // Placed once, after which the corners only go through its matrix.
    for (const Vec2& corner : CornersOf(LocalRect())) {
        const Vec2 pixel(Owner().PointToWorld({corner, 0}));
        low = glm::min(low, pixel);
        high = glm::max(high, pixel);
    }
    return {low, high - low};
}

Vec2 UiRect::ScreenToLocal(Vec2 pixel) {
    refresh();
    const Vec2 local = toLocal(pixel);
    // At a scale of 0 there is no inverse, and the pivot stands in for the point.
    return std::isfinite(local.x + local.y) ? local : Vec2();
}

Vec2 UiRect::toLocal(Vec2 pixel) const {
    const Mat4& matrix = Owner().LocalToWorld();
    // Only x and y are undone: first the shift, then the turn and scale.
    return glm::inverse(glm::mat2(matrix)) * (pixel - Vec2(matrix[3]));
}

bool UiRect::Covers(Vec2 pixel) const {
    // At a scale of 0 the point is not finite, and so lies outside.
    return area.Contains(toLocal(pixel));
}

UiRect& UiComponent::GetRect() const {
    if (!rect)
        rect = Owner().GetOrAdd<UiRect>();
    return *rect;
}

void UiComponent::setArranges(bool value) {
    auto& arrangers = GetRect().companions.arrangers;
    // Removed first, so that switching it on twice does not run onArrange twice.
    std::erase(arrangers, this);
    if (value)
        arrangers.emplace_back(this);
}

} // namespace Tarvo
