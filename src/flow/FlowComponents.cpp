#include "flow/FlowComponents.h"

#include "engine/scene/Registry.h"
#include "flow/machine/CoreSceneFlowScript.h"
#include "flow/world/CoreWorldScript.h"

namespace Tarvo {

void RegisterFlowComponents(Registry& registry) {
    registry.Add<CoreSceneFlowScript, CoreWorldScript>();
}

} // namespace Tarvo
