#include "app/wiring/Wiring.h"
#include "flow/api/ISceneFlowProvider.h"
#include "roads/api/GraphicsEvent.h"
#include "roads/combined/CombinedMeshManager.h"
#include "services/analytics/AnalyticsManager.h"

namespace Tarvo {

void BindGameplayCommands(CommandTable& table) {
    // Analytics
    table.Bind<CmdSendAnalyticsEvent, IAnalyticsManager, ISceneFlowProvider>(
        {AnalyticsEvent::EVT_CTR_SEND_ANALYTICS_EVENT});

    // Level assets

    // Hub

    // World

    // Game over

    // Combined meshes
    table.Bind<CmdInitCombinedMeshes, CombinedMeshManager>({GraphicsEvent::EVT_CTR_INIT_COMBINED_MESHES});
}

} // namespace Tarvo
