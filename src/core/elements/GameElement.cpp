/*
 * Gives elements access to the game and renews an asset element's id on enabling.
 */
#include "core/elements/GameElement.h"

#include "core/game/CoreGame.h"

namespace Tarvo {

Handle<CoreGame> IGameElement::coreGame() {
    return CoreGame::Instance();
}

void AssetGameElement::Describe(Fields& fields) {
    fields("gizmoColor", gizmoColor);
}

void AssetGameElement::onEnable() {
    // Reopens the dispatcher, which drops listeners left from before.
    AssetDispatcher::onEnable();
    uniqueId = IdHelper::GenerateUID();
}

} // namespace Tarvo
