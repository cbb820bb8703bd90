#pragma once

#include "engine/canvas/UiGeometry.h"
#include "engine/scene/SceneObject.h"

namespace Tarvo {

class AlphaGroup;
class Graphic;
class LineLayout;

/// The rectangle of an object on the canvas, in canvas units, y up. It hangs from anchors in the nearest rectangle
/// above it and drives its object's local position, which is the place of the pivot. Setting the object's position
/// directly moves the anchored position with it. World positions are pixels.
class UiRect final : public Component {
public:
    /// Rectangles are in place before any other component wakes.
    static constexpr int EXECUTION_ORDER = -10000;

    /// Null when the object has none. Much cheaper than Get<UiRect>.
    static UiRect* Of(const SceneObject& object);

    /// From the anchors to the pivot.
    Vec2 AnchoredPosition();
    void SetAnchoredPosition(Vec2 position);
    Vec2 Size() { return LocalRect().size; }
    /// The pivot stays where it is.
    void SetSize(Vec2 size);
    /// In the object's own frame, whose origin is the pivot.
    Rect LocalRect();

    /// Fractions of the parent's rectangle. Along an axis on which they differ, the rectangle stretches with it.
    void SetAnchors(Vec2 min, Vec2 max);
    /// Covers the parent.
    void Stretch();
    Vec2 Pivot() const { return pivot; }
    void SetPivot(Vec2 fraction);

    /// The middle of the rectangle, in pixels.
    Vec2 ScreenCenter();
    Vec2 ScreenToLocal(Vec2 pixel);
    Vec2 LocalToScreen(Vec2 local);

    /// Fits texts and arranges rows and columns from here down, now. The canvas does so by itself once a frame.
    void LayOutNow();

    void Describe(Fields& fields) override;
    void onWake() override;

private:
    Vec2 pivot{0.5f};
};

/// The base of the components that need a UiRect on their object. It adds one if there is none.
class UiComponent : public Component {
public:
    UiRect& GetRect() const;

    void onWake() override { GetRect(); }

private:
    mutable Handle<UiRect> rect;
};

} // namespace Tarvo
