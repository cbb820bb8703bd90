#include "runner/RunnerComponents.h"

#include "engine/scene/Registry.h"
#include "runner/api/RunnerSettings.h"
#include "runner/behaviours/JumpBehaviour.h"
#include "runner/behaviours/RollBehaviour.h"
#include "runner/behaviours/SpeedBehaviour.h"
#include "runner/challenge/ChallengeData.h"
#include "runner/run/RunnerLevel.h"

namespace Tarvo {

void RegisterRunnerComponents(Registry& registry) {
    registry.Add<RunGenerationSettings, RunnersGlobalSettings>();
    registry.Add<ChallengeData, RunnerLevel>();
    registry.Add<JumpBehaviour, SpeedBehaviour, RollBehaviour>();
}

} // namespace Tarvo
