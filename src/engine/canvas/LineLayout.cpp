/*
 * Lays out an object's children in a line along x or y, with one routine for both directions. The
 * first pass measures the children and fits the layout's own rectangle around them; the second
 * places them inside the rectangle that results. Children that are inactive, free or without a
 * UiRect are left out of both passes.
 */
#include "engine/canvas/LineLayout.h"

#include "engine/assets/Fields.h"

namespace Tarvo {

namespace {

template <class Visit>
void forEachItem(const SceneObject& parent, Visit visit) {
    for (const auto& child : parent.Children())
        if (UiRect* item = child->IsActiveSelf() ? UiRect::Of(*child) : nullptr; item && !item->IsFree())
            visit(*item);
}

} // namespace

void LineLayout::Describe(Fields& fields) {
    fields("align", align);
    fields("spacing", spacing);
    fields("padding", padding);
}

void LineLayout::onArrange() {
    const int across = 1 - along;
    Vec2 content;
    float gap = 0;
    forEachItem(Owner(), [&](const UiRect& item) {
        if (!item.StretchedSides()[along])
            content[along] += item.Area().size[along];
        // The gap is 0 for the first child and the spacing from then on, so lengths of 10, 20 and
        // 30 with spacing 5 add up to 70.
        content[along] += std::exchange(gap, spacing);
        if (!item.StretchedSides()[across])
            content[across] = std::max(content[across], item.Area().size[across]);
    });
    GetRect().FitTo(content + padding.Sum());

    const Rect& area = GetRect().Area();
    const Rect inner{area.min + padding.low, area.size - padding.Sum()};
    const auto cornerFor = [&](Vec2 size) { return inner.min + (inner.size - size) * align.Middle(); };
    const bool isRow = along == 0;
    // A column starts at the top of its content and steps down, as y grows upwards.
    float edge = isRow ? cornerFor(content).x : cornerFor(content).y + content.y;
    forEachItem(Owner(), [&](UiRect& item) {
        const float length = item.Area().size[along];
        Vec2 corner = cornerFor(item.Area().size);
        corner[along] = isRow ? edge : edge - length;
        // Mirrored, the line is laid out as for left to right and then reflected, padding and alignment with it.
        if (GetRect().IsMirrored())
            corner.x = area.min.x + area.Max().x - corner.x - item.Area().size.x;
        glm::bvec2 sides(true);
        sides[across] = !item.StretchedSides()[across];
        item.MoveCornerTo(corner, sides);
        edge += (length + spacing) * (isRow ? 1 : -1);
    });
}

} // namespace Tarvo
