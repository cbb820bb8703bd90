#pragma once

#include "core/actors/BasicGameActor.h"
#include "core/commands/CoreGameCommand.h"
#include "roads/api/ICombinedMeshManager.h"

namespace Tarvo {

/// The service of the meshes that a road's props are merged into. A game without roads has none, but its world step
/// still waits for this service's notices on the way in and out.
class CombinedMeshManager final : public BasicGameActor, public ICombinedMeshManager, public ICombinedMeshProvider {
public:
    void InitGameActor() override;
    int OnGameInitHandlingRank() const override { return 100; }
};

/// Readies the combined meshes each time the world restarts.
class CmdInitCombinedMeshes final : public CoreGameCommand {
public:
    explicit CmdInitCombinedMeshes(Handle<ICombinedMeshManager> manager) : combinedMeshManager(std::move(manager)) {}

    void HandleEvent(std::string_view type, IEventData* data) override;

private:
    Handle<ICombinedMeshManager> combinedMeshManager;
};

} // namespace Tarvo
