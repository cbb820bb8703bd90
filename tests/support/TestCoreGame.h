#pragma once

#include "core/CoreComponents.h"
#include "core/config/CoreGameConfig.h"
#include "core/events/EventMonitor.h"
#include "core/game/CoreGameWiring.h"
#include "support/TestEngine.h"

namespace Tarvo {

/// Notes the type of every event that a dispatcher sends from now on.
class EventLog : public virtual Object {
public:
    explicit EventLog(IEventDispatcher& dispatcher) { dispatcher.AddListener({this, &EventLog::note}); }

    std::vector<std::string> Take() { return std::exchange(types, {}); }
    int Count(std::string_view type) const { return static_cast<int>(std::ranges::count(types, type)); }

private:
    void note(std::string_view type, IEventDispatcher&, IEventData*) { types.emplace_back(type); }

    std::vector<std::string> types;
};

/// A test engine with a game object, made of the services and commands that the test wires:
///
///     TestCoreGame test;
///     test.wiring.registerBasicActors = [](CoreGame& game) { game.RegisterActor<RoutineFactory>(); };
///     test.config->saveQueueMaxSize = 2;
///     test.Boot();
///     test.Get<IRoutiner>()->StackRoutine(...);
///
/// Install a Platform before booting if the services need one.
class TestCoreGame : public TestEngine {
public:
    explicit TestCoreGame(EngineOptions options = {}) : TestEngine(std::move(options)) {
        RegisterCoreComponents(The<Registry>());
        const Handle<SceneObject> asleep = SceneObject::Create("CoreGameConfig");
        asleep->SetActive(false);
        config = asleep->Add<CoreGameConfig>();
        config->isNaturalRoadsEnabled = false;
    }

    /// Wakes the configuration and the game object, and runs no frame.
    CoreGame& Wake() {
        config->Owner().SetActive(true);
        game = CoreGame::Instance();
        return *game;
    }

    /// Runs start-up to its end. Throws when that does not come.
    CoreGame& Boot() {
        Wake();
        for (int frames = 0; !game->IsReady(); ++frames) {
            if (frames == MAX_BOOT_FRAMES)
                throw std::runtime_error("Start-up is still waiting for:" + unreadyActors());
            RunFrames();
        }
        return *game;
    }

    template <class T>
    Handle<T> Get() const {
        return game->GetGameActor<T>();
    }

    /// Dispatches on the core command dispatcher.
    void Request(std::string_view type, IEventData* data = nullptr) const {
        game->DispatchEventToController(type, data);
    }

    CoreGameWiring& wiring = The<CoreGameWiring>();
    /// The built-in defaults with the roads off. It wakes with the game object, so set its fields first.
    Handle<CoreGameConfig> config;
    Handle<CoreGame> game;

private:
    static constexpr int MAX_BOOT_FRAMES = 600;

    std::string unreadyActors() const {
        std::string names;
        for (const Handle<IGameActor>& actor : game->AllActors())
            if (actor && !actor->IsReadyForGameInit())
                names += " " + actor->InitString();
        return names;
    }
};

} // namespace Tarvo
