/*
 * Brings the game up in two phases, as routines spread over several frames. Each phase requests
 * its actors on the core dispatcher, asks them to initialise one per frame in rank order, and
 * binds its commands. An actor reports itself ready through an event, and the last report closes
 * the phase; closing the first starts the second. The game object is an actor in both phases and
 * reports only after the commands are bound, which keeps a phase from closing too early.
 */
#include "core/config/CoreGameConfig.h"
#include "core/game/BootstrapCommands.h"
#include "core/game/CoreGame.h"
#include "core/game/CoreGameState.h"
#include "core/game/RankOrder.h"
#include "engine/base/Log.h"
#include "engine/scene/Scenes.h"
#include "presentation/api/AudioEvent.h"
#include "presentation/api/LocalizationEvent.h"

#include <cstdlib>

namespace Tarvo {

Routine CoreGame::startInit() {
    // Must be set before any actor reports, since onActorReady closes no phase while this is NONE.
    currentInitType = InitType::BASIC;
    RegisterActor(*this);
    isInit = true;
    initCommandSystem();
    initLoadingScreens();
    // The game can start without its loading screen.
    Guarded(this, "the loading screen", [&] { DispatchEventToController(PreloadEvent::EVT_CTR_SHOW_LOADING_SCREEN); });
    co_await NextFrame{};

    if (adoptConfig())
        co_await initBasicActorsAndController();
    else
        Engine::Current().RequestQuit(EXIT_FAILURE);
}

void CoreGame::initCommandSystem() {
    coreGameCommandDispatcher = &coreCommands.dispatcher;
    CommandBinder& binder = coreCommands.binder;
    binder.Bind<CmdCoreRegisterBasicActors>({CoreGameEvent::EVT_CTR_REGISTER_BASIC_ACTORS}, *this);
    binder.Bind<CmdCoreRegisterGameplayActors>({CoreGameEvent::EVT_CTR_REGISTER_GAMEPLAY_ACTORS});
    binder.Bind<CmdCoreRegisterNaturalRoadsActors>({CoreGameEvent::EVT_CTR_REGISTER_NATURAL_ROADS_ACTORS}, *this);
    binder.Bind<CmdCoreRegisterKeshRunnerActors>({CoreGameEvent::EVT_CTR_REGISTER_KESHRUNNER_ACTORS}, *this);
    binder.Bind<CmdCoreInitActor>({CoreGameEvent::EVT_CTR_INIT_ACTOR}, *this);
    const CommandTable table(*this, binder);
    binder.Bind<CmdCoreRegisterBasicCommands>({CoreGameEvent::EVT_CTR_REGISTER_BASIC_COMMANDS}, table);
    binder.Bind<CmdCoreRegisterGameplayCommands>({CoreGameEvent::EVT_CTR_REGISTER_GAMEPLAY_COMMANDS}, table);
    // This dispatcher has no commands yet; bindGameCommands adds them in the second phase.
    gameCommandDispatcher = &gameCommands.dispatcher;
}

void CoreGame::initLoadingScreens() {
    CommandTable table(*this, coreCommands.binder);
    if (const auto& bind = The<CoreGameWiring>().bindLoadingScreen)
        bind(table);
}

bool CoreGame::adoptConfig() {
    cgConfig = CoreGameConfig::Instance();
    if (!cgConfig) {
        Log::Error("The game cannot start without its configuration. Check that its assets are complete.");
        return false;
    }
    // As a child of the game object, the configuration stays with it when scenes change.
    cgConfig->Owner().SetParent(&Owner());
    return true;
}

Routine CoreGame::initBasicActorsAndController() {
    DispatchEventToController(CoreGameEvent::EVT_CTR_REGISTER_BASIC_ACTORS);
    co_await initActors(PreloadPhase::BASIC_INIT, "initBasicActors");
    // Comes after the actors are registered, because a command table looks its services up while
    // binding and hands over an empty handle for one that is absent.
    DispatchEventToController(CoreGameEvent::EVT_CTR_REGISTER_BASIC_COMMANDS);
    co_await NextFrame{};
    DispatchEventToController(LocalizationEvent::EVT_CTR_LANGUAGE_STARTUP);
    co_await NextFrame{};
    setReadyForGameInit();
}

Routine CoreGame::gameplayInit() {
    // RegisterActor would refuse the game object as a duplicate, so it is enlisted directly. This
    // also restores the listener that its first report removed.
    enlist(*this);
    DispatchEventToController(AudioEvent::EVT_CTR_INIT_AUDIO);
    DispatchEventToController(CoreGameEvent::EVT_CTR_REGISTER_GAMEPLAY_ACTORS);
    co_await initActors(PreloadPhase::GAMEPLAY_INIT, "initGameplayActors");
    DispatchEventToController(CoreGameEvent::EVT_CTR_REGISTER_GAMEPLAY_COMMANDS);
    co_await NextFrame{};
    bindGameCommands();
    co_await NextFrame{};
    setReadyForGameInit();
    // Marks the end of this routine, and other actors may still have to report. READY is the event
    // that waits for all of them.
    DispatchEvent(BasicEventTypes::COMPLETE);
}

Routine CoreGame::initActors(PreloadPhase phase, std::string_view title) {
    // A copy, because an actor that reports during its init is erased from initializingActors
    // while the loop below is still running.
    std::vector<Handle<IGameActor>> initList = initializingActors;
    SortByRank(initList, &IGameActor::OnGameInitHandlingRank);
    // Fixed for the phase as the total against which progress is measured.
    initializingCount = initList.size();

    preloadEvt.Phase = phase;
    DispatchEventToController(PreloadEvent::EVT_CTR_SET_LOADING_PHASE, preloadEvt);
    dispatchInit(0, title);

    CoreGameEvent request;
    for (const Handle<IGameActor>& actor : initList) {
        request.Actor = actor;
        // An actor whose init failed never reports, and the loading screen would wait for it for ever.
        if (!Guarded(actor, "its init", [&] { DispatchEventToController(CoreGameEvent::EVT_CTR_INIT_ACTOR, request); }))
            Engine::Current().RequestQuit(EXIT_FAILURE);
        co_await NextFrame{};
    }
}

void CoreGame::bindGameCommands() {
    if (!cgConfig)
        return;
    // An incomplete binding is logged and skipped, and the others are still bound. One that lacks
    // both its type and its command logs both errors.
    for (const GameCommandBinding& binding : cgConfig->GameCommandBindings()) {
        const Handle<GameCommand> command = binding.GameCommandObject();
        if (binding.EventType().empty())
            Log::Error("Core Game Game Commands Init : event type is null or empty");
        if (!command)
            Log::Error("Core Game Game Commands Init : command object corrupted");
        if (command && !binding.EventType().empty()) {
            command->Init();
            gameCommands.binder.RegisterCommand(binding.EventType(), *command);
        }
    }
}

void CoreGame::enlist(IGameActor& actor) {
    // The first list shrinks with each report and decides when the phase ends. The second stays
    // whole until then, so that endPhase can call OnGameInit on everyone.
    initializingActors.emplace_back(&actor);
    lastInitAware.emplace_back(&actor);
    actor.AddEventListener(CoreGameEvent::EVT_READY_FOR_GAME_INIT, this, &CoreGame::onActorReady);
}

void CoreGame::onActorReady(IEventDispatcher& target) {
    auto& actor = dynamic_cast<IGameActor&>(target);
    // Returning here leaves the listener in place, so a later, valid report still counts.
    if (!actor.IsReadyForGameInit()) {
        Log::Error("Core Game - game actor {} dispatched ready but is not ready for game init", actor.InitString());
        return;
    }
    actor.RemoveEventListener(CoreGameEvent::EVT_READY_FOR_GAME_INIT, this, &CoreGame::onActorReady);
    // Handles to destroyed actors go too, so they do not hold the phase open.
    std::erase_if(initializingActors, [&](const Handle<IGameActor>& other) { return !other || other == &actor; });

    // An actor that was registered after start-up belongs to no phase.
    if (currentInitType == InitType::NONE)
        return;
    // With 8 actors in the phase and 6 left, the progress is 1 - 6/8 = 0.25. A count of 0 means
    // that no phase has been counted yet, and is skipped to avoid dividing by it.
    if (initializingActors.empty())
        endPhase(actor.InitString());
    else if (initializingCount > 0)
        dispatchInit(1 - static_cast<float>(initializingActors.size()) / static_cast<float>(initializingCount),
                     actor.InitString());
}

void CoreGame::endPhase(std::string_view lastInitString) {
    // Emptied before the walk, so an actor registered from inside OnGameInit joins a fresh list
    // instead of changing this one.
    std::vector<Handle<IGameActor>> due = std::exchange(lastInitAware, {});
    SortByRank(due, &IGameActor::OnGameInitHandlingRank);
    for (const Handle<IGameActor>& actor : due)
        if (actor)
            actor->OnGameInit();
    dispatchInit(1, lastInitString);
    handOverFocus();

    if (currentInitType == InitType::BASIC) {
        isReadyForGameInit = false;
        currentInitType = InitType::GAMEPLAY;
        StartRoutine(gameplayInit());
    } else {
        currentInitType = InitType::NONE;
        // Both flags are set before READY goes out, so its listeners already find the game ready.
        isReady = The<CoreGameState>().isStarted = true;
        DispatchEvent(BasicEventTypes::READY);
    }
}

void CoreGame::dispatchInit(float ratio, std::string_view text) {
    preloadEvt.Progress = ratio;
    DispatchEventToController(PreloadEvent::EVT_CTR_SET_PROGRESS, preloadEvt);

    // Searched for at the start of a phase and dropped at its end, so the second phase finds its
    // own handlers.
    if (initProgressionHandlers.empty())
        initProgressionHandlers = The<Scenes>().FindComponents<IGameInitProgressAware>(Search::All);
    ratio = Clamp01(ratio);
    for (const Handle<IGameInitProgressAware>& handler : std::vector(initProgressionHandlers)) {
        if (!handler)
            continue;
        // The exact comparisons work because initActors passes a literal 0 and endPhase a literal
        // 1.
        if (ratio == 0)
            handler->OnGameInitStart();
        handler->OnGameInitProgress(ratio, text);
        if (ratio == 1)
            handler->OnGameInitEnd();
    }
    if (ratio == 1)
        initProgressionHandlers.clear();
}

} // namespace Tarvo
