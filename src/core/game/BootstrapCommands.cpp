/*
 * Start-up steps that run as commands and leave the actual registering to functions in the wiring;
 * an unset function makes its step do nothing. The gameplay step dispatches one further event per
 * enabled feature, and the commands for those features do the registering.
 */
#include "core/game/BootstrapCommands.h"

#include "core/config/CoreGameConfig.h"

namespace Tarvo {

void CmdCoreRegisterBasicActors::HandleEvent(std::string_view, IEventData*) {
    if (const auto& registerActors = The<CoreGameWiring>().registerBasicActors)
        registerActors(*game);
}

void CmdCoreRegisterGameplayActors::HandleEvent(std::string_view, IEventData*) {
    const Handle<CoreGameConfig> config = CoreGameConfig::Instance();
    if (config->IsNaturalRoadsEnabled())
        coreGameCommandDispatcher->DispatchEvent(CoreGameEvent::EVT_CTR_REGISTER_NATURAL_ROADS_ACTORS);
    if (config->IsKeshRunnerEnabled())
        coreGameCommandDispatcher->DispatchEvent(CoreGameEvent::EVT_CTR_REGISTER_KESHRUNNER_ACTORS);
}

void CmdCoreRegisterNaturalRoadsActors::HandleEvent(std::string_view, IEventData*) {
    // Checked here as well, so the event registers nothing while roads are off, whoever dispatches
    // it.
    if (!CoreGameConfig::Instance()->IsNaturalRoadsEnabled())
        return;
    if (const auto& registerActors = The<CoreGameWiring>().registerNaturalRoadsActors)
        registerActors(*game);
}

void CmdCoreRegisterKeshRunnerActors::HandleEvent(std::string_view, IEventData*) {
    if (!CoreGameConfig::Instance()->IsKeshRunnerEnabled())
        return;
    if (const auto& registerActors = The<CoreGameWiring>().registerKeshRunnerActors)
        registerActors(*game);
}

void CmdCoreInitActor::HandleEvent(std::string_view, IEventData* data) {
    const auto* request = As<CoreGameEvent>(data);
    if (!request)
        return;
    PreloadEvent noText;
    // Goes out before the actor is looked at, so a request without an actor still sends it.
    coreGameCommandDispatcher->DispatchEvent(PreloadEvent::EVT_CTR_SET_PRELOAD_LOCALISED_STRING, noText);
    if (!request->Actor)
        return;

    ActorInit init(*game, *request->Actor);
    if (const auto& inject = The<CoreGameWiring>().injectProviders)
        inject(init);
    // The actor is initialised directly when no injector is set or when the injector left the
    // initialisation undone.
    if (!init.IsDone())
        request->Actor->InitGameActor();
}

} // namespace Tarvo
