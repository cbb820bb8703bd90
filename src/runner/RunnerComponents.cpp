#include "runner/RunnerComponents.h"

#include "engine/scene/Registry.h"
#include "runner/api/RunnerSettings.h"

namespace Tarvo {

void RegisterRunnerComponents(Registry& registry) {
    registry.Add<RunGenerationSettings, RunnersGlobalSettings>();
}

} // namespace Tarvo
