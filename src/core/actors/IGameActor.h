#pragma once

#include "core/events/IEventDispatcher.h"

#include <string>

namespace Tarvo {

/// The rank of whatever does not ask to come earlier.
constexpr int DEFAULT_RANK = 999999;

/// What every service offers the game object. A service's interfaces may inherit it, virtually.
class IGameActor : public virtual IEventDispatcher {
public:
    virtual void SetCoreGameCommandDispatcher(IEventDispatcher* dispatcher) = 0;
    virtual Handle<IEventDispatcher> CoreGameCommandDispatcher() const = 0;
    virtual void SetGameCommandDispatcher(IEventDispatcher* dispatcher) = 0;
    virtual Handle<IEventDispatcher> GameCommandDispatcher() const = 0;

    /// An actor that needs providers declares a form that takes them, which the wiring calls in place of this one.
    virtual void InitGameActor() = 0;

    /// Sends a request on the core command dispatcher; nothing before the actor is registered.
    virtual void DispatchEventToController(std::string_view type, IEventData* data = nullptr) = 0;
    void DispatchEventToController(std::string_view type, IEventData& data) { DispatchEventToController(type, &data); }

    /// Lower ranks are initialised first.
    virtual int OnGameInitHandlingRank() const = 0;
    /// Goes with its step of the loading progress.
    virtual std::string InitString() const = 0;
    /// Runs once every actor of its phase is ready.
    virtual void OnGameInit() = 0;
    virtual bool IsReadyForGameInit() const = 0;
    virtual void Reset() = 0;
};

/// The start-up events, and the actor that one concerns.
struct CoreGameEvent : IEventData {
    static constexpr std::string_view EVT_READY_FOR_GAME_INIT = "EVT_READY_FOR_GAME_INIT";
    static constexpr std::string_view EVT_DID_RESET_ACTOR = "EVT_DID_RESET_ACTOR";
    static constexpr std::string_view EVT_CTR_REGISTER_BASIC_ACTORS = "EVT_CTR_REGISTER_BASIC_ACTORS";
    static constexpr std::string_view EVT_CTR_REGISTER_GAMEPLAY_ACTORS = "EVT_CTR_REGISTER_GAMEPLAY_ACTORS";
    static constexpr std::string_view EVT_CTR_REGISTER_NATURAL_ROADS_ACTORS = "EVT_CTR_REGISTER_NATURAL_ROADS_ACTORS";
    static constexpr std::string_view EVT_CTR_REGISTER_KESHRUNNER_ACTORS = "EVT_CTR_REGISTER_KESHRUNNER_ACTORS";
    static constexpr std::string_view EVT_CTR_INIT_ACTOR = "EVT_CTR_INIT_ACTOR";
    static constexpr std::string_view EVT_CTR_REGISTER_BASIC_COMMANDS = "EVT_CTRL_REGISTER_BASIC_CONTROLLERS";
    static constexpr std::string_view EVT_CTR_REGISTER_GAMEPLAY_COMMANDS = "EVT_CTR_REGISTER_GAMEPLAY_COMMANDS";

    Handle<IGameActor> Actor;
};

} // namespace Tarvo
