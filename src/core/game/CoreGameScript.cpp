/*
 * Connects a scene's script to the game object: waking either runs the ready hook at once or
 * listens for READY, and destruction drops both listener and handle.
 */
#include "core/game/CoreGameScript.h"

namespace Tarvo {

void CoreGameScript::Describe(Fields& fields) {
    fields("startCoreGameOnWake", startCoreGameOnWake);
}

void CoreGameScript::onWake() {
    if (!startCoreGameOnWake)
        return;
    coreGame = CoreGame::Instance();
    if (!coreGame)
        return;
    isCoreGameReady = coreGame->IsReady();
    if (isCoreGameReady)
        onCoreGameReady();
    else
        coreGame->AddEventListener(BasicEventTypes::READY, this, &CoreGameScript::onCoreGameReady);
}

void CoreGameScript::onCoreGameReady() {
    if (!coreGame)
        return;
    isCoreGameReady = true;
    // When onWake calls this directly, no listener has been added yet.
    coreGame->RemoveEventListener(BasicEventTypes::READY, this, &CoreGameScript::onCoreGameReady);
}

void CoreGameScript::onDestroy() {
    ComponentDispatcher::onDestroy();
    // The script may go before start-up ends, with its listener still waiting.
    if (coreGame)
        coreGame->RemoveEventListener(BasicEventTypes::READY, this, &CoreGameScript::onCoreGameReady);
    coreGame = nullptr;
}

} // namespace Tarvo
