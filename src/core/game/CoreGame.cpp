/*
 * Keeps a single game object alive across scene loads and passes the engine's hooks on to the rest
 * of the program. Waking claims the shared instance and starts the start-up routine, frames and
 * physics steps advance the shared clocks, and changes of focus become foreground or background
 * requests once start-up allows it. Registered actors are kept in one list, which lookups by type
 * search in order.
 */
#include "core/game/CoreGame.h"

#include "core/config/CoreGameConfig.h"
#include "core/game/CoreGameState.h"
#include "core/game/CoreGameTicks.h"
#include "core/game/RankOrder.h"
#include "core/threading/PooledTaskPool.h"
#include "engine/base/Log.h"
#include "engine/scene/Scenes.h"
#include "platform/Platform.h"

namespace Tarvo {

namespace {

/// Null in a game that runs without a platform.
EventJournal* Journal() {
    Platform* platform = Engine::Current().Find<Platform>();
    return platform ? &platform->journal : nullptr;
}

void ActivateSocialApp() {
    if (EventJournal* journal = Journal()) {
        if (!journal->IsSocialInitialized())
            journal->InitializeSocial();
        journal->ActivateApp();
    }
}

} // namespace

Handle<CoreGame> CoreGame::Instance() {
    CoreGameState& state = The<CoreGameState>();
    if (state.isShuttingDown)
        return nullptr;
    if (!state.instance)
        state.instance = The<Scenes>().FindComponent<CoreGame>();
    // The result of Add is not kept here: onWake is what stores the instance that is returned
    // below.
    if (!state.instance && !Engine::Current().IsQuitting())
        SceneObject::Create("CoreGame")->Add<CoreGame>();
    return state.instance;
}

bool CoreGame::IS_STARTED() {
    return The<CoreGameState>().isStarted;
}

void CoreGame::onWake() {
    Handle<CoreGame>& instance = The<CoreGameState>().instance;
    // A second game object gives way to the first and leaves before it can start another start-up.
    if (instance && instance != this) {
        Dispose();
        return;
    }
    instance = this;
    Owner().KeepAcrossLoads();
    ActivateSocialApp();
    StartRoutine(startInit());
}

void CoreGame::onStart() {
    if (!isInit || !Journal())
        return;
    if (const Handle<CoreGameConfig> config = CoreGameConfig::Instance())
        Journal()->StartAttribution(config->attributionDeveloperKey);
}

void CoreGame::onFrame() {
    The<CoreGameTicks>().frame.Advance(Time().now);
}

void CoreGame::onPhysicsStep() {
    The<CoreGameTicks>().physicsStep.Advance(Time().now);
}

void CoreGame::onFocus(bool focused) {
    // Stored even when handOverFocus turns the change down, because endPhase calls that again and
    // then sends the latest state.
    isPaused = !focused;
    handOverFocus();
}

void CoreGame::onPause(bool paused) {
    if (isInit && !paused)
        ActivateSocialApp();
}

void CoreGame::onQuit() {
    CoreGameState& state = The<CoreGameState>();
    state.isStarted = false;
    cgConfig = nullptr;
    // Set ahead of the event below, so a listener to SHUTTING_DOWN already gets an empty handle
    // from Instance().
    state.isShuttingDown = true;
    The<PooledTaskPool>().DisposePool();
    DispatchEvent(BasicEventTypes::SHUTTING_DOWN);
}

void CoreGame::onDestroy() {
    StopAllRoutines();
    coreGameCommandDispatcher = gameCommandDispatcher = nullptr;
    coreCommands.binder.Dispose();
    gameCommands.binder.Dispose();
    // Walks a copy, so a Dispose that changes allActors cannot upset the loop.
    for (const Handle<IGameActor>& actor : std::vector(allActors))
        if (actor)
            Guarded(actor, "Dispose", [&] { actor->Dispose(); });
    allActors.clear();
    initializingActors.clear();
    foundGameActorsFromType.clear();
    isDisposed = true;
    BasicComponentGameActor::onDestroy();
}

Handle<IGameActor> CoreGame::RegisterActor(IGameActor& actor) {
    // Refused before enlist, which would otherwise add the actor to the phase twice.
    if (std::ranges::count(allActors, &actor, &Handle<IGameActor>::Get) > 0) {
        Log::Warning("Game Actor already registered");
        return nullptr;
    }
    enlist(actor);
    allActors.emplace_back(&actor);
    actor.SetCoreGameCommandDispatcher(coreGameCommandDispatcher);
    actor.SetGameCommandDispatcher(gameCommandDispatcher);
    return &actor;
}

IGameActor* CoreGame::findActor(std::type_index type, bool (*matches)(IGameActor&)) {
    // Only successful searches are cached, so a lookup made before its service is registered is
    // repeated next time and can then succeed.
    if (const auto cached = foundGameActorsFromType.find(type); cached != foundGameActorsFromType.end())
        return cached->second;
    for (const Handle<IGameActor>& actor : allActors)
        if (actor && matches(*actor))
            return foundGameActorsFromType[type] = actor;
    return nullptr;
}

bool CoreGame::RegisterLifeCycleAware(ILifeCycleAware* aware) {
    if (!isInit || !aware)
        return false;
    // A repeated registration adds nothing but still returns true. Both lists hold the same
    // objects and differ only in the rank they are sorted by.
    if (std::ranges::count(lifeCycleAwaresBecomeActive, aware, &Handle<ILifeCycleAware>::Get) == 0) {
        lifeCycleAwaresBecomeActive.emplace_back(aware);
        lifeCycleAwaresResignActive.emplace_back(aware);
        lifeCycleAwaresAreSorted = false;
    }
    return true;
}

bool CoreGame::UnregisterLifeCycleAware(ILifeCycleAware* aware) {
    if (!isInit)
        return false;
    // Erasing keeps the others in order, so the sorted flag can stay as it is.
    std::erase(lifeCycleAwaresBecomeActive, aware);
    std::erase(lifeCycleAwaresResignActive, aware);
    return true;
}

void CoreGame::sortLifeCycleAwares() {
    if (std::exchange(lifeCycleAwaresAreSorted, true))
        return;
    SortByRank(lifeCycleAwaresBecomeActive, &ILifeCycleAware::DidBecomActiveCycleRank);
    SortByRank(lifeCycleAwaresResignActive, &ILifeCycleAware::WillResignActiveCycleRank);
}

void CoreGame::handOverFocus() {
    // The second condition also fails between the two phases, because endPhase withdraws the
    // readiness until gameplayInit reports again.
    if (!isInit || !isReadyForGameInit)
        return;
    sortLifeCycleAwares();
    DispatchEventToController(isPaused ? LifeCycleEvent::EVT_CTR_APP_BACKGROUND
                                       : LifeCycleEvent::EVT_CTR_APP_FOREGROUND);
}

} // namespace Tarvo
