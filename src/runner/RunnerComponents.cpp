#include "runner/RunnerComponents.h"

#include "engine/scene/Registry.h"
#include "runner/api/RunnerSettings.h"
#include "runner/behaviours/JumpBehaviour.h"
#include "runner/behaviours/RollBehaviour.h"
#include "runner/behaviours/SpeedBehaviour.h"
#include "runner/behaviours/SwitchCorridorBehaviour.h"
#include "runner/inventory/RunInventoryManager.h"

namespace Tarvo {

void RegisterRunnerComponents(Registry& registry) {
    registry.Add<RunGenerationSettings, RunnersGlobalSettings>();
    registry.Add<JumpBehaviour, SpeedBehaviour, SwitchCorridorBehaviour, RollBehaviour>();
    registry.Add<RunInventoryManager, RunItemSlotComponent>();
}

} // namespace Tarvo
