#pragma once

#include "core/events/ComponentDispatcher.h"
#include "core/game/CoreGame.h"

namespace Tarvo {

/// The base of a scene's script that needs services. An override of any of its hooks calls the base.
class CoreGameScript : public ComponentDispatcher {
public:
    void Describe(Fields& fields) override;
    void onWake() override;
    void onDestroy() override;

protected:
    /// Runs once, inside the wake when start-up is already over. Fetch providers here, from `coreGame`.
    virtual void onCoreGameReady();
    /// A listener that passes an event on as its own.
    void redispatchEvent(std::string_view type, IEventData* data) { DispatchEvent(type, data); }

    /// Without it the script never takes the game object.
    bool startCoreGameOnWake = true;
    bool isCoreGameReady = false;
    Handle<CoreGame> coreGame;
};

} // namespace Tarvo
