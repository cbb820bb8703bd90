#pragma once

#include "engine/base/Handle.h"
#include "engine/math/Math.h"

namespace Tarvo {

class Camera;
class UIHUD;
class UIProgress;

/// The bar that floats over a target. It moves to the main canvas when it first shows.
struct TargetLifeBar {
    /// Shows it `height` over that place while it is wanted and its target is in view, or as far under it where the
    /// HUD would hide it.
    void Update(const Vec3& targetPosition, bool isTargetVisible, float lifeRatio) const;
    void Hide() const;
    /// Whether the bar, as it is shown, comes within `radius` of that place on the screen, in pixels.
    bool Covers(Vec2 center, float radius) const;
    /// Fades its track and fill towards a little over half while `isOver` something that can be hit, so that it shows
    /// through, and back, `step` of the way a call. A caption stays whole.
    void SeeThrough(bool isOver, float step);

    Handle<UIProgress> bar;
    Handle<Camera> camera;
    Handle<UIHUD> hud;
    bool isWanted = false;
    /// In the world, from the target's centre up; below 0 it hangs under the target.
    float height = 1;

private:
    /// 0 drawn whole, 1 at its faintest.
    float seeThrough = 0;
};

} // namespace Tarvo
