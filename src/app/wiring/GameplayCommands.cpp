#include "app/wiring/Wiring.h"
#include "roads/api/GraphicsEvent.h"
#include "roads/combined/CombinedMeshManager.h"

namespace Tarvo {

void BindGameplayCommands(CommandTable& table) {
    // Analytics

    // Game modes

    // Level assets

    // Hub

    // World

    // Game over

    // Combined meshes
    table.Bind<CmdInitCombinedMeshes, CombinedMeshManager>({GraphicsEvent::EVT_CTR_INIT_COMBINED_MESHES});
}

} // namespace Tarvo
