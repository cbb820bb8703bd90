/*
 * Holds the services that menu steps share, keeps them informed of the account's status and asks
 * for new games. The handles are fetched in getCoreGameManagers, used to register, and cleared in
 * OnDestroyStep once the listeners are gone.
 */
#include "flow/hub/MenuStepLogic.h"

#include "core/game/CoreGame.h"
#include "flow/api/WorldEvent.h"
#include "services/api/AuthenticationEvent.h"
#include "services/api/IAdsProvider.h"
#include "services/api/IAuthenticationProvider.h"
#include "services/api/IBackendCallsProvider.h"
#include "services/api/IGameModeProvider.h"

namespace Tarvo {
namespace {

// Registering and unregistering both walk this list, so an event added here is also removed.
constexpr std::array ACCOUNT_EVENTS{AuthenticationEvent::EVT_ON_AUTH_CHANGED,
                                    AuthenticationEvent::EVT_ACCOUNT_DETAILS_UPDATED};

} // namespace

void MenuStepLogic::getCoreGameManagers() {
    const Handle<CoreGame> game = CoreGame::Instance();
    authProvider = game->GetGameActor<IAuthenticationProvider>();
    callsProvider = game->GetGameActor<IBackendCallsProvider>();
    adsProvider = game->GetGameActor<IAdsProvider>();
    gameModeProvider = game->GetGameActor<IGameModeProvider>();
    commandDispatcher = game->CoreGameCommandDispatcher();
}

// onStatusChanged is virtual, so the listener named here runs the derived step's version.
void MenuStepLogic::registerToEvents() {
    if (authProvider)
        for (const std::string_view type : ACCOUNT_EVENTS)
            authProvider->AddEventListener(type, this, &MenuStepLogic::onStatusChanged);
    if (callsProvider)
        callsProvider->AddEventListener(CallsEvent::EVT_CONNEXION_STATUS_CHANGED, this,
                                        &MenuStepLogic::onStatusChanged);
}

void MenuStepLogic::unregisterToEvents() {
    if (authProvider)
        for (const std::string_view type : ACCOUNT_EVENTS)
            authProvider->RemoveEventListener(type, this, &MenuStepLogic::onStatusChanged);
    if (callsProvider)
        callsProvider->RemoveEventListener(CallsEvent::EVT_CONNEXION_STATUS_CHANGED, this,
                                           &MenuStepLogic::onStatusChanged);
}

void MenuStepLogic::OnDestroyStep() {
    // Must come before the handles are cleared, since the listeners are removed through them.
    unregisterToEvents();
    callsProvider = nullptr;
    authProvider = nullptr;
    adsProvider = nullptr;
    gameModeProvider = nullptr;
    commandDispatcher = nullptr;
}

void MenuStepLogic::goToWorld() {
    // Empty until getCoreGameManagers has run and again after OnDestroyStep; a request then does
    // nothing.
    if (!commandDispatcher)
        return;
    WorldEvent request;
    request.LevelIndex = 1;
    // Read at the moment of asking, so the mode chosen last is the one played.
    request.GameMode = gameModeProvider->CurrentGameMode();
    commandDispatcher->DispatchEvent(WorldEvent::EVT_CTR_GO_TO_WORLD, request);
}

} // namespace Tarvo
