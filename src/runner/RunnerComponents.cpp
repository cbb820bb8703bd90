/*
 * Adds the runner's settings, level, behaviour, inventory and management types to the caller's
 * registry, naming each as a template argument and passing no object.
 */
#include "runner/RunnerComponents.h"

#include "engine/scene/Registry.h"
#include "runner/api/RunnerSettings.h"
#include "runner/behaviours/JumpBehaviour.h"
#include "runner/behaviours/RollBehaviour.h"
#include "runner/behaviours/SpeedBehaviour.h"
#include "runner/behaviours/SwitchCorridorBehaviour.h"
#include "runner/challenge/ChallengeData.h"
#include "runner/gameplay/RunnerComponent.h"
#include "runner/inventory/RunInventoryManager.h"
#include "runner/manager/RunnersManager.h"
#include "runner/run/RunnerLevel.h"
#include "runner/tension/TensionManager.h"

namespace Tarvo {

// A further type needs a place in one of these lists and its header included above.
void RegisterRunnerComponents(Registry& registry) {
    registry.Add<RunGenerationSettings, RunnersGlobalSettings>();
    registry.Add<ChallengeData, RunnerLevel>();
    registry.Add<JumpBehaviour, SpeedBehaviour, SwitchCorridorBehaviour, RollBehaviour>();
    registry.Add<RunInventoryManager, RunItemSlotComponent>();
    // TensionLogicData comes in through a header named after another type.
    registry.Add<RunnerComponent, RunnersManager, TensionManager, TensionLogicData>();
}

} // namespace Tarvo
