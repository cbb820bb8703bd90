/*
 * Registers the road settings types itself, then lets the curve and combined parts register their
 * own, so one call covers all three groups.
 */
#include "roads/RoadsComponents.h"

#include "engine/scene/Registry.h"
#include "roads/api/RoadSettings.h"
#include "roads/combined/CombinedComponents.h"
#include "roads/curve/CurveComponents.h"

namespace Tarvo {

void RegisterRoadsComponents(Registry& registry) {
    registry.Add<RoadStructureSettings, BSplineCurveSettings, RoadTexturingSettings, RoadMeshSettings,
                 ProceduralRoadSettings>();
    RegisterCurveComponents(registry);
    RegisterCombinedComponents(registry);
}

} // namespace Tarvo
