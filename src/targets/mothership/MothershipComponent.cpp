/*
 * Drives the mothership through its visits as a state machine on currentLayer and previousLayer.
 * While positionInterpolator runs, onFrame moves and turns the ship; once it has ended,
 * scheduleNextMove picks the next step from the current layer. A call only sets a flag, which
 * startNextLeg takes up at the end of a leg; startDescent and holdGameplayPosition then bring the
 * ship down and open the door. FlyAway sends it up again and puts it back among the wandering
 * layers, with previousLayer left at GAMEPLAY so that the next leg can tell it has just returned.
 */
#include "targets/mothership/MothershipComponent.h"

#include "engine/assets/Fields.h"
#include "engine/physics/Collider.h"
#include "engine/render/Renderer.h"
#include "engine/scene/Engine.h"
#include "presentation/api/AudioNames.h"
#include "presentation/audio/AudioManager.h"
#include "slingshot/api/SlingshotEvent.h"
#include "slingshot/zone/SlingshotDecorRootComponent.h"
#include "targets/api/SlingshotTargetEvent.h"
#include "targets/mothership/MothershipBulbComponent.h"
#include "ui/hud/UIHUD.h"

namespace Tarvo {
namespace {

using enum MothershipLayer;

/// Seconds, to or from the gameplay position.
constexpr float VERTICAL_TRAVEL_TIME = 3.5f;
constexpr float BOSS_TRAVEL_TIME = 1.5f;
constexpr float WANDERING_LIGHT_RANGE = 5;
constexpr PropertyId OUTLINE_WIDTH = "_OutlineWidth";

} // namespace

float MothershipComponent::drawLegSeconds() const {
    return SharedRandom().Range(Schedule().legSecondsMin, Schedule().legSecondsMax);
}

void MothershipComponent::Describe(Fields& fields) {
    fields("bodyCollider", bodyCollider);
    fields("leftLocations", leftLocations);
    fields("rightLocations", rightLocations);
    fields("leftLocationsBack", leftLocationsBack);
    fields("rightLocationsBack", rightLocationsBack);
    fields("locationGameplay", locationGameplay);
    fields("enemySpawnLocations", enemySpawnLocations);
    fields("boss", boss);
    fields("schedule", schedule);
    door.Describe(fields);
    fields("normalRotationSpeed", normalRotationSpeed);
    fields("takeOffAngularSpeed", takeOffAngularSpeed);
    fields("travelAngle", travelAngle);
    fields("wanderingScale", wanderingScale);
    fields("outlined", outlined);
    fields("outlineWidth", outlineWidth);
    fields("leftBulb", leftBulb);
    fields("rightBulb", rightBulb);
    fields("decor", decor);
}

void MothershipComponent::onWake() {
    door.Init();
}

void MothershipComponent::onStart() {
    Owner().SetPosition(randomPosition());
    positionInterpolator.setTarget(randomPosition());
    scheduleNextMove();
}

// A new move is chosen in the same frame in which the old one is found to have ended. The parked
// ship has no move, so it passes through the else branch each frame, and that is where its bulbs
// are checked.
void MothershipComponent::onFrame() {
    if (positionInterpolator.isAnimated()) {
        Owner().SetPosition(positionInterpolator.value());
        updateRotation();
    } else {
        scheduleNextMove();
        checkBulbs();
    }
    door.Update();
}

void MothershipComponent::EnableMothershipGameplay(bool enable) {
    // Has to be cleared before FlyAway, which reads it to choose between a forced closing of the
    // door and the normal one with the boss's exit.
    gameplayisEnabled = enable;
    CancelCall({this, &MothershipComponent::endFlyingAway});
    isFlyingAway = false;
    if (!enable) {
        // A call that it has not answered yet must not carry over into the next game.
        willSwitchToGameplay = false;
        FlyAway(false, true);
    }
}

void MothershipComponent::BringMothershipToGameplay(bool withBoss) {
    // FlyAway sets the layer to BACK at once, so a call is also accepted while the ship is still
    // climbing away. It then takes effect when the climb ends.
    if (!gameplayisEnabled || (currentLayer != BACK && currentLayer != FRONT))
        return;
    hasBoss = withBoss;
    didTriggerGameplayActions = false;
    willSwitchToGameplay = true;
}

void MothershipComponent::InitBossLifeBar(Camera* camera, Handle<UIHUD> hudAbove) {
    if (boss && camera)
        boss->InitLifeBar(camera, std::move(hudAbove), false);
}

void MothershipComponent::scheduleNextMove() {
    if (currentLayer == BACK || currentLayer == FRONT) {
        startNextLeg();
        return;
    }
    enableColliders(true);
    if (!gameplayisEnabled)
        FlyAway(false, false);
    else if (currentLayer == GAMEPLAY_START)
        startDescent();
    else
        holdGameplayPosition();
}

void MothershipComponent::startNextLeg() {
    flipDirection();
    boss->Owner().SetActive(false);
    setScale(wanderingScale);
    const bool didFlyAway = previousLayer == GAMEPLAY;
    // The climb ended above the farm, so the ship jumps to a random place on one side and the
    // second flip sends it across to the other. FlyAway set LEFT, so it reappears on the right and
    // heads left.
    if (didFlyAway) {
        didTriggerFlyAway = false;
        DispatchEvent(SlingshotTargetEvent::EVT_MOTHERSHIP_DID_FLY_AWAY);
        positionInterpolator.setTarget(randomPosition());
        Owner().SetPosition(positionInterpolator.value());
        flipDirection();
    }
    enableColliders(didFlyAway);
    // Must follow the test for GAMEPLAY above. From here on the ship counts as wandering again,
    // and updateRotation tilts it.
    previousLayer = currentLayer;
    enableBulbs(willSwitchToGameplay);
    leftBulb->SetLightRange(WANDERING_LIGHT_RANGE * wanderingScale);
    rightBulb->SetLightRange(WANDERING_LIGHT_RANGE * wanderingScale);

    if (SharedRandom().Range(0, 2) == 0)
        currentLayer = currentLayer == BACK ? FRONT : BACK;
    // randomPosition reads currentLayer, so a called ship is put on FRONT to draw a front
    // location. GAMEPLAY_START may be set only after that draw.
    if (willSwitchToGameplay)
        currentLayer = FRONT;
    // Separate statements keep the order of the draws fixed: delay, time, then the position.
    const float delay = drawLegSeconds();
    const float time = drawLegSeconds();
    positionInterpolator.setTarget(randomPosition(), time, delay);

    if (std::exchange(willSwitchToGameplay, false)) {
        currentLayer = GAMEPLAY_START;
        boss->Owner().SetActive(hasBoss);
    }
}

void MothershipComponent::startDescent() {
    // On a boss visit the bulbs are off, so they can't end it.
    if (hasBoss)
        enableBulbs(false);
    else
        animateBulbs();
    // The same delay goes to the decor, the sounds, the warning and the move, which keeps them
    // together. With a delay of 6 seconds the ship arrives after 9.5.
    const float delay = drawLegSeconds();
    previousLayer = GAMEPLAY_START;
    currentLayer = GAMEPLAY;

    if (decor) {
        decor->GoToFPMothershipColor(VERTICAL_TRAVEL_TIME, delay);
        if (hasBoss)
            decor->EnableBossAmbient(VERTICAL_TRAVEL_TIME, delay);
    }
    // On scaled time like the descent itself, and only if that is still on: the motor would otherwise loop for good.
    CallAfter(delay, {this, &MothershipComponent::announceDescent});
    if (hud)
        hud->AppearWarningRed(delay);

    setScale(1);
    // The ship is moved straight to its start, 10 units above the gameplay position, and the
    // interpolator is set there too so that the descent doesn't begin at the last wandering place.
    Owner().SetPosition(gameplayStartPosition());
    positionInterpolator.setTarget(gameplayStartPosition());
    positionInterpolator.setTarget(locationGameplay->Position(), VERTICAL_TRAVEL_TIME, delay);
}

void MothershipComponent::setScale(float scale) {
    Owner().SetLocalScale(Vec3(scale));
    // Dividing by the scale cancels the shrinking: at scale 0.5 a width of 0.025 is set as 0.05.
    // The scale must not be 0.
    for (const Handle<Renderer>& renderer : outlined)
        if (renderer)
            renderer->OwnMaterial()->SetFloat(OUTLINE_WIDTH, outlineWidth / scale);
}

void MothershipComponent::announceDescent() {
    for (const auto group : {AudioGroups::MOTHERSHIP_ALARM, AudioGroups::MOTOR_SOUND, AudioGroups::MOTHERSHIP_BEEPS})
        AudioManager::Instance()->PlaySound(group);
}

// Runs every frame while the ship is parked, so the flag lets the door and bulbs start once per
// visit. BringMothershipToGameplay and FlyAway clear it.
void MothershipComponent::holdGameplayPosition() {
    previousLayer = GAMEPLAY;
    if (std::exchange(didTriggerGameplayActions, true))
        return;
    openTrapDoor();
    animateBulbs();
}

void MothershipComponent::FlyAway(bool withBulbs, bool waitForBoss) {
    // Lets one departure through per visit. The flag stays set until startNextLeg finds the ship
    // back from its climb.
    if ((currentLayer != GAMEPLAY_START && currentLayer != GAMEPLAY) || didTriggerFlyAway)
        return;
    // Comes before the boss is told to leave, so nothing it reports on the way out is handled or
    // passed on.
    listenToBoss(false);
    DispatchEvent(SlingshotEvent::EVT_MOTHERSHIP_WILL_FLY_AWAY);
    didTriggerFlyAway = true;
    if (withBulbs) {
        leftBulb->OnLeavePlayZone();
        rightBulb->OnLeavePlayZone();
        DispatchEvent(SlingshotEvent::EVT_DID_LIGHT_MOTHERSHIP_BULBS);
    } else {
        enableBulbs(false);
    }

    float delay = hasBoss && waitForBoss ? 0.5f : 0;
    // The climb and the fades wait for the door. Only the normal closing asks the boss to exit;
    // the forced one just waits 0.5 seconds for it if the caller wants that.
    if (gameplayisEnabled)
        delay = closeTrapDoor();
    else
        door.ForceClose(delay);
    if (decor) {
        decor->GoToFPNormalColor(VERTICAL_TRAVEL_TIME, delay);
        decor->DisableBossAmbient(VERTICAL_TRAVEL_TIME, delay);
    }

    isFlyingAway = true;
    // The flag covers the wait as well as the climb: with a delay of 1.5 seconds it drops after 5.
    CallAfter(delay + VERTICAL_TRAVEL_TIME, {this, &MothershipComponent::endFlyingAway});
    didTriggerGameplayActions = false;
    currentDirection = MothershipDirection::LEFT;
    currentLayer = BACK;
    previousLayer = GAMEPLAY;
    positionInterpolator.setTarget(gameplayStartPosition(), VERTICAL_TRAVEL_TIME, delay);
    CancelCall({this, &MothershipComponent::announceDescent});
    for (const auto group : {AudioGroups::MOTOR_SOUND, AudioGroups::MOTHERSHIP_BEEPS})
        AudioManager::Instance()->FadeOutAll(group, VERTICAL_TRAVEL_TIME, delay);
}

Vec3 MothershipComponent::randomPosition() const {
    const bool isLeft = currentDirection == MothershipDirection::LEFT;
    const auto& locations = currentLayer == FRONT ? (isLeft ? leftLocations : rightLocations)
                                                  : (isLeft ? leftLocationsBack : rightLocationsBack);
    // The upper bound is not drawn, so a list of four yields index 0 to 2. An empty list falls
    // back to the point above the farm.
    const int index = SharedRandom().Range(0, static_cast<int>(locations.size()) - 1);
    return locations.empty() ? gameplayStartPosition() : locations[index]->Position();
}

Vec3 MothershipComponent::gameplayStartPosition() const {
    return locationGameplay->Position() + 10.0f * Axis::UP;
}

void MothershipComponent::updateRotation() {
    Vec3 angles = Owner().LocalEuler();
    // Roll is set afresh each frame, while yaw builds up from the current angle and pauses as the
    // door closes.
    angles.z = 0;
    if (!door.IsClosing())
        angles.y += normalRotationSpeed * Time().delta;

    // The descent is flown upright with no yaw. A wandering ship leans to the side it is heading
    // for, and one on its called leg matches no branch and stays level.
    if (currentLayer == GAMEPLAY && previousLayer == GAMEPLAY_START)
        angles = Vec3(0);
    else if (currentLayer != GAMEPLAY_START && previousLayer != GAMEPLAY)
        angles.z = currentDirection == MothershipDirection::LEFT ? travelAngle : -travelAngle;
    else if (currentLayer != GAMEPLAY_START && !door.IsClosing())
        angles.z = takeOffAngularSpeed * Time().delta;
    Owner().SetLocalEuler(angles);
}

void MothershipComponent::flipDirection() {
    using enum MothershipDirection;
    currentDirection = currentDirection == LEFT ? RIGHT : LEFT;
}

void MothershipComponent::enableColliders(bool enable) {
    for (const Handle<Collider>& collider : bodyCollider)
        collider->SetEnabled(enable);
}

void MothershipComponent::enableBulbs(bool enable) {
    leftBulb->EnableBulb(enable);
    rightBulb->EnableBulb(enable);
}

void MothershipComponent::animateBulbs() {
    leftBulb->AnimateLightRange(true);
    rightBulb->AnimateLightRange(true);
}

void MothershipComponent::checkBulbs() {
    // A disabled bulb also reports itself collided, so IsEnabled has to be tested too, or a boss
    // visit would count as a success at once.
    if (leftBulb->IsEnabled() && rightBulb->IsEnabled() && leftBulb->IsCollided() && rightBulb->IsCollided()) {
        ++mothershipSuccessCount;
        FlyAway(true, false);
    }
}

void MothershipComponent::openTrapDoor() {
    if (door.IsOpening() || door.IsClosing())
        return;
    // The opening time is passed on as the boss's delay, so that it comes out once the door has
    // opened.
    const float openingTime = door.Open();
    if (hasBoss) {
        boss->EnterBoss(BOSS_TRAVEL_TIME, openingTime);
        listenToBoss(true);
    }
    DispatchEvent(SlingshotEvent::EVT_WILL_OPEN_MOTHERSHIP);
}

float MothershipComponent::closeTrapDoor() {
    if (door.IsClosing())
        return 0;
    if (hasBoss)
        boss->ExitBoss(BOSS_TRAVEL_TIME, 0);
    // With a boss the door is given 1.5 seconds, the time the boss needs to get back in. The
    // result becomes FlyAway's delay.
    return door.Close(hasBoss ? BOSS_TRAVEL_TIME : 0);
}

void MothershipComponent::listenToBoss(bool listen) {
    // One table serves both adding and removing, so the two can't drift apart and leave a listener
    // behind.
    const std::pair<std::string_view, Listener> listeners[] = {
        {SlingshotEvent::EVT_DID_HIT_BOSS, {this, &MothershipComponent::onBossHit}},
        {SlingshotEvent::EVT_BOSS_ENTERED, {this, &MothershipComponent::onBossEntered}},
        {SlingshotEvent::EVT_DID_HIT_HARD_TARGET, {this, &MothershipComponent::onBossLostLife}},
        {SlingshotEvent::EVT_BOSS_EXIT, {this, &MothershipComponent::onBossExit}},
    };
    for (const auto& [type, listener] : listeners) {
        if (listen)
            boss->AddEventListener(type, listener);
        else
            boss->RemoveEventListener(type, listener);
    }
}

void MothershipComponent::onBossHit(std::string_view type) {
    if (hasBoss)
        DispatchEvent(type);
}

void MothershipComponent::onBossLostLife() {
    if (boss->CurrentLife() != 0)
        return;
    // Raised before the event goes out, so its handlers see the new count. The count also shortens
    // or lengthens the boss's wait between dives and can make them hard.
    ++boss->NbKills;
    DispatchEvent(SlingshotEvent::EVT_BOSS_DESTROY);
    FlyAway(false, false);
}

void MothershipComponent::onBossEntered(std::string_view type) {
    if (!hasBoss)
        return;
    if (decor)
        decor->EnableBossAmbient(1.5f, 0);
    DispatchEvent(type);
}

// FlyAway stops listening before the boss exits and fades the ambient itself, so that departure
// doesn't come through here.
void MothershipComponent::onBossExit() {
    if (hasBoss && decor)
        decor->DisableBossAmbient(1, 0);
}

} // namespace Tarvo
