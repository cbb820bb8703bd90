#pragma once

#include "core/events/ComponentDispatcher.h"
#include "engine/physics/Collider.h"
#include "presentation/interpolation/Interpolators.h"

namespace Tarvo {

class Camera;

/// The box in which the game is played. It fits itself, the side walls and the spawn anchors to the camera's view,
/// sends back the projectiles that leave it, and sweeps a pulsing, invisible ball across the field to stir the aliens.
class PlayZoneComponent final : public ComponentDispatcher {
public:
    void Describe(Fields& fields) override;
    void onWake() override;
    void onFrame() override;
    void onTriggerExit(Collider& other) override;

    /// `offset` is the Z of the play plane.
    void InitLocationsWithPlayZone(float offset);
    Box Bounds() const { return playZoneCollider->Bounds(); }
    /// Of the view, on the play plane.
    float PlayZoneWidth() const { return w; }
    float PlayZoneHeight() const { return h; }

    /// Sweeps follow one another until Reset.
    void StartSpecialWall();
    void Reset();

private:
    float viewHeightAt(float distance) const;
    void placeAnchors(float distance);

    Handle<Camera> engineCamera;
    Handle<SceneObject> locationsTop;
    Handle<SceneObject> locationsBonus;
    Handle<SceneObject> locationsTopFront;
    Handle<SceneObject> locationsTopBack;
    Handle<SceneObject> locationsLeft;
    Handle<SceneObject> locationsLeftBack;
    Handle<SceneObject> locationsRight;
    Handle<SceneObject> locationsRightBack;
    Handle<SceneObject> motherboardLocationsRight;
    Handle<SceneObject> motherboardLocationsRightBack;
    Handle<SceneObject> motherboardLocationsLeft;
    Handle<SceneObject> motherboardLocationsLeftBack;
    Handle<Collider> playZoneCollider;
    Handle<Collider> leftCollider;
    Handle<Collider> rightCollider;
    Handle<SceneObject> specialWall;
    Handle<SphereCollider> specialWallCollider;
    /// Units a second.
    float specialWallSpeed = 4;
    float bounceSphereRadius = 4;
    float bounceSphereTime = 4;

    float initialSphereRadius = 0;
    FloatInterpolator radiusInterpolator;
    float wallPosX = 0;
    float h = 0;
    float w = 0;
    FloatInterpolator specialXInterpolator;
    Random rand;
};

} // namespace Tarvo
