#pragma once

#include "flow/machine/StepLogic.h"

namespace Tarvo {

class IAdsProvider;
class IAuthenticationProvider;
class IBackendCallsProvider;
class IGameModeProvider;

/// What the hub and the game-over step share: each follows the account's status while shown, and starts games.
class MenuStepLogic : public StepLogic {
public:
    /// An override calls this last.
    void OnDestroyStep() override;
    void Update() override {}

protected:
    void getCoreGameManagers() override;
    void registerToEvents() override;
    void unregisterToEvents() override;
    void onDisappear() override {}

    virtual void onStatusChanged() = 0;
    /// Asks for a game of the current mode.
    void goToWorld();

    Handle<IBackendCallsProvider> callsProvider;
    Handle<IAuthenticationProvider> authProvider;
    Handle<IAdsProvider> adsProvider;
    Handle<IGameModeProvider> gameModeProvider;
    Handle<IEventDispatcher> commandDispatcher;
};

} // namespace Tarvo
