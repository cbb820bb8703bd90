#pragma once

#include "engine/canvas/Control.h"

namespace Tarvo {

class Canvas;
class CanvasPainter;
class Graphic;
class OverlayPainter;
class TouchRouter;

/// A control that a touch would reach right now.
struct ReachableControl {
    Handle<Control> control;
    /// Its object's name.
    std::string name;
    /// A pixel at which it is uncovered.
    Vec2 point;
};

/// Lays out the canvases, hands touches to their controls and draws them. Reach it with The<CanvasSystem>().
class CanvasSystem : public virtual Object {
public:
    CanvasSystem();
    ~CanvasSystem() override;

    /// The topmost graphic that takes touches at that pixel, whatever its alpha.
    Handle<Graphic> GraphicAt(Vec2 pixel) const;
    bool IsOverGraphic(Vec2 pixel) const;
    /// The interactable controls that are visible, on the screen and uncovered, from back to front.
    std::vector<ReachableControl> ReachableControls() const;
    /// It is on a canvas and on the screen, and has not been faded out. Something may still lie over it.
    bool IsShown(const Graphic& graphic) const;
    /// Where the latest touch on a control is or ended, in pixels.
    Vec2 TouchPosition() const;
    /// Frees the textures of the large pictures that have not been drawn for a moment, without waiting the usual three
    /// seconds: for when a screen has just been left. They come back when they are shown again.
    void ReleaseHiddenPictures();

private:
    friend class Canvas;

    void add(Canvas& canvas);
    void remove(Canvas& canvas);
    void layOut();
    void draw(OverlayPainter& overlay);
    std::optional<Vec2> reachablePoint(Control& control) const;

    /// From back to front.
    std::vector<Handle<Canvas>> canvases;
    std::unique_ptr<TouchRouter> router;
    std::unique_ptr<CanvasPainter> painter;
};

} // namespace Tarvo
