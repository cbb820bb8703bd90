#pragma once

#include "content/api/ContentTypes.h"
#include "core/commands/CoreGameCommand.h"
#include "core/game/CoreGameScript.h"
#include "roads/api/GraphicsEvent.h"
#include "roads/api/RoadTypes.h"

#include <map>
#include <memory>
#include <optional>
#include <vector>

namespace Tarvo {

class FragmentSubdivision;
class ICombinedMeshManager;
class IRoadObjectGenericManager;
class ISegmentCoinsManager;
class ISegmentContentManager;
class ISegmentDecorManager;
class ISegmentMeshManager;
class ISegmentSpeedManager;
class ISegmentTrapManager;
class RoadObjectComponent;
class SegmentContentData;
class SegmentContentFragment;
class SegmentDecorData;
class SegmentTrapData;

/// Turns a segment's content into road objects over several frames, one step a frame, and hands them back family by
/// family when the segment is left or removed; it also takes released objects' meshes out of the combined meshes, one
/// a frame. A release cancels the placement of its segment, takes the segment's objects from their families at once,
/// and gives the content's records back only once those objects are back in their pools. Adding an object finishes
/// the removal of its meshes that is still pending. Main thread only.
class SegmentContentPlacementProcessor final : public CoreGameScript {
public:
    /// The one processor: found in the scenes, else made; none with an error line when that fails.
    static Handle<SegmentContentPlacementProcessor> Instance();

    void PlaceContent(const Handle<SegmentContentData>& content, bool hasPaths);
    void CleanCombinedMesh(const Handle<RoadObjectComponent>& object);
    void ReleaseContent(std::int64_t segmentUID, SegmentType segmentType, bool partial);
    /// Stops every placement, release and clean-up.
    void Reset();
    /// Takes out at once whatever meshes of the object are still waiting to leave the combined meshes.
    void FinishPendingRemoval(RoadObjectComponent& object);

    void onDestroy() override;

protected:
    void onCoreGameReady() override;

private:
    /// Where a segment's placement stands: each of its routines, for a release to stop.
    struct Placement {
        std::vector<RoutineHandle> routines;
    };

    static Routine placeContentRoutine(Handle<SegmentContentPlacementProcessor> self,
                                       Handle<SegmentContentData> content, bool hasPaths, std::int64_t segmentUID);
    static Routine placeTrap(Handle<SegmentContentPlacementProcessor> self, Handle<SegmentTrapData> trap,
                             std::int64_t segmentUID, std::int64_t fragmentUID, SegmentContentType contentType,
                             SegmentType segmentType, bool wait);
    static Routine placeCoin(Handle<SegmentContentPlacementProcessor> self, Handle<FragmentSubdivision> subdivision,
                             SegmentContentType contentType, SegmentType segmentType, bool wait);
    static Routine placeSpeeder(Handle<SegmentContentPlacementProcessor> self, Handle<FragmentSubdivision> subdivision,
                                SegmentContentType contentType, SegmentType segmentType, bool wait);
    static Routine placeDecor(Handle<SegmentContentPlacementProcessor> self, Handle<SegmentContentFragment> fragment,
                              Handle<SegmentDecorData> decor, SegmentContentType contentType, SegmentType segmentType,
                              bool wait);
    /// The families' objects, taken at the request.
    struct Taken {
        Handle<IRoadObjectGenericManager> manager;
        std::vector<Handle<RoadObjectComponent>> objects;
    };
    static Routine releaseContentRoutine(Handle<SegmentContentPlacementProcessor> self, std::int64_t segmentUID,
                                         SegmentType segmentType, bool partial, int contentGeneration,
                                         std::shared_ptr<std::vector<Taken>> families);
    static Routine cleanCombinedMeshRoutine(Handle<SegmentContentPlacementProcessor> self,
                                            Handle<RoadObjectComponent> object);

    /// Starts an object's routine as a part of its segment's placement.
    void startForSegment(std::int64_t segmentUID, Routine routine);
    void finishObject(RoadObjectComponent& object, std::int64_t segmentUID, SegmentContentType contentType);

    GraphicsEvent graphicsEvent;
    Handle<ISegmentTrapManager> trapManager;
    Handle<ISegmentMeshManager> meshManager;
    Handle<ISegmentCoinsManager> coinsManager;
    Handle<ISegmentSpeedManager> speedManager;
    Handle<IEventDispatcher> commandDispatcher;
    Handle<ISegmentDecorManager> decorManager;
    Handle<ISegmentMeshManager> segmentMeshManager;
    Handle<ICombinedMeshManager> combinedMeshManager;
    Handle<ISegmentContentManager> segmentContentManager;
    std::map<std::int64_t, Placement> placements;
    /// The objects that releases took and have not handed back yet.
    std::vector<std::weak_ptr<std::vector<Taken>>> pendingReleases;
    /// A clean-up still running, and how many meshes it took out so far.
    struct PendingRemoval {
        RoutineHandle routine;
        int removed = 0;
    };
    std::map<const RoadObjectComponent*, PendingRemoval> pendingRemovals;
};

/// Adds a placed road object's combinable meshes to the combined meshes, and has the processor take a released one's
/// out.
class CmdUpdateRoadObjectMeshes final : public CoreGameCommand {
public:
    explicit CmdUpdateRoadObjectMeshes(Handle<ICombinedMeshManager> combinedMeshManager);
    void HandleEvent(std::string_view type, IEventData* data) override;
    void Dispose() override;

private:
    Handle<ICombinedMeshManager> combinedMeshManager;
};

} // namespace Tarvo
