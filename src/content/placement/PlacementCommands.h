#pragma once

#include "content/api/ContentTypes.h"
#include "core/commands/CoreGameCommand.h"

namespace Tarvo {

class INaturalRoadsProvider;
class ISegmentCoinsManager;
class ISegmentDecorManager;
class ISegmentMeshManager;
class ISegmentSpeedManager;
class ISegmentTrapManager;
class RoadObjectComponent;
class SegmentContentFragment;

/// Starts the placement of a new segment's content, stops and enables placement around the end of a run, and places
/// one fragment's content at once.
class CmdPlaceContentOnSegment final : public CoreGameCommand {
public:
    CmdPlaceContentOnSegment(Handle<ISegmentTrapManager> trapManager, Handle<ISegmentMeshManager> meshManager,
                             Handle<ISegmentCoinsManager> coinsManager, Handle<ISegmentSpeedManager> speedManager,
                             Handle<ISegmentDecorManager> decorManager);
    void HandleEvent(std::string_view type, IEventData* data) override;
    void Dispose() override;
    bool IsProcessStopped() const { return processStopped; }

private:
    void placeFragment(SegmentContentFragment& fragment, SubdivisionPath path);
    void attach(RoadObjectComponent& object, std::int64_t segmentUID);

    Handle<ISegmentTrapManager> trapManager;
    Handle<ISegmentMeshManager> meshManager;
    Handle<ISegmentCoinsManager> coinsManager;
    Handle<ISegmentSpeedManager> speedManager;
    Handle<ISegmentDecorManager> decorManager;
    bool processStopped = false;
};

/// Releases a left or removed segment's objects, and hands back a coin or speeder that the runner caught whole.
class CmdReleaseSegmentContent final : public CoreGameCommand {
public:
    CmdReleaseSegmentContent(Handle<ISegmentCoinsManager> coinsManager, Handle<ISegmentMeshManager> segmentMeshManager,
                             Handle<ISegmentSpeedManager> speedManager, Handle<INaturalRoadsProvider> roadLogic);
    void HandleEvent(std::string_view type, IEventData* data) override;
    void Dispose() override;

private:
    void detach(std::int64_t segmentUID, RoadObjectComponent& object);

    Handle<ISegmentCoinsManager> coinsManager;
    Handle<ISegmentSpeedManager> speedManager;
    Handle<ISegmentMeshManager> segmentMeshManager;
    Handle<INaturalRoadsProvider> roadLogic;
};

/// Loads the road objects' pools with the world's assets, which come with its textures: coins and speeders with the
/// general set, decor and traps with the level's; and unloads them with the level's assets.
class CmdLoadRoadObjects final : public CoreGameCommand {
public:
    CmdLoadRoadObjects(Handle<ISegmentCoinsManager> coinsManager, Handle<ISegmentSpeedManager> speedManager,
                       Handle<ISegmentDecorManager> decorManager, Handle<ISegmentTrapManager> trapManager);
    void HandleEvent(std::string_view type, IEventData* data) override;
    void Dispose() override;

private:
    Handle<ISegmentCoinsManager> coinsManager;
    Handle<ISegmentSpeedManager> speedManager;
    Handle<ISegmentDecorManager> decorManager;
    Handle<ISegmentTrapManager> trapManager;
};

} // namespace Tarvo
