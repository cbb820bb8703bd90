/*
 * Works out the fades and caches what a graphic draws. A fade is computed from its start time
 * whenever it is read, with no step per frame. Setters mark the drawing stale only on a real
 * change, and GetDrawing rebuilds it on the next draw.
 */
#include "engine/canvas/Graphic.h"

#include "engine/assets/Fields.h"
#include "engine/canvas/Canvas.h"
#include "engine/canvas/MeshEffect.h"
#include "engine/scene/Engine.h"

namespace Tarvo {

namespace {

double timeOn(FadeClock clock) {
    return clock == FadeClock::Real ? Time().realNow : Time().now;
}

} // namespace

void Graphic::Describe(Fields& fields) {
    fields("color", color);
    fields("fade", alphaFade.to.a);
    fields("takesTouches", takesTouches);
    fields("bleeds", bleeds);
}

void Graphic::onDisable() {
    // A fade without a duration reads as its target, so a running one jumps to its end.
    alphaFade.seconds = tintFade.seconds = 0;
}

void Graphic::SetColor(Color value) {
    change(color, value);
}

void Graphic::SetAnimatedAlpha(float alpha) {
    // A group on the same object gets the same track, and already fades this graphic.
    animatedAlpha = GetRect().companions.group ? 1 : alpha;
}

Color Graphic::CrossFade::Value() const {
    // Half a second into a fade of two seconds, the progress is 0.25. No duration gives 1 and
    // avoids the division.
    const float progress = seconds > 0 ? static_cast<float>(timeOn(clock) - start) / seconds : 1;
    return progress < 1 ? Lerp(from, to, progress) : to;
}

Color Graphic::Fade() const {
    // Each fade supplies only its own channels: the alpha of a tint is ignored, and so is the
    // white in an alpha fade.
    return tintFade.Value().WithAlpha(alphaFade.Value().a);
}

void Graphic::CrossFadeAlpha(float alpha, float seconds, FadeClock clock) {
    startFade(alphaFade, Colors::WHITE.WithAlpha(alpha), seconds, clock);
}

void Graphic::CrossFadeColor(Color tint, float seconds, FadeClock clock) {
    startFade(tintFade, tint, seconds, clock);
}

void Graphic::startFade(CrossFade& fade, Color target, float seconds, FadeClock clock) {
    // The old fade is read before it is replaced, so a new one goes on from what is showing.
    fade = {fade.Value(), target, timeOn(clock), Owner().IsActive() ? seconds : 0, clock};
}

const Graphic::Drawing& Graphic::GetDrawing() {
    // These three steps may mark the drawing stale, so they come before the flag is tested.
    change(drawnArea, GetRect().Area());
    change(drawnPixelsPerUnit, Canvas::PixelsPerUnit());
    checkDrawing();
    if (std::exchange(isStale, false)) {
        // Only the mesh is emptied; the picture and isPlain keep their values unless build sets
        // them.
        drawing.mesh.clear();
        build(drawing, drawnArea);
        // Effects run in the order of the components, each on the result of the one before, and
        // only on a rebuild.
        for (const auto& component : Owner().Components())
            if (auto* effect = dynamic_cast<MeshEffect*>(component.get()); effect && effect->IsLive())
                effect->ModifyMesh(drawing.mesh);
    }
    return drawing;
}

} // namespace Tarvo
