#pragma once

#include "core/elements/GameElement.h"
#include "presentation/interpolation/Interpolators.h"
#include "runner/api/GameplayBehaviours.h"

#include <optional>

namespace Tarvo {

/// A runner's jump: a rise to a height counter, an apex, a fall that eases to its speed, a fast fall on request and a
/// squash-and-stretch value for the body. It moves the runner by its jump vector and knows nothing of the road: the
/// fall goes on until the runner lands it with StopFall. Stepped once per physics step. Heights are world units,
/// speeds units per second, times seconds.
///
/// The vector rises by speed squared times the step squared, while the counter rises by speed times the step: the
/// runner moves by the vector, and the ratios come from the counter. Its heights therefore follow the physics step.
class JumpBehaviour : public AssetGameElement, public virtual IJumper {
public:
    void Describe(Fields& fields) override;

    using AssetGameElement::InitGameElement;
    /// Does nothing once initialised. The curves and the squash factor are the asset's.
    void InitGameElement(JumpBehaviourType type, float allowedJump, float jumpSpeed, float fallSpeed,
                         float deltaJumpSpeed, float deltaTimeJump, float deltaTimeFall, float acceleratedFallSpeed);
    /// Clears the init flag only, so that the factory can initialise a loaded asset again.
    void DeInit() { isInit = false; }
    void Reset() override;
    void Dispose() override;

    // IGameplayBehaviour
    std::string Name() const override;
    GameplayAction ActionTypePrimary() const override { return GameplayAction::JUMP; }
    GameplayAction ActionTypeSecondary() const override { return GameplayAction::FALL; }
    void ExecutePrimary() override { jump(); }
    void ExecuteSecondary() override { accelerateFall(); }
    void UpdateBehaviour() override;
    Tarvo::UpdateType UpdateType() const override { return Tarvo::UpdateType::FIXED_UPDATE; }
    void ResetInternals() override;

    // IJumper
    JumpBehaviourType BehaviourType() const override { return behaviourType; }
    bool IsJumping() const override { return isJumping; }
    bool IsFalling() const override { return isFalling; }
    bool IsFallingFast() const override { return isFallingFast; }
    /// The landing. Announces EVT_FALL_ENDED even on the ground.
    void StopFall() override;
    Vec3 JumpVector() const override { return jumpVector; }
    float SquashAndStretch() const override { return squashAndStretch; }
    float JumpRatio() const override { return jumpRatio; }

    // Tuned in the asset.
    JumpBehaviourType behaviourType = JumpBehaviourType::NONE;
    /// The height counter at the apex.
    float allowedJump = 0;
    float jumpSpeed = 0;
    float fallSpeed = 0;
    float acceleratedFallSpeed = 0;
    /// The rise speed eases down by this over deltaTimeJump.
    float deltaJumpSpeed = 0;
    float deltaTimeJump = 0;
    /// The fall speed eases from the apex's to fallSpeed over this.
    float deltaTimeFall = 0;
    /// None eases in and out.
    std::optional<Curve> jumpSpeedCurve;
    std::optional<Curve> fallSpeedCurve;
    float squashAndStretchFactor = 0.2f;

private:
    void jump();
    void accelerateFall();
    void updateJump();
    void updateFall();
    void updateSquashAndStretch();
    void resetValues();
    void easeSpeed(float from, float to, float time, const std::optional<Curve>& curve);

    bool isJumping = false;
    bool isFalling = false;
    bool isFallingFast = false;
    /// 0 at take-off, allowedJump at the apex; it goes below 0 when the runner falls lower than it took off.
    float currJump = 0;
    float currJumpSpeed = 0;
    float currFallSpeed = 0;
    Vec3 jumpVector{0};
    /// Positive is stretched.
    float squashAndStretch = 0;
    float squashAndStretchMidJump = 0;
    bool didSetSquashAndStretchMidJump = false;
    /// The counter's share of the apex while rising, 1 while falling, 0 on the ground.
    float jumpRatio = 0;
    std::optional<FloatInterpolator> jumpSpeedInterpolator;
};

} // namespace Tarvo
