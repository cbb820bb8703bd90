#pragma once

#include "core/elements/GameElement.h"
#include "roads/api/ISegmentMesh.h"

namespace Tarvo {

class Segment;
class SegmentMeshComponent;
class Texture;

/// One segment's mesh in the registry: a pooled record that keeps its scene object, with a SegmentMeshComponent, from
/// one segment to the next. It passes the component's RoadEvent::EVT_DID_REFRESH_ROAD_MESH on, filled, as its own.
class SegmentMesh : public GameElement, public virtual ISegmentMesh {
public:
    std::int64_t SegmentUID() const override;
    void Refresh(bool async, bool markDirty) override;
    void Enable() override;
    void Disable() override;
    Handle<SceneObject> MeshTransform() const override;
    Box RendererBounds() const override;
    Handle<PropsMeshAbstractComponent> PropsMesh() const override;

    using GameElement::InitGameElement;
    /// Makes the object under `parent` when it has none; `top` and `sides` are not used.
    virtual void InitGameElement(SceneObject* parent, Handle<Texture> top, Handle<Texture> sides,
                                 Handle<Texture> tiles);
    void SetSegmentData(Segment* value, float widthLarge, float widthSmall);
    void SetTint(const Color& color);
    /// Copies the rebuilt mesh again for the combined mesh.
    void UpdateMeshComponent();
    Handle<SceneObject> MeshGo() const { return meshGo; }
    Handle<SegmentMeshComponent> MeshComponent() const { return meshComponent; }
    Handle<Segment> GetSegment() const { return segment; }

    void Reset() override;
    void Dispose() override;

private:
    void onDidRefreshRoadMesh(std::string_view type, IEventData* data);

    Handle<SceneObject> meshGo;
    Handle<SegmentMeshComponent> meshComponent;
    /// Empty while pooled.
    Handle<Segment> segment;
};

} // namespace Tarvo
