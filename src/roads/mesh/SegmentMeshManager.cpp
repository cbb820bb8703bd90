/*
 * Keeps the registry of road meshes by segment id and has them added to and taken out of the
 * combined mesh through events to the controller. RefreshMesh finds or registers a pooled mesh,
 * gives it its data and starts the rebuild; when the mesh reports back, onDidRefreshRoadMesh adds
 * it to the combined mesh and passes the event on. UnregisterMesh undoes this for one segment,
 * Reset and Dispose for the whole registry. InitGameActor has to come first for the meshes to get
 * their texture.
 */
#include "roads/mesh/SegmentMeshManager.h"

#include "engine/base/Log.h"
#include "engine/scene/Scenes.h"
#include "flow/api/ITextureProvider.h"
#include "roads/combined/PropsMeshAbstractComponent.h"
#include "roads/mesh/SegmentMesh.h"
#include "roads/mesh/SegmentMeshPool.h"
#include "roads/road/Segment.h"

namespace Tarvo {

namespace {

/// The level whose textures the road takes.
constexpr int TEXTURE_LEVEL = 1;

// Gives -1 for null or for a segment that is not a game element, so a lookup with it ends in the
// usual warning.
std::int64_t uniqueIdOf(const ISegment* segment) {
    const auto* element = dynamic_cast<const IGameElement*>(segment);
    return element ? element->UniqueId() : -1;
}

} // namespace

// Once isInit is set a further call does nothing, and the first texture provider stays.
void SegmentMeshManager::InitGameActor(Handle<ITextureProvider> textures) {
    if (isInit)
        return;
    textureProvider = std::move(textures);
    graphicsEvent = GraphicsEvent();
    setReadyForGameInit();
    BasicComponentGameActor::InitGameActor();
}

void SegmentMeshManager::RefreshMesh(Segment* segment, float widthLarge, float widthSmall, bool async,
                                     bool /*markDirty*/) {
    if (!segment)
        return;
    Handle<SegmentMesh> mesh;
    // An entry with a null mesh counts as unregistered and is filled anew.
    if (const auto found = roadMeshes.find(segment->UniqueId()); found != roadMeshes.end() && found->second) {
        mesh = found->second;
        mesh->SetSegmentData(segment, widthLarge, widthSmall);
    } else {
        mesh = registerSegment(segment, widthLarge, widthSmall);
    }
    if (mesh)
        mesh->Refresh(async, false);
}

// The listener is in place before RefreshMesh starts the rebuild, because a synchronous one
// announces its mesh before it returns. When the pool gives nothing, nothing is registered.
Handle<SegmentMesh> SegmentMeshManager::registerSegment(Segment* segment, float widthLarge, float widthSmall) {
    const Handle<SegmentMesh> mesh = SegmentMeshPool::GetPooledObject();
    if (!mesh)
        return nullptr;
    const Handle<Texture> tiles =
        textureProvider ? textureProvider->GetLevelTexture(TEXTURE_LEVEL, TextureName::TEX_PROPS_OPAQUE) : nullptr;
    mesh->InitGameElement(parentTransform(), nullptr, nullptr, tiles);
    mesh->SetSegmentData(segment, widthLarge, widthSmall);
    roadMeshes[segment->UniqueId()] = mesh;
    meshesExposed.push_back(mesh);
    // Removed first, so that a mesh already carrying this listener does not report twice.
    mesh->RemoveEventListener(RoadEvent::EVT_DID_REFRESH_ROAD_MESH, this, &SegmentMeshManager::onDidRefreshRoadMesh);
    mesh->AddEventListener(RoadEvent::EVT_DID_REFRESH_ROAD_MESH, this, &SegmentMeshManager::onDidRefreshRoadMesh);
    return mesh;
}

// The component is cleared before the event goes on, so the manager's own listeners must reach the
// mesh through SegmentMesh. An event without one is logged and stops here.
void SegmentMeshManager::onDidRefreshRoadMesh(std::string_view type, IEventData* data) {
    auto* event = dynamic_cast<RoadEvent*>(data);
    if (!event || !event->SegmentMesh) {
        Log::Error("Mushkella kebira !");
        return;
    }
    addToCombinedMesh(*event->SegmentMesh);
    event->PropsMeshCmpt = nullptr;
    DispatchEvent(type, data);
}

// The order matters. The id is gone from the registry before the event, so a listener that looks
// it up gets null. The mesh leaves the combined mesh before it goes back to the pool, from where
// another segment may take it.
void SegmentMeshManager::UnregisterMesh(std::int64_t segmentUID) {
    const auto found = roadMeshes.find(segmentUID);
    if (found == roadMeshes.end()) {
        Log::Warning("Mesh Warning : trying to unregister a non registered mesh for id : {}", segmentUID);
        return;
    }
    const Handle<SegmentMesh> mesh = found->second;
    roadMeshes.erase(found);
    std::erase(meshesExposed, mesh);
    if (mesh)
        mesh->RemoveEventListener(RoadEvent::EVT_DID_REFRESH_ROAD_MESH, this,
                                  &SegmentMeshManager::onDidRefreshRoadMesh);

    roadEvt.SegmentUID = segmentUID;
    DispatchEvent(RoadEvent::EVT_DID_UNREGISTER_ROAD_MESH, roadEvt);

    if (mesh) {
        removeFromCombinedMesh(*mesh);
        SegmentMeshPool::ReleasePooledObject(mesh);
    }
}

Handle<SegmentMesh> SegmentMeshManager::GetSegmentMeshMutable(std::int64_t segmentUID) const {
    if (const auto found = roadMeshes.find(segmentUID); found != roadMeshes.end())
        return found->second;
    Log::Warning("Mesh Warning : trying to get an unregistered road mesh. Did you miss a first refresh mesh request ?");
    return nullptr;
}

Handle<SegmentMesh> SegmentMeshManager::GetSegmentMeshMutable(const ISegment* segment) const {
    return segment ? GetSegmentMeshMutable(uniqueIdOf(segment)) : nullptr;
}

Handle<ISegmentMesh> SegmentMeshManager::GetSegmentMesh(std::int64_t segmentUID) const {
    return GetSegmentMeshMutable(segmentUID);
}

Handle<ISegmentMesh> SegmentMeshManager::GetSegmentMesh(const ISegment* segment) const {
    return GetSegmentMeshMutable(segment);
}

std::vector<Handle<ISegmentMesh>> SegmentMeshManager::RegisteredMeshes() const {
    // A copy, so a caller can walk it while meshes are registered or unregistered.
    return {meshesExposed.begin(), meshesExposed.end()};
}

// Disabling takes the mesh out of the combined mesh before calling Disable() on it; enabling only
// sends the event that adds it.
void SegmentMeshManager::EnableMesh(ISegmentMesh* mesh, bool enable) {
    if (!mesh || !mesh->PropsMesh())
        return;
    if (enable) {
        addToCombinedMesh(*mesh);
    } else {
        removeFromCombinedMesh(*mesh);
        mesh->Disable();
    }
}

void SegmentMeshManager::addToCombinedMesh(ISegmentMesh& mesh) {
    if (!mesh.PropsMesh())
        return;
    // The same event object serves adding and removing, so a handler must take the component
    // during the dispatch: the next call overwrites it.
    graphicsEvent.PropsMeshCmpt = mesh.PropsMesh();
    DispatchEventToController(GraphicsEvent::EVT_CTR_ADD_TO_COMBINED_MESH, graphicsEvent);
}

void SegmentMeshManager::removeFromCombinedMesh(ISegmentMesh& mesh) {
    if (!mesh.PropsMesh())
        return;
    graphicsEvent.PropsMeshCmpt = mesh.PropsMesh();
    DispatchEventToController(GraphicsEvent::EVT_CTR_REMOVE_FROM_COMBINED_MESH, graphicsEvent);
}

// Looked up by name on first use and then kept. While the object is not found, each call searches
// again.
Handle<SceneObject> SegmentMeshManager::parentTransform() {
    if (!parentToSegments)
        parentToSegments = The<Scenes>().FindObject(parentToSegmentsName);
    return parentToSegments;
}

Handle<SceneObject> SegmentMeshManager::RoadSceneObject() {
    if (const Handle<SceneObject> road = parentTransform())
        return road;
    Log::Error("Segment mesh manager error : could not get the road scene object named {}", parentToSegmentsName);
    return nullptr;
}

// Empties the registry and hands the meshes to the caller, which must release or dispose them.
// Listeners come off first, so a mesh can no longer report to this manager. Unlike UnregisterMesh
// it sends no event for the single meshes.
std::vector<Handle<SegmentMesh>> SegmentMeshManager::takeMeshes() {
    std::vector<Handle<SegmentMesh>> taken = std::exchange(meshesExposed, {});
    std::erase(taken, nullptr);
    for (const Handle<SegmentMesh>& mesh : taken)
        mesh->RemoveEventListener(RoadEvent::EVT_DID_REFRESH_ROAD_MESH, this,
                                  &SegmentMeshManager::onDidRefreshRoadMesh);
    roadMeshes.clear();
    return taken;
}

void SegmentMeshManager::Reset() {
    if (parentToSegments) {
        // The name is saved before the handle is dropped, so parentTransform can find the object
        // again after the reset.
        parentToSegmentsName = parentToSegments->Name();
        parentToSegments = nullptr;
    }
    for (const Handle<SegmentMesh>& mesh : takeMeshes())
        SegmentMeshPool::ReleasePooledObject(mesh);
    BasicComponentGameActor::Reset();
}

// Disposes the meshes for good, where Reset gives them back to the pool.
void SegmentMeshManager::Dispose() {
    parentToSegments = nullptr;
    for (const Handle<SegmentMesh>& mesh : takeMeshes())
        mesh->Dispose();
    textureProvider = nullptr;
    BasicComponentGameActor::Dispose();
}

} // namespace Tarvo
