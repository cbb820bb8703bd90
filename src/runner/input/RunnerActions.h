#pragma once

#include "core/events/EventDispatcher.h"
#include "runner/api/GameplayBehaviours.h"

#include <optional>
#include <span>
#include <vector>

namespace Tarvo {

class IInputProvider;
class IRunLogicProvider;

/// The part of a runner's gameplay that binds its behaviours to the gameplay actions they serve, hears their events,
/// binds the player's inputs to actions, and runs the actions of an input when it comes. A runner's gameplay derives
/// from it and answers the hooks; one behaviour serves at most two actions, and an action has one behaviour.
///
/// An input's actions run in the order they were registered, each only when the runner's kind allows it at that
/// moment: so the character's downward swipe, FALL then ROLL, falls in the air and rolls on the ground, never both.
class RunnerActions : public EventDispatcher {
public:
    // The behaviours. Each but the speed one does nothing unless the runner is initialised; a failed binding keeps the
    // behaviour set before, which no longer serves its actions.
    void SetSpeedBehaviour(Handle<ISpeeder> behaviour);
    void SetJumpBehaviour(Handle<IJumper> behaviour);
    void SetRollBehaviour(Handle<IRoller> behaviour);
    void SetCorridorSwitcher(Handle<ICorridorSwitcher> behaviour);
    void SetIntersectionTurnBehaviour(Handle<IIntersectionTurner> behaviour);

    /// Needs a behaviour bound to the action. Listens to the input's event from then on.
    void AddInputListener(InputType input, GameplayAction action);
    /// The input's other actions stay; it stops listening once it has none.
    void RemoveInputListener(InputType input, GameplayAction action);

    bool HasBehaviour(GameplayAction action) const;
    /// A copy, in registration order; nothing for an input without actions.
    std::optional<std::vector<GameplayAction>> GetActions(InputType input) const;
    /// Nothing when none has it, or for RUN.
    std::optional<std::vector<InputType>> GetInputTypesForAction(GameplayAction action) const;
    bool HasInputListeners(const IGameplayBehaviour& behaviour) const;

    /// The input's event; none, with an error line, for NONE.
    static std::optional<std::string_view> InputEventOf(InputType input);
    /// NONE, with an error line, for an event that is no input's.
    static InputType InputTypeOf(std::string_view event);

protected:
    /// The inputs come from the input service; the chosen turns go to the run logic.
    void initActions(Handle<IInputProvider> inputs, Handle<IRunLogicProvider> runLogic);
    /// Unbinds everything, stops listening to the inputs and the behaviours, and forgets them.
    void resetActions();

    void lockInputs(std::span<const InputType> inputs);
    void unlockInputs(std::span<const InputType> inputs);
    void executeAction(GameplayAction action);
    /// The bound behaviours stepped each frame, then those stepped each physics step, in binding order.
    void updateBehaviours();
    void updateBehavioursFixed();

    // What the runner's kind answers.

    /// Initialised and not disposed.
    virtual bool isActive() const = 0;
    virtual bool isRunning() const = 0;
    virtual bool canExecuteAction(GameplayAction) { return true; }
    virtual void setSwitchCorridorAnimationCurve() {}
    virtual void onJumpBegan() {}
    virtual void onFallBegan() {}
    virtual void onFallEnded() {}
    virtual void onRollBegan() {}
    virtual void onRollEnded() {}
    virtual void onSwitchLeftStarted() {}
    virtual void onSwitchRightStarted() {}
    virtual void onSwitchEnded(IEventData*) {}
    /// Hands the chosen side to the run logic.
    virtual void onIntersectionSuccess(IEventData* data);

    Handle<IJumper> jumper;
    Handle<ISpeeder> speeder;
    Handle<IRoller> roller;
    Handle<ICorridorSwitcher> corridorSwitcher;
    Handle<IIntersectionTurner> turner;
    Handle<IInputProvider> inputs;
    Handle<IRunLogicProvider> runLogic;

private:
    struct Binding {
        GameplayAction action;
        Handle<IGameplayBehaviour> behaviour;
    };
    struct InputActions {
        InputType input;
        std::vector<GameplayAction> actions;
    };

    /// Binds the behaviour to its actions in order; false at the first that fails.
    bool bindAll(const Handle<IGameplayBehaviour>& behaviour, std::initializer_list<GameplayAction> actions);
    bool bind(const Handle<IGameplayBehaviour>& behaviour, GameplayAction action);
    void unbind(GameplayAction action);
    void listenToJumper(bool isListening);
    void listenToRoller(bool isListening);
    void listenToCorridorSwitcher(bool isListening);
    void listenToTurner(bool isListening);
    void handleInput(std::string_view type);
    /// Drops the action from the input, and the input once it has none.
    void removeAction(std::vector<InputActions>::iterator entry, GameplayAction action);
    const Binding* bindingOf(GameplayAction action) const;
    std::vector<InputActions>::iterator entryOf(InputType input);

    /// In binding order.
    std::vector<Binding> registeredBehaviours;
    std::vector<Handle<IGameplayBehaviour>> registeredBehavioursUpdate;
    std::vector<Handle<IGameplayBehaviour>> registeredBehavioursFixedUpdate;
    /// In registration order; an input is here only while it has actions, and is listened to exactly then.
    std::vector<InputActions> registeredActions;
    std::vector<InputType> blockedInputs;
};

} // namespace Tarvo
