/*
 * Handles one prop of a road object: its meshes, halo, scale and runner colliders. Init has to
 * come first, as it stores the original scale, counts the colliders and hooks up their callbacks;
 * an Appear that arrives earlier is remembered and carried out there. Reset then makes the prop
 * ready for reuse, and onDestroy undoes the hooks.
 */
#include "content/objects/SegmentContentProps.h"

#include "content/objects/RoadObjectComponent.h"
#include "content/objects/RunnerCollider.h"
#include "engine/base/Log.h"
#include "roads/combined/PropsMeshAbstractComponent.h"

namespace Tarvo {

void SegmentContentProps::Describe(Fields& fields) {
    ComponentBase::Describe(fields);
    fields("meshes", meshes);
    fields("runnerColliders", runnerColliders);
    fields("halo", halo);
}

void SegmentContentProps::onDestroy() {
    for (int i = 0; i < collidersCount && i < static_cast<int>(runnerColliders.size()); ++i) {
        if (const Handle<RunnerCollider>& collider = runnerColliders[i]) {
            // Clears only callbacks that point to this prop. A collider shared with another prop
            // keeps that one's handlers.
            if (collider->CollisionEnter == Callback<RunnerCollider&>(this, &SegmentContentProps::onCollisionEnter))
                collider->CollisionEnter = nullptr;
            if (collider->CollisionExit == Callback<RunnerCollider&>(this, &SegmentContentProps::onCollisionExit))
                collider->CollisionExit = nullptr;
        }
    }
    runnerColliders.clear();
    meshes.clear();
    isInit = false;
    isCollidable = false;
}

void SegmentContentProps::Reset() {
    transform().SetActive(true);
    EnableHalo(true);
    ResetOriginalScale();
    for (const Handle<PropsMeshAbstractComponent>& mesh : meshes) {
        if (!mesh)
            continue;
        mesh->Reset();
        if (mesh->PropsRenderer()) {
            const Box rendered = mesh->RendererBounds();
            // Starts from the first rendered box, not from the origin: meshes at x 2 to 4 and 7 to
            // 9 give 2 to 9, where a box at zero would stretch it to 0 to 9.
            if (!bounds)
                bounds = rendered;
            bounds->Encapsulate(rendered.Min());
            bounds->Encapsulate(rendered.Max());
        }
    }
    for (int i = 0; i < collidersCount && i < static_cast<int>(runnerColliders.size()); ++i) {
        if (const Handle<RunnerCollider>& collider = runnerColliders[i]) {
            collider->Reset();
            // The collider reaches its road object and dispatcher through this link, so contacts
            // are sent only once it is set.
            collider->SetProps(this);
        }
    }
}

void SegmentContentProps::EnableHalo(bool enable) {
    if (halo)
        halo->SetActive(enable);
}

Handle<IEventDispatcher> SegmentContentProps::FrontDispatcher() const {
    // Null while the prop has no road object; a runner collider then records the contact but sends
    // nothing.
    return parentRoadObject ? parentRoadObject->CommandDispatcher() : nullptr;
}

void SegmentContentProps::SetActive(bool active) {
    transform().SetActive(active);
    for (const Handle<PropsMeshAbstractComponent>& mesh : meshes) {
        if (!mesh)
            continue;
        // Hiding marks the meshes invisible without switching off their own objects. Showing also
        // marks them dirty and activates those objects, as they may have been inactive on their
        // own.
        mesh->SetInvisible(!active);
        if (active) {
            mesh->SetDirty();
            mesh->MeshTransform().SetActive(true);
        }
    }
}

void SegmentContentProps::ResetOriginalScale() {
    // Before Init no original scale has been taken, so the current one is left alone.
    if (isInit)
        transform().SetLocalScale(originalScale);
}

void SegmentContentProps::Init(int index) {
    if (isInit)
        return;
    indexInRoadObject = index;
    // Taken once, since a second Init returns above; a scale changed later by an animation cannot
    // replace it.
    originalScale = transform().LocalScale();
    isCollidable = false;
    collidersCount = static_cast<int>(runnerColliders.size());
    if (collidersCount >= 1) {
        isCollidable = true;
        // A collider that two props share tells only the one that started first.
        for (const Handle<RunnerCollider>& collider : runnerColliders) {
            if (!collider)
                continue;
            if (!collider->CollisionEnter)
                collider->CollisionEnter = {this, &SegmentContentProps::onCollisionEnter};
            if (!collider->CollisionExit)
                collider->CollisionExit = {this, &SegmentContentProps::onCollisionExit};
        }
    }
    meshCount = static_cast<int>(meshes.size());
    // Set before the postponed Appear below, which would otherwise see an uninitialised prop and
    // only raise the flag again.
    isInit = true;
    if (shouldAppearOnInit) {
        shouldAppearOnInit = false;
        Log::Warning("Warning : object {} tried to appear before init. Will appear now.", transform().Name());
        Appear(0, 1);
    }
}

// Both arguments are ignored: the meshes are shown at once, without a fade.
void SegmentContentProps::Appear(float, float) {
    if (!isInit) {
        shouldAppearOnInit = true;
        return;
    }
    for (const Handle<PropsMeshAbstractComponent>& mesh : meshes)
        if (mesh)
            mesh->MeshTransform().SetActive(true);
}

void SegmentContentProps::SetRenderQ(int renderQueue) {
    for (const Handle<PropsMeshAbstractComponent>& mesh : meshes)
        if (mesh)
            mesh->SetRenderQ(renderQueue);
}

void SegmentContentProps::SetRenderQ(CombinedMeshId meshId) {
    for (const Handle<PropsMeshAbstractComponent>& mesh : meshes)
        if (mesh)
            mesh->SetRenderQ(meshId);
}

} // namespace Tarvo
