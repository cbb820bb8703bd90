#pragma once

#include "content/objects/RoadObjectComponent.h"
#include "content/objects/RunnerCollider.h"
#include "content/objects/SpeedEvent.h"
#include "engine/render/Renderer.h"

namespace Tarvo {

class Rotation;

/// A placed trap: it stands where its record says and turns a runner's contact into the game-over trap request or a
/// slow-down. Its models' components change only where their parts stand.
class SegmentTrapComponent : public RoadObjectComponent {
public:
    void Describe(Fields& fields) override;
    void Reset() override;
    Vec3 ObjectForward() const override;
    /// Places it from the record, which it marks placed.
    void SetTrapData(const Handle<SegmentTrapData>& record) { setTrapData(record); }

protected:
    void refinePlacement() override;
    void onCollisionEnter(RunnerCollider& collider) override;
    /// The common placement: at the record's position, facing its forward. False without a record.
    bool placeOnRecord();

    static constexpr std::string_view MISSING_MODELS =
        "This trap has multiple models and they have not been assinged. Both will overlap";

private:
    bool collisionVerbose = false;
    SegmentSpeedEvent speedEvent;
    RunnerCollisionEvent collisionEvent;
};

/// Shows one of its meshes, drawn at each placement.
class RandomMeshTrapComponent : public SegmentTrapComponent {
protected:
    /// Draws one of them; it alone is shown and combined.
    static Handle<PropsMeshAbstractComponent> showOne(std::span<const Handle<PropsMeshAbstractComponent>> meshes);
};

/// A trap model that turns its root by a random yaw.
class RandomYawTrapComponent : public SegmentTrapComponent {
public:
    void Describe(Fields& fields) override;

protected:
    void refinePlacement() override;
    void turnRoot();

    Handle<SceneObject> root;
};

// The trap models whose templates need their own placement, each named after the full id of the template it serves.

class BLOCKER_GAMEOVER_1_1_0_Component final : public RandomMeshTrapComponent {
public:
    void Describe(Fields& fields) override;

protected:
    void refinePlacement() override;

private:
    std::vector<Handle<PropsMeshAbstractComponent>> lockers;
};

class BLOCKER_GAMEOVER_1_1_1_Component final : public RandomYawTrapComponent {};

class BLOCKER_GAMEOVER_1_1_2_Component final : public RandomMeshTrapComponent {
public:
    void Describe(Fields& fields) override;

protected:
    void refinePlacement() override;

private:
    std::vector<Handle<PropsMeshAbstractComponent>> shelves;
};

/// A wall over two lanes, whose anchor turns round on the right.
class BLOCKER_GAMEOVER_1_2_0_Component final : public SegmentTrapComponent {
public:
    void Describe(Fields& fields) override;
    void onWake() override;

protected:
    void refinePlacement() override;

private:
    Handle<SceneObject> wallAnchor;
    /// The template's, where each placement starts.
    Vec3 anchorLocalPosition{0, 0, 0};
};

class BLOCKER_SPEEDDOWN_1_1_0_Component final : public RandomYawTrapComponent {};

class BOTH_SPEEDDOWN_1_3_0_Component final : public SegmentTrapComponent {
public:
    void Describe(Fields& fields) override;

protected:
    void refinePlacement() override;

private:
    float moveAwayFromRoad = 2.5f;
    float waterHeight = 2;
    Handle<SceneObject> waterTransform;
    Handle<Renderer> waterParticles;
    Handle<Renderer> waterRenderer;
};

class BOTH_SPEEDDOWN_1_3_1_Component final : public SegmentTrapComponent {
public:
    void Describe(Fields& fields) override;

protected:
    void refinePlacement() override;

private:
    Handle<SceneObject> leftPropsTransform;
    Handle<SceneObject> leftCollider;
    Handle<SceneObject> leftPlot;
    Handle<SceneObject> rightPropsTransform;
    Handle<SceneObject> rightCollider;
    Handle<SceneObject> rightPlot;
    Handle<SceneObject> bigPropsTransform;
    Handle<SceneObject> bigCollider;
    Handle<SceneObject> bigBar;
};

/// A barrier to glide under, one part per lane.
class GLIDABLE_GAMEOVER_1_1_0_Component final : public SegmentTrapComponent {
public:
    void Describe(Fields& fields) override;

protected:
    void refinePlacement() override;

private:
    struct Lane {
        Handle<SceneObject> props;
        Handle<SceneObject> collider;
        Handle<PropsMeshAbstractComponent> bar;
        std::optional<std::vector<Handle<PropsMeshAbstractComponent>>> signs;
    };

    float signsHeight = 2;
    Lane left;
    Lane center;
    Lane right;
};

class GLIDABLE_GAMEOVER_1_3_0_Component final : public SegmentTrapComponent {
public:
    void Describe(Fields& fields) override;

protected:
    void refinePlacement() override;

private:
    float signsHeight = 2;
};

class GLIDABLE_SPEEDDOWN_1_1_0_Component final : public SegmentTrapComponent {
public:
    void Describe(Fields& fields) override;
    /// For the template's animation events.
    void accelerateRotation(Rotation* rotation);
    void animateBalance() {}

protected:
    void refinePlacement() override;

private:
    Handle<SceneObject> size1;
    Handle<SceneObject> size2;
    float height = 2;
};

/// Carpets over three lanes, raised above their blobs.
class GLIDABLE_SPEEDDOWN_1_3_0_Component final : public SegmentTrapComponent {
public:
    void Describe(Fields& fields) override;
    void onWake() override;

protected:
    void refinePlacement() override;

private:
    float carpetsHeight = 2;
    /// The template's blob positions, where each placement starts.
    std::vector<Vec3> blobLocalPositions;
};

class JUMPABLE_GAMEOVER_1_1_0_Component final : public RandomMeshTrapComponent {
public:
    void Describe(Fields& fields) override;

protected:
    void refinePlacement() override;

private:
    std::vector<Handle<PropsMeshAbstractComponent>> propsMesh;
};

class JUMPABLE_SPEEDDOWN_1_1_0_Component final : public SegmentTrapComponent {
public:
    void Describe(Fields& fields) override;

protected:
    void refinePlacement() override;

private:
    Handle<SceneObject> big;
    Handle<SceneObject> small;
};

class JUMPABLE_SPEEDDOWN_1_1_2_Component final : public RandomYawTrapComponent {
public:
    void Describe(Fields& fields) override;

protected:
    void refinePlacement() override;

private:
    std::vector<Handle<PropsMeshAbstractComponent>> optionalMeshes;
};

} // namespace Tarvo
