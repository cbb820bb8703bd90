/*
 * Places traps on the road and turns a runner's contact into a game-over or slow-down event. The
 * common path is placeOnRecord, which sets position and facing from the trap's record; each
 * model's refinePlacement adds its own step, such as drawing a mesh, choosing a size or moving
 * parts to lane anchors. Placements can repeat on one object, so they set visibility and local
 * transforms afresh instead of relying on what the last one left. Two models save template
 * positions in onWake, which has to run before their first placement.
 */
#include "content/objects/SegmentTrapComponent.h"

#include "content/fragments/ContentRecords.h"
#include "content/objects/PropAnimations.h"
#include "engine/base/Log.h"
#include "engine/render/Material.h"
#include "engine/render/Renderer.h"
#include "engine/scene/Engine.h"
#include "presentation/api/GraphicsConsts.h"
#include "roads/combined/PropsMeshAbstractComponent.h"

namespace Tarvo {

namespace {

void show(SceneObject* object, bool visible) {
    if (object)
        object->SetActive(visible);
}

// Changes the combinable flag and the activity together, so that a hidden mesh isn't left marked
// for combining. Null entries are skipped, which lets callers pass unassigned meshes.
void show(PropsMeshAbstractComponent* mesh, bool visible) {
    if (!mesh)
        return;
    mesh->SetCombinable(visible);
    mesh->Owner().SetActive(visible);
}

} // namespace

void SegmentTrapComponent::Describe(Fields& fields) {
    RoadObjectComponent::Describe(fields);
    fields("collisionVerbose", collisionVerbose);
}

void SegmentTrapComponent::Reset() {
    RoadObjectComponent::Reset();
}

Vec3 SegmentTrapComponent::ObjectForward() const {
    return trapData ? trapData->TrapForward() : Axis::FORWARD;
}

// Both values are absolute, so placing twice gives the same result. Models that need the record
// afterwards test the return value before they read trapData.
bool SegmentTrapComponent::placeOnRecord() {
    if (!trapData)
        return false;
    Owner().SetPosition(trapData->TrapPosition());
    Owner().SetRotation(LookRotation(trapData->TrapForward()));
    return true;
}

void SegmentTrapComponent::refinePlacement() {
    placeOnRecord();
}

// Without a record the contact is dropped before the base handler sees it. With one, the base
// handler runs first, even when there is no dispatcher to send an event to.
void SegmentTrapComponent::onCollisionEnter(RunnerCollider& collider) {
    if (!trapData)
        return;
    RoadObjectComponent::onCollisionEnter(collider);
    if (collisionVerbose)
        Log::Info("Did collide {} with feedback {}", Owner().Name(), NameOf(collider.Feedback()));
    const Handle<IEventDispatcher> dispatcher = CommandDispatcher();
    if (!dispatcher)
        return;
    // The event is a member that each contact overwrites, and listeners get its address. One that
    // needs the runner's id after the dispatch has to copy it.
    const auto slowDown = [&] {
        speedEvent.RunnerUID = collider.RunnerUID();
        dispatcher->DispatchEvent(SegmentSpeedEvent::EVT_CTR_HANDLE_SPEEDDOWN, &speedEvent);
    };
    switch (collider.Feedback()) {
    // A dangerous move slows the runner whatever the record's collision type is. Only a failure
    // consults that type: GAMEOVER asks for the end of the run, SPEEDDOWN slows, and other types
    // send nothing.
    case CollisionFeedback::DANGEROUS_MOVE:
        slowDown();
        break;
    case CollisionFeedback::FAILURE:
        if (trapData->Collision() == SegmentTrapCollisionType::GAMEOVER) {
            collisionEvent.RunnerUID = collider.RunnerUID();
            collisionEvent.DidCollideBack = collider.DidCollideBack();
            collisionEvent.TrapId = trapData->FullId();
            dispatcher->DispatchEvent(RunnerCollisionEvent::EVT_CTR_HANDLE_GAMEOVER_TRAP_COLLISION, &collisionEvent);
        } else if (trapData->Collision() == SegmentTrapCollisionType::SPEEDDOWN) {
            slowDown();
        }
        break;
    default:
        break;
    }
}

Handle<PropsMeshAbstractComponent>
RandomMeshTrapComponent::showOne(std::span<const Handle<PropsMeshAbstractComponent>> meshes) {
    if (meshes.empty())
        return nullptr;
    // The upper bound has to be exclusive, since the result is used as an index: three meshes give
    // 0, 1 or 2. The loop visits each mesh, so the choice of an earlier placement is hidden again.
    // If the chosen entry is null, none is shown and the caller gets null.
    const int chosen = SharedRandom().Range(0, static_cast<int>(meshes.size()));
    for (int i = 0; i < static_cast<int>(meshes.size()); ++i)
        show(meshes[i].Get(), i == chosen);
    return meshes[chosen];
}

void RandomYawTrapComponent::Describe(Fields& fields) {
    SegmentTrapComponent::Describe(fields);
    fields("root", root);
}

// Sets the local rotation instead of adding to it, so yaws don't build up: a draw of 30 degrees
// followed by one of -45 leaves the root at -45. Without a record or a root nothing turns.
void RandomYawTrapComponent::turnRoot() {
    if (trapData && root)
        root->SetLocalRotation(FromEuler({0, SharedRandom().Range(-90.f, 90.f), 0}));
}

void RandomYawTrapComponent::refinePlacement() {
    placeOnRecord();
    turnRoot();
}

void BLOCKER_GAMEOVER_1_1_0_Component::Describe(Fields& fields) {
    RandomMeshTrapComponent::Describe(fields);
    fields("lockers", lockers);
}

void BLOCKER_GAMEOVER_1_1_0_Component::refinePlacement() {
    showOne(lockers);
    placeOnRecord();
}

void BLOCKER_GAMEOVER_1_1_2_Component::Describe(Fields& fields) {
    RandomMeshTrapComponent::Describe(fields);
    fields("shelves", shelves);
}

void BLOCKER_GAMEOVER_1_1_2_Component::refinePlacement() {
    // The result is null when the list is empty or the drawn entry is unassigned; the trap is
    // still placed below.
    if (const Handle<PropsMeshAbstractComponent> shelf = showOne(shelves)) {
        Vec3 angles = shelf->Owner().LocalEuler();
        // Draws 0 or 1 for a quarter turn to either side. The shelf keeps its other two angles.
        angles.y = SharedRandom().Range(0, 2) == 1 ? 90.f : -90.f;
        shelf->Owner().SetLocalEuler(angles);
    }
    placeOnRecord();
}

void BLOCKER_GAMEOVER_1_2_0_Component::Describe(Fields& fields) {
    SegmentTrapComponent::Describe(fields);
    fields("wallAnchor", wallAnchor);
}

// Saves the anchor's position before any placement moves it. If a placement came first, it would
// start from the zero default.
void BLOCKER_GAMEOVER_1_2_0_Component::onWake() {
    SegmentTrapComponent::onWake();
    if (wallAnchor)
        anchorLocalPosition = wallAnchor->LocalPosition();
}

void BLOCKER_GAMEOVER_1_2_0_Component::refinePlacement() {
    if (!placeOnRecord() || !wallAnchor)
        return;
    // Each placement starts from the template's anchor, whichever lanes the wall covered before.
    wallAnchor->SetLocalPosition(anchorLocalPosition);
    // The right side needs the half turn and its own anchor position. The owner moves first,
    // because the anchor is then set in world space and a later move of a parent would carry it
    // along.
    if (trapData->HasCorridor(SubdivisionCorridor::RIGHT)) {
        wallAnchor->SetLocalRotation(FromEuler({0, -180, 0}));
        Owner().SetPosition(trapData->CenterRightAnchor());
        wallAnchor->SetPosition(trapData->ExtremeRightAnchor());
        wallAnchor->SetLocalPosition(wallAnchor->LocalPosition() + trapData->TrapForward() * 1.45f);
    } else {
        // Clears the half turn that an earlier placement on the right may have left on a reused
        // object.
        wallAnchor->SetLocalRotation(Quat{});
        Owner().SetPosition(trapData->CenterLeftAnchor());
    }
}

void BOTH_SPEEDDOWN_1_3_0_Component::Describe(Fields& fields) {
    SegmentTrapComponent::Describe(fields);
    fields("moveAwayFromRoad", moveAwayFromRoad);
    fields("waterHeight", waterHeight);
    fields("waterTransform", waterTransform);
    fields("waterParticles", waterParticles);
    fields("waterRenderer", waterRenderer);
}

void BOTH_SPEEDDOWN_1_3_0_Component::refinePlacement() {
    if (!placeOnRecord())
        return;
    // The unit direction from the road's right side outwards. With the centre right anchor at x =
    // 1, the extreme right one at x = 3 and the default distance of 2.5, the trap stands at x =
    // 5.5, one unit up.
    const Vec3 outward = Normalized(trapData->ExtremeRightAnchor() - trapData->CenterRightAnchor());
    Owner().SetPosition(trapData->ExtremeRightAnchor() + outward * moveAwayFromRoad + Axis::UP);
    // Read after the owner has moved, so x and z are those of the new place. Only the height is
    // replaced, measured from the centre right anchor and not from the raised trap.
    if (waterTransform) {
        const Vec3 at = waterTransform->Position();
        waterTransform->SetPosition({at.x, trapData->CenterRightAnchor().y + waterHeight, at.z});
    }
    if (waterRenderer)
        if (const Handle<Material> material = waterRenderer->OwnMaterial())
            material->SetQueue(GraphicsConsts::WATER_LEAK_RENDER_QUEUE);
    // One queue step after the water surface, so that the particles are drawn over it.
    if (waterParticles)
        if (const Handle<Material> material = waterParticles->OwnMaterial())
            material->SetQueue(GraphicsConsts::WATER_LEAK_RENDER_QUEUE + 1);
}

void BOTH_SPEEDDOWN_1_3_1_Component::Describe(Fields& fields) {
    SegmentTrapComponent::Describe(fields);
    fields("leftPropsTransform", leftPropsTransform);
    fields("leftCollider", leftCollider);
    fields("leftPlot", leftPlot);
    fields("rightPropsTransform", rightPropsTransform);
    fields("rightCollider", rightCollider);
    fields("rightPlot", rightPlot);
    fields("bigPropsTransform", bigPropsTransform);
    fields("bigCollider", bigCollider);
    fields("bigBar", bigBar);
}

void BOTH_SPEEDDOWN_1_3_1_Component::refinePlacement() {
    if (!placeOnRecord())
        return;
    // Done before the check below, so a trap with unassigned parts still stands at the centre
    // anchor. The check covers all the parts before the first one moves, so they are never half
    // placed.
    Owner().SetPosition(trapData->CenterAnchor());
    if (!leftPropsTransform || !leftCollider || !leftPlot || !rightPropsTransform || !rightCollider || !rightPlot ||
        !bigPropsTransform || !bigCollider || !bigBar) {
        Log::Error(MISSING_MODELS);
        return;
    }
    leftPropsTransform->SetPosition(trapData->LeftAnchor());
    leftCollider->SetPosition(trapData->LeftAnchor());
    rightPropsTransform->SetPosition(trapData->RightAnchor());
    rightCollider->SetPosition(trapData->RightAnchor());
    // The big props go midway between the outer lanes but keep their own height: anchors at x = -2
    // and x = 2 put them at x = 0.
    const Vec3 middle = (trapData->LeftAnchor() + trapData->RightAnchor()) * 0.5f;
    bigPropsTransform->SetPosition({middle.x, bigPropsTransform->Position().y, middle.z});
}

void GLIDABLE_GAMEOVER_1_1_0_Component::Describe(Fields& fields) {
    SegmentTrapComponent::Describe(fields);
    fields("signsHeight", signsHeight);
    fields("leftProps", left.props);
    fields("centerProps", center.props);
    fields("rightProps", right.props);
    fields("leftCollider", left.collider);
    fields("centerCollider", center.collider);
    fields("rightCollider", right.collider);
    fields("leftBar", left.bar);
    fields("centerBar", center.bar);
    fields("rightBar", right.bar);
    fields("leftSigns", left.signs);
    fields("centerSigns", center.signs);
    fields("rightSigns", right.signs);
}

void GLIDABLE_GAMEOVER_1_1_0_Component::refinePlacement() {
    if (!placeOnRecord())
        return;
    Owner().SetPosition(trapData->CenterAnchor());
    // Bars, signs and props are required in all three lanes, because the code below uses signs and
    // props without a check. Colliders are not, since show accepts null. An empty list of signs
    // passes too; that lane then shows no sign.
    for (const Lane* lane : {&left, &center, &right})
        if (!lane->bar || !lane->signs || !lane->props) {
            Log::Error(MISSING_MODELS);
            return;
        }
    const std::pair<Lane*, SubdivisionCorridor> lanes[] = {{&left, SubdivisionCorridor::LEFT},
                                                           {&center, SubdivisionCorridor::CENTER},
                                                           {&right, SubdivisionCorridor::RIGHT}};
    for (const auto& [lane, corridor] : lanes) {
        // A free lane hides its bar, its collider and each of its signs, the drawn one included.
        // An occupied lane shows exactly the drawn sign, if that entry is assigned.
        const bool occupied = trapData->HasCorridor(corridor);
        show(lane->bar.Get(), occupied);
        show(lane->collider.Get(), occupied);
        const int chosen = SharedRandom().Range(0, static_cast<int>(lane->signs->size()));
        for (int i = 0; i < static_cast<int>(lane->signs->size()); ++i)
            show((*lane->signs)[i].Get(), occupied && i == chosen);
    }
    // Props are positioned in free lanes too, where only their visible parts were hidden. With the
    // default height of 2, an anchor at y = 0 puts them at y = 2.
    left.props->SetPosition(trapData->LeftAnchor() + Axis::UP * signsHeight);
    center.props->SetPosition(trapData->CenterAnchor() + Axis::UP * signsHeight);
    right.props->SetPosition(trapData->RightAnchor() + Axis::UP * signsHeight);
}

void GLIDABLE_GAMEOVER_1_3_0_Component::Describe(Fields& fields) {
    SegmentTrapComponent::Describe(fields);
    fields("signsHeight", signsHeight);
}

void GLIDABLE_GAMEOVER_1_3_0_Component::refinePlacement() {
    if (placeOnRecord())
        Owner().SetPosition(trapData->CenterAnchor() + Axis::UP * signsHeight);
}

void GLIDABLE_SPEEDDOWN_1_1_0_Component::Describe(Fields& fields) {
    SegmentTrapComponent::Describe(fields);
    fields("size1", size1);
    fields("size2", size2);
    fields("height", height);
}

// Does nothing when the animation event brings no rotation.
void GLIDABLE_SPEEDDOWN_1_1_0_Component::accelerateRotation(Rotation* rotation) {
    if (rotation)
        rotation->AnimateRotationSpeed(10, 3, false);
}

void GLIDABLE_SPEEDDOWN_1_1_0_Component::refinePlacement() {
    if (!placeOnRecord() || !size1 || !size2)
        return;
    Owner().SetPosition(trapData->TrapPosition());
    // Size 2 shows the wide model and stands between the centre and the outer lane it covers: the
    // left pair if the record has the left corridor, otherwise the right pair. Any other size
    // shows the single model at the record's position.
    if (trapData->Size() == 2) {
        size1->SetActive(false);
        size2->SetActive(true);
        Owner().SetPosition(trapData->HasCorridor(SubdivisionCorridor::LEFT) ? trapData->CenterLeftAnchor()
                                                                             : trapData->CenterRightAnchor());
    } else {
        size2->SetActive(false);
        size1->SetActive(true);
    }
    // The raise comes last, because each SetPosition above would discard it.
    Owner().Move(Axis::UP * height);
}

void GLIDABLE_SPEEDDOWN_1_3_0_Component::Describe(Fields& fields) {
    SegmentTrapComponent::Describe(fields);
    fields("carpetsHeight", carpetsHeight);
}

void GLIDABLE_SPEEDDOWN_1_3_0_Component::onWake() {
    SegmentTrapComponent::onWake();
    // An unassigned blob still gets an entry, so that index i means the same blob here and in
    // refinePlacement.
    for (const Handle<PropsMeshAbstractComponent>& blob : ShadowBlobs())
        blobLocalPositions.push_back(blob ? blob->Owner().LocalPosition() : Vec3{0, 0, 0});
}

void GLIDABLE_SPEEDDOWN_1_3_0_Component::refinePlacement() {
    placeOnRecord();
    Owner().Move(Axis::UP * carpetsHeight);
    // From the template's blob positions: the blobs stay on the ground however often the carpets are placed.
    const auto blobs = ShadowBlobs();
    for (size_t i = 0; i < blobs.size() && i < blobLocalPositions.size(); ++i)
        if (blobs[i]) {
            blobs[i]->Owner().SetLocalPosition(blobLocalPositions[i]);
            // Undoes the raise except for 0.1: at the default height of 2 the carpets go up by 2
            // and the blobs come down by 1.9, which keeps them just above the ground.
            blobs[i]->Owner().Move(-Axis::UP * (carpetsHeight - 0.1f));
        }
}

void JUMPABLE_GAMEOVER_1_1_0_Component::Describe(Fields& fields) {
    RandomMeshTrapComponent::Describe(fields);
    fields("propsMesh", propsMesh);
}

void JUMPABLE_GAMEOVER_1_1_0_Component::refinePlacement() {
    showOne(propsMesh);
    placeOnRecord();
}

void JUMPABLE_SPEEDDOWN_1_1_0_Component::Describe(Fields& fields) {
    SegmentTrapComponent::Describe(fields);
    fields("big", big);
    fields("small", small);
}

void JUMPABLE_SPEEDDOWN_1_1_0_Component::refinePlacement() {
    if (!placeOnRecord() || !big || !small)
        return;
    // Both are switched off first, so a reused trap can't keep the model of its last size. Size 1
    // takes the small one and any other size the big one.
    big->SetActive(false);
    small->SetActive(false);
    (trapData->Size() == 1 ? small : big)->SetActive(true);
}

void JUMPABLE_SPEEDDOWN_1_1_2_Component::Describe(Fields& fields) {
    RandomYawTrapComponent::Describe(fields);
    fields("optionalMeshes", optionalMeshes);
}

void JUMPABLE_SPEEDDOWN_1_1_2_Component::refinePlacement() {
    if (!placeOnRecord())
        return;
    // A separate even draw for each mesh, unlike showOne: two meshes may both appear, or neither.
    // Without a record the method has already returned and the earlier draw stays.
    for (const Handle<PropsMeshAbstractComponent>& mesh : optionalMeshes)
        show(mesh.Get(), SharedRandom().Range(0, 2) == 1);
    turnRoot();
}

} // namespace Tarvo
