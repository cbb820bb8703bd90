#include "runner/RunnerComponents.h"

#include "engine/scene/Registry.h"
#include "runner/api/RunnerSettings.h"
#include "runner/behaviours/JumpBehaviour.h"

namespace Tarvo {

void RegisterRunnerComponents(Registry& registry) {
    registry.Add<RunGenerationSettings, RunnersGlobalSettings>();
    registry.Add<JumpBehaviour>();
}

} // namespace Tarvo
