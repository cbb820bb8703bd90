/*
 * Registers the component types of the flow with the registry, grouped into scene flow and world,
 * intro, hub and game over. A new one has to join a list here to be registered with them.
 */
#include "flow/FlowComponents.h"

#include "engine/scene/Registry.h"
#include "flow/gameover/CoreGameOverScript.h"
#include "flow/gameover/UIGameOver.h"
#include "flow/hub/CoreHubScript.h"
#include "flow/hub/UIHub.h"
#include "flow/intro/CoreIntroScript.h"
#include "flow/intro/UIIntro.h"
#include "flow/intro/UIIntroStep.h"
#include "flow/machine/CoreSceneFlowScript.h"
#include "flow/world/CoreWorldScript.h"

namespace Tarvo {

void RegisterFlowComponents(Registry& registry) {
    registry.Add<CoreSceneFlowScript, CoreWorldScript>();
    registry.Add<CoreIntroScript, UIIntro, UIIntroStep>();
    registry.Add<CoreHubScript, UIHub>();
    registry.Add<CoreGameOverScript, UIGameOver>();
}

} // namespace Tarvo
