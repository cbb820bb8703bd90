/*
 * Links the end of a start-up phase to the scene flow: the request goes out, then a listener waits
 * for the flow's next step and disposes of the script.
 */
#include "core/game/CoreGameInitScript.h"

#include "flow/api/ISceneFlowProvider.h"
#include "flow/api/SceneFlowEvent.h"

namespace Tarvo {

void CoreGameInitScript::OnGameInitEnd() {
    if (!coreGame)
        return;
    coreGame->DispatchEventToController(GameInitEvent::EVT_CTR_ON_END_GAME_INIT);
    if (const auto flow = coreGame->GetGameActor<ISceneFlowProvider>())
        flow->AddEventListener(SceneFlowEvent::EVT_CTR_SCENEFLOW_DID_GO_TO_NEXT_STEP, this,
                               &CoreGameInitScript::destroy);
}

// Reached only as the listener added above, after coreGame and the flow were found.
void CoreGameInitScript::destroy() {
    coreGame->GetGameActor<ISceneFlowProvider>()->RemoveEventListener(
        SceneFlowEvent::EVT_CTR_SCENEFLOW_DID_GO_TO_NEXT_STEP, this, &CoreGameInitScript::destroy);
    Dispose();
}

} // namespace Tarvo
