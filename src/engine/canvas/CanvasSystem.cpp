/*
 * Keeps the enabled canvases sorted from back to front, and lays out, draws and searches the trees
 * under the root ones. Layout runs in the Present phase and again before drawing. Searches for a
 * touch walk the same trees backwards, so that what is drawn last is found first. The queries
 * about reachable controls and shown graphics read the tree as it was last laid out.
 */
#include "engine/canvas/CanvasSystem.h"

#include "engine/canvas/Canvas.h"
#include "engine/canvas/Graphic.h"
#include "engine/canvas/private/CanvasPainter.h"
#include "engine/canvas/private/SpriteAtlas.h"
#include "engine/canvas/private/TouchRouter.h"
#include "engine/render/Graphics.h"
#include "engine/scene/Engine.h"

#include <ranges>

namespace Tarvo {

namespace {

/// Fainter than this, a player would not take a control to be there.
constexpr float VISIBLE_ALPHA = 0.1f;
/// Where a control is tried, in fractions of its sides.
constexpr std::array PROBES{0.5f, 0.25f, 0.75f, 0.05f, 0.95f};

// Searches depth first, from the last child to the first, and tries the object's own graphic after
// its children, since they are drawn over it. A group that lets touches through, or a mask that
// does not cover the pixel, rules out the whole subtree. Without a mask, a child that sticks out
// of its parent can still be hit.
Graphic* graphicAt(const SceneObject& object, Vec2 pixel) {
    if (!object.IsActiveSelf())
        return nullptr;
    const UiRect* rect = UiRect::Of(object);
    if (rect) {
        const UiRect::Companions& on = rect->companions;
        if ((on.group && !on.group->TakesTouches()) || (on.masks > 0 && !rect->Covers(pixel)))
            return nullptr;
    }
    for (const auto& child : object.Children() | std::views::reverse)
        if (Graphic* graphic = graphicAt(*child, pixel))
            return graphic;
    Graphic* own = rect ? rect->companions.graphic.Get() : nullptr;
    return own && own->IsLive() && own->TakesTouches() && rect->Covers(pixel) ? own : nullptr;
}

/// The colour and the fade do not count: they are how a graphic is made into an unseen touch zone.
bool isVisible(const Graphic& graphic) {
    // Alphas multiply on the way up to the root: an animated alpha of 0.3 in a group at 0.3 gives
    // 0.09, which is under VISIBLE_ALPHA.
    float alpha = graphic.AnimatedAlpha();
    for (Handle<SceneObject> object = &graphic.Owner(); object; object = object->Parent())
        if (const UiRect* rect = UiRect::Of(*object); rect && rect->companions.group)
            alpha *= rect->companions.group->DrawnAlpha();
    return alpha >= VISIBLE_ALPHA;
}

} // namespace

CanvasSystem::CanvasSystem()
    : router(std::make_unique<TouchRouter>(*this)), painter(std::make_unique<CanvasPainter>()) {
    Engine::Current().On(Phase::Present).Add({this, &CanvasSystem::layOut});
    The<Graphics>().overlay.Add({this, &CanvasSystem::draw});
}

// Defined here because the header only declares TouchRouter and CanvasPainter, and unique_ptr
// needs the whole types to delete them.
CanvasSystem::~CanvasSystem() = default;

void CanvasSystem::add(Canvas& canvas) {
    // Finds the first canvas of a higher order, so that among equals the newcomer goes on top:
    // adding order 0 to 0, 0, 1 puts it third. The search relies on the list being sorted.
    canvases.emplace(std::ranges::upper_bound(canvases, canvas.order, {}, [](Canvas* c) { return c->order; }), &canvas);
}

void CanvasSystem::remove(Canvas& canvas) {
    std::erase(canvases, &canvas);
}

void CanvasSystem::layOut() {
    for (const Handle<Canvas>& canvas : canvases) {
        // A canvas under another is skipped, because it is laid out as a part of its root.
        if (canvas->isRoot()) {
            canvas->coverScreen();
            canvas->GetRect().LayOutNow();
        }
    }
}

void CanvasSystem::ReleaseHiddenPictures() {
    // A quarter of a second spares those of a screen that is fading out.
    constexpr double HIDDEN_SECONDS = 0.25;
    The<SpriteAtlas>().ReleaseUnused(HIDDEN_SECONDS);
}

void CanvasSystem::draw(OverlayPainter& overlay) {
    // A frame may be drawn without having run, as when the window is resized while the game has no focus.
    layOut();
    for (const Handle<Canvas>& canvas : canvases)
        if (canvas->isRoot())
            painter->Draw(canvas->Owner(), overlay);
}

Handle<Graphic> CanvasSystem::GraphicAt(Vec2 pixel) const {
    // The first hit from the top ends the search, so a graphic on a higher canvas hides those
    // below from touches.
    for (const Handle<Canvas>& canvas : canvases | std::views::reverse)
        if (Graphic* graphic = canvas->isRoot() ? graphicAt(canvas->Owner(), pixel) : nullptr)
            return graphic;
    return nullptr;
}

bool CanvasSystem::IsOverGraphic(Vec2 pixel) const {
    return GraphicAt(pixel) != nullptr;
}

std::vector<ReachableControl> CanvasSystem::ReachableControls() const {
    std::vector<ReachableControl> found;
    for (const Handle<Canvas>& canvas : canvases)
        if (canvas->isRoot())
            for (const Handle<Control>& control : canvas->Owner().GetAllInChildren<Control>())
                if (const std::optional<Vec2> point = reachablePoint(*control))
                    found.push_back({control, control->Owner().Name(), *point});
    return found;
}

std::optional<Vec2> CanvasSystem::reachablePoint(Control& control) const {
    if (!control.IsLive() || !control.IsInteractable())
        return std::nullopt;
    // A control may hang beside the picture in a wide window, where a touch still reaches it.
    const Screen& screen = Engine::Current().screen;
    const Vec2 beside(screen.besideX, screen.besideY);
    // With a screen 400 pixels wide and 100 beside it, this reaches from x = -100 to x = 500.
    const Rect window{-beside, screen.Size() + 2.0f * beside};
    for (const Handle<Graphic>& own : control.Owner().GetAllInChildren<Graphic>()) {
        if (TouchRouter::ControlOf(own) != &control || !isVisible(*own))
            continue;
        // Tries up to 25 points, the centre first, then the rest of the middle row, then the other
        // rows. A control that is free only between these points does not count as reachable.
        for (const float y : PROBES) {
            for (const float x : PROBES) {
                const Vec2 point(own->Owner().PointToWorld({own->GetRect().Area().PointAt({x, y}), 0}));
                // The topmost graphic need not be this one: a label on a button belongs to the
                // same control, so it does not cover it.
                if (window.Contains(point) && TouchRouter::ControlOf(GraphicAt(point)) == &control)
                    return point;
            }
        }
    }
    return std::nullopt;
}

bool CanvasSystem::IsShown(const Graphic& graphic) const {
    const Vec2 center = graphic.GetRect().ScreenCenter();
    // Starts at the parent, since a mask cuts what is under its object. Only the centre is tested,
    // so a graphic that is half cut off may still count as shown.
    for (Handle<SceneObject> above = graphic.Owner().Parent(); above; above = above->Parent())
        if (const UiRect* rect = UiRect::Of(*above); rect && rect->companions.masks > 0 && !rect->Covers(center))
            return false;
    // Unlike in isVisible alone, the colour and the fade count here, as a separate test. Groups at
    // 0.2 and a colour at 0.2 each pass, although their product is 0.04. The parts of the window
    // beside the screen do not count.
    return graphic.IsLive() && graphic.Owner().GetInParents<Canvas>() && isVisible(graphic) &&
           graphic.GetColor().a * graphic.FadeAlpha() >= VISIBLE_ALPHA &&
           Rect{{}, Engine::Current().screen.Size()}.Contains(center);
}

Vec2 CanvasSystem::TouchPosition() const {
    return router->Position();
}

} // namespace Tarvo
