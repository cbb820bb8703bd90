#pragma once

#include "engine/canvas/Anchor.h"
#include "engine/canvas/Canvas.h"
#include "engine/canvas/Graphic.h"
#include "engine/canvas/LineLayout.h"
#include "ui/framework/UIAbstractBehaviour.h"

#include <optional>
#include <utility>
#include <vector>

namespace Tarvo {

/// Lays its object out otherwise in a window that leaves room beside the play column, as a desktop's does. There the
/// world shows all round the column and a pointer needs no large targets, so the object may take less room (`scale`,
/// about its pivot), stand elsewhere (`at`, its anchored position, for an object that no clip moves, from `anchor`
/// there, a point of the column as a fraction of its size, if given, and of its own `pivot`, if given, so that an
/// edge rather than its middle stands there) and show what a phone has no room for (`extras`, which are hidden
/// otherwise), and space out the children of its row or column (`spacing`). In the column it takes `columnScale`. An
/// object that stands beside the column there draws past its edge only with `bleeds`.
class UIBesideColumn final : public UIAbstractBehaviour {
public:
    void Appear(bool) override {}
    void Disappear(bool) override {}

    /// In canvas units on either side of the column.
    float room = 60;
    float scale = 1;
    float columnScale = 1;
    std::optional<Vec2> at;
    std::optional<Vec2> anchor;
    std::optional<Vec2> pivot;
    std::optional<Vec2> size;
    std::optional<float> spacing;
    std::vector<Handle<SceneObject>> extras;
    bool bleeds = false;

    void Describe(Fields& fields) override {
        fields("room", room);
        fields("scale", scale);
        fields("columnScale", columnScale);
        fields("at", at);
        fields("anchor", anchor);
        fields("pivot", pivot);
        fields("size", size);
        fields("spacing", spacing);
        fields("extras", extras);
        fields("bleeds", bleeds);
    }
    /// Whether the window leaves it its room beside the column.
    bool IsBeside() const { return Canvas::Beside().x >= room; }

    void onWake() override {
        inColumn = rectTransform()->AnchoredPosition();
        anchorInColumn = rectTransform()->Anchors();
        pivotInColumn = rectTransform()->Pivot();
        sizeInColumn = rectTransform()->Size();
        if (const Handle<LineLayout> layout = Owner().Get<LineLayout>())
            spacingInColumn = layout->Spacing();
        fit();
    }
    void onLateFrame() override { fit(); }

private:
    Vec2 inColumn;
    Anchor anchorInColumn;
    Vec2 pivotInColumn;
    Vec2 sizeInColumn;
    float spacingInColumn = 0;
    std::optional<bool> wasBeside;

    void fit() {
        const bool isBeside = IsBeside();
        if (std::exchange(wasBeside, isBeside) == isBeside)
            return;
        Owner().SetLocalScale(Vec3(isBeside ? scale : columnScale));
        if (anchor)
            rectTransform()->SetAnchors(isBeside ? *anchor : anchorInColumn.min,
                                        isBeside ? *anchor : anchorInColumn.max);
        if (pivot)
            rectTransform()->SetPivot(isBeside ? *pivot : pivotInColumn);
        if (at)
            rectTransform()->SetAnchoredPosition(isBeside ? *at : inColumn);
        if (size)
            rectTransform()->SetSize(isBeside ? *size : sizeInColumn);
        if (const Handle<LineLayout> layout = Owner().Get<LineLayout>(); layout && spacing)
            layout->SetSpacing(isBeside ? *spacing : spacingInColumn);
        for (const Handle<SceneObject>& extra : extras)
            extra->SetActive(isBeside);
        if (bleeds)
            for (const Handle<Graphic>& graphic : Owner().GetAllInChildren<Graphic>(Search::All))
                graphic->SetBleeds(isBeside);
    }
};

} // namespace Tarvo
