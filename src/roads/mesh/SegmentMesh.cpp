/*
 * Stands between a road segment and the component that draws it, passing calls on while there is a
 * component. InitGameElement sets up the scene object, SetSegmentData ties the mesh to a segment,
 * and refresh events from the component are then completed with that segment and sent on. Reset
 * unties the segment but keeps the scene object for the next initialisation; Dispose lets go of
 * both.
 */
#include "roads/mesh/SegmentMesh.h"

#include "engine/base/Log.h"
#include "engine/render/Renderer.h"
#include "roads/mesh/SegmentMeshComponent.h"
#include "roads/mesh/SegmentMeshPool.h"
#include "roads/road/Segment.h"

namespace Tarvo {

std::int64_t SegmentMesh::SegmentUID() const {
    return meshComponent ? meshComponent->SegmentUID() : 0;
}

void SegmentMesh::Refresh(bool async, bool /*markDirty*/) {
    if (meshComponent)
        meshComponent->Refresh(async, false);
}

void SegmentMesh::Enable() {
    if (segment)
        segment->SetIsShowingMesh(true);
    if (meshComponent)
        meshComponent->Enable();
}

void SegmentMesh::Disable() {
    if (!meshComponent)
        return;
    meshComponent->Disable();
    if (segment)
        segment->SetIsShowingMesh(false);
}

Handle<SceneObject> SegmentMesh::MeshTransform() const {
    return meshComponent ? Handle<SceneObject>(&meshComponent->MeshTransform()) : nullptr;
}

Box SegmentMesh::RendererBounds() const {
    return meshComponent ? meshComponent->RendererBounds() : Box{};
}

Handle<PropsMeshAbstractComponent> SegmentMesh::PropsMesh() const {
    return meshComponent;
}

void SegmentMesh::InitGameElement(SceneObject* parent, Handle<Texture> /*top*/, Handle<Texture> /*sides*/,
                                  Handle<Texture> tiles) {
    if (!meshGo)
        meshGo = SceneObject::Create("Segment mesh " + std::to_string(UniqueId()));
    meshComponent = meshGo->GetOrAdd<SegmentMeshComponent>();
    // The component outlives a Reset, so removing first keeps a repeated initialisation from
    // registering the handler twice.
    meshComponent->RemoveEventListener(RoadEvent::EVT_DID_REFRESH_ROAD_MESH, this, &SegmentMesh::onDidRefreshRoadMesh);
    meshComponent->AddEventListener(RoadEvent::EVT_DID_REFRESH_ROAD_MESH, this, &SegmentMesh::onDidRefreshRoadMesh);
    meshComponent->SetSegmentMesLogic(this);
    meshComponent->Reparent(parent);
    meshGo->SetActive(true);
    // Without a texture the component is left with whatever it had.
    if (tiles)
        meshComponent->SetBasicTexture(tiles);
    meshComponent->SetRenderQ(CombinedMeshId::GROUND_0);
    GameElement::InitGameElement();
}

void SegmentMesh::SetSegmentData(Segment* value, float widthLarge, float widthSmall) {
    segment = value;
    if (meshComponent)
        meshComponent->SetSegmentData(value, widthLarge, widthSmall);
}

void SegmentMesh::SetTint(const Color& color) {
    if (meshComponent)
        meshComponent->SetTint(color);
}

void SegmentMesh::UpdateMeshComponent() {
    if (meshComponent)
        meshComponent->SetDirty();
}

void SegmentMesh::onDidRefreshRoadMesh(std::string_view type, IEventData* data) {
    // A refresh that arrives after Reset has no segment to report and is dropped.
    if (!segment)
        return;
    // Handed over first, so the segment already has the transform when it is told of the refresh.
    if (meshComponent)
        segment->SetSegmentTransform(&meshComponent->MeshTransform());
    segment->OnDidRefreshSegmentMesh(this);
    auto* event = dynamic_cast<RoadEvent*>(data);
    if (!event) {
        Log::Warning("MUSHKELLA");
        return;
    }
    // The component's own event is filled in and passed on, not a copy, so its later listeners see
    // these values too.
    event->SegmentMutable = segment;
    event->SegmentUID = segment->UniqueId();
    event->SegmentMesh = this;
    DispatchEvent(type, data);
}

void SegmentMesh::Reset() {
    if (meshComponent)
        meshComponent->Reset();
    segment = nullptr;
    GameElement::Reset();
}

void SegmentMesh::Dispose() {
    SegmentMeshPool::ReleasePooledObject(this);
    if (meshComponent) {
        // Unhooked before the component is disposed, so nothing it dispatches on the way out comes
        // back here.
        meshComponent->RemoveEventListener(RoadEvent::EVT_DID_REFRESH_ROAD_MESH, this,
                                           &SegmentMesh::onDidRefreshRoadMesh);
        meshComponent->Dispose();
    }
    // Later calls then stop at the null checks above.
    meshComponent = nullptr;
    meshGo = nullptr;
    segment = nullptr;
    GameElement::Dispose();
}

} // namespace Tarvo
