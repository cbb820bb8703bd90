#pragma once

#include "roads/mesh/SegmentMesh.h"

#include <optional>
#include <vector>

namespace Tarvo {

class RoadObjectComponent;

/// The runner's segment mesh: it also keeps the road objects attached to its segment.
class IKeshRunnerSegmentMesh : public virtual ISegmentMesh {
public:
    /// None before the first initialisation.
    virtual const std::vector<Handle<RoadObjectComponent>>* AttachedObjects() const = 0;
};

class KeshRunnerSegmentMesh final : public SegmentMesh, public IKeshRunnerSegmentMesh {
public:
    void Dispose() override;
    void Reset() override;
    using SegmentMesh::InitGameElement;
    void InitGameElement(SceneObject* parent, Handle<Texture> top, Handle<Texture> sides,
                         Handle<Texture> tiles) override;
    const std::vector<Handle<RoadObjectComponent>>* AttachedObjects() const override;

    /// Appended without a check for duplicates; nothing for none.
    void AddAttachedObject(const Handle<RoadObjectComponent>& object);
    /// The first occurrence.
    void RemoveAttachedObject(const Handle<RoadObjectComponent>& object);
    void ClearAttachedObjects();

private:
    std::optional<std::vector<Handle<RoadObjectComponent>>> attachedObjects;
};

} // namespace Tarvo
