/*
 * Decides when components wake, become enabled, start, take part in frames and are destroyed. An
 * activity change first marks whole trees and then refreshes the affected components in execution
 * order. Components that become live wait among the arrivals until the next frame or physics walk
 * starts them and sorts them into its lists. Destruction sets its flags before running hooks, and
 * clears lists and handles before anything is freed.
 */
#include "engine/scene/private/Lifecycle.h"

#include "engine/scene/Scenes.h"
#include "engine/scene/private/Scheduler.h"

#include <ranges>

namespace Tarvo {

bool Lifecycle::runsBefore(const Component* a, const Component* b) {
    // The serial breaks ties: order 0 with serial 9 runs before order 1 with serial 3, but after
    // order 0 with serial 7.
    return std::pair(a->type->executionOrder, a->serial) < std::pair(b->type->executionOrder, b->serial);
}

void Lifecycle::RefreshActivity(SceneObject& top) {
    RefreshActivity(std::array{&top});
}

void Lifecycle::RefreshActivity(std::span<SceneObject* const> tops) {
    // This call owns the entries from first up to last. A hook that changes activity again pushes
    // its entries above last and trims back to there. With 3 entries here, a nested call adding 2
    // uses indexes 3 and 4, then restores the size to 3. Indexes are used because such growth may
    // move the storage.
    const size_t first = changed.size();
    for (SceneObject* top : tops)
        markActivity(*top);
    const size_t last = changed.size();
    std::ranges::sort(std::span(changed).subspan(first), runsBefore);
    for (size_t i = first; i < last; ++i)
        Refresh(*changed[i]);
    changed.resize(first);
}

void Lifecycle::markActivity(SceneObject& object) {
    const bool active = object.isActiveSelf && !object.isDestroyed && (!object.parent || object.parent->isActive);
    // The flag is written before the descent, because each child's test reads its parent's. If
    // nothing changed, the subtree needs no visit.
    if (std::exchange(object.isActive, active) == active)
        return;
    for (const auto& component : object.components) {
        changed.push_back(component.get());
        // Losing activity ends the routines, but delayed calls are left pending here.
        if (!active)
            scheduler.StopAll(*component);
    }
    for (const auto& child : object.children)
        markActivity(*child);
}

void Lifecycle::Refresh(Component& component) {
    // onWake may change flags and so lead back here. The inner call returns at once, and the outer
    // one reads the flags afresh after the hook.
    if (component.isWaking)
        return;
    const auto isActive = [&] { return component.owner->isActive && !component.isDestroyed; };
    if (isActive() && !component.hasWoken) {
        component.hasWoken = component.isWaking = true;
        Guarded(&component, "onWake", [&] { component.onWake(); });
        component.isWaking = false;
    }

    const bool live = isActive() && component.isEnabled;
    // The state flips before the hook runs, so a nested refresh compares against the new value,
    // and hooks follow real changes only.
    if (std::exchange(component.isLive, live) == live)
        return;
    if (!live) {
        Guarded(&component, "onDisable", [&] { component.onDisable(); });
        return;
    }
    // A listed component that is disabled and enabled again is neither queued twice nor started
    // twice.
    if (!std::exchange(component.isListed, true))
        arrivals.push_back(&component);
    Guarded(&component, "onEnable", [&] { component.onEnable(); });
}

void Lifecycle::admitArrivals() {
    const auto enlist = [](std::vector<Component*>& list, Component* component) {
        list.insert(std::ranges::upper_bound(list, component, runsBefore), component);
    };
    while (!arrivals.empty()) {
        // The batch is taken out first, since onStart may enable further components. Those form
        // the next batch and start before the walk begins.
        std::vector<Component*> batch = std::exchange(arrivals, {});
        std::ranges::sort(batch, runsBefore);
        for (Component* component : batch) {
            // A component disabled before its turn is unlisted without starting, so that enabling
            // it later queues it again.
            component->isListed = component->isLive;
            if (!component->isLive)
                continue;
            if (component->type->hasPhysicsStep)
                enlist(physicsStepList, component);
            if (component->type->hasFrame)
                enlist(frameList, component);
            if (component->type->hasLateFrame)
                enlist(lateFrameList, component);
            Guarded(component, "onStart", [&] { component->onStart(); });
        }
    }
}

void Lifecycle::runHooks(const std::vector<Component*>& list, void (Component::*hook)(), const char* activity) {
    admitArrivals();
    // The lists change only between walks, and nothing is freed before the frame's end.
    for (Component* component : list) {
        // Each hook has its own guard, so one failure does not end the walk. isLive is read at
        // each turn, because an earlier hook may have disabled this component.
        try {
            if (component->isLive)
                (component->*hook)();
        } catch (const std::exception& failure) {
            LogFailure(component, activity, failure);
        }
    }
}

void Lifecycle::RunPhysicsStepHooks() {
    runHooks(physicsStepList, &Component::onPhysicsStep, "onPhysicsStep");
}

void Lifecycle::RunFrameHooks() {
    runHooks(frameList, &Component::onFrame, "onFrame");
}

void Lifecycle::RunLateFrameHooks() {
    runHooks(lateFrameList, &Component::onLateFrame, "onLateFrame");
}

void Lifecycle::Broadcast(const char* activity, const std::function<void(Component&)>& hook) {
    std::vector<Handle<Component>> components = The<Scenes>().FindComponents<Component>();
    std::ranges::sort(components, runsBefore);
    // Unlike the frame walks, this also reaches disabled components, as isLive is not tested.
    for (Component* component : components)
        if (component->hasWoken && component->owner->isActive)
            Guarded(component, activity, [&] { hook(*component); });
}

void Lifecycle::CollectDestroyed() {
    while (!doomedObjects.empty() || !doomedComponents.empty()) {
        // Taking the list out lets hooks doom more objects, which the outer loop picks up. An
        // object doomed twice, or already gone with its parent, has an expired handle and is
        // skipped.
        for (const Handle<SceneObject>& object : std::exchange(doomedObjects, {}))
            if (object)
                DestroyNow(std::array{object.Get()});

        for (const Handle<Component>& doomed : std::exchange(doomedComponents, {})) {
            Component* component = doomed;
            if (!component)
                continue;
            component->isDestroyed = true;
            runDestroyHooks({component});
            forgetDestroyed();
            component->expireHandles();
            auto& siblings = component->owner->components;
            // The place is looked up after the hooks, which may have changed the list. Moving the
            // pointer out delays the destructor until the list is whole again.
            const auto place = std::ranges::find(siblings, component, &std::unique_ptr<Component>::get);
            const std::unique_ptr<Component> removed = std::move(*place);
            siblings.erase(place);
        }
    }
}

void Lifecycle::DestroyNow(std::span<SceneObject* const> tops) {
    // The hooks may hang new things in the trees, which then go too.
    for (bool again = true; again;) {
        std::vector<Component*> fresh;
        for (SceneObject* top : tops)
            markDestroyed(*top, fresh);
        again = !fresh.empty();
        runDestroyHooks(std::move(fresh));
    }
    forgetDestroyed();
    // Handles expire in all the trees before the first one is detached.
    for (SceneObject* top : tops)
        expireHandles(*top);
    for (SceneObject* top : tops)
        top->detach();
}

void Lifecycle::markDestroyed(SceneObject& object, std::vector<Component*>& fresh) {
    object.isDestroyed = true;
    object.isActive = false;
    for (const auto& component : object.components)
        if (!std::exchange(component->isDestroyed, true))
            fresh.push_back(component.get());
    for (const auto& child : object.children)
        markDestroyed(*child, fresh);
}

void Lifecycle::runDestroyHooks(std::vector<Component*> components) {
    // Destruction runs opposite to execution order. With the destroyed flags already set, Refresh
    // can only disable, not wake. All the disabling comes before the first onDestroy, which is
    // skipped for components that did not wake.
    std::ranges::sort(components, runsBefore);
    std::ranges::reverse(components);
    for (Component* component : components) {
        scheduler.StopAll(*component);
        scheduler.CancelCalls(component);
        Refresh(*component);
    }
    for (Component* component : components)
        if (component->hasWoken)
            Guarded(component, "onDestroy", [&] { component->onDestroy(); });
}

void Lifecycle::forgetDestroyed() {
    for (auto* list : {&arrivals, &physicsStepList, &frameList, &lateFrameList})
        std::erase_if(*list, [](const Component* component) { return component->isDestroyed; });
}

void Lifecycle::expireHandles(SceneObject& object) {
    object.expireHandles();
    for (const auto& component : object.components)
        component->expireHandles();
    for (const auto& child : object.children)
        expireHandles(*child);
}

} // namespace Tarvo
