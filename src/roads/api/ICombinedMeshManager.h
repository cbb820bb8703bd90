#pragma once

#include "core/actors/IGameActor.h"
#include "roads/api/GraphicsEvent.h"

namespace Tarvo {

class CombinedPropsMesh;
class PropsMeshAbstractComponent;
class SceneObject;
struct TarvoTransform;

/// The combined mesh service's read side. It announces GraphicsEvent::EVT_DID_INIT_COMBINED_MESHES.
class ICombinedMeshProvider : public virtual IEventDispatcher {};

/// Its control side: one combined mesh per id, each merging its props meshes on a worker. It is reset when the world
/// step is left. Main thread only.
class ICombinedMeshManager : public virtual IGameActor {
public:
    /// Puts the combined mesh on `object` (a new object when empty), under `parent` when one is given. An id that is
    /// registered already answers its mesh, with a warning when `logOnFailure`.
    virtual Handle<CombinedPropsMesh> RegisterCombinedMesh(CombinedMeshId id, SceneObject* object, SceneObject* parent,
                                                           bool logOnFailure) = 0;
    /// Destroys its object.
    virtual void UnregisterCombinedMesh(CombinedMeshId id) = 0;
    /// Into the combined mesh of its id, which is registered and started first, with warnings, when it is missing.
    virtual void AddPropsMesh(PropsMeshAbstractComponent* props) = 0;
    virtual void RemovePropsMesh(PropsMeshAbstractComponent* props) = 0;
    /// Does nothing.
    virtual void SetFogTransform(const TarvoTransform& reference) = 0;
    /// Starts the merge loop of each registered combined mesh, in their order; a running loop goes on.
    virtual void StartAllCombineFever() = 0;
    virtual void StartCombineFever(CombinedMeshId id) = 0;
    virtual void StopAllCombineFever() = 0;
    virtual void StopCombineFever(CombinedMeshId id) = 0;
};

} // namespace Tarvo
