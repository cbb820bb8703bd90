/*
 * Fits the play zone to the camera's view and runs the moving ball inside it.
 * InitLocationsWithPlayZone measures the view, then sizes the zone, walls and anchors from it; it
 * must come before StartSpecialWall, which needs wallPosX. Sweeps then chain through the
 * interpolator's end callback, while onFrame applies their position and keeps the ball's radius
 * pulsing. Reset breaks the chain.
 */
#include "slingshot/zone/PlayZoneComponent.h"

#include "core/helpers/MathTools.h"
#include "engine/render/Camera.h"
#include "slingshot/launcher/SlingshotProjectileBase.h"
#include "slingshot/zone/Placement.h"

namespace Tarvo {

namespace {

/// From the camera to Z = 0.
constexpr float CAMERA_DISTANCE = 10;
/// How much larger than the view the zone is.
constexpr float ZONE_MARGIN = 1.1f;
// World units, like the margins below.
constexpr float WALL_THICKNESS = 1;
constexpr float TOP_ANCHOR_MARGIN = 1;
constexpr float SIDE_ANCHOR_MARGIN = 2;
constexpr float SHIP_ANCHOR_MARGIN = 7;
/// How far a sweep goes into the other half.
constexpr float SWEEP_REACH = 0.75f;
constexpr float SHORTEST_SWEEP_DELAY = 5;
constexpr float LONGEST_SWEEP_DELAY = 10;

} // namespace

void PlayZoneComponent::Describe(Fields& fields) {
    fields("engineCamera", engineCamera);
    fields("locationsTop", locationsTop);
    fields("locationsBonus", locationsBonus);
    fields("locationsTopFront", locationsTopFront);
    fields("locationsTopBack", locationsTopBack);
    fields("locationsLeft", locationsLeft);
    fields("locationsLeftBack", locationsLeftBack);
    fields("locationsRight", locationsRight);
    fields("locationsRightBack", locationsRightBack);
    fields("motherboardLocationsRight", motherboardLocationsRight);
    fields("motherboardLocationsRightBack", motherboardLocationsRightBack);
    fields("motherboardLocationsLeft", motherboardLocationsLeft);
    fields("motherboardLocationsLeftBack", motherboardLocationsLeftBack);
    fields("playZoneCollider", playZoneCollider);
    fields("leftCollider", leftCollider);
    fields("rightCollider", rightCollider);
    fields("specialWall", specialWall);
    fields("specialWallCollider", specialWallCollider);
    fields("specialWallSpeed", specialWallSpeed);
    fields("bounceSphereRadius", bounceSphereRadius);
    fields("bounceSphereTime", bounceSphereTime);
}

void PlayZoneComponent::onWake() {
    // Read before onFrame starts to overwrite the collider's radius, as each pulse begins from
    // this value.
    initialSphereRadius = specialWallCollider->Radius();
    radiusInterpolator.setTarget(initialSphereRadius);
    rand.Seed(Engine::Current().DeviceTime());
}

void PlayZoneComponent::onFrame() {
    specialWall->SetActive(specialXInterpolator.isAnimated());
    if (specialXInterpolator.isAnimated())
        SetWorldX(*specialWall, specialXInterpolator.value());

    if (radiusInterpolator.isAnimated()) {
        specialWallCollider->SetRadius(radiusInterpolator.value());
    } else {
        // The last pulse is over, or none has run yet: start the next from the original radius,
        // without end.
        radiusInterpolator.setTarget(initialSphereRadius);
        radiusInterpolator.setTarget(bounceSphereRadius, bounceSphereTime, AnimatedInterpolationMode::Bounce);
    }
}

void PlayZoneComponent::onTriggerExit(Collider& other) {
    // The projectile is looked for up the hierarchy from the collider; anything else that leaves
    // is ignored.
    if (const auto projectile = other.Owner().GetInParents<SlingshotProjectileBase>())
        projectile->RequestDespawn(false, true);
}

void PlayZoneComponent::InitLocationsWithPlayZone(float offset) {
    const float distance = offset + CAMERA_DISTANCE;
    const SceneObject& camera = engineCamera->Owner();
    Owner().SetPosition(camera.Position() + camera.Forward() * distance);
    h = viewHeightAt(distance);
    w = h * engineCamera->Aspect();
    // Only width and height follow the view; the depth set in the scene is kept.
    const float depth = Owner().LocalScale().z;
    Owner().SetLocalScale({w + ZONE_MARGIN, h + ZONE_MARGIN, depth});

    // Reads the bounds after the zone has been rescaled. Half a thickness more puts each wall's
    // inner face on the zone's edge: with an extent of 3.5 the wall is centred at 4 and covers 3.5
    // to 4.5.
    wallPosX = Bounds().extents.x + WALL_THICKNESS / 2;
    for (const Handle<Collider>& wall : {leftCollider, rightCollider})
        wall->Owner().SetLocalScale({WALL_THICKNESS, h + ZONE_MARGIN, depth});
    SetWorldX(leftCollider->Owner(), -wallPosX);
    SetWorldX(rightCollider->Owner(), wallPosX);
    specialWall->SetActive(false);
    placeAnchors(distance);
}

// The height of the view grows in proportion to distance: a 60 degree field of view shows about
// 11.5 units at distance 10 and twice that at 20.
float PlayZoneComponent::viewHeightAt(float distance) const {
    return 2 * std::tan(engineCamera->fieldOfView * DEG_TO_RAD / 2) * distance;
}

void PlayZoneComponent::placeAnchors(float distance) {
    for (const Handle<SceneObject>& anchor : {locationsTop, locationsTopBack, locationsTopFront})
        SetWorldY(*anchor, h + TOP_ANCHOR_MARGIN);
    // Must follow the loop above, to copy the height just set.
    locationsBonus->SetPosition(locationsTop->Position());

    for (const Handle<SceneObject>& anchor : {locationsLeft, locationsLeftBack})
        SetWorldX(*anchor, -w / 2 - SIDE_ANCHOR_MARGIN);
    for (const Handle<SceneObject>& anchor : {locationsRight, locationsRightBack})
        SetWorldX(*anchor, w / 2 + SIDE_ANCHOR_MARGIN);

    // These anchors are placed by the view at their own depth, which is wider further back. With
    // the play plane at 0 and a view 6 wide there, an anchor at Z = 5 sees 9, so it goes 4.5 + 7 =
    // 11.5 from the centre.
    const auto beyondEdge = [&](const SceneObject& anchor) {
        return viewHeightAt(distance + anchor.Position().z) * engineCamera->Aspect() / 2 + SHIP_ANCHOR_MARGIN;
    };
    for (const Handle<SceneObject>& anchor : {motherboardLocationsLeft, motherboardLocationsLeftBack})
        SetWorldX(*anchor, -beyondEdge(*anchor));
    for (const Handle<SceneObject>& anchor : {motherboardLocationsRight, motherboardLocationsRightBack})
        SetWorldX(*anchor, beyondEdge(*anchor));
}

// Each sweep starts at a random wall after a random wait and, when it ends, calls this again for
// the next.
void PlayZoneComponent::StartSpecialWall() {
    specialXInterpolator.interpolationEndedCallbackBlank = {this, &PlayZoneComponent::StartSpecialWall};
    const float side = MathTools::NextBoolean(rand) ? -wallPosX : wallPosX;
    const float delay = MathTools::NextFloat(rand, SHORTEST_SWEEP_DELAY, LONGEST_SWEEP_DELAY);
    specialXInterpolator.setTarget(side);
    // Stops short of the far wall: from 4 the ball goes to -3.
    specialXInterpolator.setTarget(-side * SWEEP_REACH, Bounds().extents.x / specialWallSpeed, delay);
}

void PlayZoneComponent::Reset() {
    // Cleared first, so that dropping the current sweep cannot start another.
    specialXInterpolator.ResetAllCallbacks();
    specialXInterpolator.setTarget(0);
    specialWall->SetActive(false);
}

} // namespace Tarvo
