#include "engine/physics/Contact.h"
#include "engine/physics/private/Simulation.h"

namespace Tarvo {
namespace {

/// One side of a touch, taken down before any hook can re-parent or disable it.
struct Side {
    Side(Collider& collider, const Body* body) : collider(collider), root(body ? body->Owner() : collider.Owner()) {}

    /// Calls the live components on the collider's object, then those on its body's.
    template <class Hook>
    void Tell(const char* activity, const Hook& hook) const {
        tell(collider.Owner(), activity, hook);
        if (&root != &collider.Owner())
            tell(root, activity, hook);
    }

    Collider& collider;
    SceneObject& root;

private:
    template <class Hook>
    static void tell(SceneObject& object, const char* activity, const Hook& hook) {
        // By index, since a hook may add components.
        for (size_t i = 0, count = object.Components().size(); i < count; ++i)
            if (Component& component = *object.Components()[i]; component.IsLive())
                Guarded(&component, activity, [&] { hook(component); });
    }
};

} // namespace

void Simulation::report() {
    endedTouches.swap(touches);
    touches.clear();
    for (const Pair& pair : pairs)
        if (pair.isTouching)
            touches.push_back(pair.touch);

    // Only parting ends a touch: not a switch that keeps the two from meeting, or that turns a solid into a trigger or
    // back.
    std::erase_if(endedTouches, [&](const Touch& touch) {
        if (std::ranges::binary_search(touches, touch))
            return true;
        const Entry* a = find(touch.first);
        const Entry* b = find(touch.second);
        return !a || !b || !canMeet(*a, *b) ||
               touch.isTrigger != (a->collider->IsTrigger() || b->collider->IsTrigger());
    });

    for (const Pair& pair : pairs)
        if (pair.isTouching && !pair.wasTouching)
            reportBegin(pair);
    for (const Touch& touch : endedTouches)
        reportEnd(touch);
}

void Simulation::reportBegin(const Pair& pair) {
    // An earlier hook of this step may have taken either out of play.
    const Entry* first = find(pair.touch.first);
    const Entry* second = find(pair.touch.second);
    if (!first || !second)
        return;
    const Side a(*first->collider, first->body);
    const Side b(*second->collider, second->body);

    const auto tell = [&](const Side& own, const Side& other, float sign) {
        if (pair.touch.isTrigger) {
            own.Tell("onTriggerEnter", [&](Component& component) { component.onTriggerEnter(other.collider); });
            return;
        }
        const Contact contact{own.collider, other.collider,     other.root,
                              pair.point,   pair.normal * sign, pair.relativeVelocity * sign};
        own.Tell("onContact", [&](Component& component) { component.onContact(contact); });
    };
    tell(a, b, 1);
    tell(b, a, -1);
}

void Simulation::reportEnd(const Touch& touch) {
    const Entry* first = find(touch.first);
    const Entry* second = find(touch.second);
    if (!first || !second)
        return;
    const Side a(*first->collider, first->body);
    const Side b(*second->collider, second->body);
    if (touch.isTrigger) {
        a.Tell("onTriggerExit", [&](Component& component) { component.onTriggerExit(b.collider); });
        b.Tell("onTriggerExit", [&](Component& component) { component.onTriggerExit(a.collider); });
    } else {
        a.Tell("onContactEnd", [&](Component& component) { component.onContactEnd(b.collider); });
        b.Tell("onContactEnd", [&](Component& component) { component.onContactEnd(a.collider); });
    }
}

Simulation::Entry* Simulation::find(Id id) {
    const auto entry = std::ranges::lower_bound(entries, id, {}, &Entry::id);
    return entry != entries.end() && entry->id == id ? &*entry : nullptr;
}

} // namespace Tarvo
