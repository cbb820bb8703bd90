#pragma once

#include "roads/api/RoadSettings.h"

namespace Tarvo {

// The road's current settings records, which the meshes and the combined meshes read. They are the configuration's
// defaults, or the built-in defaults where the configuration has none.

const RoadStructureSettings& CurrentRoadStructure();
const RoadMeshSettings& CurrentRoadMeshSettings();
const RoadTexturingSettings& CurrentTextureSettings();

} // namespace Tarvo
