#pragma once

#include "core/actors/IGameActor.h"

namespace Tarvo {

/// What plain and component actors have in common. Derive from BasicGameActor or BasicComponentGameActor.
template <class Dispatcher>
class GameActor : public Dispatcher, public virtual IGameActor {
public:
    void SetCoreGameCommandDispatcher(IEventDispatcher* dispatcher) final { coreGameCommandDispatcher = dispatcher; }
    Handle<IEventDispatcher> CoreGameCommandDispatcher() const final { return coreGameCommandDispatcher; }
    void SetGameCommandDispatcher(IEventDispatcher* dispatcher) final { gameCommandDispatcher = dispatcher; }
    Handle<IEventDispatcher> GameCommandDispatcher() const final { return gameCommandDispatcher; }

    /// Only marks it initialised: start-up goes on waiting for its setReadyForGameInit.
    void InitGameActor() override { isInit = true; }
    int OnGameInitHandlingRank() const override { return DEFAULT_RANK; }
    std::string InitString() const override { return "Tarvo::" + TypeName(typeid(*this)); }
    void OnGameInit() override {}
    bool IsReadyForGameInit() const final { return isReadyForGameInit; }
    void Reset() override { DispatchEvent(CoreGameEvent::EVT_DID_RESET_ACTOR); }

    using IGameActor::DispatchEventToController;
    void DispatchEventToController(std::string_view type, IEventData* data = nullptr) override {
        if (coreGameCommandDispatcher)
            coreGameCommandDispatcher->DispatchEvent(type, data);
    }

    void DispatchEventToControllerAndFromHere(std::string_view type, IEventData* data = nullptr) {
        DispatchEventToController(type, data);
        DispatchEvent(type, data);
    }
    void DispatchEventToControllerAndFromHere(std::string_view type, IEventData& data) {
        DispatchEventToControllerAndFromHere(type, &data);
    }

protected:
    /// Tells the game object, the first time only.
    void setReadyForGameInit() {
        if (!std::exchange(isReadyForGameInit, true))
            DispatchEvent(CoreGameEvent::EVT_READY_FOR_GAME_INIT);
    }

    /// A listener that passes an event on as a request.
    void redispatchEventToController(std::string_view type, IEventData* data) { DispatchEventToController(type, data); }

    bool isInit = false;
    bool isReadyForGameInit = false;
    Handle<IEventDispatcher> coreGameCommandDispatcher;
    Handle<IEventDispatcher> gameCommandDispatcher;
};

} // namespace Tarvo
