#pragma once

#include "core/events/ComponentDispatcher.h"
#include "engine/base/Enum.h"
#include "targets/mothership/MothershipBoss.h"
#include "targets/mothership/MothershipSchedule.h"
#include "targets/mothership/TrapDoor.h"

namespace Tarvo {

class Camera;
class MothershipBulbComponent;
class Renderer;
class SlingshotDecorRootComponent;
class UIHUD;

/// BACK and FRONT are the depths at which it wanders. GAMEPLAY_START: it has been called and is leaving the background.
TARVO_ENUM(MothershipLayer, BACK, FRONT, GAMEPLAY_START, GAMEPLAY);
TARVO_ENUM(MothershipDirection, LEFT, RIGHT);

/// The big ship. It wanders in the sky until it is called, comes down over the farm to let out aliens or the boss, and
/// leaves when it is sent away, when both its bulbs are lit or when the boss is destroyed.
class MothershipComponent final : public ComponentDispatcher {
public:
    /// Disabling sends it away.
    void EnableMothershipGameplay(bool enable);
    /// Only while it wanders with gameplay enabled. It sets off with its next leg.
    void BringMothershipToGameplay(bool withBoss);
    void FlyAway(bool withBulbs, bool waitForBoss);

    void SetHUD(Handle<UIHUD> value) { hud = std::move(value); }
    /// The designers' timetable, or the usual one where the template names none.
    const MothershipSchedule& Schedule() const { return schedule ? *schedule : usualSchedule; }
    void InitBossLifeBar(Camera* camera, Handle<UIHUD> hudAbove);
    void ResetBoss() { boss->Reset(); }
    void ResetBossKills() { boss->NbKills = 0; }
    void SetBossMagnets(SharedMagnetList cows) { boss->SetMagnets(std::move(cows)); }
    void ResetMothershipSuccessCount() { mothershipSuccessCount = 0; }

    const std::vector<Handle<SceneObject>>& EnemySpawnLocations() const { return enemySpawnLocations; }
    MothershipLayer CurrentMothershipLayer() const { return currentLayer; }
    MothershipLayer PreviousLayer() const { return previousLayer; }
    int MothershipSuccessCount() const { return mothershipSuccessCount; }
    bool HasBoss() const { return hasBoss; }
    bool GameplayisEnabled() const { return gameplayisEnabled; }
    bool IsFlyingAway() const { return isFlyingAway; }
    bool BossIsResting() const { return boss->IsResting(); }
    MothershipBoss& Boss() const { return *boss; }
    int BossKill() const { return boss->NbKills; }
    bool IsFullyOpen() const { return door.IsOpen(); }
    bool IsFullyClosed() const { return !door.IsOpen() && !door.IsClosing(); }

    void Describe(Fields& fields) override;

private:
    void onWake() override;
    void onStart() override;
    void onFrame() override;

    void scheduleNextMove();
    /// How long it waits before a move, or takes over it.
    float drawLegSeconds() const;
    void startNextLeg();
    void startDescent();
    void announceDescent();
    void holdGameplayPosition();
    Vec3 randomPosition() const;
    Vec3 gameplayStartPosition() const;
    void updateRotation();
    void flipDirection();
    void setScale(float scale);
    void enableColliders(bool enable);
    void enableBulbs(bool enable);
    void animateBulbs();
    void checkBulbs();
    void openTrapDoor();
    float closeTrapDoor();
    void endFlyingAway() { isFlyingAway = false; }

    void listenToBoss(bool listen);
    void onBossHit(std::string_view type);
    void onBossLostLife();
    void onBossEntered(std::string_view type);
    void onBossExit();

    std::vector<Handle<Collider>> bodyCollider;
    /// The last of each is a spare that is never drawn.
    std::vector<Handle<SceneObject>> leftLocations;
    std::vector<Handle<SceneObject>> rightLocations;
    std::vector<Handle<SceneObject>> leftLocationsBack;
    std::vector<Handle<SceneObject>> rightLocationsBack;
    Handle<SceneObject> locationGameplay;
    std::vector<Handle<SceneObject>> enemySpawnLocations;
    Handle<MothershipBoss> boss;
    Handle<MothershipSchedule> schedule;
    MothershipSchedule usualSchedule;
    TrapDoor door;
    /// Degrees a second.
    float normalRotationSpeed = 50;
    float takeOffAngularSpeed = 50;
    /// Degrees of roll.
    float travelAngle = 12;
    /// Makes it look far away in front of a near backdrop. The size changes only while it is out of view.
    float wanderingScale = 1;
    /// Their outline keeps this width in the world at any scale, so that it still shows when the ship is scenery.
    std::vector<Handle<Renderer>> outlined;
    float outlineWidth = 0.025f;
    Handle<MothershipBulbComponent> leftBulb;
    Handle<MothershipBulbComponent> rightBulb;
    Handle<SlingshotDecorRootComponent> decor;

    Handle<UIHUD> hud;
    MothershipDirection currentDirection = MothershipDirection::LEFT;
    MothershipLayer currentLayer = MothershipLayer::BACK;
    MothershipLayer previousLayer = MothershipLayer::BACK;
    Vector3_Interpolator positionInterpolator;
    int mothershipSuccessCount = 0;
    bool gameplayisEnabled = false;
    bool didTriggerGameplayActions = false;
    bool willSwitchToGameplay = false;
    bool didTriggerFlyAway = false;
    bool hasBoss = false;
    bool isFlyingAway = false;
};

} // namespace Tarvo
