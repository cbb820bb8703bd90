/*
 * Clears an initialised actor's start-up flags, then runs the dispatcher's own disposal whether or
 * not it was initialised.
 */
#include "core/actors/BasicGameActor.h"

namespace Tarvo {

void BasicGameActor::Dispose() {
    if (isInit) {
        coreGameCommandDispatcher = nullptr;
        isInit = isReadyForGameInit = false;
    }
    EventDispatcher::Dispose();
}

} // namespace Tarvo
