#pragma once

#include "core/events/ComponentDispatcher.h"
#include "engine/math/Geometry.h"
#include "roads/api/GraphicsEvent.h"
#include "roads/api/RoadTypes.h"

#include <optional>
#include <span>
#include <vector>

namespace Tarvo {

class FragmentSubdivision;
class IFragmentSubdivision;
class ISegmentDecorData;
class ISegmentTrapData;
class PropsMeshAbstractComponent;
class RunnerCollider;
class SegmentContentProps;
class SegmentDecorData;
class SegmentTrapData;

/// The base of what the content of a segment puts on the road: traps, coins, speeders and decor, each the root of a
/// pooled template. It is bound to the lane of a fragment, or to a trap or decor record, and keeps its placement in
/// step with them: each of their position notices moves it again. It owns its props and turns their contacts into
/// its own collision hooks. Main thread only.
class RoadObjectComponent : public ComponentDispatcher {
public:
    void Describe(Fields& fields) override;
    void onStart() override;
    void onDestroy() override;

    /// Back to the pool's state: active, unbound, ids -1, on a GAP, waiting to be placed.
    virtual void Reset();
    /// The way it faces; its transform's forward here.
    virtual Vec3 ObjectForward() const;

    /// Binds it to a lane, and to the trap on that lane, and places it. None leaves it unbound, where it was.
    void SetSubdivision(const Handle<FragmentSubdivision>& subdivision);
    /// Each takes effect only while the id is -1.
    void SetSegmentUID(std::int64_t id);
    void SetFragmentUID(std::int64_t id);
    void SetSegmentType(Tarvo::SegmentType type) { segmentType = type; }
    /// Shows its props when activating. Without props it does nothing at all.
    void SetActive(bool active);
    /// The core command dispatcher, where its requests go.
    void SetCommandDispatcher(const Handle<IEventDispatcher>& dispatcher) { commandDispatcher = dispatcher; }
    Handle<IEventDispatcher> CommandDispatcher() const { return commandDispatcher; }

    std::int64_t SegmentUID() const { return segmentUID; }
    std::int64_t FragmentUID() const { return fragmentUID; }
    Handle<IFragmentSubdivision> Subdivision() const;
    Handle<ISegmentTrapData> TrapData() const;
    Handle<ISegmentDecorData> DecorData() const;
    Tarvo::SegmentType SegmentType() const { return segmentType; }
    /// Around its meshes in the world; a point where it stands without any.
    Box ObjectBounds() const { return bounds.value_or(Box{transform().Position(), Vec3(0)}); }
    /// None without a props list.
    std::optional<std::span<const Handle<SegmentContentProps>>> Props() const;
    std::span<const Handle<PropsMeshAbstractComponent>> ShadowBlobs() const { return shadowBlobs; }
    bool IsPlacementDirty() const { return placementIsDirty; }

    void Appear(float time, float alpha);
    void SetRenderQ(int renderQueue);
    void SetRenderQ(CombinedMeshId meshId);
    void EnableProps(bool enable);

protected:
    /// The subclass's part of the placement, after the base has put it on its lane.
    virtual void refinePlacement() = 0;
    virtual void onCollisionEnter(RunnerCollider&) {}
    virtual void onCollisionExit(RunnerCollider&) {}

    void setTrapData(const Handle<SegmentTrapData>& record);
    void setDecorData(const Handle<SegmentDecorData>& record);
    /// Gives that prop its template scale back and hides it.
    void disableProps(int index);
    void refreshPlacement();

    Handle<FragmentSubdivision> subdivision;
    Handle<SegmentTrapData> trapData;
    Handle<SegmentDecorData> decorData;
    int propsCount = 0;

private:
    void releaseData();
    void releaseSubdivision();
    void releaseTrapData();
    void releaseDecorData();
    void onDidUpdatePosition();
    void refreshAllMeshData();
    void callCollisionEnter(RunnerCollider& collider) { onCollisionEnter(collider); }
    void callCollisionExit(RunnerCollider& collider) { onCollisionExit(collider); }
    template <class Each>
    void forEachProp(const Each& each) const;

    std::optional<std::vector<Handle<SegmentContentProps>>> props;
    std::vector<Handle<PropsMeshAbstractComponent>> shadowBlobs;
    Handle<IEventDispatcher> commandDispatcher;
    std::int64_t segmentUID = -1;
    std::int64_t fragmentUID = -1;
    /// Its meshes' alone: the world's origin is not in it unless a mesh is.
    std::optional<Box> bounds;
    Tarvo::SegmentType segmentType = Tarvo::SegmentType::ROAD;
    bool placementIsDirty = false;
};

} // namespace Tarvo
