#pragma once

#include "engine/base/Callback.h"
#include "engine/scene/Routine.h"

#include <cstdint>
#include <memory>

namespace Tarvo {

class Collider;
class Component;
class Fields;
class SceneObject;
struct Contact;

/// What the engine knows about a class of component.
struct ComponentType {
    std::unique_ptr<Component> (*create)();
    int executionOrder;
    /// Which of the repeating hooks the class overrides. The engine does not call the others.
    bool hasFrame;
    bool hasLateFrame;
    bool hasPhysicsStep;
};

/// A piece of behaviour on a scene object, which owns it. Its constructor only sets defaults: the owner, the fields and
/// the children are in place from onWake on. What a hook throws is logged, and the frame goes on.
class Component : public virtual Object {
public:
    /// A class hides this with its own value to have its hooks run before (lower) or after the others'.
    static constexpr int EXECUTION_ORDER = 0;

    Component() = default;
    Component(const Component&) = delete;
    Component& operator=(const Component&) = delete;

    SceneObject& Owner() const { return *owner; }
    std::string LogName() const override;

    bool IsEnabled() const { return isEnabled; }
    void SetEnabled(bool enabled);
    /// True between onEnable and onDisable: it is enabled, and on an active object.
    bool IsLive() const { return isLive; }
    bool HasWoken() const { return hasWoken; }
    /// Removes this component alone, at the frame's end.
    void DestroyComponent();

    /// Runs the first step at once. Does nothing on an inactive object; deactivating the object ends its routines.
    RoutineHandle StartRoutine(Routine routine);
    void StopAllRoutines();

    /// Delayed calls run on scaled time, keep firing while the object is inactive, and die with the component.
    void CallAfter(float seconds, Callback<> call);
    void CallRepeating(float firstAfter, float period, Callback<> call);
    void CancelCall(const Callback<>& call);
    void CancelAllCalls();
    bool IsCallPending(const Callback<>& call) const;

    /// Lists the fields that scenes and templates may set, and the handlers that they may name.
    virtual void Describe(Fields&) {}

    // The hooks. Only the engine and overriding classes call them.

    /// Once, inside the call that first makes the object active, even when the component is not enabled.
    virtual void onWake() {}
    virtual void onEnable() {}
    /// Once, before the first repeating hook, and after all wakes of its scene.
    virtual void onStart() {}
    virtual void onPhysicsStep() {}
    virtual void onFrame() {}
    virtual void onLateFrame() {}
    virtual void onDisable() {}
    /// Only if it woke. Handles to whatever is destroyed together with it are still good.
    virtual void onDestroy() {}

    virtual void onContact(const Contact&) {}
    /// Two solids that touched have parted.
    virtual void onContactEnd(Collider&) {}
    virtual void onTriggerEnter(Collider&) {}
    virtual void onTriggerExit(Collider&) {}

    virtual void onFocus(bool /*focused*/) {}
    virtual void onPause(bool /*paused*/) {}
    virtual void onQuit() {}

private:
    friend class Lifecycle;
    friend class SceneObject;
    friend class Scheduler;
    friend class TemplateBuilder;

    SceneObject* owner = nullptr;
    const ComponentType* type = nullptr;
    /// Breaks ties between equal execution orders. It counts up as components are made: children before their parent.
    std::uint64_t serial = 0;
    /// How many routines and delayed calls the scheduler holds for it, at most.
    std::uint32_t scheduled = 0;
    bool isEnabled = true;
    bool isLive = false;
    bool hasWoken = false;
    bool isWaking = false;
    bool isListed = false;
    bool isDestroyed = false;
};

/// A hook that a class overrides is either hidden from here or no longer a member of Component itself.
template <std::derived_from<Component> T>
inline constexpr ComponentType COMPONENT_TYPE{
    .create = [] { return std::unique_ptr<Component>(std::make_unique<T>()); },
    .executionOrder = T::EXECUTION_ORDER,
    .hasFrame = !requires {requires std::same_as<decltype(&T::onFrame), void (Component::*)()>;
} // namespace Tarvo
, .hasLateFrame = !requires { requires std::same_as<decltype(&T::onLateFrame), void (Component::*)()>; },
    .hasPhysicsStep = !requires { requires std::same_as<decltype(&T::onPhysicsStep), void (Component::*)()>; },
}
;

} // namespace Tarvo
