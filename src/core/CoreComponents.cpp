/*
 * Adds the core component and settings types to the registry it is given, in two calls: the game
 * object with its start-up script and settings, then the developer tools.
 */
#include "core/CoreComponents.h"

#include "core/config/ContinueFlowSettings.h"
#include "core/config/CoreGameConfig.h"
#include "core/devtools/DeveloperComponents.h"
#include "core/game/CoreGameInitScript.h"
#include "engine/scene/Registry.h"

namespace Tarvo {

void RegisterCoreComponents(Registry& registry) {
    registry.Add<CoreGame, CoreGameInitScript, CoreGameConfig, ContinueFlowSettings>();
    registry.Add<TestCompression, EnableDisableTest, CowRollCall, TarvoConsole, KeychainPluginPath>();
}

} // namespace Tarvo
