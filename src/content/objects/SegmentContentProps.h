#pragma once

#include "core/ComponentBase.h"
#include "engine/base/Signal.h"
#include "engine/math/Geometry.h"
#include "roads/api/GraphicsEvent.h"

#include <optional>
#include <vector>

namespace Tarvo {

class IEventDispatcher;
class PropsMeshAbstractComponent;
class RoadObjectComponent;
class RunnerCollider;

/// One prop of a road object: its props meshes, the colliders that runners can touch and a halo. It passes its
/// colliders' contacts on to the road object that owns it, shows its meshes when the road object is shown, and keeps
/// its template scale so that it can be restored after a catch scaled it away.
class SegmentContentProps : public ComponentBase {
public:
    void Describe(Fields& fields) override;
    void onDestroy() override;

    /// For reuse: active, its halo shown, its scale restored, its meshes reset and bounded, its colliders reset.
    virtual void Reset();

    void EnableHalo(bool enable);
    int IndexInRoadObject() const { return indexInRoadObject; }
    /// Around its meshes, growing with each reset; none before the first. The road object reads it when it starts.
    std::optional<Box> PropsBounds() const { return bounds; }
    /// The road object's command dispatcher; null without a road object.
    Handle<IEventDispatcher> FrontDispatcher() const;
    Vec3 OriginalScale() const { return originalScale; }
    bool IsCollidable() const { return isCollidable; }
    Handle<RoadObjectComponent> ParentRoadObject() const { return parentRoadObject; }
    void SetParentRoadObject(const Handle<RoadObjectComponent>& roadObject) { parentRoadObject = roadObject; }
    std::span<const Handle<PropsMeshAbstractComponent>> Meshes() const { return meshes; }

    /// Deactivating only marks the meshes invisible; their objects stay as they are.
    void SetActive(bool active);
    /// Initialised props only.
    void ResetOriginalScale();
    /// Once, by its road object as it starts: binds it to the colliders that no other prop took first.
    void Init(int index);
    /// At once, whatever the time and alpha; before Init it waits for it.
    void Appear(float time, float alpha);
    void SetRenderQ(int renderQueue);
    void SetRenderQ(CombinedMeshId meshId);

    /// The road object's contact handlers, with the collider that was touched.
    Signal<RunnerCollider&> CollisionEnter;
    Signal<RunnerCollider&> CollisionExit;

private:
    void onCollisionEnter(RunnerCollider& collider) { CollisionEnter(collider); }
    void onCollisionExit(RunnerCollider& collider) { CollisionExit(collider); }

    std::vector<Handle<PropsMeshAbstractComponent>> meshes;
    std::vector<Handle<RunnerCollider>> runnerColliders;
    Handle<RoadObjectComponent> parentRoadObject;
    Handle<SceneObject> halo;
    bool isCollidable = false;
    int meshCount = 0;
    int collidersCount = 0;
    bool isInit = false;
    Vec3 originalScale{0};
    bool shouldAppearOnInit = false;
    std::optional<Box> bounds;
    int indexInRoadObject = 0;
};

} // namespace Tarvo
