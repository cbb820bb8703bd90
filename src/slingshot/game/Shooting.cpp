/*
 * Carries a shot from the finger to the pool and back. A drag starts in onDragBegan, moves the
 * pouch in updateDrag and shoots on release in onDragEnded, except for the machine gun, which
 * fires during the drag. Every projectile comes from getProjectile, which restarts the cool-down,
 * adds it to the list of live ones and listens to it. onProjectileDone undoes this and returns it
 * to the pool, while onShotRequested lets a projectile launch another.
 */
#include "engine/base/Log.h"
#include "engine/render/Camera.h"
#include "engine/scene/ObjectPool.h"
#include "presentation/api/IInputManager.h"
#include "slingshot/SlingshotGameplayRoot.h"
#include "slingshot/launcher/SlingshotComponent.h"
#include "slingshot/launcher/SlingshotProjectileBase.h"
#include "slingshot/zone/PlayZoneComponent.h"
#include "targets/spawner/CoreTargetSpawner.h"

namespace Tarvo {
namespace {

constexpr double MACHINE_GUN_PERIOD = 0.2;
constexpr Seconds SIDE_SHOTS_DELAY{0.1f};
constexpr float SIDE_SHOTS_POWER_RATIO = 0.8f;
constexpr float BOMB_FORCE = 10;

} // namespace

Vec3 SlingshotGameplayRoot::touchWorldPoint() const {
    const Vec2 touch(services.input->DragScreenX(), services.input->DragScreenY());
    // An orthographic camera gives the point directly. Otherwise a ray is cast onto the plane
    // through the origin that faces along the forward axis, and a ray that misses it yields its
    // own starting point.
    if (worldCamera->orthographic)
        return worldCamera->ScreenToWorld(Vec3(touch, 0));
    const Handle<Camera> main = Camera::Main();
    const Ray ray = (main ? main : worldCamera)->ScreenToRay(touch);
    return ray.PointAt(Plane{Axis::FORWARD, 0}.Raycast(ray).value_or(0));
}

void SlingshotGameplayRoot::onDragBegan() {
    // The date is set by getProjectile, so machine gun and side shots hold back the next drag as
    // well.
    if (!slingshot || !worldCamera || Time().now < lastShotDate + shotCoolDownTime)
        return;
    dragSound.Stop();
    // Keeps the grip where the finger landed. With the middle at (0, 0) and a touch at (1, -2) the
    // offset is (-1, 2), so the pull starts at zero and the pouch does not jump.
    dragOffset = slingshot->MidPointPosition() - touchWorldPoint();
    isDragging = true;
}

void SlingshotGameplayRoot::updateDrag() {
    // At a time scale of 0 the pouch stays put, but the drag itself goes on.
    if (!slingshot || !isDragging || Time().scale == 0)
        return;
    const Vec3 mid = slingshot->MidPointPosition();
    const Vec3 pull = touchWorldPoint() + dragOffset - mid;
    // A pull beyond the rope's limit keeps its direction: 5 units with a limit of 3 become 3.
    slingshot->SetDragPointPosition(mid + ClampLength(pull, slingshot->MaxRopeTension()));
    dragSound.Follow(slingshot->CurrentVelocity(), slingshot->DeltaVelocity());
    if (slingshot->CurrentBonus() == BonusType::MACHINE_GUN && nextMachineGunShoot < Time().now)
        fireMachineGun();
}

void SlingshotGameplayRoot::fireMachineGun() {
    // The first shot leaves before the finger has moved. With no direction it would drop into the way of the next.
    const Vec3 aim = slingshot->GetShotDirection();
    slingshot->ShootProjectile(getProjectile(ProjectileTemplateNames::NORMAL, false), aim == Vec3(0) ? Axis::UP : aim,
                               slingshot->ShootSourcePosition());
    slingshot->OnShootSlingshot();
    services.RequestCameraEvent(GameCameraEventType::MACHINE_GUN_SHOT);
    slingshot->PlayMachineGunFX();
    // Counted from this shot and not from when it was due, so a long frame delays the fire instead
    // of setting off a burst.
    nextMachineGunShoot = Time().now + MACHINE_GUN_PERIOD;
}

void SlingshotGameplayRoot::onDragEnded() {
    // The flag is cleared before any return below, so no way out leaves a drag running.
    const bool wasDragging = std::exchange(isDragging, false);
    if (!slingshot)
        return;
    dragSound.Stop();
    const BonusType bonus = slingshot->CurrentBonus();
    // A touch refused by the cool-down never held the pouch, which may still be on its way back with the last shot.
    if (!wasDragging || !slingshot->CanShoot() || bonus == BonusType::MACHINE_GUN)
        return;

    if (bonus == BonusType::BOUNCY) {
        slingshot->ShootProjectile(getProjectile(ProjectileTemplateNames::BOUNCY, false));
    } else {
        const int index = bonus == BonusType::BOMB ? ProjectileTemplateNames::BOMB : ProjectileTemplateNames::NORMAL;
        // Only this shot can have its Z locked, and only in counter attack; bouncy, machine gun
        // and side shots pass false.
        slingshot->ShootProjectile(getProjectile(index, services.IsCounterAttack()));
        if (bonus == BonusType::STACKS_X_3)
            StartRoutine(
                shootTwoMore(slingshot->CurrentPower() * SIDE_SHOTS_POWER_RATIO, slingshot->GetShotDirection()));
    }
    slingshot->OnShootSlingshot();
}

Routine SlingshotGameplayRoot::shootTwoMore(float power, Vec3 direction) {
    co_await SIDE_SHOTS_DELAY;
    const Handle<SlingshotProjectileBase> left = getProjectile(ProjectileTemplateNames::NORMAL, false);
    const Handle<SlingshotProjectileBase> right = getProjectile(ProjectileTemplateNames::NORMAL, false);
    // Unlike the power and direction, the source is read after the delay, so the side shots leave
    // from where it is by then.
    const Vec3 source = slingshot->ShootSourcePosition();
    slingshot->ShootProjectile(power, left, direction, source, SlingshotComponent::ShotPosition::Left);
    slingshot->ShootProjectile(power, right, direction, source, SlingshotComponent::ShotPosition::Right);
}

// Besides fetching a projectile, this marks a shot as taken. The callers throw it afterwards, so
// listeners to the event hear of it before it is launched. If nothing can be spawned, the
// cool-down does not restart and no event goes out.
Handle<SlingshotProjectileBase> SlingshotGameplayRoot::getProjectile(int index, bool lockZ) {
    if (!projectilePool) {
        Log::Error("No projectile pool was found. Aborting.");
        return nullptr;
    }
    const Handle<SceneObject> instance =
        projectilePool->Spawn(ProjectileTemplateNames::GetTemplateName(index), slingshot->ShootSourcePosition());
    if (!instance)
        return nullptr;

    const Handle<SlingshotProjectileBase> projectile = instance->Get<SlingshotProjectileBase>();
    projectile->ForceZFreeze(lockZ);
    projectile->SetPlayZoneBounds(playZone->Bounds());
    aliveProjectiles.push_back(projectile);
    projectile->AddEventListener(SlingshotEvent::EVT_DID_WILL_DESTROY_PROJECTILE, this,
                                 &SlingshotGameplayRoot::onProjectileDone);
    projectile->AddEventListener(SlingshotEvent::EVT_SHOOT_PROJECTILE, this, &SlingshotGameplayRoot::onShotRequested);
    lastShotDate = Time().now;
    DispatchEvent(SlingshotEvent::EVT_DID_SHOOT_PROJECTILE);
    return projectile;
}

void SlingshotGameplayRoot::onProjectileDone(IEventDispatcher& sender, IEventData* data) {
    auto* projectile = As<SlingshotProjectileBase>(sender);
    if (!projectile)
        return;
    projectile->RemoveEventListener(SlingshotEvent::EVT_DID_WILL_DESTROY_PROJECTILE, this,
                                    &SlingshotGameplayRoot::onProjectileDone);
    std::erase(aliveProjectiles, projectile);
    projectile->Reset();
    projectilePool->Despawn(&projectile->Owner());

    const auto* event = As<SlingshotEvent>(data);
    // Only a bomb that ended by hitting something pushes the creatures away; one that ended
    // otherwise just goes back to the pool.
    if (As<SlingshotProjectileBomb>(sender) && event && event->OnHit) {
        targetSpawner->ExpulseAllLivingCreatures(projectile, nullptr, BOMB_FORCE);
        shakeCamera();
    }
}

void SlingshotGameplayRoot::onShotRequested(IEventDispatcher& sender, IEventData* data) {
    if (!As<SlingshotProjectileBase>(sender))
        return;
    // Each projectile gets one request. The projectile launched below is given a listener of its
    // own by getProjectile, so it can make a request in turn.
    sender.RemoveEventListener(SlingshotEvent::EVT_SHOOT_PROJECTILE, this, &SlingshotGameplayRoot::onShotRequested);
    if (const auto* event = As<SlingshotEvent>(data))
        slingshot->ShootProjectile(getProjectile(event->ProjectileIndex, false), event->Velocity, event->Position);
}

} // namespace Tarvo
