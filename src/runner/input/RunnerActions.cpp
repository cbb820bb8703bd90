/*
 * Keeps the tables that link a runner's inputs to gameplay actions and those actions to
 * behaviours, and runs an action when its input arrives. Setters bind a behaviour to its actions,
 * and input listeners can then be attached to those actions. An input event passes through
 * handleInput, which checks the runner's state, the blocked inputs and canExecuteAction before
 * executeAction calls the behaviour. Behaviour events travel the other way, into the virtual
 * hooks. The inputs and run logic must be stored by initActions first, and resetActions empties
 * the tables again.
 */
#include "runner/input/RunnerActions.h"

#include "engine/base/Log.h"
#include "presentation/api/IInputManager.h"
#include "runner/api/IRunLogicProvider.h"

namespace Tarvo {

namespace {

// Searched in both directions, by input and by event. NONE has no row, so looking it up gives no
// event and AddInputListener stops before registering it.
constexpr std::pair<InputType, std::string_view> INPUT_EVENTS[]{
    {InputType::SWIPE_UP, InputEvent::EVT_INPUT_SWIPE_UP},
    {InputType::SWIPE_LEFT, InputEvent::EVT_INPUT_SWIPE_LEFT},
    {InputType::SWIPE_RIGHT, InputEvent::EVT_INPUT_SWIPE_RIGHT},
    {InputType::SWIPE_DOWN, InputEvent::EVT_INPUT_SWIPE_DOWN},
    {InputType::TAP_LEFT, InputEvent::EVT_INPUT_TAP_LEFT},
    {InputType::TAP_RIGHT, InputEvent::EVT_INPUT_TAP_RIGHT},
    {InputType::TAP, InputEvent::EVT_INPUT_TAP},
};

using BehaviourListeners = std::initializer_list<std::pair<std::string_view, Listener>>;

/// Adds or removes them all; nothing without a behaviour.
void listen(IEventDispatcher* behaviour, bool isListening, BehaviourListeners listeners) {
    // The setters detach the old behaviour before taking the new one, so on a first call the
    // member is still null here.
    if (!behaviour)
        return;
    for (const auto& [type, listener] : listeners)
        isListening ? behaviour->AddEventListener(type, listener) : behaviour->RemoveEventListener(type, listener);
}

} // namespace

std::optional<std::string_view> RunnerActions::InputEventOf(InputType input) {
    const auto entry = std::ranges::find(INPUT_EVENTS, input, &std::pair<InputType, std::string_view>::first);
    if (entry != std::end(INPUT_EVENTS))
        return entry->second;
    Log::Error("Runner gameplay error : trying to get a non handled input type {}. Returning null.", NameOf(input));
    return std::nullopt;
}

InputType RunnerActions::InputTypeOf(std::string_view event) {
    const auto entry = std::ranges::find(INPUT_EVENTS, event, &std::pair<InputType, std::string_view>::second);
    if (entry != std::end(INPUT_EVENTS))
        return entry->first;
    Log::Error("Runner gameplay error : trying to get a non handled input event type {}. Returning null.", event);
    return InputType::NONE;
}

// Only stores the two services; nothing is subscribed yet. It has to run before AddInputListener,
// which skips the subscription when there is no input provider.
void RunnerActions::initActions(Handle<IInputProvider> inputProvider, Handle<IRunLogicProvider> runLogicProvider) {
    inputs = inputProvider;
    runLogic = runLogicProvider;
}

// An inactive runner is reported with an error line here, where the other setters return silently.
// No events of the speed behaviour are listened to, so binding it to RUN is enough.
void RunnerActions::SetSpeedBehaviour(Handle<ISpeeder> behaviour) {
    if (!isActive()) {
        Log::Error("notInitorDisposed");
        return;
    }
    Log::Info("will set behaviour");
    if (bind(behaviour, GameplayAction::RUN))
        speeder = behaviour;
}

void RunnerActions::SetJumpBehaviour(Handle<IJumper> behaviour) {
    if (!isActive())
        return;
    // Must come before the member is reassigned, because listenToJumper works on whatever jumper
    // currently holds. If the binding then fails, the old jumper stays in the member but is no
    // longer heard.
    listenToJumper(false);
    if (!bindAll(behaviour, {GameplayAction::JUMP, GameplayAction::FALL}))
        return;
    jumper = behaviour;
    listenToJumper(true);
}

void RunnerActions::SetRollBehaviour(Handle<IRoller> behaviour) {
    if (!isActive())
        return;
    listenToRoller(false);
    if (!bindAll(behaviour, {GameplayAction::ROLL}))
        return;
    roller = behaviour;
    listenToRoller(true);
}

void RunnerActions::SetCorridorSwitcher(Handle<ICorridorSwitcher> behaviour) {
    if (!isActive())
        return;
    listenToCorridorSwitcher(false);
    if (!bindAll(behaviour, {GameplayAction::SWITCH_LEFT, GameplayAction::SWITCH_RIGHT}))
        return;
    corridorSwitcher = behaviour;
    listenToCorridorSwitcher(true);
    // Runs last so that an override finds the new switcher already in corridorSwitcher.
    setSwitchCorridorAnimationCurve();
}

void RunnerActions::SetIntersectionTurnBehaviour(Handle<IIntersectionTurner> behaviour) {
    if (!isActive())
        return;
    listenToTurner(false);
    if (!bindAll(behaviour, {GameplayAction::TURN_LEFT, GameplayAction::TURN_RIGHT}))
        return;
    turner = behaviour;
    listenToTurner(true);
}

// The same list serves for attaching and detaching, so the two cannot drift apart. The hooks are
// virtual, so these member pointers reach the derived runner's overrides.
void RunnerActions::listenToJumper(bool isListening) {
    listen(jumper, isListening,
           {{GameBehaviourEvent::EVT_JUMP_BEGAN, {this, &RunnerActions::onJumpBegan}},
            {GameBehaviourEvent::EVT_FALL_BEGAN, {this, &RunnerActions::onFallBegan}},
            {GameBehaviourEvent::EVT_FALL_ENDED, {this, &RunnerActions::onFallEnded}}});
}

void RunnerActions::listenToRoller(bool isListening) {
    listen(roller, isListening,
           {{GameBehaviourEvent::EVT_ROLL_BEGAN, {this, &RunnerActions::onRollBegan}},
            {GameBehaviourEvent::EVT_ROLL_ENDED, {this, &RunnerActions::onRollEnded}}});
}

void RunnerActions::listenToCorridorSwitcher(bool isListening) {
    listen(corridorSwitcher, isListening,
           {{GameBehaviourEvent::EVT_WILL_SWITCH_LEFT, {this, &RunnerActions::onSwitchLeftStarted}},
            {GameBehaviourEvent::EVT_WILL_SWITCH_RIGHT, {this, &RunnerActions::onSwitchRightStarted}},
            {GameBehaviourEvent::EVT_DID_SWITCH, {this, &RunnerActions::onSwitchEnded}}});
}

void RunnerActions::listenToTurner(bool isListening) {
    listen(turner, isListening,
           {{GameBehaviourEvent::EVT_INTERSECTION_DID_CHOOSE, {this, &RunnerActions::onIntersectionSuccess}}});
}

void RunnerActions::onIntersectionSuccess(IEventData* data) {
    // The cast gives null for missing data or for another kind of event, and the choice is then
    // ignored.
    if (const auto* event = dynamic_cast<GameBehaviourEvent*>(data); event && runLogic)
        runLogic->SaveChosenDirection(event->Direction);
}

bool RunnerActions::bindAll(const Handle<IGameplayBehaviour>& behaviour,
                            std::initializer_list<GameplayAction> actions) {
    return std::ranges::all_of(actions, [&](GameplayAction action) { return bind(behaviour, action); });
}

// Replaces whatever served the action. The old binding goes before the new behaviour is checked,
// so a null or refused behaviour leaves the action unbound.
bool RunnerActions::bind(const Handle<IGameplayBehaviour>& behaviour, GameplayAction action) {
    std::vector<InputType> remembered;
    if (bindingOf(action)) {
        // Collected before unbind, which strips the action from its inputs. They are given to the
        // new behaviour below, so replacing a behaviour keeps its controls. Each re-added action
        // goes to the end of its input's list: with FALL, ROLL on a swipe, rebinding FALL gives
        // ROLL, FALL.
        if (behaviour)
            remembered = GetInputTypesForAction(action).value_or(std::vector<InputType>{});
        unbind(action);
    }
    if (!behaviour)
        return false;
    if (action != behaviour->ActionTypePrimary() && action != behaviour->ActionTypeSecondary()) {
        Log::Warning(
            "Behaviour warning : trying to bind {} to behaviour of type {}. This behaviour does not allow this "
            "action. Aborting",
            NameOf(action), behaviour->Name());
        return false;
    }
    // Has to precede the AddInputListener calls, which refuse an action without a binding.
    registeredBehaviours.push_back({action, behaviour});
    for (const InputType input : remembered)
        AddInputListener(input, action);
    const UpdateType update = behaviour->UpdateType();
    auto& list = update == UpdateType::UPDATE ? registeredBehavioursUpdate : registeredBehavioursFixedUpdate;
    // A behaviour is listed once even when it serves two actions, otherwise it would be stepped
    // twice per update. For a jumper bound to JUMP and then FALL, the second bind finds it already
    // listed. NONE selects the fixed list above but is never added to it.
    if (update != UpdateType::NONE && std::ranges::find(list, behaviour) == list.end())
        list.push_back(behaviour);
    return true;
}

void RunnerActions::unbind(GameplayAction action) {
    const auto binding = std::ranges::find(registeredBehaviours, action, &Binding::action);
    if (binding == registeredBehaviours.end())
        return;
    // Loops over a returned copy, since removeAction may erase entries of registeredActions. Each
    // input came from that table and is listed once, so entryOf finds it.
    for (const InputType input : GetInputTypesForAction(action).value_or(std::vector<InputType>{}))
        removeAction(entryOf(input), action);
    const Handle<IGameplayBehaviour> behaviour = binding->behaviour;
    if (std::erase(registeredBehavioursUpdate, behaviour) == 0)
        std::erase(registeredBehavioursFixedUpdate, behaviour);
    registeredBehaviours.erase(binding);
}

void RunnerActions::AddInputListener(InputType input, GameplayAction action) {
    if (!isActive())
        return;
    if (!HasBehaviour(action)) {
        Log::Warning("Runner error : trying to add an input listener for action {} while no behaviour was added for "
                     "this action. Please consider adding a behviour of type {}",
                     NameOf(action), NameOf(action));
        return;
    }
    // Resolved before the table is touched, so an input without an event leaves no entry behind.
    const std::optional<std::string_view> event = InputEventOf(input);
    if (!event)
        return;
    auto entry = entryOf(input);
    if (entry == registeredActions.end())
        entry = registeredActions.insert(entry, {input, {}});
    // Registering the same pair again does not make the action run twice for one input.
    if (std::ranges::find(entry->actions, action) == entry->actions.end())
        entry->actions.push_back(action);
    if (inputs)
        inputs->AddEventListener(*event, this, &RunnerActions::handleInput);
}

void RunnerActions::RemoveInputListener(InputType input, GameplayAction action) {
    if (!InputEventOf(input))
        return;
    if (const auto entry = entryOf(input); entry != registeredActions.end())
        removeAction(entry, action);
}

void RunnerActions::removeAction(std::vector<InputActions>::iterator entry, GameplayAction action) {
    std::erase(entry->actions, action);
    if (!entry->actions.empty())
        return;
    // Copied out because the erase below invalidates the iterator.
    const InputType input = entry->input;
    registeredActions.erase(entry);
    if (inputs)
        if (const auto event = InputEventOf(input))
            inputs->RemoveEventListener(*event, this, &RunnerActions::handleInput);
}

bool RunnerActions::HasBehaviour(GameplayAction action) const {
    return bindingOf(action) != nullptr;
}

std::optional<std::vector<GameplayAction>> RunnerActions::GetActions(InputType input) const {
    const auto entry = std::ranges::find(registeredActions, input, &InputActions::input);
    if (entry == registeredActions.end())
        return std::nullopt;
    return entry->actions;
}

// Gives nullopt rather than an empty vector when no input has the action, which is why callers
// here fall back with value_or.
std::optional<std::vector<InputType>> RunnerActions::GetInputTypesForAction(GameplayAction action) const {
    if (action == GameplayAction::RUN)
        return std::nullopt;
    std::vector<InputType> found;
    for (const auto& [input, actions] : registeredActions)
        if (std::ranges::find(actions, action) != actions.end())
            found.push_back(input);
    if (found.empty())
        return std::nullopt;
    return found;
}

// Compares action types, not bindings: a behaviour that was never bound still counts if an input
// carries one of its actions.
bool RunnerActions::HasInputListeners(const IGameplayBehaviour& behaviour) const {
    return std::ranges::any_of(registeredActions, [&](const InputActions& entry) {
        return std::ranges::any_of(entry.actions, [&](GameplayAction action) {
            return action == behaviour.ActionTypePrimary() || action == behaviour.ActionTypeSecondary();
        });
    });
}

// Locks are not counted. Locking TAP twice and unlocking it once frees it. A locked input stays
// registered and subscribed; handleInput merely drops it.
void RunnerActions::lockInputs(std::span<const InputType> locked) {
    for (const InputType input : locked)
        if (std::ranges::find(blockedInputs, input) == blockedInputs.end())
            blockedInputs.push_back(input);
}

void RunnerActions::unlockInputs(std::span<const InputType> unlocked) {
    for (const InputType input : unlocked)
        std::erase(blockedInputs, input);
}

void RunnerActions::handleInput(std::string_view type) {
    if (!isActive() || !isRunning())
        return;
    const InputType input = InputTypeOf(type);
    if (input == InputType::NONE || std::ranges::find(blockedInputs, input) != blockedInputs.end())
        return;
    // A copy, so an action that changes the registrations while it runs cannot upset the loop
    // below.
    const std::optional<std::vector<GameplayAction>> actions = GetActions(input);
    if (!actions) {
        Log::Error("Fatal unconsistency error : the event {} was trying to be handled but no actions were registered. "
                   "Aborting",
                   type);
        return;
    }
    // Each is allowed as things stand after the one before: a fall in the air is no roll on the ground.
    for (const GameplayAction action : *actions)
        if (canExecuteAction(action))
            executeAction(action);
}

// Does not ask canExecuteAction; that check belongs to handleInput, so a direct call from a
// derived class bypasses it.
void RunnerActions::executeAction(GameplayAction action) {
    if (!isActive())
        return;
    const Binding* binding = bindingOf(action);
    if (!binding || !binding->behaviour)
        return;
    // Held in a local because the binding pointer would dangle if the behaviour's own action
    // changed the bindings.
    const Handle<IGameplayBehaviour> behaviour = binding->behaviour;
    if (action == behaviour->ActionTypePrimary())
        behaviour->ExecutePrimary();
    else if (action == behaviour->ActionTypeSecondary())
        behaviour->ExecuteSecondary();
}

void RunnerActions::updateBehaviours() {
    // Steps through a copy of the list, so a behaviour may bind or unbind others during its
    // update. One removed midway is still stepped this time.
    for (const Handle<IGameplayBehaviour>& behaviour : std::vector(registeredBehavioursUpdate))
        if (behaviour)
            behaviour->UpdateBehaviour();
}

void RunnerActions::updateBehavioursFixed() {
    for (const Handle<IGameplayBehaviour>& behaviour : std::vector(registeredBehavioursFixedUpdate))
        if (behaviour)
            behaviour->UpdateBehaviour();
}

void RunnerActions::resetActions() {
    // Unsubscribing reads registeredActions, so it comes before the clear.
    for (const InputActions& entry : registeredActions)
        if (inputs)
            if (const auto event = InputEventOf(entry.input))
                inputs->RemoveEventListener(*event, this, &RunnerActions::handleInput);
    registeredActions.clear();
    registeredBehaviours.clear();
    registeredBehavioursUpdate.clear();
    registeredBehavioursFixedUpdate.clear();
    blockedInputs.clear();
    // These need the behaviour members, so they must run before the members are set to null;
    // afterwards listen would return early and leave the old behaviours calling this runner.
    listenToJumper(false);
    listenToRoller(false);
    listenToCorridorSwitcher(false);
    listenToTurner(false);
    jumper = nullptr;
    speeder = nullptr;
    roller = nullptr;
    corridorSwitcher = nullptr;
    turner = nullptr;
}

// Points into registeredBehaviours, so the result holds only until a binding is added or removed.
const RunnerActions::Binding* RunnerActions::bindingOf(GameplayAction action) const {
    const auto binding = std::ranges::find(registeredBehaviours, action, &Binding::action);
    return binding == registeredBehaviours.end() ? nullptr : &*binding;
}

// Returns the end iterator for an unregistered input; callers must check before dereferencing.
// Inserting or erasing entries invalidates it.
std::vector<RunnerActions::InputActions>::iterator RunnerActions::entryOf(InputType input) {
    return std::ranges::find(registeredActions, input, &InputActions::input);
}

} // namespace Tarvo
