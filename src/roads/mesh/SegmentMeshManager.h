#pragma once

#include "core/actors/BasicComponentGameActor.h"
#include "roads/api/GraphicsEvent.h"
#include "roads/api/ISegmentMeshManager.h"
#include "roads/api/RoadEvent.h"

#include <map>
#include <string>

namespace Tarvo {

class ITextureProvider;

/// The registry of the road's segment meshes, one per segment's unique id. It hangs them under the object named
/// "[ROAD]" and adds each rebuilt mesh to the ground combined mesh.
class SegmentMeshManager final : public BasicComponentGameActor,
                                 public ISegmentMeshManager,
                                 public ISegmentMeshProvider {
public:
    void InitGameActor(Handle<ITextureProvider> textures);
    void InitGameActor() override { InitGameActor(nullptr); }
    int OnGameInitHandlingRank() const override { return 600; }
    void Reset() override;
    void Dispose() override;

    void RefreshMesh(Segment* segment, float widthLarge, float widthSmall, bool async, bool markDirty) override;
    void UnregisterMesh(std::int64_t segmentUID) override;
    Handle<SegmentMesh> GetSegmentMeshMutable(const ISegment* segment) const override;
    Handle<SegmentMesh> GetSegmentMeshMutable(std::int64_t segmentUID) const override;

    Handle<ISegmentMesh> GetSegmentMesh(const ISegment* segment) const override;
    Handle<ISegmentMesh> GetSegmentMesh(std::int64_t segmentUID) const override;
    std::vector<Handle<ISegmentMesh>> RegisteredMeshes() const override;
    void EnableMesh(ISegmentMesh* mesh, bool enable) override;

    /// The object under which the meshes hang; empty, with an error, when there is none.
    Handle<SceneObject> RoadSceneObject();

private:
    Handle<SegmentMesh> registerSegment(Segment* segment, float widthLarge, float widthSmall);
    /// Empty when there is no "[ROAD]": the meshes then hang at the scene's root.
    Handle<SceneObject> parentTransform();
    void addToCombinedMesh(ISegmentMesh& mesh);
    void removeFromCombinedMesh(ISegmentMesh& mesh);
    void onDidRefreshRoadMesh(std::string_view type, IEventData* data);
    /// Unsubscribes from every mesh and forgets them all.
    std::vector<Handle<SegmentMesh>> takeMeshes();

    /// By unique id, and in their order of registration.
    std::map<std::int64_t, Handle<SegmentMesh>> roadMeshes;
    std::vector<Handle<SegmentMesh>> meshesExposed;
    RoadEvent roadEvt;
    GraphicsEvent graphicsEvent;
    Handle<SceneObject> parentToSegments;
    std::string parentToSegmentsName = "[ROAD]";
    Handle<ITextureProvider> textureProvider;
};

} // namespace Tarvo
