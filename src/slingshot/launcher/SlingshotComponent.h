#pragma once

#include "core/events/ComponentDispatcher.h"
#include "engine/math/Geometry.h"
#include "slingshot/api/ISlingshotBonusState.h"
#include "slingshot/api/SlingshotEvent.h"

namespace Tarvo {

class ColorPingPong;
class LineRenderer;
class ParticleSystem;
class ScaleBounce;
class SlingshotTrajectoryComponent;

/// The slingshot: its ropes, the aim and power that follow from the drag point, the launch, and the running bonuses.
/// When to shoot is the game root's decision.
class SlingshotComponent final : public ComponentDispatcher, public ISlingshotBonusState {
public:
    /// The launch speed of a projectile of mass 1, for each unit of power.
    static constexpr float SPEED_PER_POWER = 2.5f;
    static constexpr float MACHINE_GUN_POWER = 8;

    /// Where a shot leaves: from the pouch, or beside it as a part of a triple shot.
    enum class ShotPosition { Center, Left, Right };

    // The aim, as of the last UpdateValues.

    void UpdateValues();
    /// The caller keeps it within MaxRopeTension of the mid point.
    void SetDragPointPosition(const Vec3& position);
    void SetTrajectoryActive(bool active);
    void SetPlayZoneBounds(const Box& bounds);

    Vec3 ShootSourcePosition() const;
    Vec3 DragPointPosition() const;
    Vec3 MidPointPosition() const;
    Vec3 GetShotDirection() const { return Normalized(aimDirection - MidPointPosition()); }
    float CurrentVelocity() const { return currentVelocity; }
    float DeltaVelocity() const { return currentVelocity - previousSlingshotVelocity; }
    /// From +X; negative when it aims downwards.
    float CurrentAngleDeg() const { return currentAngleDeg; }
    float CurrentAngleRad() const { return currentAngleDeg * DEG_TO_RAD; }
    float CurrentPower() const { return currentPower; }
    float CurrentRopeTension() const { return currentRopeTension; }
    float MinRopeTension() const { return minRopeTension; }
    float MaxRopeTension() const { return maxRopeTension; }
    float SlingshotPower() const { return slingshotPower; }
    bool HasMaxRopeTension() const { return currentRopeTension >= maxRopeTension; }
    bool CanShoot() const { return currentRopeTension > minRopeTension || currentBonus == BonusType::MACHINE_GUN; }
    bool HasPointsTrajectory() const {
        return currentBonus != BonusType::MACHINE_GUN && currentBonus != BonusType::BOUNCY;
    }

    // Shots. Each does nothing without a projectile.

    void ShootProjectile(float power, SlingshotProjectileBase* projectile, Vec3 direction, const Vec3& position,
                         ShotPosition positionIndex);
    /// With the current aim, from where the projectile is.
    void ShootProjectile(SlingshotProjectileBase* projectile, ShotPosition positionIndex = ShotPosition::Center);
    /// The projectile of the latest shot, of whatever form.
    Handle<SlingshotProjectileBase> LastShot() const { return lastShot; }
    /// The vector's length is the power.
    void ShootProjectile(SlingshotProjectileBase* projectile, const Vec3& velocity, const Vec3& position);

    // Bonuses

    /// The duration is a number of shots, and for a timed bonus also of seconds: it ends with whichever runs out first.
    void StartBonus(BonusType type, float duration);
    void StartScoreBonus(ScoreBonusType type, float duration);
    /// Takes one shot from the bonus.
    void OnShootSlingshot();
    void DisableScaleBounce();
    void PlayMachineGunFX();

    BonusType CurrentBonus() const override { return currentBonus; }
    int CurrentBonusAmount() const override { return currentBonusAmount; }
    bool HasTimeBonus() const override {
        return currentBonus == BonusType::BOUNCY || currentBonus == BonusType::FORCE_FIELD;
    }
    float BonusRatio() const override { return bonusDuration == 0 ? 0 : 1 - currentBonusTime / bonusDuration; }
    ScoreBonusType CurrentScoreBonus() const override { return currentScoreBonus; }
    float BonusScoreRatio() const override {
        return bonusScoreDuration == 0 ? 0 : 1 - currentScoreBonusTime / bonusScoreDuration;
    }

    void Describe(Fields& fields) override;
    void onWake() override;
    void onStart() override;
    void onFrame() override;

private:
    struct Rope {
        Handle<LineRenderer> line;
        /// The fork's tip, and the pouch's end.
        Handle<SceneObject> anchor;
        Handle<SceneObject> holder;
    };

    void drawRope(const Rope& rope) const;
    void updatePouchColor();
    void showBonus();
    void advanceBonuses();
    void endBonus();
    void playBonusBurst(std::string_view sound);
    void playShotSounds(float power) const;
    void applyBonusToShot(SlingshotProjectileBase& projectile, float spin);

    /// Otherwise the game root calls UpdateValues.
    bool useEngineUpdate = false;
    Rope leftRope;
    Rope rightRope;
    /// At the fork and at the pouch, for a rope of length 1. It thins as it is stretched.
    float startLineWidth = 0.15f;
    float endLineWidth = 0.05f;
    float minLineLength = 0.65f;
    Handle<SlingshotTrajectoryComponent> trajectory;
    Handle<SceneObject> dragPoint;
    Handle<SceneObject> shootSource;
    Handle<SceneObject> midPoint;

    Handle<ColorPingPong> holderColor;
    Color holderColorNormal;
    Color holderColorMax;
    Handle<ColorPingPong> defaultProjectileColor;
    Handle<SceneObject> projectileNormal;
    Handle<SceneObject> projectileBomb;
    Handle<SceneObject> projectileMachineGun;
    Handle<SceneObject> projectileStacksX3;
    Handle<SceneObject> projectileBouncy;
    Handle<ParticleSystem> machineGunFX;
    Handle<ScaleBounce> defaultProjectileScaleBounce;
    Handle<SceneObject> bouncyFloor;
    Handle<ParticleSystem> flashBonusParticles;
    Handle<ParticleSystem> starsBonusParticles;

    /// Power for each unit of tension, which is the drag's length.
    float slingshotPower = 1;
    float maxRopeTension = 8;
    float minRopeTension = 1;

    float currentVelocity = 0;
    float previousSlingshotVelocity = 0;
    float currentAngleDeg = 0;
    float currentRopeTension = 0;
    float currentPower = 0;
    /// A point: one unit from the mid point, opposite the drag.
    Vec3 aimDirection{0};

    Handle<SlingshotProjectileBase> lastShot;
    BonusType currentBonus = BonusType::NONE;
    float bonusDuration = 0;
    float currentBonusTime = 0;
    int currentBonusAmount = 0;
    ScoreBonusType currentScoreBonus = ScoreBonusType::NONE;
    float bonusScoreDuration = 0;
    float currentScoreBonusTime = 0;
    SlingshotEvent evt;
};

} // namespace Tarvo
