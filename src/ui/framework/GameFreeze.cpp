/*
 * Forces the time scale to 0 while at least one live holder is listed. Hold() and Release() edit
 * the list and then call enforce(), which also runs in the Present phase to undo a scale set
 * elsewhere.
 */
#include "ui/framework/GameFreeze.h"

#include "engine/scene/Engine.h"

#include <algorithm>

namespace Tarvo {

GameFreeze::GameFreeze() {
    Engine::Current().On(Phase::Present).Add({this, &GameFreeze::enforce});
}

void GameFreeze::Hold(Object& holder) {
    if (!IsHeldBy(holder))
        holders.emplace_back(&holder);
    enforce();
}

void GameFreeze::Release(Object& holder) {
    std::erase_if(holders, [&](const Handle<Object>& held) { return held.Get() == &holder; });
    // Enforce() never raises the scale, so it is raised here first and drops back to 0 if a live
    // holder remains.
    Time().scale = 1;
    enforce();
}

bool GameFreeze::IsHeldBy(const Object& holder) const {
    return std::ranges::any_of(holders, [&](const Handle<Object>& held) { return held.Get() == &holder; });
}

bool GameFreeze::IsHeld() const {
    return std::ranges::any_of(holders, [](const Handle<Object>& held) { return bool(held); });
}

void GameFreeze::enforce() {
    std::erase_if(holders, [](const Handle<Object>& held) { return !held; });
    if (!holders.empty())
        Time().scale = 0;
}

} // namespace Tarvo
