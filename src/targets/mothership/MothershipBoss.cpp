/*
 * Runs the boss's comings and goings, its music and its reaction to a hit. EnterBoss() restores
 * life and calls enter(), which moves it to the active location; onArrived() then sets
 * bossEntered, without which no capture starts. A hit stops a running capture, has the cow put
 * back, shuts the eye, and ends in a return to the ship or a retreat through ExitBoss(). After a
 * retreat comeBack() calls enter() again with the life that is left.
 */
#include "targets/mothership/MothershipBoss.h"

#include "engine/assets/Fields.h"
#include "engine/physics/Collider.h"
#include "engine/render/Glow.h"
#include "engine/render/LineRenderer.h"
#include "engine/scene/Engine.h"
#include "presentation/animation/ColorPingPong.h"
#include "presentation/api/AudioNames.h"
#include "presentation/audio/AudioManager.h"
#include "slingshot/api/SlingshotEvent.h"

namespace Tarvo {

void MothershipBoss::Describe(Fields& fields) {
    SlingshotTarget::Describe(fields);
    fields("bossLocationInactive", bossLocationInactive);
    fields("bossLocationActive", bossLocationActive);
    fields("globalRoot", globalRoot);
    fields("damageRenderers", damageRenderers);
    fields("damageColor1", damageColor1);
    fields("damageColor2", damageColor2);

    fields("upperEyeTransform", eyelids[0].object);
    fields("upperEyeOpenRotation", eyelids[0].openPose);
    fields("upperEyeClosedRotation", eyelids[0].closedPose);
    fields("lowerEyeTransform", eyelids[1].object);
    fields("lowerEyeOpenRotation", eyelids[1].openPose);
    fields("lowerEyeClosedRotation", eyelids[1].closedPose);
    fields("eyelidSpeed", eyelidSpeed);

    fields("bossBodyTransform", body.object);
    fields("eyeBallTransform", eyeBall.object);
    fields("rotationSpeedCurve", rotationSpeedCurve);
    fields("bodyRotationCurve", bodyRotationCurve);
    fields("maxBossRotationSpeed", maxBossRotationSpeed);
    fields("minBossRotationSpeed", minBossRotationSpeed);
    fields("crazyBossRotationDuration", crazyBossRotationDuration);
    fields("moveAroundCurve", moveAroundCurve);

    fields("captureLines", captureLines);
    fields("captureLineAnchor", captureLineAnchor);
    fields("eyeBallHalo", eyeBallHalo);
    fields("eyeBallCaptureColor", eyeBallCaptureColor);
    fields("replaceMagnetSpeed", replaceMagnetSpeed);
    fields("levitationCurve", levitationCurve);
    fields("replaceCurve", replaceCurve);
}

void MothershipBoss::onWake() {
    SlingshotTarget::onWake();
    initCapture();
    initMotion();
    forceEyeOpen();
    onEyeOpen();
    scheduleCaptureAttempts();
    // Set last, so that a Reset() before this point skips its ExitBoss().
    isSetUp = true;
}

void MothershipBoss::Reset() {
    // A cow that was being put back would otherwise stay seized, and the boss invulnerable.
    lockReleaseMagnet = false;
    const TargetLifeBar kept = lifeBar;
    SlingshotTarget::Reset();
    lifeBar.camera = kept.camera;
    lifeBar.hud = kept.hud;

    // Whatever schedules a call has to come after this, or it would be cancelled too. It also ends
    // the old capture timer, which would otherwise run beside the new one.
    CancelAllCalls();
    StopAllRoutines();
    restoreLife();
    DangerGlow(true);
    setDamageColor(damageColor1);
    showCaptureLines(false);
    isMovingAround = false;
    isBlinking = false;
    scheduleRandomRotation(drawRotationDelay());
    areEyelidsClosing = false;
    // Needs the restored life and the cleared isBlinking above: onEyeOpen() reads both to decide
    // whether the boss can be hurt.
    onEyeOpen();
    scheduleCaptureAttempts();
    if (isSetUp)
        ExitBoss(0.5f, 0);
}

void MothershipBoss::onFrame() {
    SlingshotTarget::onFrame();
    updateEyelids();
    updateMotion();
}

void MothershipBoss::restoreLife() {
    currentLife = initialLife;
    checkCurrentLife();
}

void MothershipBoss::EnterBoss(float time, float delay) {
    AudioManager::Instance()->FadeOutPlaylist(AudioPlaylistControllers::MUSIC, time + delay - 1, 0, false);
    CallAfter(time + delay, {this, &MothershipBoss::startMusic});
    restoreLife();
    // The hit that killed it last time began a blink, and perhaps a retreat, that may never have ended.
    isBlinking = false;
    CancelCall({this, &MothershipBoss::comeBack});
    targetCollider->SetEnabled(true);
    enter(time, delay);
}

void MothershipBoss::startMusic() {
    const auto audio = AudioManager::Instance();
    audio->StartPlaylist(AudioPlaylistControllers::MUSIC_BOSS, AudioPlaylists::BOSS, true);
    audio->FadePlaylistToVolume(AudioPlaylistControllers::MUSIC_BOSS, AudioVolumes::MUSIC, 1);
}

void MothershipBoss::enter(float time, float delay) {
    if (CurrentLifeRatio() == 0)
        return;
    lockMoveAround = false;
    isResting = false;
    // Also cancels a pending opening, and stops the old cycle before startEyeCycle() overwrites
    // its handle.
    stopEyeCycle();
    closeEye();
    // For time 1 and delay 0.5 the eye starts to open at 3.5 s, and the cycle begins at 5.5 s by
    // closing it.
    openEyeAfter(time + delay + 2);
    startEyeCycle(time + delay + 4);
    Owner().SetLocalPosition(bossLocationInactive->LocalPosition());
    moveTo(bossLocationActive->LocalPosition(), time, delay, {this, &MothershipBoss::onArrived});
    scheduleRestRotation(drawRotationDelay());
    scheduleDive();
}

void MothershipBoss::onArrived() {
    if (CurrentLifeRatio() == 0)
        return;
    bossEntered = true;
    bossPosition.ResetCallbackBlank();
    ActivateLifeBar(true, 0);
    DispatchEvent(SlingshotEvent::EVT_BOSS_ENTERED);
    scheduleRestRotation(0);
}

// Captures and dives are barred at once, but the eye cycle only stops after the delay, in rest().
void MothershipBoss::ExitBoss(float time, float delay) {
    bossEntered = false;
    lockMoveAround = true;
    CallAfter(delay, {this, &MothershipBoss::rest});
    DispatchEvent(SlingshotEvent::EVT_BOSS_EXIT);
    CancelCall({this, &MothershipBoss::moveAround});
    ActivateLifeBar(false, 0);
    moveTo(bossLocationInactive->LocalPosition(), time, delay, nullptr);
}

void MothershipBoss::rest() {
    stopEyeCycle();
    isResting = true;
}

void MothershipBoss::comeBack() {
    if (CurrentLifeRatio() > 0)
        AudioManager::Instance()->FadePlaylistToVolume(AudioPlaylistControllers::MUSIC_BOSS, AudioVolumes::MUSIC, 0.5f);
    // The hit that led to the retreat turned it off. A boss without life gets it back too, but
    // enter() then does nothing.
    targetCollider->SetEnabled(true);
    enter(0.5f, 0);
}

void MothershipBoss::onCollisionEnterEffects() {
    SlingshotTarget::onCollisionEnterEffects();
    waitAndDisappearMagnetRoutine.Stop();
    currAbducationRaySound.Stop();
    DispatchEvent(SlingshotEvent::EVT_DID_HIT_BOSS);
    if (targetMagnet) {
        // Makes ReleaseMagnet() do nothing until replaceMagnet() has carried the cow back, so no
        // other release can snap it into place midway.
        lockReleaseMagnet = true;
        StartRoutine(replaceMagnet());
    }
    showCaptureLines(false);
    stopEyeCycle();
    closeEye();
    startCrazySpin(false);
    StartRoutine(flashDamage());
    // blink() sets isBlinking before its delay, here 5 s by default, so an eye that opens during
    // the wait does not make the boss vulnerable.
    startBlinking(crazyBossRotationDuration + 3, true);

    // Range(0, 3) gives 0, 1 or 2, so a boss that is not diving retreats after one hit in three; a
    // diving one goes back to the ship.
    if (SharedRandom().Range(0, 3) != 0 || isMovingAround) {
        goBackToShip(crazyBossRotationDuration);
        return;
    }
    targetCollider->SetEnabled(false);
    // With 2 kills the wait is 6.5 + 5.5 * 0.4 = 8.7 s.
    CallAfter(byKills(6.5f, 12), {this, &MothershipBoss::comeBack});
    ExitBoss(0.5f, 0.2f);
}

Routine MothershipBoss::flashDamage() {
    DangerGlow(false);
    // Takes about 5 * 0.08 + 7 * 0.12 = 1.24 s. Both runs have an odd number of phases and so end
    // on damageColor2, which is why the resting colour is set once more afterwards.
    for (const auto& [phases, seconds] : {std::pair(5, 0.08f), std::pair(7, 0.12f)}) {
        for (int phase = 0; phase < phases; ++phase) {
            setDamageColor(phase % 2 == 0 ? damageColor2 : damageColor1);
            co_await Seconds{seconds};
        }
    }
    setDamageColor(damageColor1);
    DangerGlow(true);
}

void MothershipBoss::setDamageColor(const Color& color) {
    for (const Handle<Renderer>& renderer : damageRenderers)
        renderer->OwnMaterial()->SetColor(Property::COLOR, color);
}

} // namespace Tarvo
