#pragma once

#include "core/events/ComponentDispatcher.h"
#include "engine/audio/PlayingSound.h"
#include "engine/math/Color.h"
#include "engine/math/Curve.h"
#include "engine/math/Geometry.h"
#include "presentation/interpolation/Interpolators.h"
#include "slingshot/api/MagnetList.h"
#include "slingshot/api/SlingshotEvent.h"
#include "targets/aliens/TargetLifeBar.h"
#include "targets/api/SpawnSource.h"
#include "targets/api/TargetType.h"

#include <optional>
#include <vector>

namespace Tarvo {

class AlienClusterLocation;
class Billboard;
class Body;
class ColorPingPong;
class ObjectPool;
class ParticleSystem;
class Renderer;

/// Whatever the player shoots at: aliens, bombs, crates and, through a subclass, the boss. It falls, homes in on a cow,
/// beams it up and flees, unless it is knocked out first; either way it ends by asking to go back to its pool.
/// Seeking, hits and abduction each have a source file of their own.
class SlingshotTarget : public ComponentDispatcher {
public:
    static constexpr std::string_view SMOKE_TRAIL_POOL_NAME = "SMOKE_POOL";
    static constexpr std::string_view SMOKE_TEMPLATE_NAME = "SmokeTrail";
    static constexpr std::string_view HIT_POOL_NAME = "HIT_POOL";
    static constexpr std::string_view HIT_TEMPLATE_NAME = "HitAliens";

    void Describe(Fields& fields) override;

    /// Back to the state in which it waits in its pool. The wake ends with it, ahead of a subclass's own set-up.
    virtual void Reset();

    // What it is given before it is thrown

    void SetSource(SpawnSource source) { spawnSource = source; }
    void SetLeaveInBackground(bool value) { leaveInBackground = value; }
    /// Once out of the view it flies back into it. It can be hit only in the play area: the view, under its top
    /// plane when the HUD's readings take the view's top.
    void SetFrustumPlanes(const std::optional<Frustum>& planes) { frustumPlanes = planes; }
    void SetPlayAreaTop(const std::optional<Plane>& plane) { playAreaTop = plane; }
    void SetPlayZoneBounds(const Box& bounds) { playZoneBounds = bounds; }
    void SetMagnets(SharedMagnetList remainingLives) { magnets = std::move(remainingLives); }
    void SetCaptureSpeedRatio(float ratio) { realCaptureTime = captureTime * ratio; }
    void SetNoAvailableTargetHeight(float height) { noAvailableTargetHeight = height; }
    void SetTooLowForMagnetHeight(float height) { tooLowForMagnetHeight = height; }
    void SetOffScreenHeight(float height) { offScreenHeight = height; }
    void SetTopAccelerationParameters(float height, const Vec3& direction);

    // Flight

    /// `screenT` is 0 on the tallest screens and 1 on the widest.
    void ThrowInGame(SpawnSource source, float screenT);
    void SetInitialFallSpeed(float speed, float spread);
    void RandomizeInitialDrag();
    void EnableAI() { aiEnabled = !isKinematicTarget; }
    /// A hard release frees the cow whoever has taken it. Unless it forgets, the target goes on aiming at it.
    virtual void ReleaseMagnet(bool hard, bool forget);
    /// Answers whether it was among those that aim at its cow.
    bool StopTargeting();

    // Looks

    void InitLifeBar(Camera* camera, Handle<UIHUD> hud, bool showNow);
    void ActivateLifeBar(bool show, float delay = 0);
    TargetLifeBar& LifeBar() { return lifeBar; }
    /// In degrees a second, less `decrease` every frame.
    void RotateBody(float speed, float decrease);
    void DangerGlow(bool on);
    void BodyBounce(float time, float factor);
    void BodyScaleToZero(float time, float delay = 0, Callback<> onEnded = {});
    void BodyScaleToOne(float time, float delay = 0, Callback<> onEnded = {});

    // The game-wide bonuses: under either, the first hit kills.

    void EnableEnnemyBounciness() { setMode(hasBounciness, true); }
    void DisableEnnemyBounciness() { setMode(hasBounciness, false); }
    void EnableEnemyVulnerability() { setMode(isVulnerable, true); }
    void DisableEnemyVulnerability() { setMode(isVulnerable, false); }

    // In a formation

    void SetClusterLocation(AlienClusterLocation* location);
    void ForceColliderInactive(bool on);

    // Its end

    /// Knocks it out. False when it is already on its way out, or carries a cow.
    bool Expulse(const Vec3& velocity, SlingshotProjectileBase* projectile, SlingshotTarget* other, bool forceRay);
    void Explode(SlingshotProjectileBase* projectile, bool sendEvent);
    void LeaveBattleField();
    /// EVT_DID_DESTROY_TARGET follows shortly.
    void RequestDespawn();

    /// Whether it is in the play area, and so can be hit.
    bool IsVisible() const;
    /// Whether some of its body is in the view, where it flies as it will.
    bool IsInView() const;
    bool IsInPlayZone() const;
    bool IsBonusType() const;
    bool IsHoldingMagnet() const;
    /// Whether it aims at a cow.
    bool TargetMagnet() const { return targetMagnet; }
    bool IsBeingExpulsed() const { return isBeingExpulsed; }
    bool IsExploding() const { return isExploding; }
    bool IsLeaving() const { return isLeavingSafe; }
    bool IsAlly() const { return isAlly; }
    bool IsAIEnabled() const { return aiEnabled; }
    bool IsResting() const { return isResting; }
    bool DidTriggerAbducationRay() const { return didTriggerAbducationRay; }
    Tarvo::TargetType TargetType() const { return targetType; }
    int ScoreIncrease() const { return scoreIncrease; }
    int InitialLife() const { return initialLife; }
    int CurrentLife() const { return currentLife; }
    float CurrentLifeRatio() const { return static_cast<float>(currentLife) / static_cast<float>(initialLife); }
    /// A full herd until it is given the list.
    int MagnetsCount() const { return magnets ? static_cast<int>(magnets->size()) : FULL_HERD; }

protected:
    static constexpr int FULL_HERD = 4;

    void onWake() override;
    void onPhysicsStep() override;
    void onFrame() override;
    void onDisable() override;
    void onDestroy() override;
    void onContact(const Contact& contact) override;
    void onTriggerEnter(Collider& other) override;

    virtual void updateColliderState();
    virtual void startAbductionRaySound();
    /// Runs on a hard hit, before the life is taken.
    virtual void onCollisionEnterEffects();
    virtual void updateAI();

    /// Makes the hit collider a trigger when the next projectile is to pass through and kill.
    void checkCurrentLife();
    void stopAbductionRaySound();
    /// Takes the aimed cow off the farm and out of the game.
    void attachMagnet();
    /// Hangs a carried cow back where it was in the scene. It stays lost.
    void detachMagnet();

    // Set by the template
    bool isKinematicTarget = false;
    Tarvo::TargetType targetType = Tarvo::TargetType::NORMAL;
    bool isAlly = false;
    float addedFallSpeed = 0;
    int initialLife = 5;
    int scoreIncrease = 100;
    TargetLifeBar lifeBar;
    Handle<Body> targetRigidBody;
    /// What projectiles hit.
    Handle<Collider> targetCollider;
    /// What other aliens and the walls meet.
    Handle<Collider> targetRootCollider;
    /// In 0..1: it takes the drag from `maxDrag` to `minDrag`.
    float fallSpeed = 0;
    float minDrag = 5;
    float maxDrag = 12;
    Handle<ColorPingPong> colorPingPong;
    /// Is scaled.
    Handle<SceneObject> bodyRoot;
    /// Spins.
    Handle<SceneObject> bodyTransform;
    /// Its bounds decide whether the target is in view.
    Handle<Renderer> bodyRenderer;
    Handle<SceneObject> abductionRay;
    float abducationRayDistance = 1;
    float captureTime = 1;
    float captureDistance = 0.3f;
    Color smokeTrailStartColor = Colors::WHITE;
    Handle<Billboard> star;
    Curve bodyBounceCurve;
    Handle<ParticleSystem> explosionSystem;
    Handle<ParticleSystem> abductionRayPouf;
    bool forcePoufDestruction = false;
    Handle<ParticleSystem> persistantTrail;

    // Shared with the boss
    int currentLife = 0;
    SharedMagnetList magnets;
    Handle<SlingshotMagnetComponent> targetMagnet;
    /// The cow that it carries.
    Handle<SceneObject> attachedTransform;
    Handle<SceneObject> originalParentToMagnet;
    RoutineHandle waitAndLeaveWithMagnetRoutine;
    PlayingSound currAbducationRaySound;
    SlingshotEvent evt;
    float realCaptureTime = 1;
    bool wasHoldingCow = false;
    bool didTriggerAbducationRay = false;
    /// Whether projectiles hurt: for the boss, whether its eye is open.
    bool enableCollisionGameplay = true;
    bool isResting = false;
    bool lockReleaseMagnet = false;

private:
    struct FreeMagnet {
        Handle<SlingshotMagnetComponent> magnet;
        float distance = 0;
    };

    static constexpr float FAR_AWAY = 1000;

    void setMode(bool& mode, bool on);
    void updateLifeBar();
    void updateTrails();
    Routine switchLifeBarAfter(bool show, float delay);
    Routine despawnShortly();
    void scaleBodyFromRest(float factor, float time, float delay, AnimatedInterpolationMode mode);
    void freeClusterLocation();

    // SlingshotTargetSeeking.cpp
    void updateDrag();
    void takeDragAsInitial();
    Vec3 throwImpulse(SpawnSource source, float screenT);
    Routine playTrailNextFrame();
    /// 0 with a full herd, 1 with no cow left.
    float herdLoss() const;
    void chooseMagnet();
    void aimAt(SlingshotMagnetComponent& magnet);
    void stealAimFromFartherTargets();

    // SlingshotTargetHits.cpp
    void onProjectileContact(SlingshotProjectileBase& projectile, const Contact& contact);
    void onAlienContact(const Contact& contact);
    void takeHardHit(SlingshotProjectileBase& projectile, const Contact& contact);
    void takeKillingHit(SlingshotProjectileBase& projectile);
    void playKillingSound() const;
    void startSmokeTrail();
    void stopSmokeTrail();
    /// Takes an effect out of its hierarchy, so that it outlasts the target's stay.
    void placeHere(SceneObject& effect) const;
    void playHere(ParticleSystem& effect) const;
    void hideStar();
    Routine flyAway(Vec3 expulseVelocity);

    // SlingshotTargetAbduction.cpp
    void startAbductionRay();
    void hideAbductionRay();
    void dropRootCollider();
    void takeMagnet();
    Routine waitAndLeaveWithMagnet();
    Routine leave();

    SpawnSource spawnSource = SpawnSource::NONE;
    std::optional<Frustum> frustumPlanes;
    std::optional<Plane> playAreaTop;
    Box playZoneBounds{};
    Handle<AlienClusterLocation> clusterLocation;
    bool forceColliderInactive = false;
    bool hasBounciness = false;
    bool isVulnerable = false;
    bool aiEnabled = false;
    bool isInView = false;
    bool isVisible = false;
    bool isBeingExpulsed = false;
    bool isExploding = false;
    bool isLeavingSafe = false;
    bool leaveInBackground = false;
    bool didRequestDespawn = false;
    double nextAllowedCollisionDate = 0;

    float initialFallSpeed = 0;
    float initialDrag = 0;
    float initialAngularDrag = 0;
    float usedMinDrag = 0;
    float usedMaxDrag = 0;
    Quat initialRotation;
    /// As of the last physics step.
    float distanceToMagnet = FAR_AWAY;
    /// Nearest first. Kept only to spare an allocation each frame.
    std::vector<FreeMagnet> availableMagnets;
    float noAvailableTargetHeight = 2;
    float tooLowForMagnetHeight = 1.5f;
    float offScreenHeight = -1;
    float topAccelerationHeight = 5;
    Vec3 topAccelerationDirection = Axis::DOWN;
    float topAccelerationForce = 10;

    Vec3 initialBodyRootLocalScale{1};
    Vector3_Interpolator bodyScaleInterpolator;
    Vector3_Interpolator localPositionInterpolator;
    float bodyRotationCurrentSpeed = 0;
    float bodyRotationSpeedDecrease = 0;
    RoutineHandle lifeBarRoutine;
    Handle<ObjectPool> hitPool;
    Handle<ObjectPool> smokePool;
    Handle<ParticleSystem> smokeTrail;
    Vec3 persistantTrailLocalPosition{0};
};

} // namespace Tarvo
