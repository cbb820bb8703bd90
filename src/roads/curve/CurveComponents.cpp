/*
 * Adds both curve component types to the registry it is given, in one call.
 */
#include "roads/curve/CurveComponents.h"

#include "engine/scene/Registry.h"
#include "roads/curve/BSplineAnchors.h"
#include "roads/curve/BSplineCurve.h"

namespace Tarvo {

void RegisterCurveComponents(Registry& registry) {
    registry.Add<BSplineCurve, BSplineAnchors>();
}

} // namespace Tarvo
