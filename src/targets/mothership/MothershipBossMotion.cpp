/*
 * Moves the mothership's boss from frame to frame: its breathing, the turning of body and eyeball,
 * and its dives below the ship. The other methods store targets and flags, and updateMotion
 * carries them out. Turning feeds itself, as a finished rotation schedules a random next one. A
 * dive runs from scheduleDive through moveAround and a chain of legs to endDive, which schedules
 * another while the boss lives. initMotion must come first, since it records the rest poses.
 */
#include "engine/scene/Engine.h"
#include "presentation/api/AudioNames.h"
#include "presentation/audio/AudioManager.h"
#include "targets/mothership/MothershipBoss.h"

namespace Tarvo {
namespace {

/// How far to either side a dive swings.
constexpr float SWING = 2.8f;

/// Each angle in plus or minus its bound, drawn in the order x, y, z. A bound of 0 takes no draw.
Vec3 drawAngles(const Vec3& bounds) {
    Vec3 angles;
    for (int axis = 0; axis < 3; ++axis)
        if (bounds[axis] != 0)
            angles[axis] = SharedRandom().Range(-bounds[axis], bounds[axis]);
    return angles;
}

} // namespace

void MothershipBoss::initMotion() {
    initialGlobalLocalScale = globalRoot->LocalScale();
    initialGlobalLocalPosition = globalRoot->LocalPosition();
    globalScale.setTarget(initialGlobalLocalScale);
    bossPosition.setTarget(Owner().LocalPosition());
    goDownLocation = bossLocationActive->LocalPosition() - Vec3(0, 2, 0);
    initialBodyLocalScale = body.object->LocalScale();
    breatheInterpolator.setTarget(initialBodyLocalScale);

    body.rest = body.object->LocalRotation();
    eyeBall.rest = eyeBall.object->LocalRotation();
    // It faces -Z, so looking down is a negative pitch.
    body.whileDiving = FromEuler(ToEuler(body.rest) - Vec3(20, 0, 0));
    eyeBall.whileDiving = FromEuler(ToEuler(eyeBall.rest) - Vec3(10, 0, 0));
    scheduleRandomRotation(drawRotationDelay());
}

void MothershipBoss::updateMotion() {
    if (globalScale.isAnimated())
        globalRoot->SetLocalScale(globalScale.value());
    updateBreathing();
    if (bossPosition.isAnimated())
        Owner().SetLocalPosition(bossPosition.value());
    if (isRotatingCrazy)
        updateCrazySpin();
    else if (isRotatingBoss)
        updateRotation();
}

// When one breath ends, the next is set up from the current life. Lost life makes it deeper and
// quicker: at half life hurt is 0.5, which adds 0.0475 to the scale over 0.55 seconds.
void MothershipBoss::updateBreathing() {
    if (breatheInterpolator.isAnimated()) {
        const Vec3 scale = breatheInterpolator.value();
        // In a dive the whole boss bobs with its breath: a scale 0.04 above the initial one lifts
        // it by 0.1. Otherwise the root goes back to its initial position.
        const float lift = isMovingAround ? 2.5f * (scale.y - initialBodyLocalScale.y) : 0;
        body.object->SetLocalScale(scale);
        globalRoot->SetLocalPosition(initialGlobalLocalPosition + lift * Axis::UP);
        return;
    }
    if (bossEntered && !isResting && !isCapturing())
        AudioManager::Instance()->PlaySound(AudioGroups::BOSS_BREATH);
    const float hurt = 1 - CurrentLifeRatio();
    breatheInterpolator.setTarget(body.object->LocalScale());
    breatheInterpolator.setTarget(initialBodyLocalScale + Lerp(0.025f, 0.07f, hurt), Lerp(0.8f, 0.3f, hurt),
                                  AnimatedInterpolationMode::Bounce);
}

// Replaces the end callback along with the target, so the last caller decides what follows. The
// first setTarget makes the timed move start from the current position.
void MothershipBoss::moveTo(const Vec3& localPosition, float time, float delay, Callback<> then) {
    bossPosition.interpolationEndedCallbackBlank = std::move(then);
    bossPosition.setTarget(Owner().LocalPosition());
    bossPosition.setTarget(localPosition, time, delay);
}

void MothershipBoss::scaleTo(float factor, float time) {
    globalScale.setTarget(globalRoot->LocalScale());
    globalScale.setTarget(initialGlobalLocalScale * factor, time);
}

float MothershipBoss::drawRotationDelay() const {
    if (isCapturing())
        return 0;
    if (!bossEntered)
        return SharedRandom().Range(0.0f, 2.0f);
    if (isMovingAround)
        return isHealthy() ? 1 : 0.5f;
    return isRotatingCrazy ? crazyBossRotationDuration + 2 : 1;
}

void MothershipBoss::scheduleRotation(float delay, const Quat& bodyTarget, const Quat& eyeBallTarget) {
    // Holds the turn at zero until startRotation is called. Starting from the pose of the moment
    // avoids a jump when a turn is cut short.
    isRotatingBoss = false;
    bossRotationT = 0;
    body.start = body.object->LocalRotation();
    eyeBall.start = eyeBall.object->LocalRotation();
    body.target = isCapturing() ? body.whileDiving : bodyTarget;
    eyeBall.target = isCapturing() ? eyeBall.whileDiving : eyeBallTarget;
    CallAfter(isCapturing() ? 0 : delay, {this, &MothershipBoss::startRotation});
}

void MothershipBoss::scheduleRestRotation(float delay) {
    CancelCall({this, &MothershipBoss::startRotation});
    scheduleRotation(delay, body.rest, eyeBall.rest);
}

void MothershipBoss::scheduleRandomRotation(float delay) {
    const Vec3 restAngles = ToEuler(body.rest);
    if (!bossEntered) {
        // Drawn in its own statement, because C++ leaves the evaluation order of arguments open
        // and the order of draws would vary.
        const Quat bodyTarget = SharedRandom().Rotation();
        scheduleRotation(delay, bodyTarget, FromEuler(restAngles + drawAngles({10, 2, 0})));
        return;
    }
    // The upper bound is never drawn, so one chance in four gives the wide turn.
    const float amplitude = SharedRandom().Range(0, 4) == 0 ? 50 : 20;
    Quat bodyTarget = FromEuler(restAngles + drawAngles(Vec3(amplitude)));
    Vec3 glance = drawAngles({5, 2, 0});
    if (isMovingAround || isCapturing()) {
        bodyTarget = body.whileDiving;
        glance = drawAngles({5, 2, 0});
    }
    scheduleRotation(delay, bodyTarget, FromEuler(restAngles + glance));
}

void MothershipBoss::updateRotation() {
    const float blend = bodyRotationCurve.Evaluate(bossRotationT);
    const float speed = Lerp(minBossRotationSpeed, maxBossRotationSpeed, rotationSpeedCurve.Evaluate(bossRotationT));
    for (const Turning* part : {&body, &eyeBall})
        part->object->SetLocalRotation(Slerp(part->start, part->target, blend));
    bossRotationT += speed * Time().delta * (isCapturing() ? 1.5f : 1);
    if (bossRotationT > 1)
        scheduleRandomRotation(drawRotationDelay());
}

void MothershipBoss::startCrazySpin(bool slow) {
    crazyButSlow = slow;
    CancelCall({this, &MothershipBoss::startRotation});
    // Must be set before drawRotationDelay, which for an entered boss outside a dive or capture
    // then waits out the spin plus 2 seconds.
    isRotatingCrazy = true;
    crazyBossRotationCurrTime = 0;
    scheduleRandomRotation(drawRotationDelay());
}

void MothershipBoss::updateCrazySpin() {
    // The spin turns by an angle per frame, not by elapsed time, so a pause has to be caught here.
    if (Time().scale == 0)
        return;
    // Degrees a frame.
    const float progress = InverseLerp(0, crazyBossRotationDuration, crazyBossRotationCurrTime);
    body.object->Rotate(crazyButSlow ? Vec3(0, Lerp(10.f, 1.f, progress), 0) : Vec3(Lerp(20.f, 1.f, progress)));
    eyeBall.object->Rotate({0.1f, 0.05f, 0});
    crazyBossRotationCurrTime += Time().delta;
    if (crazyBossRotationCurrTime <= crazyBossRotationDuration)
        return;
    isRotatingCrazy = false;
    // The turn scheduled with the spin took its start pose beforehand. Without a fresh one the
    // body would snap back.
    body.start = body.object->LocalRotation();
    eyeBall.start = eyeBall.object->LocalRotation();
}

void MothershipBoss::scheduleDive() {
    const float life = CurrentLifeRatio();
    CancelCall({this, &MothershipBoss::moveAround});
    // After a kill, a wounded boss waits longer: with one kill, 5 seconds at full life and 12.5 at
    // half.
    CallAfter(NbKills == 0   ? 10
              : NbKills == 1 ? Lerp(20.f, 5.f, life)
                             : Lerp(15.f, 4.f, life),
              {this, &MothershipBoss::moveAround});
}

void MothershipBoss::moveAround() {
    if (CurrentLifeRatio() == 0 || isResting || isMovingAround || lockMoveAround || !bossEntered)
        return;
    if (targetMagnet)
        scheduleRotation(0, body.whileDiving, eyeBall.whileDiving);
    moveAroundCount = 0;
    isMovingAround = true;

    const float time = byKills(3, 1);
    scaleTo(0.8f, time);
    // Four kills make a hard dive certain. With two or three, an unhealthy boss has one chance in
    // three or two.
    const bool isHard = NbKills >= 4 || (NbKills >= 2 && !isHealthy() && SharedRandom().Range(0, 5 - NbKills) == 0);
    moveTo(goDownLocation, time, 0, {this, isHard ? &MothershipBoss::nextHardLeg : &MothershipBoss::nextEasyLeg});
}

bool MothershipBoss::beginLeg() {
    if (!isMovingAround)
        return false;
    ++moveAroundCount;
    if (SharedRandom().Range(0, 2) == 0)
        startCrazySpin(true);
    return true;
}

// Runs after the descent and again after each leg, because the legs set a target without touching
// the callback that moveTo stored. Odd counts swing out and even ones return to the middle: 1 goes
// to x -2.8, 2 to the middle, 3 to x 2.8.
void MothershipBoss::nextEasyLeg() {
    if (!beginLeg())
        return;
    const float time = isHealthy() ? 2 : 1;
    const float delay = isHealthy() ? 1.5f : 0.8f;
    const Vec3 side(moveAroundCount % 3 == 0 ? SWING : -SWING, -1, 0);
    if (moveAroundCount >= targetMoveAroundCount)
        goBackToShip(time);
    else if (moveAroundCount % 2 == 0)
        bossPosition.setTarget(goDownLocation, time, delay);
    else
        bossPosition.setTarget(goDownLocation + side, time, delay, moveAroundCurve);
}

// Counts 1 to 4 visit the corners in turn, and the fifth call goes back.
void MothershipBoss::nextHardLeg() {
    constexpr Vec3 CORNERS[] = {{-SWING, 0, 0}, {SWING, -1.8f, 0}, {SWING, 0, 0}, {-SWING, -1.8f, 0}};
    if (!beginLeg())
        return;
    const float time = isHealthy() ? 2 : 1;
    if (moveAroundCount > std::ssize(CORNERS))
        goBackToShip(time);
    else
        bossPosition.setTarget(goDownLocation + CORNERS[moveAroundCount - 1], time, isHealthy() ? 1 : 0,
                               moveAroundCurve);
}

void MothershipBoss::goBackToShip(float time) {
    // Clearing the flag lets one return through per dive and makes beginLeg refuse further legs.
    // Half of the time goes to this move, the other half to endDive's.
    if (!std::exchange(isMovingAround, false))
        return;
    scaleTo(1, time / 2);
    moveTo(goDownLocation, time / 2, 0, {this, &MothershipBoss::endDive});
}

void MothershipBoss::endDive() {
    const bool isAlive = CurrentLifeRatio() > 0;
    CancelCall({this, &MothershipBoss::moveAround});
    moveAroundCount = 0;
    // The null callback replaces endDive, which would otherwise run again when this move ends.
    moveTo((isAlive ? bossLocationActive : bossLocationInactive)->LocalPosition(), bossPosition.duration(), 0, nullptr);
    if (isAlive)
        scheduleDive();
}

} // namespace Tarvo
