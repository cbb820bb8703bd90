/*
 * Ties a road object's props to the place and the data it currently stands for. onStart sets the
 * props up and subscribes to their collisions; SetSubdivision then binds the object to a lane and
 * its trap. The subdivision, trap and decor records share one position callback, which marks the
 * placement dirty and refreshes it. A refresh moves the object, lets refinePlacement adjust it and
 * then rebuilds the meshes and bounds. Binding anew or resetting releases the earlier records
 * first.
 */
#include "content/objects/RoadObjectComponent.h"

#include "content/api/SegmentContentEvent.h"
#include "content/fragments/FragmentSubdivision.h"
#include "content/fragments/SegmentContentFragment.h"
#include "content/objects/RunnerCollider.h"
#include "content/objects/SegmentContentProps.h"
#include "engine/base/Log.h"
#include "roads/combined/PropsMeshAbstractComponent.h"

namespace Tarvo {

namespace {

// The first box becomes the bounds as it is, so that no default box at the origin stretches them.
// Adding both corners then covers the whole box: -1 to 1 and 3 to 5 give -1 to 5, gap included.
void Grow(std::optional<Box>& bounds, const Box& around) {
    if (!bounds)
        bounds = around;
    bounds->Encapsulate(around.Min());
    bounds->Encapsulate(around.Max());
}

} // namespace

void RoadObjectComponent::Describe(Fields& fields) {
    ComponentDispatcher::Describe(fields);
    fields("props", props);
    fields("shadowBlobs", shadowBlobs);
}

// Visits the props counted in onStart and skips empty entries. The list's size is checked too,
// because onDestroy empties the list without changing the count.
template <class Each>
void RoadObjectComponent::forEachProp(const Each& each) const {
    if (!props)
        return;
    for (int i = 0; i < propsCount && i < static_cast<int>(props->size()); ++i)
        if (const Handle<SegmentContentProps>& prop = (*props)[i])
            each(*prop);
}

void RoadObjectComponent::onStart() {
    propsCount = props ? static_cast<int>(props->size()) : 0;
    // Empty entries are skipped but keep their place, so the index given to Init is the position
    // in the list, the same one that disableProps takes.
    for (int i = 0; i < propsCount; ++i) {
        const Handle<SegmentContentProps>& prop = (*props)[i];
        if (!prop)
            continue;
        prop->transform().SetActive(true);
        prop->Init(i);
        prop->SetParentRoadObject(this);
        // A first estimate of the bounds; refreshAllMeshData later discards it and measures the
        // renderers.
        if (const std::optional<Box> propBounds = prop->PropsBounds())
            Grow(bounds, *propBounds);
        if (prop->IsCollidable()) {
            prop->CollisionEnter.Add({this, &RoadObjectComponent::callCollisionEnter});
            prop->CollisionExit.Add({this, &RoadObjectComponent::callCollisionExit});
        }
    }
}

void RoadObjectComponent::onDestroy() {
    ComponentDispatcher::onDestroy();
    commandDispatcher = nullptr;
    if (!props)
        return;
    for (const Handle<SegmentContentProps>& prop : *props) {
        if (!prop)
            continue;
        prop->Reset();
        // Removal needs the same object and method pair that onStart added. Without it a prop that
        // outlives this component would call into a destroyed object.
        prop->CollisionEnter.Remove({this, &RoadObjectComponent::callCollisionEnter});
        prop->CollisionExit.Remove({this, &RoadObjectComponent::callCollisionExit});
    }
    props->clear();
}

// Prepares the object for another use. The placement is only marked dirty, not refreshed, since
// its records have just been released; the next binding does the refresh.
void RoadObjectComponent::Reset() {
    transform().SetActive(true);
    segmentType = Tarvo::SegmentType::GAP;
    releaseData();
    placementIsDirty = true;
    forEachProp([](SegmentContentProps& prop) { prop.Reset(); });
}

Vec3 RoadObjectComponent::ObjectForward() const {
    return transform().Forward();
}

void RoadObjectComponent::SetSubdivision(const Handle<FragmentSubdivision>& value) {
    // Comes before the null check, so passing null unbinds the object and leaves both UIDs at -1.
    releaseData();
    if (!value)
        return;
    placementIsDirty = true;
    // Must be set before setTrapData, which refreshes the placement itself when there is a trap
    // and reads the subdivision's position.
    subdivision = value;
    subdivision->AddEventListener(SegmentContentEvent::EVT_DID_UPDATE_POSITIONS_IN_FRAGMENT, this,
                                  &RoadObjectComponent::onDidUpdatePosition);
    // A free lane, or one that is no lane at all, holds no trap.
    setTrapData(subdivision->Corridor() != SubdivisionCorridor::NONE ? subdivision->GetTrapMutable() : nullptr);
    segmentUID = subdivision->SegmentUID();
    fragmentUID = subdivision->FragmentUID();
    // Does the work when there was no trap. After a trap the flag is already clear and this
    // returns at once.
    refreshPlacement();
}

// The first UID wins until releaseData sets it back to -1: after 7 is set, a call with 9 changes
// nothing.
void RoadObjectComponent::SetSegmentUID(std::int64_t id) {
    if (segmentUID == -1)
        segmentUID = id;
}

void RoadObjectComponent::SetFragmentUID(std::int64_t id) {
    if (fragmentUID == -1)
        fragmentUID = id;
}

void RoadObjectComponent::SetActive(bool active) {
    if (!props)
        return;
    transform().SetActive(active);
    // Hiding touches just this object's transform and leaves the props' own state as it was;
    // showing activates the props as well.
    if (active)
        forEachProp([](SegmentContentProps& prop) { prop.SetActive(true); });
}

Handle<IFragmentSubdivision> RoadObjectComponent::Subdivision() const {
    return subdivision;
}

Handle<ISegmentTrapData> RoadObjectComponent::TrapData() const {
    return trapData;
}

Handle<ISegmentDecorData> RoadObjectComponent::DecorData() const {
    return decorData;
}

// No value means there is no list, which differs from an empty one. The span looks into the list
// itself, so it must not be used after onDestroy clears it.
std::optional<std::span<const Handle<SegmentContentProps>>> RoadObjectComponent::Props() const {
    if (!props)
        return std::nullopt;
    return std::span<const Handle<SegmentContentProps>>(*props);
}

void RoadObjectComponent::Appear(float time, float alpha) {
    forEachProp([&](SegmentContentProps& prop) { prop.Appear(time, alpha); });
}

void RoadObjectComponent::SetRenderQ(int renderQueue) {
    forEachProp([&](SegmentContentProps& prop) { prop.SetRenderQ(renderQueue); });
}

void RoadObjectComponent::SetRenderQ(CombinedMeshId meshId) {
    forEachProp([&](SegmentContentProps& prop) { prop.SetRenderQ(meshId); });
}

// Walks the whole list instead of the counted part, so it also works before onStart. It switches
// the props' transforms directly and leaves this object's own alone.
void RoadObjectComponent::EnableProps(bool enable) {
    if (!props)
        return;
    for (const Handle<SegmentContentProps>& prop : *props)
        if (prop)
            prop->transform().SetActive(enable);
}

void RoadObjectComponent::disableProps(int index) {
    if (!props || propsCount == 0)
        return;
    // With three props the valid indices are 0 to 2, and 3 is logged and ignored. An object with
    // no counted props returns quietly above.
    if (index < 0 || index >= propsCount) {
        Log::Error("Iconsistency !");
        return;
    }
    if (const Handle<SegmentContentProps>& prop = (*props)[index]) {
        prop->ResetOriginalScale();
        prop->transform().SetActive(false);
    }
}

void RoadObjectComponent::setTrapData(const Handle<SegmentTrapData>& record) {
    // Unsubscribes from the earlier trap first, so that its later moves no longer shift this
    // object. A null record therefore just clears the trap.
    releaseTrapData();
    if (!record)
        return;
    trapData = record;
    trapData->SetIsPlaced();
    trapData->AddEventListener(SegmentTrapData::EVT_DID_REFRESH_TRAP_POSITION, this,
                               &RoadObjectComponent::onDidUpdatePosition);
    // Without the flag refreshPlacement would return early and the new trap would not affect the
    // placement.
    placementIsDirty = true;
    refreshPlacement();
}

void RoadObjectComponent::setDecorData(const Handle<SegmentDecorData>& record) {
    releaseDecorData();
    if (!record)
        return;
    decorData = record;
    // Unlike a trap, a decor record that is already placed is not marked again.
    if (!decorData->IsPlaced())
        decorData->SetIsPlaced();
    decorData->AddEventListener(SegmentDecorData::EVT_DID_REFRESH_DECOR_POSITION, this,
                                &RoadObjectComponent::onDidUpdatePosition);
    placementIsDirty = true;
    refreshPlacement();
}

// Each record is unsubscribed before its handle is dropped, because the handle is needed to remove
// the listener. Resetting the UIDs lets the setters take new ones.
void RoadObjectComponent::releaseData() {
    releaseSubdivision();
    releaseTrapData();
    releaseDecorData();
    segmentUID = -1;
    fragmentUID = -1;
}

void RoadObjectComponent::releaseSubdivision() {
    if (subdivision)
        subdivision->RemoveEventListener(SegmentContentEvent::EVT_DID_UPDATE_POSITIONS_IN_FRAGMENT, this,
                                         &RoadObjectComponent::onDidUpdatePosition);
    subdivision = nullptr;
}

void RoadObjectComponent::releaseTrapData() {
    if (trapData)
        trapData->RemoveEventListener(SegmentTrapData::EVT_DID_REFRESH_TRAP_POSITION, this,
                                      &RoadObjectComponent::onDidUpdatePosition);
    trapData = nullptr;
}

void RoadObjectComponent::releaseDecorData() {
    if (decorData)
        decorData->RemoveEventListener(SegmentDecorData::EVT_DID_REFRESH_DECOR_POSITION, this,
                                       &RoadObjectComponent::onDidUpdatePosition);
    decorData = nullptr;
}

void RoadObjectComponent::onDidUpdatePosition() {
    placementIsDirty = true;
    refreshPlacement();
}

void RoadObjectComponent::refreshPlacement() {
    if (!placementIsDirty)
        return;
    if (subdivision) {
        transform().SetPosition(subdivision->CentralPosition());
        // Facing the runners that come along the road.
        transform().SetRotation(LookRotation(-subdivision->Forward()));
    }
    // Runs after the subdivision's transform is applied, so it can adjust that result. Without a
    // subdivision it starts from the transform the object already has.
    refinePlacement();
    // Comes last because the renderers' bounds depend on where the object has ended up.
    refreshAllMeshData();
    placementIsDirty = false;
}

void RoadObjectComponent::refreshAllMeshData() {
    // Rebuilt from nothing, so the bounds do not keep growing over the object's former places.
    // They stay empty when no mesh has a renderer.
    bounds.reset();
    if (!props)
        return;
    for (const Handle<SegmentContentProps>& prop : *props) {
        if (!prop)
            continue;
        for (const Handle<PropsMeshAbstractComponent>& mesh : prop->Meshes()) {
            if (!mesh)
                continue;
            mesh->InitMeshData();
            mesh->SetDirty();
            if (mesh->PropsRenderer())
                Grow(bounds, mesh->RendererBounds());
        }
    }
}

} // namespace Tarvo
