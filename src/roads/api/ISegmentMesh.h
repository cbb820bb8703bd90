#pragma once

#include "core/events/IEventDispatcher.h"
#include "engine/math/Geometry.h"

#include <cstdint>

namespace Tarvo {

class PropsMeshAbstractComponent;
class SceneObject;

/// The drawn mesh of one road segment, as the registry hands it out. It announces RoadEvent::EVT_DID_REFRESH_ROAD_MESH
/// each time its mesh has been rebuilt. Main thread only.
class ISegmentMesh : public virtual IEventDispatcher {
public:
    /// 0 while it has no segment.
    virtual std::int64_t SegmentUID() const = 0;
    /// Rebuilds the mesh, on a worker when `async`. `markDirty` has no effect on the mesh.
    virtual void Refresh(bool async, bool markDirty) = 0;
    /// Shows its own renderer and marks the segment as showing its mesh.
    virtual void Enable() = 0;
    virtual void Disable() = 0;
    /// The mesh's object: road objects hang under it.
    virtual Handle<SceneObject> MeshTransform() const = 0;
    /// In the world; an empty box at the origin without a mesh.
    virtual Box RendererBounds() const = 0;
    /// What merges it into the ground combined mesh.
    virtual Handle<PropsMeshAbstractComponent> PropsMesh() const = 0;
};

} // namespace Tarvo
