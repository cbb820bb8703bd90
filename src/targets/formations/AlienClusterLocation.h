/*
 * Lets gates drive a formation slot through IClusterGateElement, while other code puts a target in
 * and takes it out. Setting or freeing the target changes what the slot points to, but neither
 * moves nor despawns it. The trap and type settings are merely reported, so whoever fills the slot
 * has to honour them.
 */
#pragma once

#include "core/ComponentBase.h"
#include "targets/aliens/SlingshotTarget.h"
#include "targets/formations/IClusterGateElement.h"

namespace Tarvo {

class ParticleSystem;

/// A slot of a formation line, which holds one target.
class AlienClusterLocation final : public ComponentBase, public IClusterGateElement {
public:
    bool IsTrapsForbiddden() const { return forbiddTraps; }
    bool ForceDefaultAlienType() const { return forceDefaultAlienType; }
    TargetType DefaultAlienType() const { return defaultTargetType; }
    SceneObject& GetTransform() const { return Owner(); }

    void SetAlienTarget(SlingshotTarget* value) { target = value; }
    void FreeTarget() { target = nullptr; }
    void PlayParticleSystem();
    void StopParticleSystem();
    void EnableLifeBar();
    void Reset();

    void InitializeGateElement(AlienClusterGate* entry, AlienClusterGate* exit) override;
    void LeaveFromGate(float time, float delay, AlienClusterGate* overrideGate) override;
    void EnterGate(float time, float delay, AlienClusterGate* overrideGate) override;
    bool IsPartOfCurve() const override { return true; }
    // True just while a target is held.
    bool HasConsistency() const override { return target; }
    void SetGates(AlienClusterGate* entry, AlienClusterGate* exit) override;
    void DisableLifeBar() override;

    void Describe(Fields& fields) override;

private:
    void onWake() override;
    void onLeftGate();

    /// It takes only targets of `defaultTargetType`.
    bool forceDefaultAlienType = false;
    // DefaultAlienType answers this even if forceDefaultAlienType is false, so a caller has to
    // check both.
    TargetType defaultTargetType = TargetType::FAT;
    bool forbiddTraps = false;

    Handle<ParticleSystem> additionalParticleSystem;
    Handle<SlingshotTarget> target;
    // Taken once on waking; Reset undoes whatever moved the slot since.
    Vec3 initialLocalPosition;
    Handle<AlienClusterGate> entryGate;
    Handle<AlienClusterGate> exitGate;
};

} // namespace Tarvo
