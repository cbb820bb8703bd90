/*
 * Ties a list of attached road objects to the segment mesh's life: a reset empties it, and
 * disposal removes it until an initialisation, an add or a remove creates it again.
 */
#include "roads/mesh/KeshRunnerSegmentMesh.h"

namespace Tarvo {

void KeshRunnerSegmentMesh::InitGameElement(SceneObject* parent, Handle<Texture> top, Handle<Texture> sides,
                                            Handle<Texture> tiles) {
    // An existing list is kept as it is, so objects attached before the initialisation stay.
    if (!attachedObjects)
        attachedObjects.emplace();
    SegmentMesh::InitGameElement(parent, std::move(top), std::move(sides), std::move(tiles));
}

void KeshRunnerSegmentMesh::Reset() {
    ClearAttachedObjects();
    SegmentMesh::Reset();
}

void KeshRunnerSegmentMesh::Dispose() {
    attachedObjects.reset();
    SegmentMesh::Dispose();
}

const std::vector<Handle<RoadObjectComponent>>* KeshRunnerSegmentMesh::AttachedObjects() const {
    // Points at the member itself, so later adds and removes show through it, and it must not be
    // used after Dispose.
    return attachedObjects ? &*attachedObjects : nullptr;
}

void KeshRunnerSegmentMesh::AddAttachedObject(const Handle<RoadObjectComponent>& object) {
    if (!object)
        return;
    if (!attachedObjects)
        attachedObjects.emplace();
    attachedObjects->push_back(object);
}

void KeshRunnerSegmentMesh::RemoveAttachedObject(const Handle<RoadObjectComponent>& object) {
    if (!object)
        return;
    if (!attachedObjects)
        attachedObjects.emplace();
    if (const auto found = std::ranges::find(*attachedObjects, object); found != attachedObjects->end())
        attachedObjects->erase(found);
}

void KeshRunnerSegmentMesh::ClearAttachedObjects() {
    if (attachedObjects)
        attachedObjects->clear();
}

} // namespace Tarvo
