#pragma once

#include "core/elements/GameElement.h"
#include "presentation/interpolation/Interpolators.h"
#include "runner/api/GameplayBehaviours.h"

#include <optional>

namespace Tarvo {

/// Moves a runner sideways between the road's lanes. It keeps the runner's offset from the centre line and animates it
/// from lane to lane: a second switch the same way during a move crosses the centre faster, a switch the other way from
/// half-way sends the runner back, slow mode divides the speed, a blocked lane holds the runner there, and with two
/// lanes only the side ones are used. Stepped once per physics step. Offsets are world units, speeds units per second.
///
/// The lanes sit at -w/3, 0 and +w/3 for the reference width w. A move that ends exactly on 0 lands on CENTER, so a
/// switch curve must end exactly on (1, 1).
class SwitchCorridorBehaviour : public AssetGameElement, public virtual ICorridorSwitcher {
public:
    void Describe(Fields& fields) override;

    using AssetGameElement::InitGameElement;
    /// Does nothing once initialised; puts the runner on its initial lane.
    void InitGameElement(SwitchCorridorBehaviourType type, float referenceWidth, int corridorCount, float switchSpeed,
                         float slowModeDivider, RunCorridor blockedCorridor);
    /// On the centre lane, or at once on the blocked lane.
    void SetInitialValues();
    void DeInit() { isInit = false; }
    void Reset() override;
    void Dispose() override;

    // IGameplayBehaviour
    std::string Name() const override;
    GameplayAction ActionTypePrimary() const override { return GameplayAction::SWITCH_LEFT; }
    GameplayAction ActionTypeSecondary() const override { return GameplayAction::SWITCH_RIGHT; }
    /// The player's inputs: dropped early in a move, see takesInput.
    void ExecutePrimary() override;
    void ExecuteSecondary() override;
    void UpdateBehaviour() override;
    Tarvo::UpdateType UpdateType() const override { return Tarvo::UpdateType::FIXED_UPDATE; }
    /// On no lane, free, still.
    void ResetInternals() override;

    // ICorridorSwitcher
    SwitchCorridorBehaviourType BehaviourType() const override { return behaviourType; }
    float LateralValue() const override { return lateralValue; }
    void SwitchLeft() override { switchTowards(RunCorridor::LEFT); }
    void SwitchRight() override { switchTowards(RunCorridor::RIGHT); }
    void GoToCenter() override;
    void SetReferenceWidth(float width) override;
    void SetSwitchAnimationCurve(const Curve& curve) override { switchCurve = curve; }
    int CorridorCount() const override { return corridorCount; }
    RunCorridor CurrentCorridor() const override { return currentCorridor; }
    RunCorridor BlockedCorridor() const override { return blockedCorridor; }
    RunCorridor NextCorridor() const override { return nextCorridor; }
    void SetSlowMode(bool isSlow) override { slowMode = isSlow; }
    bool IsInSlowMode() const override { return slowMode; }
    /// Ends a move at once and holds the runner on that lane; NONE frees it where it stands.
    void BlockToCorridor(RunCorridor corridor) override;
    float SwitchRatio() const override;
    bool IsCancelingSwitch() const override { return isCancelingSwitch; }
    bool IsDoubleSwitching() const override { return isDoubleSwitching; }

    /// Only a custom switcher takes this; here it is refused with a warning.
    virtual void SetCorridorCount(int count);
    float SwitchSpeed() const { return switchSpeed; }
    float SlowModeDivider() const { return slowModeDivider; }
    float ReferenceWidth() const { return referenceWidth; }

    // Tuned in the asset.
    SwitchCorridorBehaviourType behaviourType = SwitchCorridorBehaviourType::NONE;
    /// 3, or 2 for the side lanes only; fewer than 2 switches nothing.
    int corridorCount = 0;
    float switchSpeed = 0;
    /// Divides the speed in slow mode, within 1..100.
    float slowModeDivider = 1;
    /// None eases in and out.
    std::optional<Curve> switchCurve;

protected:
    /// Ends a running move at once on its lane.
    void cancelAnimation();

private:
    bool isMoving() const { return lateralPosInterpolator && lateralPosInterpolator->isAnimated(); }
    float offsetOf(RunCorridor corridor) const;
    void switchTowards(RunCorridor side);
    void switchToCorridor(RunCorridor corridor, bool isDouble);
    /// Sets the interpolator at once to the offset, then animates it to the target over the time.
    void animateTo(float target, float time);
    bool takesInput(RunCorridor side);

    float lateralValue = 0;
    /// The lane the runner is on, or the one the running move started from.
    RunCorridor currentCorridor = RunCorridor::NONE;
    /// The lane the running move goes to; NONE without a move.
    RunCorridor nextCorridor = RunCorridor::NONE;
    bool slowMode = false;
    /// NONE is free.
    RunCorridor blockedCorridor = RunCorridor::NONE;
    float referenceWidth = 0;
    /// The running move goes back to currentCorridor.
    bool isCancelingSwitch = false;
    /// The game time at which the running move started; 0 for none.
    double startTime = 0;
    bool isDoubleSwitching = false;
    std::optional<FloatInterpolator> lateralPosInterpolator;
};

} // namespace Tarvo
