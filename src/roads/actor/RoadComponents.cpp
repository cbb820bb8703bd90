/*
 * Adds the road's five settings record types to the caller's registry in one call.
 */
#include "roads/actor/RoadComponents.h"

#include "engine/scene/Registry.h"
#include "roads/api/RoadSettings.h"

namespace Tarvo {

void RegisterRoadSettingsComponents(Registry& registry) {
    // CurrentRoadSettings holds no ProceduralRoadSettings, yet it is registered too.
    registry.Add<RoadStructureSettings, BSplineCurveSettings, RoadTexturingSettings, RoadMeshSettings,
                 ProceduralRoadSettings>();
}

} // namespace Tarvo
