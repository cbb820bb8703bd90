#include "flow/FlowComponents.h"

#include "engine/scene/Registry.h"
#include "flow/machine/CoreSceneFlowScript.h"

namespace Tarvo {

void RegisterFlowComponents(Registry& registry) {
    registry.Add<CoreSceneFlowScript>();
}

} // namespace Tarvo
