/*
 * Turns the distance between the drag point and the mid point into tension, power, speed and
 * angle, and launches projectiles with them. UpdateValues stores the aim and has to run after the
 * drag point has moved, since CanShoot and a shot with the current aim read the stored values. The
 * three launch forms end in the one that takes a power and a direction, which also applies the
 * running bonus. StartBonus sets the bonus and its counters, OnShootSlingshot takes shots from it,
 * and onFrame counts its time and shows the matching objects.
 */
#include "slingshot/launcher/SlingshotComponent.h"

#include "engine/render/LineRenderer.h"
#include "engine/render/ParticleSystem.h"
#include "presentation/animation/ColorPingPong.h"
#include "presentation/animation/ScaleBounce.h"
#include "presentation/audio/AudioManager.h"
#include "slingshot/launcher/SlingshotProjectileBase.h"
#include "slingshot/launcher/SlingshotTrajectoryComponent.h"

namespace Tarvo {
namespace {

/// The pouch shows its full-tension colour from this far below the maximum.
constexpr float NEARLY_FULL_TENSION = 1;
constexpr float POUCH_PULSE_SECONDS = 0.6f;

// Added sideways to a unit direction: a shot at right angles to the side axis turns by about 14
// degrees.
constexpr float SIDE_SHOT_TURN = 0.25f;
constexpr float SIDE_SHOT_OFFSET = 1.2f;

// A missing object counts as the world's origin, so the callers need no check of their own.
Vec3 positionOf(const SceneObject* object) {
    return object ? object->Position() : Vec3(0);
}

void restart(ParticleSystem& particles) {
    particles.Stop();
    particles.Owner().SetActive(true);
    particles.Play();
}

} // namespace

void SlingshotComponent::Describe(Fields& fields) {
    fields("useEngineUpdate", useEngineUpdate);
    fields("slingshotLineLeft", leftRope.line);
    fields("slingshotLineRight", rightRope.line);
    fields("startLineWidth", startLineWidth);
    fields("endLineWidth", endLineWidth);
    fields("minLineLength", minLineLength);
    fields("anchorLeft", leftRope.anchor);
    fields("anchorRight", rightRope.anchor);
    fields("anchorLeftHolder", leftRope.holder);
    fields("anchorRightHolder", rightRope.holder);
    fields("trajectory", trajectory);
    fields("dragPoint", dragPoint);
    fields("shootSource", shootSource);
    fields("midPoint", midPoint);
    fields("holderColor", holderColor);
    fields("holderColorNormal", holderColorNormal);
    fields("holderColorMax", holderColorMax);
    fields("defaultProjectileColor", defaultProjectileColor);
    fields("projectileNormal", projectileNormal);
    fields("projectileBomb", projectileBomb);
    fields("projectileMachineGun", projectileMachineGun);
    fields("projectileStacksX3", projectileStacksX3);
    fields("projectileBouncy", projectileBouncy);
    fields("machineGunFX", machineGunFX);
    fields("defaultProjectileScaleBounce", defaultProjectileScaleBounce);
    fields("bouncyFloor", bouncyFloor);
    fields("flashBonusParticles", flashBonusParticles);
    fields("starsBonusParticles", starsBonusParticles);
    fields("slingshotPower", slingshotPower);
    fields("maxRopeTension", maxRopeTension);
    fields("minRopeTension", minRopeTension);
}

void SlingshotComponent::onWake() {
    ComponentDispatcher::onWake();
    SetDragPointPosition(MidPointPosition());
    for (const Rope* rope : {&leftRope, &rightRope}) {
        drawRope(*rope);
        if (rope->line) {
            rope->line->startWidth = startLineWidth;
            rope->line->endWidth = endLineWidth;
        }
    }
    // NONE returns before the burst in StartBonus, so this clears the counters without a sound or
    // particles.
    StartBonus(BonusType::NONE, 0);
}

void SlingshotComponent::onStart() {
    DisableScaleBounce();
}

void SlingshotComponent::onFrame() {
    if (useEngineUpdate)
        UpdateValues();
    // Where no game drives it, as in the hub, the pouch still moves: a camera that stands aside leans it.
    drawRope(leftRope);
    drawRope(rightRope);
    showBonus();
    // While time stands still, a bonus neither counts on nor ends, even if its time has already
    // run out.
    if (Time().scale != 0)
        advanceBonuses();
}

// The aim

Vec3 SlingshotComponent::ShootSourcePosition() const {
    return positionOf(shootSource);
}

Vec3 SlingshotComponent::DragPointPosition() const {
    return positionOf(dragPoint);
}

Vec3 SlingshotComponent::MidPointPosition() const {
    return positionOf(midPoint);
}

void SlingshotComponent::SetDragPointPosition(const Vec3& position) {
    if (dragPoint)
        dragPoint->SetPosition(position);
}

void SlingshotComponent::SetTrajectoryActive(bool active) {
    // Showing is refused while the pull is too short to shoot, and during the triple and king size
    // bonuses. The conditions are tested only in this call, so it has to be repeated when the
    // tension or the bonus changes.
    if (trajectory)
        trajectory->SetActive(active && CanShoot() && currentBonus != BonusType::STACKS_X_3 &&
                              currentBonus != BonusType::KING_SIZE);
}

void SlingshotComponent::SetPlayZoneBounds(const Box& bounds) {
    if (trajectory)
        trajectory->SetPlayZoneBounds(bounds);
}

void SlingshotComponent::UpdateValues() {
    // Kept before the new speed is worked out, so that DeltaVelocity is the change between two
    // calls. A second call with an unmoved drag point makes it 0.
    previousSlingshotVelocity = currentVelocity;
    drawRope(leftRope);
    drawRope(rightRope);

    const Vec3 mid = MidPointPosition();
    const Vec3 pull = DragPointPosition() - mid;
    aimDirection = mid - Normalized(pull);
    // A longer drag than the maximum adds nothing. With the default values, a drag of 4 gives
    // power 4 and speed 10, and from 8 onwards the speed stays at 20.
    currentRopeTension = Clamp(Length(pull), 0, maxRopeTension);
    currentPower = currentRopeTension * slingshotPower;
    currentVelocity = currentPower * SPEED_PER_POWER;

    const Vec3 source = ShootSourcePosition();
    // Measured along the line from the shoot source to the mid point: a source straight below the
    // mid point gives 90 degrees. The sign is decided separately, by whether the aim point lies
    // below the source.
    const float angle = Angle(Normalized(mid - source), Axis::RIGHT);
    currentAngleDeg = aimDirection.y < source.y ? -angle : angle;

    // Needs the new tension, which decides both whether the pouch pulses and in which colour.
    updatePouchColor();
    if (trajectory)
        trajectory->UpdatePoints();
}

void SlingshotComponent::drawRope(const Rope& rope) const {
    if (!rope.line)
        return;
    const Vec3 anchor = positionOf(rope.anchor);
    const Vec3 holder = positionOf(rope.holder);
    // The widths are divided by this length, so its lower limit keeps a slack rope from growing
    // ever thicker. With the defaults, the fork's end is 0.05 wide at length 3 and at most about
    // 0.23, at 0.65 or less.
    const float length = std::max(Distance(anchor, holder), minLineLength);
    rope.line->points = {anchor, holder};
    rope.line->startWidth = startLineWidth / length;
    rope.line->endWidth = endLineWidth / length;
}

void SlingshotComponent::updatePouchColor() {
    if (!holderColor)
        return;
    for (ColorPingPong* pulse : {holderColor.Get(), defaultProjectileColor.Get()}) {
        if (!pulse)
            continue;
        // Under the machine gun bonus CanShoot holds without any pull, so the pouch pulses even at
        // rest.
        pulse->enable = CanShoot();
        if (pulse->enable) {
            // With a maximum of 8, the second colour changes from normal to full at a tension of
            // 7.
            pulse->color1 = pulse->OriginalColor();
            pulse->color2 =
                currentRopeTension < maxRopeTension - NEARLY_FULL_TENSION ? holderColorNormal : holderColorMax;
            pulse->pingPongLength = POUCH_PULSE_SECONDS;
        }
    }
}

// Shots

void SlingshotComponent::ShootProjectile(SlingshotProjectileBase* projectile, ShotPosition positionIndex) {
    // The check has to come first because the projectile's position is read for the call. The full
    // form checks again for callers that reach it directly.
    if (projectile)
        ShootProjectile(currentPower, projectile, GetShotDirection(), projectile->Owner().Position(), positionIndex);
}

void SlingshotComponent::ShootProjectile(SlingshotProjectileBase* projectile, const Vec3& velocity,
                                         const Vec3& position) {
    // The vector is measured in power, not in speed: a length of 4 launches a projectile of mass 1
    // at speed 10.
    ShootProjectile(Length(velocity), projectile, Normalized(velocity), position, ShotPosition::Center);
}

void SlingshotComponent::ShootProjectile(float power, SlingshotProjectileBase* projectile, Vec3 direction,
                                         const Vec3& position, ShotPosition positionIndex) {
    if (!projectile)
        return;
    // The machine gun ignores the drag. The power is replaced here, before the sounds, the impulse
    // and the spin are worked out from it.
    if (currentBonus == BonusType::MACHINE_GUN)
        power = MACHINE_GUN_POWER;
    playShotSounds(power);

    projectile->Owner().SetPosition(position);
    // Set for each shot, on or off, because Reset leaves the pulse of a pooled projectile as its
    // last shot had it.
    projectile->EnableColorPingPong(currentBonus == BonusType::MACHINE_GUN || currentBonus == BonusType::BOUNCY);
    if (positionIndex != ShotPosition::Center) {
        const Vec3 side = positionIndex == ShotPosition::Left ? Axis::LEFT : Axis::RIGHT;
        // Normalised again, so that a side shot gets the same impulse as one from the centre.
        direction = Normalized(direction + side * SIDE_SHOT_TURN);
        projectile->Owner().Move(side * SIDE_SHOT_OFFSET);
    }

    // The spin grows with the square of the power while the push grows in step with it: from power
    // 4 to 8 the push goes from 10 to 20, but the spin from 40 to 160.
    const float spin = power * power * SPEED_PER_POWER;
    projectile->AddForce(direction * power * SPEED_PER_POWER);
    projectile->GetBody().AddTorque(Owner().Up() * spin, Push::Impulse, Axes::Body);
    // Has to follow playShotSounds: a bomb clears currentBonus in here, and its extra sound would
    // no longer be chosen.
    applyBonusToShot(*projectile, spin);
    // Stored before the event goes out, so that a listener that asks LastShot gets this
    // projectile.
    lastShot = projectile;
    DispatchEvent(SlingshotEvent::EVT_DID_SHOOT_PROJECTILE);
}

void SlingshotComponent::playShotSounds(float power) const {
    AudioManager& audio = *AudioManager::Instance();
    if (currentBonus == BonusType::MACHINE_GUN)
        return audio.PlaySound(AudioGroups::MACHINE_GUN_SHOT);
    // Power 2.5 gives 0 and power 8.5 gives 1; a full pull at the default values reaches about
    // 0.92.
    const float strength = (power - 2.5f) / 6;
    audio.PlaySound(AudioGroups::SLINGSHOT_RELEASE, 0, {}, 0.6f, Lerp(0.2f, 3.0f, strength));
    // The last argument falls as the shot gets stronger, whereas that of the release sound rises.
    audio.PlaySound(AudioGroups::BASIC_SHOT, 0.05f, {}, Lerp(0.1f, 0.5f, strength), Lerp(3.0f, 0.2f, strength));
    if (currentBonus == BonusType::BOMB)
        audio.PlaySound(AudioGroups::SLINGSHOT_COWABOMBA, 0.1f);
}

void SlingshotComponent::applyBonusToShot(SlingshotProjectileBase& projectile, float spin) {
    // Comes on top of the spin about the up axis that ShootProjectile has already given.
    const auto tumble = [&] { projectile.GetBody().AddTorque(Owner().Right() * spin, Push::Impulse, Axes::Body); };
    switch (currentBonus) {
    case BonusType::BOMB:
        // A bomb lasts for one shot, whatever its duration. This bypasses endBonus, so no
        // EVT_BONUS_ENDED is sent, and a later OnShootSlingshot finds no bonus left to end.
        StartBonus(BonusType::NONE, 0);
        break;
    case BonusType::MACHINE_GUN: {
        tumble();
        const float seconds = SharedRandom().Range(0.8f, 1.0f);
        projectile.ScaleInTime(seconds, SharedRandom().Range(0.8f, 1.2f));
        break;
    }
    case BonusType::STACKS_X_3:
        // Shots that leave side by side start close together, so each ignores other projectiles
        // for its first 0.2 seconds.
        projectile.IgnoreProjectileCollisions(0.2f);
        projectile.ScaleInTime(0.5f, 1.1f);
        break;
    case BonusType::KING_SIZE:
        projectile.ScaleInTime(0.2f, SharedRandom().Range(2.0f, 2.5f));
        tumble();
        break;
    case BonusType::BOUNCY:
    case BonusType::FORCE_FIELD:
    case BonusType::NONE:
        break;
    }
}

// Bonuses

void SlingshotComponent::StartBonus(BonusType type, float duration) {
    bonusDuration = duration;
    currentBonus = type;
    currentBonusTime = 0;
    // The fraction is dropped for the shots only: a timed bonus of 5.5 has 5 shots but runs for up
    // to 5.5 seconds.
    currentBonusAmount = static_cast<int>(duration);
    // Also ends the pouch's bounce when another bonus replaces king size before it has run out.
    if (type != BonusType::KING_SIZE)
        DisableScaleBounce();
    if (type == BonusType::NONE)
        return;
    playBonusBurst(AudioGroups::SIR_YES_SIR);
    if (type == BonusType::KING_SIZE)
        defaultProjectileScaleBounce->Enable();
}

// The score bonus has its own type and timer, so it can run beside a shot bonus and neither resets
// the other.
void SlingshotComponent::StartScoreBonus(ScoreBonusType type, float duration) {
    bonusScoreDuration = duration;
    currentScoreBonus = type;
    currentScoreBonusTime = 0;
    if (type != ScoreBonusType::NONE)
        playBonusBurst(AudioGroups::BONUS_SCORE);
}

void SlingshotComponent::playBonusBurst(std::string_view sound) {
    AudioManager::Instance()->PlaySound(sound);
    restart(*flashBonusParticles);
    starsBonusParticles->Owner().SetPosition(flashBonusParticles->Owner().Position());
    restart(*starsBonusParticles);
}

void SlingshotComponent::OnShootSlingshot() {
    // A bonus started with 3 goes to 2, 1 and 0, and ends on the third call. Without a bonus the
    // count stays at 0 and endBonus returns at once.
    currentBonusAmount = std::max(currentBonusAmount - 1, 0);
    if (currentBonusAmount == 0)
        endBonus();
}

void SlingshotComponent::endBonus() {
    if (currentBonus == BonusType::NONE)
        return;
    // Saved before StartBonus overwrites it. The event goes out last, when CurrentBonus is already
    // NONE, so a bonus that a listener starts in reply is not wiped out by this call.
    evt.previousBonusType = currentBonus;
    StartBonus(BonusType::NONE, 0);
    DispatchEvent(SlingshotEvent::EVT_BONUS_ENDED, evt);
}

void SlingshotComponent::DisableScaleBounce() {
    defaultProjectileScaleBounce->Disable();
}

void SlingshotComponent::PlayMachineGunFX() {
    if (currentBonus == BonusType::MACHINE_GUN)
        machineGunFX->Play();
}

// The objects follow currentBonus on each frame, so code that changes the bonus need not touch
// them. Force field and king size keep the normal projectile in the pouch.
void SlingshotComponent::showBonus() {
    using enum BonusType;
    bouncyFloor->SetActive(currentBonus == BOUNCY);
    projectileBomb->SetActive(currentBonus == BOMB);
    projectileStacksX3->SetActive(currentBonus == STACKS_X_3);
    projectileMachineGun->SetActive(currentBonus == MACHINE_GUN);
    projectileBouncy->SetActive(currentBonus == BOUNCY);
    projectileNormal->SetActive(currentBonus == NONE || currentBonus == FORCE_FIELD || currentBonus == KING_SIZE);
}

void SlingshotComponent::advanceBonuses() {
    if (HasTimeBonus()) {
        // Tested before the time is added, so the bonus ends on the frame after its time has been
        // used up. Running out of shots can end it earlier, through OnShootSlingshot.
        if (currentBonusTime < bonusDuration)
            currentBonusTime += Time().delta;
        else
            endBonus();
    }
    // Ending the score bonus sets its duration to 0 and its type to NONE, after which neither
    // branch runs until a new one starts.
    if (currentScoreBonusTime < bonusScoreDuration)
        currentScoreBonusTime += Time().delta;
    else if (currentScoreBonus != ScoreBonusType::NONE)
        StartScoreBonus(ScoreBonusType::NONE, 0);
}

} // namespace Tarvo
