#pragma once

#include "core/ComponentBase.h"
#include "engine/math/Geometry.h"

namespace Tarvo {

class LineRenderer;
class SlingshotComponent;
class Template;

/// Shows where the shot will fly: dots that shrink along the arc and a line through them, up to the play zone's edge.
class SlingshotTrajectoryComponent final : public ComponentBase {
public:
    void SetActive(bool active) { isActive = active; }
    void SetPlayZoneBounds(const Box& bounds) { playZoneBounds = bounds; }
    void UpdatePoints();

    /// In the order of the path; those that are not shown are inactive.
    std::span<const Handle<SceneObject>> Points() const { return points; }

    void Describe(Fields& fields) override;
    void onStart() override;

private:
    void styleLine();
    Vec3 pointOnPath(int index) const;

    Handle<SlingshotComponent> slingshot;
    Handle<Template> point;
    int pointCount = 25;
    Handle<LineRenderer> trajectoryLine;
    Gradient laserGradient;
    Gradient bouncyGradient;

    std::vector<Handle<SceneObject>> points;
    bool isActive = false;
    Box playZoneBounds{};
    Gradient trajectoryLineGradient;
};

} // namespace Tarvo
