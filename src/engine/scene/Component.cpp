/*
 * Passes a component's requests on to the engine's services: Lifecycle for enabling and
 * destruction, Scheduler for routines and delayed calls, with the component itself as the key.
 */
#include "engine/scene/Component.h"

#include "engine/scene/private/Lifecycle.h"
#include "engine/scene/private/Scheduler.h"

namespace Tarvo {

std::string Component::LogName() const {
    return owner ? Object::LogName() + " on " + owner->Path() : Object::LogName();
}

void Component::SetEnabled(bool enabled) {
    // Refreshes only on a real change, and only after waking; before that the flag is merely
    // stored.
    if (std::exchange(isEnabled, enabled) != enabled && hasWoken)
        The<Lifecycle>().Refresh(*this);
}

void Component::DestroyComponent() {
    The<Lifecycle>().DestroyLater(*this);
}

RoutineHandle Component::StartRoutine(Routine routine) {
    // An inactive owner, a destroyed component or an empty routine yields an empty handle.
    if (!owner->IsActive() || isDestroyed || !routine)
        return {};
    return The<Scheduler>().Start(*this, std::move(routine));
}

void Component::StopAllRoutines() {
    The<Scheduler>().StopAll(*this);
}

void Component::CallAfter(float seconds, Callback<> call) {
    // A period of 0 means that the call is not repeated.
    CallRepeating(seconds, 0, std::move(call));
}

void Component::CallRepeating(float firstAfter, float period, Callback<> call) {
    if (!isDestroyed)
        The<Scheduler>().CallAfter(this, firstAfter, period, std::move(call));
}

void Component::CancelCall(const Callback<>& call) {
    // With a callback given, only calls that match it are cancelled.
    The<Scheduler>().CancelCalls(this, &call);
}

void Component::CancelAllCalls() {
    The<Scheduler>().CancelCalls(this);
}

bool Component::IsCallPending(const Callback<>& call) const {
    return The<Scheduler>().IsCallPending(*this, call);
}

} // namespace Tarvo
