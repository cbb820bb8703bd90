#pragma once

#include "presentation/interpolation/Interpolators.h"
#include "slingshot/lives/SlingshotMagnetComponent.h"

namespace Tarvo {

class CowComponent;
class ParticleSystem;
class Renderer;

/// One of the player's lives: a cow that panics, runs from side to side when it is the last, and can wear a force
/// field that throws back the first alien to touch it.
class SlingshotLifeComponent final : public SlingshotMagnetComponent {
public:
    void Describe(Fields& fields) override;
    void onWake() override;
    void onFrame() override;
    void onDisable() override;
    void onTriggerEnter(Collider& other) override;

    void Reset() override;
    void StartProtection() override;
    /// The field blinks out, and EVT_MAGNET_PROTECTION_ENDED is sent.
    void StopProtection() override;
    bool IsProtected() const override;
    void StartPanicking() override;
    void StopPanicking() override;
    void StopMoving() override;
    /// Not while an enemy holds it.
    void StartMoving() override;
    void ResetChildren() override;

private:
    void runToFartherEnd();
    void holdRunHere() { positionInterpolator.setTarget(Owner().LocalPosition()); }
    void showForceField(bool show);
    Routine blinkForceFieldOut();

    /// The ends of its run, which share its parent.
    Handle<SceneObject> leftMoveTransform;
    Handle<SceneObject> rightMoveTransform;
    /// Units a second.
    float moveSpeed = 2;
    Handle<ParticleSystem> smokeTrailParticles;
    Handle<CowComponent> cow;
    Handle<SceneObject> forceFieldContainer;
    std::vector<Handle<Renderer>> forceFieldRenderers;
    /// Enabled exactly while it is protected.
    Handle<Collider> forceFieldCollider;

    Vec3 leftMovePosition{0};
    Vec3 rightMovePosition{0};
    Vector3_Interpolator positionInterpolator;
    bool isMoving = false;
    bool isPanicking = false;
    RoutineHandle forceFieldDisableRoutine;
};

} // namespace Tarvo
