#pragma once

#include "core/actors/BasicComponentGameActor.h"
#include "core/commands/CommandBinder.h"
#include "core/events/EventDispatcher.h"
#include "core/game/IGameInitProgressAware.h"
#include "core/lifecycle/ILifeCycleAware.h"
#include "flow/api/PreloadEvent.h"

#include <map>
#include <optional>
#include <typeindex>

namespace Tarvo {

class CoreGameConfig;

/// The game object. It lives for the whole run, owns every service and both command dispatchers, brings the services up
/// in two phases, and turns changes of focus into requests. It announces BasicEventTypes::READY after start-up.
class CoreGame final : public BasicComponentGameActor, public virtual ILifeCycleEventsProvider {
public:
    /// Others listen to it from their own wake.
    static constexpr int EXECUTION_ORDER = -10000;
    static constexpr std::string_view VERSION = "1.0";

    /// Found in the loaded scenes or else created. Empty once quitting has begun.
    static Handle<CoreGame> Instance();
    /// From the end of start-up until quitting begins.
    static bool IS_STARTED();

    bool IsReady() const { return isReady && !isDisposed; }
    bool IsDisposed() const { return isDisposed; }

    /// The first registered actor that is a T, which is a class or an interface; empty when there is none.
    template <class T>
    Handle<T> GetGameActor() {
        return dynamic_cast<T*>(findActor(typeid(T), [](IGameActor& actor) { return !!dynamic_cast<T*>(&actor); }));
    }

    /// Creates the actor, a component on a child object of that name, and registers it.
    template <std::derived_from<IGameActor> T>
    Handle<T> RegisterActor(std::string name = TypeName(typeid(T))) {
        Handle<T> actor;
        if constexpr (std::derived_from<T, Component>) {
            const Handle<SceneObject> host = SceneObject::Create(std::move(name));
            host->SetParent(&Owner());
            actor = host->Add<T>();
        } else {
            auto owned = std::make_unique<T>();
            actor = owned.get();
            plainActors.push_back(std::move(owned));
        }
        RegisterActor(*actor);
        return actor;
    }
    /// For an actor that is owned elsewhere. Empty when it was registered already.
    Handle<IGameActor> RegisterActor(IGameActor& actor);
    /// In order of registration; the game object is the first.
    std::span<const Handle<IGameActor>> AllActors() const { return allActors; }

    bool RegisterLifeCycleAware(ILifeCycleAware* aware) override;
    bool UnregisterLifeCycleAware(ILifeCycleAware* aware) override;
    /// Copies, so that a hook may register and unregister while they are walked.
    std::vector<Handle<ILifeCycleAware>> GetLifeCycleAwaresBecomeActive() const { return lifeCycleAwaresBecomeActive; }
    std::vector<Handle<ILifeCycleAware>> GetLifeCycleAwaresResignActive() const { return lifeCycleAwaresResignActive; }

    void InitGameActor() override {}

    void onWake() override;
    void onStart() override;
    void onFrame() override;
    void onPhysicsStep() override;
    void onFocus(bool focused) override;
    void onPause(bool paused) override;
    void onQuit() override;
    void onDestroy() override;

private:
    enum class InitType { NONE, BASIC, GAMEPLAY };

    /// A command dispatcher with its binder.
    struct CommandChannel {
        EventDispatcher dispatcher;
        CommandBinder binder{dispatcher};
    };

    IGameActor* findActor(std::type_index type, bool (*matches)(IGameActor&));
    void handOverFocus();
    void sortLifeCycleAwares();

    // Start-up, in CoreGameInit.cpp.
    Routine startInit();
    void initCommandSystem();
    void initLoadingScreens();
    bool adoptConfig();
    Routine initBasicActorsAndController();
    Routine gameplayInit();
    Routine initActors(PreloadPhase phase, std::string_view title);
    void bindGameCommands();
    void enlist(IGameActor& actor);
    void onActorReady(IEventDispatcher& target);
    void endPhase(std::string_view lastInitString);
    void dispatchInit(float ratio, std::string_view text);

    PreloadEvent preloadEvt;
    bool isDisposed = false;
    bool isPaused = false;
    bool isReady = false;
    size_t initializingCount = 0;
    InitType currentInitType = InitType::NONE;

    std::vector<std::unique_ptr<IGameActor>> plainActors;
    std::vector<Handle<IGameActor>> allActors;
    /// Those of this phase that have not reported yet.
    std::vector<Handle<IGameActor>> initializingActors;
    std::vector<Handle<IGameActor>> lastInitAware;
    std::map<std::type_index, Handle<IGameActor>> foundGameActorsFromType;
    std::vector<Handle<IGameInitProgressAware>> initProgressionHandlers;

    std::vector<Handle<ILifeCycleAware>> lifeCycleAwaresBecomeActive;
    std::vector<Handle<ILifeCycleAware>> lifeCycleAwaresResignActive;
    bool lifeCycleAwaresAreSorted = false;

    CommandChannel coreCommands;
    CommandChannel gameCommands;
    Handle<CoreGameConfig> cgConfig;
};

} // namespace Tarvo
