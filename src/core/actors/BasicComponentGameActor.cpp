#include "core/actors/BasicComponentGameActor.h"

namespace Tarvo {

void BasicComponentGameActor::onDestroy() {
    if (isInit) {
        coreGameCommandDispatcher = gameCommandDispatcher = nullptr;
        isInit = isReadyForGameInit = false;
    }
    ComponentDispatcher::onDestroy();
}

} // namespace Tarvo
