#pragma once

#include "engine/scene/SceneObject.h"

namespace Tarvo {

class Scheduler;

/// Calls the components' hooks, and carries out destruction.
class Lifecycle {
public:
    explicit Lifecycle(Scheduler& scheduler) : scheduler(scheduler) {}

    std::uint64_t NextSerial() { return ++lastSerial; }

    /// Brings the trees' activity in line with their own flags and parents, then runs the hooks that this calls for.
    void RefreshActivity(std::span<SceneObject* const> tops);
    void RefreshActivity(SceneObject& top);
    /// Wakes, enables or disables the component, as its flags and its object's call for.
    void Refresh(Component& component);

    void RunPhysicsStepHooks();
    void RunFrameHooks();
    void RunLateFrameHooks();
    /// Calls a hook on every woken component of an active object.
    static void Broadcast(const char* activity, const std::function<void(Component&)>& hook);

    void DestroyLater(SceneObject& object) { doomedObjects.emplace_back(&object); }
    void DestroyLater(Component& component) { doomedComponents.emplace_back(&component); }
    void CollectDestroyed();
    /// Only while no game code is on the stack. No tree may lie inside another.
    void DestroyNow(std::span<SceneObject* const> tops);

private:
    static bool runsBefore(const Component* a, const Component* b);
    void markActivity(SceneObject& object);
    void admitArrivals();
    void runHooks(const std::vector<Component*>& list, void (Component::*hook)(), const char* activity);
    static void markDestroyed(SceneObject& object, std::vector<Component*>& fresh);
    void runDestroyHooks(std::vector<Component*> components);
    void forgetDestroyed();
    static void expireHandles(SceneObject& object);

    Scheduler& scheduler;
    std::uint64_t lastSerial = 0;
    /// A stack of the components whose objects have changed activity: hooks may nest further changes on top.
    std::vector<Component*> changed;
    /// Enabled, but not yet started.
    std::vector<Component*> arrivals;
    /// In execution order. A component stays listed while it is disabled.
    std::vector<Component*> physicsStepList;
    std::vector<Component*> frameList;
    std::vector<Component*> lateFrameList;
    std::vector<Handle<SceneObject>> doomedObjects;
    std::vector<Handle<Component>> doomedComponents;
};

} // namespace Tarvo
