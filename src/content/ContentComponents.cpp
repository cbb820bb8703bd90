#include "content/ContentComponents.h"

#include "content/api/ProceduralSpeedAndCoinsSettings.h"
#include "engine/scene/Registry.h"

namespace Tarvo {

void RegisterContentComponents(Registry& registry) {
    registry.Add<ProceduralSpeedAndCoinsSettings>();
}

} // namespace Tarvo
