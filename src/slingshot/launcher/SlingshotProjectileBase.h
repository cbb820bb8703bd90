#pragma once

#include "core/events/ComponentDispatcher.h"
#include "engine/physics/Body.h"
#include "engine/physics/Collider.h"
#include "presentation/interpolation/Interpolators.h"
#include "slingshot/api/SlingshotEvent.h"

#include <array>

namespace Tarvo {

class ColorPingPong;
class ObjectPool;
class ParticleSystem;

/// The templates of the projectile pool.
struct ProjectileTemplateNames {
    static constexpr int NORMAL = 0;
    static constexpr int BOMB = 1;
    static constexpr int BOUNCY = 2;
    static constexpr std::array<std::string_view, 3> NAMES{"Projectile0", "Projectile1", "Projectile2"};

    static constexpr std::string_view GetTemplateName(int index) {
        return NAMES[static_cast<size_t>(Clamp(index, NORMAL, BOUNCY))];
    }
};

/// A pooled shot. It bounces by its own rule, stretches as it flies, and asks to be returned with
/// EVT_DID_WILL_DESTROY_PROJECTILE. A hit can return it in the middle of its caller's work, so one that is back in its
/// pool ignores hits, pushes and despawn requests.
class SlingshotProjectileBase : public ComponentDispatcher {
public:
    static constexpr std::string_view HIT_POOL_NAME = "HIT_POOL";
    static constexpr std::string_view HIT_TEMPLATE_NAME = "Hit";
    static constexpr std::string_view HIT_KILL_TEMPLATE_NAME = "HitKill";
    static constexpr std::string_view HIT_BOUNCY_TEMPLATE_NAME = "HitBouncy";
    static constexpr std::string_view HIT_KILL_BOUNCY_TEMPLATE_NAME = "HitKillBouncy";
    static constexpr std::string_view HAY_TAG = "HAY";
    static constexpr std::string_view METAL_TAG = "METAL";
    static constexpr std::string_view RUBBER_TAG = "RUBBER";
    static constexpr std::string_view BOSS_TAG = "BOSS";

    Body& GetBody() const { return *projectileRigidbody; }
    Vec3 CurrentVelocity() const { return projectileRigidbody->Velocity(); }
    bool IsInPlayZone() const { return playZoneBounds.Contains(projectileCollider->Bounds().center); }
    void SetPlayZoneBounds(const Box& bounds) { playZoneBounds = bounds; }

    /// Impulses: in the world's frame, and in its own.
    void AddForce(const Vec3& impulse);
    void AddRelativeForce(const Vec3& impulse);

    virtual void PlayHit(const Vec3& position, bool kill);
    /// When animated, it shrinks away first.
    void RequestDespawn(bool onHit, bool animate);
    /// Makes it ready for its pool.
    void Reset();

    void ScaleInTime(float time, float factor, bool fromZero = false);
    void IgnoreProjectileCollisions(float time);
    void EnableCollisions(bool enable);
    void ForceZFreeze(bool lock);
    void EnableColorPingPong(bool enable);

    void Describe(Fields& fields) override;
    void onWake() override;
    void onEnable() override;
    void onFrame() override;
    void onPhysicsStep() override;
    void onContact(const Contact& contact) override;
    void onDisable() override;
    void onDestroy() override;

    /// The enemies that this shot has touched, which multiply its points. The targets count them.
    int EnemyTouchCount = 0;

protected:
    bool isInPool() const { return !Owner().IsActive(); }
    /// Stops an effect and hangs it under the game object, where it can finish after the projectile has gone.
    static void detachEffect(ParticleSystem* effect);
    static void destroyEffect(ParticleSystem* effect);

private:
    void bounce(const Contact& contact);
    void playImpact(const Contact& contact, bool isProjectile);
    void squash(float speedSquared);
    void stretch();
    void dispatchDespawn();
    void restoreLayer();
    Routine ignoreCollisions(float time);

    bool enableSquashAndStrecth = false;
    Handle<Body> projectileRigidbody;
    Handle<Collider> projectileCollider;
    Handle<ParticleSystem> trail;
    Handle<ColorPingPong> colorPingPong;
    Handle<SceneObject> visualObject;
    Handle<SceneObject> rotationObject;
    Handle<SceneObject> scaleObject;

    Box playZoneBounds{};
    Handle<ObjectPool> hitPool;
    SlingshotEvent evt;
    /// The velocity before the solver has answered a contact.
    Vec3 oldVel{0};
    /// Of `scaleObject`.
    Vec3 originalLocalScale{1};
    Vector3_Interpolator squashAndStretch;
    bool isRubber = false;
    /// Of the projectile's own object.
    Vec3 originalGlobalLocalScale{1};
    Vector3_Interpolator scaleInterpolator;
    Freeze initialConstraints = Freeze::NONE;
    RoutineHandle ignoreCollisionsRoutine;
    int layer = 0;
};

/// Explodes on its first hit.
class SlingshotProjectileBomb final : public SlingshotProjectileBase {
public:
    void PlayHit(const Vec3& position, bool kill) override;

    void Describe(Fields& fields) override;
    void onWake() override;
    void onDestroy() override;

private:
    Handle<ParticleSystem> explosion;
};

} // namespace Tarvo
