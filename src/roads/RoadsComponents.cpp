#include "roads/RoadsComponents.h"

#include "engine/scene/Registry.h"
#include "roads/api/RoadSettings.h"

namespace Tarvo {

void RegisterRoadsComponents(Registry& registry) {
    registry.Add<RoadStructureSettings, BSplineCurveSettings, RoadTexturingSettings, RoadMeshSettings,
                 ProceduralRoadSettings>();
}

} // namespace Tarvo
