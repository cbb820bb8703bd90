#pragma once

#include "core/ComponentBase.h"
#include "core/events/IEventData.h"
#include "engine/base/Callback.h"
#include "presentation/api/GraphicsConsts.h"
#include "runner/api/RunnerTypes.h"

#include <string>
#include <vector>

namespace Tarvo {

class BaseAnimationComponent;
class BoxCollider;
class RoadObjectComponent;
class SegmentContentProps;

/// What a runner's contact with a prop means. No SUCCESS box may stand ahead of a FAILURE box.
TARVO_ENUM(CollisionFeedback, NONE, SUCCESS, DANGEROUS_MOVE, FAILURE);

/// The requests and notices of runner contacts.
struct RunnerCollisionEvent : IEventData {
    static constexpr std::string_view EVT_CTR_HANDLE_GAMEOVER_TRAP_COLLISION = "EVT_CTR_HANDLE_GAMEOVER_TRAP_COLLISION";
    /// Sent by a runner collider with itself as data.
    static constexpr std::string_view EVT_COLLIDER_ENTER = "EVT_COLLIDER_ENTER";
    static constexpr std::string_view EVT_COLLIDER_EXIT = "EVT_COLLIDER_EXIT";

    std::int64_t RunnerUID = 0;
    bool DidCollideBack = false;
    /// The trap's full id.
    std::string TrapId;
};

/// A solid box of a prop that runners can touch. It finds out which runner touched it and whether from behind, and
/// sends EVT_COLLIDER_ENTER with itself as data on its road object's command dispatcher. Its props link must be set on
/// the template: without a prop it has no road object, and its contacts go nowhere.
class RunnerCollider : public ComponentBase, public IEventData {
public:
    void Describe(Fields& fields) override;
    void onWake() override;
    void onDestroy() override;
    void onContact(const Contact& contact) override;
    void onContactEnd(Collider& other) override;

    /// For reuse: active, with no runner and its feedback animations reset.
    virtual void Reset();

    Tarvo::RunnerType RunnerType() const { return lastRunnerType; }
    std::int64_t RunnerUID() const { return lastRunnerUID; }
    bool DidCollideBack() const { return didCollideBack; }
    /// Once the chasing crowd has touched a collider that it deactivates, it reports nothing more.
    bool CanHandleCollision() const;
    Handle<SceneObject> RunnerTransform() const { return runnerTransform; }
    /// The runner's forward direction at the last contact.
    Vec3 CollisionDir() const { return collisionDir; }
    /// Where the last runner touched this collider, on its face, in the world.
    Vec3 ContactPoint() const { return contactPoint; }
    Handle<BoxCollider> ThisCollider() const { return objectCollider; }
    Handle<RoadObjectComponent> RoadObject() const { return roadObject; }
    void SetRoadObject(const Handle<RoadObjectComponent>& value) { roadObject = value; }
    Handle<SegmentContentProps> Props() const { return props; }
    void SetProps(const Handle<SegmentContentProps>& value) { props = value; }
    CollisionFeedback Feedback() const { return feedback; }
    std::span<const Handle<BaseAnimationComponent>> FeedbackAnimations() const { return feedbackAnimations; }
    std::span<const Handle<BaseAnimationComponent>> AssailantFeedbackAnimations() const {
        return assailantFeedbackAnimations;
    }
    std::span<const ParticleFeedbackType> ParticleFeedbacks() const { return particleFeedbacks; }

    /// Its prop's handlers.
    Callback<RunnerCollider&> CollisionEnter;
    Callback<RunnerCollider&> CollisionExit;

private:
    void resetInternals();

    CollisionFeedback feedback = CollisionFeedback::FAILURE;
    Handle<SegmentContentProps> props;
    std::vector<Handle<BaseAnimationComponent>> feedbackAnimations;
    std::vector<Handle<BaseAnimationComponent>> assailantFeedbackAnimations;
    std::vector<ParticleFeedbackType> particleFeedbacks;
    bool deactivateOnCollision = false;
    bool deactivateOnAssailantsCollision = false;

    Tarvo::RunnerType lastRunnerType = Tarvo::RunnerType::NONE;
    std::int64_t lastRunnerUID = -1;
    Vec3 collisionDir{0};
    Vec3 contactPoint{0};
    Handle<SceneObject> runnerTransform;
    /// One entry per runner contact since the last reset.
    std::vector<Tarvo::RunnerType> previousRunnerTypes;
    bool didCollideBack = false;
    Handle<BoxCollider> objectCollider;
    Handle<RoadObjectComponent> roadObject;
};

} // namespace Tarvo
