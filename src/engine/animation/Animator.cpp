/*
 * Steps the enabled animators once in each Animate phase. An update first lets a pending trigger
 * change the state, then advances time, poses the objects and fires the calls that have come due,
 * passing leftover time on to the next state. Handlers run in the middle of this and may reset,
 * disable or enable animators, so the loops here work by index and check entryCount after a call.
 */
#include "engine/animation/Animator.h"

#include "engine/animation/AnimatorController.h"
#include "engine/animation/private/AnimatedObject.h"
#include "engine/assets/Fields.h"
#include "engine/base/Log.h"
#include "engine/scene/Engine.h"

namespace Tarvo {

/// Updates the live animators, in the order in which they were enabled.
class Animators final : public virtual Object {
public:
    Animators() { Engine::Current().On(Phase::Animate).Add({this, &Animators::update}); }

    void Add(Animator& animator) { live.push_back(&animator); }
    /// Leaves a gap, since a clip's handler may get here in the middle of the update.
    void Remove(Animator& animator) { std::ranges::replace(live, &animator, nullptr); }

private:
    void update() {
        // Closes the gaps left since the last update, before the limit is worked out from the
        // size.
        std::erase(live, nullptr);
        // One that a handler enables is posed before it is drawn. A handler that keeps doing so must not hang the
        // frame.
        const size_t limit = 2 * live.size() + MAX_LATECOMERS;
        // By index and with the size read anew each time, because a handler may append to the
        // vector and move its storage.
        for (size_t i = 0; i < std::min(live.size(), limit); ++i)
            if (Animator* animator = live[i])
                Guarded(animator, "an animation", [&] { animator->update(); });
    }

    // Leaves room even when few are live: with 10 at the start, the loop stops after 2 * 10 + 64 =
    // 84 slots.
    static constexpr size_t MAX_LATECOMERS = 64;

    std::vector<Animator*> live;
};

// Defined here, as is the destructor, because the vector of AnimatedObject needs the complete
// type, which the header only declares.
Animator::Animator() = default;

Animator::~Animator() = default;

void Animator::SetTrigger(std::string_view trigger) {
    if (!controller)
        return;
    // The first state with this trigger wins. One that is already pending keeps its place in the
    // queue.
    const auto target = std::ranges::find(controller->states, trigger, &AnimatorState::trigger);
    const auto index = static_cast<size_t>(target - controller->states.begin());
    if (target != controller->states.end() && std::ranges::count(pending, index) == 0)
        pending.push_back(index);
}

void Animator::ResetTrigger(std::string_view trigger) {
    if (!controller)
        return;
    std::erase_if(pending, [&](size_t index) { return controller->states[index].trigger == trigger; });
}

void Animator::Reset() {
    pending.clear();
    enter(0);
}

// Pending triggers and the state index refer to the old controller's states, so both must be
// cleared with the change.
void Animator::SetController(Handle<AnimatorController> value) {
    controller = std::move(value);
    Reset();
}

std::string_view Animator::StateName() const {
    return hasStates() ? std::string_view(state().name) : std::string_view();
}

void Animator::Describe(Fields& fields) {
    fields("controller", controller);
    fields("useRealTime", useRealTime);
}

void Animator::onEnable() {
    The<Animators>().Add(*this);
}

// Objects go back to rest here, and the next activation starts from the default state.
void Animator::onDisable() {
    The<Animators>().Remove(*this);
    Reset();
}

void Animator::update() {
    if (!hasStates())
        return;
    // Before playing, so that a newly entered state is posed in this same frame. A state that
    // holds its last pose can still be left this way.
    takeTrigger();
    if (!isHolding)
        play(useRealTime ? Time().realDelta : Time().delta);
}

// Takes at most one trigger per update: the oldest that the current state accepts. The others stay
// pending for a later state.
void Animator::takeTrigger() {
    const auto taken = std::ranges::find_if(pending, [&](size_t target) { return state().Accepts(target); });
    if (taken != pending.end()) {
        enter(*taken);
        pending.erase(taken);
    }
}

// Everything is released first, so that whatever the new state does not animate returns to rest
// instead of keeping the old pose.
void Animator::enter(size_t index) {
    for (AnimatedObject& object : objects)
        object.Release();
    stateIndex = index;
    time = 0;
    nextCall = 0;
    isHolding = false;
    ++entryCount;
}

void Animator::play(float seconds) {
    // Bounded, since states of no length can lead to each other.
    constexpr int MAX_STATES_A_FRAME = 8;
    for (int i = 0; i < MAX_STATES_A_FRAME; ++i) {
        const AnimatorState& playing = state();
        const Motion& motion = playing.GetMotion();
        const float length = motion.Length();
        const float reached = time + seconds * playing.speed;
        // Stops at the end, so the final pose is applied and calls at the very end fire before the
        // state is left. Calls beyond the length do not fire.
        time = std::min(reached, length);
        applyTracks();

        for (const auto entry = entryCount; nextCall < motion.calls.size() && motion.calls[nextCall].time <= time;) {
            // The index moves on before the handler runs; otherwise it would overwrite the 0 that
            // a reset puts there.
            callHandler(motion.calls[nextCall++].handler);
            if (entry != entryCount) {
                // The handler has reset the animator, which must not be drawn at rest for a frame.
                if (IsLive() && hasStates())
                    applyTracks();
                // The motion may belong to a controller that the handler has replaced, so it is
                // not touched again.
                return;
            }
        }

        if (reached < length)
            return;
        // A state of no length that leads to itself would use up every round without time passing,
        // so it holds as well.
        if (!playing.next || (length == 0 && playing.next == stateIndex)) {
            isHolding = true;
            return;
        }
        // Converts what is left back to unscaled seconds. At speed 2 and length 1, going from 0.9
        // with 0.25 s reaches 1.4, which leaves 0.4 / 2 = 0.2 s for the next state.
        seconds = (reached - length) / playing.speed;
        enter(*playing.next);
    }
    // The last enter() released the objects, so the state reached is posed here; its leftover time
    // is dropped.
    applyTracks();
}

void Animator::applyTracks() {
    const Motion& motion = state().GetMotion();
    animated({}).Apply(motion.own, time);
    for (const auto& [path, tracks] : motion.children)
        animated(path).Apply(tracks, time);
}

// Searches from the animator's object upwards, and the first component that offers the name as a
// callback without arguments gets the call. Returning right after it also ends the walk over
// components that the handler may have changed.
void Animator::callHandler(const std::string& name) {
    for (const SceneObject* object = &Owner(); object; object = object->Parent()) {
        for (const auto& component : object->Components()) {
            const std::any found = Fields::FindHandler(name, [&](Fields& fields) { component->Describe(fields); });
            if (const auto* handler = std::any_cast<Callback<>>(&found)) {
                Guarded(handler->Receiver(), "a clip's handler", *handler);
                return;
            }
        }
    }
    Log::Error("{}: the state {} calls {}, but no component here or above offers that handler", Owner().Path(),
               StateName(), name);
}

bool Animator::hasStates() const {
    return controller && stateIndex < controller->states.size();
}

// Needs hasStates() to be true, as the index is not checked.
const AnimatorState& Animator::state() const {
    return controller->states[stateIndex];
}

// Looks each path up once and keeps the result, even a null one, so a missing child is logged once
// and then ignored. The reference is good only until another path is added, since the vector may
// move.
AnimatedObject& Animator::animated(const std::string& path) {
    if (const auto known = std::ranges::find(objects, path, &AnimatedObject::Path); known != objects.end())
        return *known;
    Handle<SceneObject> object = path.empty() ? Handle(&Owner()) : Owner().FindChild(path);
    if (!object)
        object = Owner().FindDescendant(path);
    if (!object)
        Log::Error("{}: the state {} animates {}, but there is no such child", Owner().Path(), StateName(), path);
    return objects.emplace_back(path, object);
}

} // namespace Tarvo
