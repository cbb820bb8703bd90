#pragma once

#include "engine/scene/Engine.h"
#include "roads/api/RoadSettings.h"

namespace Tarvo {

/// The running game's copies of the road settings records, which the road actor takes from the configuration at its
/// init; until then they hold the records' defaults. The curve, the section factory and the meshing read them on the
/// main thread and hand copies to their workers.
struct CurrentRoadSettings {
    RoadStructureSettings roadStructure;
    BSplineCurveSettings curveSettings;
    RoadTexturingSettings textureSettings;
    RoadMeshSettings roadMeshSettings;

    static CurrentRoadSettings& Get() { return The<CurrentRoadSettings>(); }
};

} // namespace Tarvo
