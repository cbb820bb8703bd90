/*
 * Keeps the record of which aliens aim at an object and which one holds it, and computes the pull
 * on them. Aiming and taking are separate: GetTaken neither checks nor changes the list of those
 * aiming.
 */
#include "slingshot/lives/SlingshotMagnetComponent.h"

#include "targets/aliens/SlingshotTarget.h"

namespace Tarvo {

void SlingshotMagnetComponent::Describe(Fields& fields) {
    fields("attractionRange", attractionRange);
    fields("maxForce", maxForce);
    fields("attractionCurve", attractionCurve);
}

void SlingshotMagnetComponent::onStart() {
    const SceneObject& self = Owner();
    restingPlace = RestingPlace{self.Parent(), self.LocalPosition(), self.LocalRotation(), self.LocalScale()};
}

float SlingshotMagnetComponent::GetPullForce(float distance) const {
    // The curve gives the share of force lost: with maxForce 10, a value of 0.25 leaves 7.5.
    return Lerp(maxForce, 0, attractionCurve.Evaluate(distance / attractionRange));
}

bool SlingshotMagnetComponent::GetTargeted(SlingshotTarget* enemy) {
    if (!enemy || !CanBeATarget())
        return false;
    if (std::ranges::count(targetingObjects, Handle<SlingshotTarget>(enemy)) == 0)
        targetingObjects.emplace_back(enemy);
    return true;
}

bool SlingshotMagnetComponent::StopBeingTargeted(SlingshotTarget* enemy) {
    return enemy && std::erase(targetingObjects, Handle<SlingshotTarget>(enemy)) > 0;
}

void SlingshotMagnetComponent::GetTaken(SlingshotTarget* enemy) {
    enemyObject = enemy;
}

// Derived classes stop their own movement and panic through the virtual calls. Before onStart
// there is no resting place, so only the state is cleared.
void SlingshotMagnetComponent::Reset() {
    StopMoving();
    StopPanicking();
    GetReleased();
    attractedEnemiesLimit = 1;
    targetingObjects.clear();
    if (!restingPlace)
        return;
    // The parent comes first, since the saved values are relative to it.
    Owner().SetParent(restingPlace->parent, Keep::Local);
    Owner().SetLocalPosition(restingPlace->localPosition);
    Owner().SetLocalRotation(restingPlace->localRotation);
    Owner().SetLocalScale(restingPlace->localScale);
}

} // namespace Tarvo
