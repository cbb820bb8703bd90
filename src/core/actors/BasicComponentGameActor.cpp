#include "core/actors/BasicComponentGameActor.h"

#include "core/game/CoreGame.h"

namespace Tarvo {

void BasicComponentGameActor::onDestroy() {
    // Destroy hooks run backwards. An actor that goes with the game object stays whole until that has disposed it.
    const Handle<SceneObject> parent = Owner().Parent();
    if (parent && !parent->IsActive() && parent->Get<CoreGame>())
        return;
    if (isInit) {
        coreGameCommandDispatcher = gameCommandDispatcher = nullptr;
        isInit = isReadyForGameInit = false;
    }
    ComponentDispatcher::onDestroy();
}

} // namespace Tarvo
