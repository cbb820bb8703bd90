/*
 * Carries out the two requests that a change of focus becomes. The orders mirror each other: on
 * return the services are restarted before the registered objects are told, and on leaving those
 * objects are told before anything is paused. The managers and the platform are optional, whereas
 * the game must be there.
 */
#include "core/lifecycle/LifeCycleCommands.h"

#include "core/game/CoreGame.h"
#include "flow/api/WorldEvent.h"
#include "platform/Platform.h"
#include "services/api/AuthenticationEvent.h"
#include "services/api/CountdownEvent.h"
#include "services/api/IAuthenticationProvider.h"
#include "services/api/INotificationProvider.h"

namespace Tarvo {

void CmdAppDidEnterForeground::HandleEvent(std::string_view, IEventData*) {
    if (notificationManager)
        notificationManager->CancelAllLocalNotifications();
    coreGameCommandDispatcher->DispatchEvent(AuthenticationEvent::EVT_CTR_START_AUTH_FLOW);
    coreGameCommandDispatcher->DispatchEvent(CountdownEvent::EVT_CTR_RESUME_ALL_TICKS);
    for (const Handle<ILifeCycleAware>& aware : game->GetLifeCycleAwaresBecomeActive())
        if (aware)
            aware->OnAppDidBecomeActive();
}

void CmdAppWillEnterBackground::HandleEvent(std::string_view, IEventData*) {
    for (const Handle<ILifeCycleAware>& aware : game->GetLifeCycleAwaresResignActive())
        if (aware)
            aware->OnAppWillResignActive();
    coreGameCommandDispatcher->DispatchEvent(WorldEvent::EVT_CTR_ENTER_PAUSE);
    coreGameCommandDispatcher->DispatchEvent(CountdownEvent::EVT_CTR_PAUSE_ALL_TICKS);
    if (authenticationManager)
        authenticationManager->LogOut(false);
    // Comes last, so that preferences set by the objects told above are saved too.
    if (Platform* platform = Engine::Current().Find<Platform>())
        platform->preferences.Save();
}

} // namespace Tarvo
