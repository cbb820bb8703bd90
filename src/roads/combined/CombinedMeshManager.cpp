#include "roads/combined/CombinedMeshManager.h"

#include "roads/api/GraphicsEvent.h"

namespace Tarvo {

void CombinedMeshManager::InitGameActor() {
    setReadyForGameInit();
    BasicGameActor::InitGameActor();
}

void CmdInitCombinedMeshes::HandleEvent(std::string_view, IEventData*) {
    combinedMeshManager->DispatchEvent(GraphicsEvent::EVT_DID_INIT_COMBINED_MESHES);
}

} // namespace Tarvo
