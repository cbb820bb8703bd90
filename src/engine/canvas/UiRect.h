#pragma once

#include "engine/animation/AnimationTargets.h"
#include "engine/canvas/Anchor.h"
#include "engine/scene/SceneObject.h"

namespace Tarvo {

class AlphaGroup;
class Control;
class Graphic;
class UiComponent;

/// The rectangle of an object on the canvas, in canvas units, y up. It hangs from anchors in the nearest rectangle
/// above it and drives its object's local position, which is the place of the pivot. Setting the object's position
/// directly moves the anchored position with it. World positions are pixels.
///
/// While the language reads right to left, the canvas is laid out mirrored: each rectangle hangs from the mirror image
/// of its anchors and pivot, at the mirror image of its anchored position, turned the other way. Anchors, pivots and
/// anchored positions are still read and written as for left to right. A rectangle that does not mirror keeps its
/// subtree as it is.
class UiRect final : public Component, public PositionTarget {
public:
    /// Rectangles are in place before any other component wakes.
    static constexpr int EXECUTION_ORDER = -10000;

    /// Null when the object has none. Much cheaper than Get<UiRect>.
    static UiRect* Of(const SceneObject& object);

    /// From the anchors to the pivot.
    Vec2 AnchoredPosition();
    void SetAnchoredPosition(Vec2 position);
    Vec2 Size() { return LocalRect().size; }
    /// The pivot stays where it is. A side of 0 follows the content: the sprite, the text, or the row or column.
    void SetSize(Vec2 size);
    /// In the object's own frame, whose origin is the pivot.
    Rect LocalRect();

    /// Fractions of the parent's rectangle. Along an axis on which they differ, the rectangle stretches with it.
    const Anchor& Anchors() const { return anchor; }
    void SetAnchors(Vec2 min, Vec2 max);
    /// Covers the parent.
    void Stretch();
    Vec2 Pivot();
    void SetPivot(Vec2 fraction);
    /// Whether it hangs from its parent's rectangle grown by as much as the window reaches beyond the canvas.
    void SetReachesWindow(bool value);
    bool ReachesWindow() const { return reachesWindow; }
    /// Whether it was last laid out mirrored, as its row, slider, fill and text alignment then are.
    bool IsMirrored() const { return mirrored; }

    /// The middle of the rectangle, in pixels.
    Vec2 ScreenCenter();
    Vec2 ScreenToLocal(Vec2 pixel);
    Vec2 LocalToScreen(Vec2 local);
    /// The upright rectangle round it on the screen, in pixels, however it is turned.
    Rect ScreenBounds();

    /// Fits texts and arranges rows and columns from here down, now. The canvas does so by itself once a frame.
    void LayOutNow();

    Vec3 AnimatedPosition() const override;
    void SetAnimatedPosition(const Vec3& position) override;
    void Describe(Fields& fields) override;
    void onWake() override { refresh(); }

    // For the canvas's own components.

    /// What else is on the object, so that the walks of each frame need not search for it.
    struct Companions {
        Handle<Graphic> graphic;
        Handle<AlphaGroup> group;
        /// Set from its first press on.
        Handle<Control> pressed;
        std::vector<Handle<UiComponent>> arrangers;
        int masks = 0;
    } companions;

    /// As it was last laid out.
    const Rect& Area() const { return area; }
    /// Whether the pixel is on the area.
    bool Covers(Vec2 pixel) const;
    glm::bvec2 StretchedSides() const { return glm::notEqual(anchor.min, anchor.max); }
    glm::bvec2 FittedSides() const { return fitted; }
    /// Rows and columns leave it where it is.
    bool IsFree() const { return isFree; }
    /// Gives the sides that follow the content their length.
    void FitTo(Vec2 content);
    /// Puts the area's bottom left corner at that point of the parent, along the sides that are named.
    void MoveCornerTo(Vec2 corner, glm::bvec2 sides);

private:
    /// The fields as they were written. The first placement works them in.
    struct Written {
        std::optional<Anchor> anchor;
        std::optional<Vec2> pivot;
        std::optional<Vec2> size;
        Vec2 at;
        Insets margin;
    };

    static void layOutChildren(const SceneObject& object, const Rect& area, bool mirrored);
    void applyWritten();
    void refresh();
    void place(const SceneObject* parent, const Rect& parentArea, bool parentMirrored, bool hasParentRect);
    /// Turns the object the other way and redraws it, when it has come to be mirrored or no longer is.
    void turnOver();
    /// From as it is written to as it is placed, and back: the mirror image while mirrored.
    Vec2 placedOffset(Vec2 offset) const { return isPlacedMirrored ? Vec2(-offset.x, offset.y) : offset; }
    void arrange();
    void moveTo(Vec2 position);
    Vec2 toLocal(Vec2 pixel) const;

    std::optional<Written> written = Written{};
    Anchor anchor;
    Vec2 pivot{0.5f};
    Vec2 anchored;
    /// The size, less the distance between the anchors.
    Vec2 extraSize;
    glm::bvec2 fitted{false};
    std::optional<Vec2> contentSize;
    bool isFree = false;
    /// Off, it and its subtree keep their places while the rest of the canvas is mirrored.
    bool mirrors = true;
    /// It hangs from its parent's area grown by as much as the window reaches beyond the canvas.
    bool reachesWindow = false;
    /// Its children are laid out mirrored, and so are its fill and text.
    bool mirrored = false;
    /// It hangs mirrored in its parent, as all that is mirrored does but a root.
    bool isPlacedMirrored = false;

    Rect area;
    /// The point of the parent from which `anchored` counts.
    Vec2 origin;
    /// The local position that it last gave its object. Any other was set directly.
    Vec2 placedAt;
    /// Only compared, never followed. Nothing before the first placement.
    std::optional<const SceneObject*> placedUnder;
};

/// The base of the components that need a UiRect on their object. It adds one if there is none.
class UiComponent : public Component {
public:
    UiRect& GetRect() const;

    void onWake() override { GetRect(); }

protected:
    /// While this is on, onArrange runs in each layout, after that of the children.
    void setArranges(bool value);
    virtual void onArrange() {}

private:
    friend class UiRect;

    mutable Handle<UiRect> rect;
};

} // namespace Tarvo
