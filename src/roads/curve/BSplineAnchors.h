#pragma once

#include "core/ComponentBase.h"

namespace Tarvo {

class AnchorWrapper;
class BSplineCurve;

/// A curve check for test scenes: at start it builds up to two pieces from its anchor objects (the first from anchor0
/// to anchor3 with 10 vertex steps, the second from anchor4 to anchor7 with 3) and computes the curve in the
/// background. Without a curve it adds one to its own object.
class BSplineAnchors : public ComponentBase {
public:
    int SplineCount = 0;
    Handle<BSplineCurve> curve;
    Handle<SceneObject> anchor0, anchor1, anchor2, anchor3, anchor4, anchor5, anchor6, anchor7;

    void Describe(Fields& fields) override;
    void onStart() override;

private:
    Handle<AnchorWrapper> seg1;
    Handle<AnchorWrapper> seg2;
};

} // namespace Tarvo
