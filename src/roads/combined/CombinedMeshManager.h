#pragma once

#include "core/actors/BasicGameActor.h"
#include "core/commands/CoreGameCommand.h"
#include "roads/api/ICombinedMeshManager.h"

#include <optional>
#include <vector>

namespace Tarvo {

class ITextureProvider;
class SegmentMeshManager;

/// The service of the meshes that the runner world's props are merged into, one per CombinedMeshId. A game without
/// roads registers none, but its world step still waits for this service's notices on the way in and out.
class CombinedMeshManager final : public BasicGameActor, public ICombinedMeshManager, public ICombinedMeshProvider {
public:
    void InitGameActor(Handle<ITextureProvider> textures);
    void InitGameActor() override { InitGameActor(nullptr); }
    int OnGameInitHandlingRank() const override { return 100; }
    void Reset() override;
    void Dispose() override;

    Handle<CombinedPropsMesh> RegisterCombinedMesh(CombinedMeshId id, SceneObject* object, SceneObject* parent,
                                                   bool logOnFailure) override;
    void UnregisterCombinedMesh(CombinedMeshId id) override;
    void AddPropsMesh(PropsMeshAbstractComponent* props) override;
    void RemovePropsMesh(PropsMeshAbstractComponent* props) override;
    void SetFogTransform(const TarvoTransform& reference) override;
    void StartAllCombineFever() override;
    void StartCombineFever(CombinedMeshId id) override;
    void StopAllCombineFever() override;
    void StopCombineFever(CombinedMeshId id) override;

    /// Empty without logging for an id that is not registered.
    Handle<CombinedPropsMesh> FindCombinedMesh(CombinedMeshId id) const;
    /// In the order of their registration.
    std::vector<CombinedMeshId> RegisteredIds() const;

private:
    using Meshes = std::vector<std::pair<CombinedMeshId, Handle<CombinedPropsMesh>>>;

    /// Empty, with an error, for NONE, before the init and for an id that is not registered.
    Handle<CombinedPropsMesh> getMesh(CombinedMeshId id);
    void onDidRefreshGeneralTextures();
    void onDidRefreshLevelTextures();
    void setTextures(CombinedPropsMesh& mesh, CombinedMeshId id) const;

    Handle<ITextureProvider> textureProvider;
    /// In the order of their registration; none before the init.
    std::optional<Meshes> meshes;
    bool hasWarnedOfNone = false;
};

/// Registers the combined meshes that the configuration needs each time the world restarts, and announces
/// GraphicsEvent::EVT_DID_INIT_COMBINED_MESHES.
class CmdInitCombinedMeshes final : public CoreGameCommand {
public:
    CmdInitCombinedMeshes(Handle<ICombinedMeshManager> manager, Handle<SegmentMeshManager> segmentMeshes)
        : combinedMeshManager(std::move(manager)), segmentMeshManager(std::move(segmentMeshes)) {}

    void HandleEvent(std::string_view type, IEventData* data) override;
    void Dispose() override;

private:
    Handle<ICombinedMeshManager> combinedMeshManager;
    Handle<SegmentMeshManager> segmentMeshManager;
};

/// Adds props meshes and road objects to the combined meshes and takes them out.
class CmdUpdateCombinedMesh final : public CoreGameCommand {
public:
    explicit CmdUpdateCombinedMesh(Handle<ICombinedMeshManager> manager) : combinedMeshManager(std::move(manager)) {}

    void HandleEvent(std::string_view type, IEventData* data) override;
    void Dispose() override;

private:
    Handle<ICombinedMeshManager> combinedMeshManager;
};

} // namespace Tarvo
