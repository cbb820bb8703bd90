/*
 * Gives a line's scenery the same gate interface that its slots have, so that a curve slave can
 * carry either. The line supplies the gates, then calls the movement methods directly or lets a
 * slave call the gate methods. The position and scale recorded at wake are what later resets and
 * growth return to.
 */
#pragma once

#include "core/ComponentBase.h"
#include "presentation/interpolation/Interpolators.h"
#include "targets/formations/IClusterGateElement.h"

namespace Tarvo {

/// Whatever a formation line carries besides targets, such as an asteroid.
class AlienClusterFloatingObject : public ComponentBase, public IClusterGateElement {
public:
    void Reset();
    /// In the world.
    void GoToPosition(const Vec3& position, float time, float delay);
    void AnimateDepth(float zValue, float time);
    void ScaleToZero(float time, float delay);

    void InitializeGateElement(AlienClusterGate* entry, AlienClusterGate* exit) override;
    void LeaveFromGate(float time, float delay, AlienClusterGate* overrideGate) override;
    void EnterGate(float time, float delay, AlienClusterGate* overrideGate) override;
    bool IsPartOfCurve() const override { return isPartOfCurve; }
    // There is no target here that could be absent, so a slave plays the gate animations on each
    // trip.
    bool HasConsistency() const override { return true; }
    void SetGates(AlienClusterGate* entry, AlienClusterGate* exit) override;
    void DisableLifeBar() override {}

    void Describe(Fields& fields) override;

private:
    void onWake() override;
    void onFrame() override;
    void enableCollider(bool enable);

    // On a line with a complete path, true gives the object a curve slave and a gate to vanish
    // into at dismissal.
    bool isPartOfCurve = false;

    Vec3 originalLocalPosition;
    Vec3 originalLocalScale;
    Handle<Collider> objectCollider;
    FloatInterpolator depthInterpolator;
    Vector3_Interpolator localScaleInterpolator;
    Vector3_Interpolator positionInterpolator;
    // Used when a gate call brings no override.
    Handle<AlienClusterGate> entryGate;
    Handle<AlienClusterGate> exitGate;
};

/// A floating object that lets whatever enters it pass.
class AlienClusterWarpGate final : public AlienClusterFloatingObject {};

} // namespace Tarvo
