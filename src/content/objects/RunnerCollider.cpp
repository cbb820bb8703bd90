/*
 * Turns physical contacts with a prop's box into runner events. onContact finds the runner,
 * records who it was, where and from which side, and sends the collider itself as event data, so
 * listeners read that record through its getters. The end of a contact goes to the CollisionExit
 * callback instead. CanHandleCollision filters both, using a history of runner types that lasts
 * until the next reset.
 */
#include "content/objects/RunnerCollider.h"

#include "content/objects/RoadObjectComponent.h"
#include "content/objects/SegmentContentProps.h"
#include "core/events/IEventDispatcher.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Contact.h"
#include "presentation/animation/BaseAnimationComponent.h"
#include "runner/api/IRunnerComponent.h"

namespace Tarvo {

namespace {

bool IsAssailant(RunnerType type) {
    return type == RunnerType::ASSAILANTS_GROUP || type == RunnerType::ASSAILANT_FAT ||
           type == RunnerType::ASSAILANT_SLIM;
}

} // namespace

void RunnerCollider::Describe(Fields& fields) {
    ComponentBase::Describe(fields);
    fields("feedback", feedback);
    fields("props", props);
    fields("feedbackAnimations", feedbackAnimations);
    fields("assailantFeedbackAnimations", assailantFeedbackAnimations);
    fields("particleFeedbacks", particleFeedbacks);
    fields("deactivateOnCollision", deactivateOnCollision);
    fields("deactivateOnAssailantsCollision", deactivateOnAssailantsCollision);
}

void RunnerCollider::onWake() {
    objectCollider = transform().Get<BoxCollider>();
    if (objectCollider)
        objectCollider->SetTrigger(false);
}

void RunnerCollider::onDestroy() {
    resetInternals();
    CollisionEnter = nullptr;
    CollisionExit = nullptr;
}

void RunnerCollider::onContact(const Contact& contact) {
    SceneObject& other = contact.other.Owner();
    // The runner component may sit on the touched object itself or on one of its parents.
    Handle<IRunnerComponent> runner = other.Get<IRunnerComponent>();
    if (!runner)
        runner = other.GetInParents<IRunnerComponent>();

    // Cleared before the runner check, so a contact with something else does not leave the
    // previous runner's id and type in place.
    lastRunnerUID = -1;
    lastRunnerType = Tarvo::RunnerType::NONE;
    roadObject = props ? props->ParentRoadObject() : nullptr;
    // From behind: the contact lies beyond the middle of this box along the runner's way, which is the road's
    // tangent where the road turns; world z on a straight road.
    const Vec3 along = runner ? runner->RunnerTransform().Forward() : Axis::FORWARD;
    // With the box's centre at z 10 on a straight road, a contact at z 10.5 gives 0.5 and counts
    // as from behind; 9.5 gives -0.5 and does not, nor does exactly 0.
    didCollideBack = Dot(contact.point - contact.own.Bounds().center, along) > 0;
    if (!runner)
        return;

    lastRunnerType = runner->RunnerType();
    lastRunnerUID = runner->RunnerUID();
    runnerTransform = &runner->RunnerTransform();
    collisionDir = along;
    contactPoint = contact.point;
    // Added before CanHandleCollision is asked, so the present contact counts in its own decision.
    previousRunnerTypes.push_back(lastRunnerType);
    if (!CanHandleCollision() || !props)
        return;
    if (const Handle<IEventDispatcher> dispatcher = props->FrontDispatcher())
        dispatcher->DispatchEvent(RunnerCollisionEvent::EVT_COLLIDER_ENTER, *this);
}

void RunnerCollider::onContactEnd(Collider&) {
    // The callback runs before the runner is cleared: both the filter and the handler need its
    // type.
    if (CanHandleCollision() && CollisionExit)
        CollisionExit(*this);
    lastRunnerUID = -1;
    lastRunnerType = Tarvo::RunnerType::NONE;
    didCollideBack = false;
}

bool RunnerCollider::CanHandleCollision() const {
    if (lastRunnerType == Tarvo::RunnerType::NONE)
        return false;
    // With both flags set, a first contact by ASSAILANT_FAT is reported, as the history holds one
    // entry; the second contact, by whichever runner, is not. With only deactivateOnCollision set,
    // both are reported.
    if (previousRunnerTypes.size() >= 2 && deactivateOnCollision &&
        std::ranges::any_of(previousRunnerTypes, IsAssailant))
        return !deactivateOnAssailantsCollision;
    return true;
}

void RunnerCollider::Reset() {
    transform().SetActive(true);
    resetInternals();
}

// Shared by Reset and onDestroy, which must not activate the object again. The last contact's
// point, direction and runner transform are kept.
void RunnerCollider::resetInternals() {
    previousRunnerTypes.clear();
    lastRunnerUID = -1;
    lastRunnerType = Tarvo::RunnerType::NONE;
    for (const auto* list : {&feedbackAnimations, &assailantFeedbackAnimations})
        for (const Handle<BaseAnimationComponent>& animation : *list)
            if (animation)
                animation->Reset();
}

} // namespace Tarvo
