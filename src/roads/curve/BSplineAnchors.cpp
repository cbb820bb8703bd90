/*
 * Copies the positions of the scene anchors into pooled wrappers at start and hands these to a
 * curve, which later gives them back to their pool. Anchor objects that move afterwards do not
 * change the curve.
 */
#include "roads/curve/BSplineAnchors.h"

#include "roads/curve/BSplineCurve.h"

namespace Tarvo {

namespace {

constexpr int FIRST_PIECE_STEPS = 10;
constexpr int SECOND_PIECE_STEPS = 3;

Vec3 at(const Handle<SceneObject>& anchor) {
    return anchor->Position();
}

} // namespace

void BSplineAnchors::Describe(Fields& fields) {
    fields("SplineCount", SplineCount);
    fields("curve", curve);
    fields("anchor0", anchor0);
    fields("anchor1", anchor1);
    fields("anchor2", anchor2);
    fields("anchor3", anchor3);
    fields("anchor4", anchor4);
    fields("anchor5", anchor5);
    fields("anchor6", anchor6);
    fields("anchor7", anchor7);
}

void BSplineAnchors::onStart() {
    if (SplineCount == 0)
        return;
    if (!curve)
        curve = Owner().Add<BSplineCurve>();
    if (SplineCount >= 1) {
        seg1 = AnchorWrapperPool::GetPooledObject();
        seg1->SetData(at(anchor0), at(anchor1), at(anchor2), at(anchor3), 0);
        curve->AddSpline(seg1, FIRST_PIECE_STEPS);
    }
    if (SplineCount >= 2) {
        seg2 = AnchorWrapperPool::GetPooledObject();
        seg2->SetData(at(anchor4), at(anchor5), at(anchor6), at(anchor7), 0);
        curve->AddSpline(seg2, SECOND_PIECE_STEPS);
    }
    // Tiling is off, so the expected length of 0 given to the pieces is not consulted and raises
    // no error line.
    curve->ComputeCurve(false);
}

} // namespace Tarvo
