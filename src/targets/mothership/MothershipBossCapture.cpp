/*
 * Lets the boss seize a cow, lift it and swallow it, and puts the cow back if a hit breaks this
 * off. A repeating call starts capture(), which runs seizeCow(), liftCow() and swallowCow() in
 * turn; they share targetMagnet, the cow's recorded start pose and the end of the lines.
 * ReleaseMagnet() closes the capture and clears targetMagnet. After a hit replaceMagnet() carries
 * the cow home first, while lockReleaseMagnet holds that release back.
 */
#include "engine/render/Glow.h"
#include "engine/render/LineRenderer.h"
#include "engine/scene/Engine.h"
#include "presentation/animation/ColorPingPong.h"
#include "presentation/api/AudioNames.h"
#include "presentation/audio/AudioManager.h"
#include "slingshot/lives/SlingshotMagnetComponent.h"
#include "targets/mothership/MothershipBoss.h"

namespace Tarvo {
namespace {

constexpr float SECONDS_BETWEEN_ATTEMPTS = 20;
constexpr float SWALLOW_TIME = 0.5f;
/// How far the lines reach past the cow.
constexpr float LINE_OVERSHOOT = 3.5f;
constexpr Vec3 LIFT{0, 2.5f, 1.5f};

} // namespace

// Keeps the full range and widths, because drawCaptureLines() overwrites them. It appends a width
// for each line, so it must run just once, before any drawing.
void MothershipBoss::initCapture() {
    if (eyeBallHalo)
        eyeBallHaloRange = eyeBallHalo->range;
    for (const Handle<LineRenderer>& line : captureLines)
        captureLinesInitialWidth.push_back(line->endWidth);
}

void MothershipBoss::scheduleCaptureAttempts() {
    CallRepeating(SECONDS_BETWEEN_ATTEMPTS, SECONDS_BETWEEN_ATTEMPTS, {this, &MothershipBoss::startTargetingMagnet});
}

void MothershipBoss::startTargetingMagnet() {
    if (!bossEntered || targetMagnet || isRotatingCrazy || isResting || CurrentLifeRatio() == 0)
        return;
    waitAndDisappearMagnetRoutine.Stop();
    waitAndDisappearMagnetRoutine = StartRoutine(capture());
}

Routine MothershipBoss::capture() {
    enableCollisionGameplay = false;
    stopBlinking();
    scheduleRandomRotation(0);
    // The blink takes 2 * (0.08 + 0.08 + 0.12 + 0.12) = 0.8 s. The eye cycle it restarts waits at
    // least 1 s, so it does not shut the eye in the pause below, and seizeCow() then stops it.
    co_await startBlinking(0, true);
    co_await Seconds{0.8f};

    startCrazySpin(true);
    if (!magnets || magnets->empty()) {
        ReleaseMagnet(true, true);
        co_return;
    }
    seizeCow();
    co_await liftCow();
    co_await swallowCow();

    AudioManager::Instance()->PlaySound(AudioGroups::STAR_ALIEN);
    showCaptureLines(false);
    std::erase(*magnets, targetMagnet);
    targetMagnet->StopMoving();
    targetMagnet->StopPanicking();
    // Comes last because it clears targetMagnet, which the lines above still use.
    ReleaseMagnet(true, false);
}

void MothershipBoss::seizeCow() {
    const auto audio = AudioManager::Instance();
    targetMagnet = (*magnets)[SharedRandom().Range(0, static_cast<int>(magnets->size()))];
    if (const Handle<SlingshotTarget> rival = targetMagnet->EnemyObject(); rival && rival != this)
        rival->ReleaseMagnet(true, true);
    targetMagnet->GetTaken(this);
    audio->PlaySound(AudioGroups::COW_SCARED);
    targetMagnet->StopMoving();
    targetMagnet->StartPanicking();
    // Recorded before the cow moves; ReleaseMagnet() and replaceMagnet() both bring it back to
    // this pose.
    startMagnetPosition = targetMagnet->Owner().Position();
    startTargetMagnetLocalRot = targetMagnet->Owner().LocalRotation();

    stopEyeCycle();
    // Has to follow stopEyeCycle(), which cancels pending openings.
    openEyeAfter(0);
    targetMagnet->StopProtection();
    captureLineEnd = startMagnetPosition;
    drawCaptureLines(captureLineAnchor->Position(), 0, 0);
    showCaptureLines(true);
    audio->PlaySound(AudioGroups::BOSS_CHARGEUP);
    startAbductionRaySound();
}

Routine MothershipBoss::liftCow() {
    for (float elapsed = 0; elapsed < captureTime; elapsed += Time().delta) {
        forceEyeOpen();
        // While a cow is held onEyeOpen() leaves this flag alone, so it is set here to keep the
        // boss open to a hit throughout the lift.
        enableCollisionGameplay = true;
        // Reaches 1 after a fifth of captureTime, for instance after 1 s of 5 s.
        const float laser = 5 * elapsed / captureTime;
        const float lift = levitationCurve.Evaluate(elapsed / captureTime);
        SceneObject& cow = targetMagnet->Owner();
        // The turn is a fixed amount per frame, not scaled by time, so without this check it would
        // go on during a pause.
        if (Time().scale != 0)
            cow.Rotate(Lerp(Vec3(0.01f), Vec3(3, 5, 3), lift));
        cow.SetPosition(Lerp(startMagnetPosition, startMagnetPosition + LIFT, lift));

        const Vec3 eye = captureLineAnchor->Position();
        captureLineEnd = Lerp(eye, cow.Position() + Normalized(cow.Position() - eye) * LINE_OVERSHOOT, laser);
        drawCaptureLines(captureLineEnd, -2 * std::sin(elapsed / 10), laser);
        co_await NextFrame{};
    }
}

Routine MothershipBoss::swallowCow() {
    const auto audio = AudioManager::Instance();
    startBlinking(0, false);
    startBlinking(crazyBossRotationDuration + 3, false);
    startCrazySpin(true);
    const Vec3 startPosition = targetMagnet->Owner().Position();
    const Vec3 startScale = targetMagnet->Owner().LocalScale();
    targetMagnet->StopPanicking();
    audio->PlaySound(AudioGroups::COW_AGGRESSION);
    audio->FadeOutAll(AudioGroups::COW_AGGRESSION, 0.2f, 0.5f);
    currAbducationRaySound.Stop();
    audio->PlaySound(AudioGroups::BOSS_WARP);

    for (float elapsed = 0; elapsed < SWALLOW_TIME; elapsed += Time().delta) {
        enableCollisionGameplay = false;
        const float progress = elapsed / SWALLOW_TIME;
        const Vec3 eye = captureLineAnchor->Position();
        SceneObject& cow = targetMagnet->Owner();
        if (Time().scale != 0)
            cow.Rotate({0, 5, 0});
        cow.SetPosition(Lerp(startPosition, eye, progress));
        // The cow has shrunk to nothing two thirds of the way in, after about 0.33 s.
        cow.SetLocalScale(Lerp(startScale, Vec3(0), 1.5f * progress));

        const Vec3 drawnIn = Normalized(captureLineEnd - eye) * LINE_OVERSHOOT * progress;
        drawCaptureLines(captureLineEnd - drawnIn, -1.5f * std::sin(elapsed / 20), 1 - progress);
        co_await NextFrame{};
    }
    // The loop ends without drawing full progress, and after a long frame it may have left the cow
    // some size.
    targetMagnet->Owner().SetLocalScale(Vec3(0));
}

// Gives every line the same four points, bent to one side at 30% of the way and to the other at
// 60%. Strength runs from 0 to 1 and scales the halo and the end widths up to their recorded
// values: 0.5 gives half.
void MothershipBoss::drawCaptureLines(const Vec3& end, float sway, float strength) {
    const Vec3 eye = captureLineAnchor->Position();
    const Vec3 bend = sway * Axis::RIGHT;
    if (eyeBallHalo)
        eyeBallHalo->range = Lerp(0, eyeBallHaloRange, strength);
    for (size_t i = 0; i < captureLines.size(); ++i) {
        captureLines[i]->points = {eye, Lerp(eye, end, 0.3f) + bend, Lerp(eye, end, 0.6f) - bend, end};
        captureLines[i]->endWidth = Lerp(0, captureLinesInitialWidth[i], strength);
    }
}

void MothershipBoss::showCaptureLines(bool show) {
    for (const Handle<LineRenderer>& line : captureLines)
        line->Owner().SetActive(show);
    if (eyeBallHalo)
        eyeBallHalo->Owner().SetActive(show);
    if (eyeBallCaptureColor)
        eyeBallCaptureColor->enable = show;
}

void MothershipBoss::startAbductionRaySound() {
    currAbducationRaySound.Stop();
    currAbducationRaySound = AudioManager::Instance()->PlayAndGetSound(AudioGroups::BOSS_RAY, 0, {}, 1, 0.5f);
}

void MothershipBoss::ReleaseMagnet(bool hard, bool /*forget*/) {
    if (lockReleaseMagnet)
        return;
    // A swallowed cow is moved back as well, but this leaves its scale at 0.
    if (targetMagnet) {
        targetMagnet->Owner().SetPosition(startMagnetPosition);
        targetMagnet->Owner().SetLocalRotation(startTargetMagnetLocalRot);
        if (MagnetsCount() > 1)
            targetMagnet->StopPanicking();
    }
    SlingshotTarget::ReleaseMagnet(hard, false);
    targetMagnet = nullptr;
    waitAndDisappearMagnetRoutine.Stop();
}

Routine MothershipBoss::replaceMagnet() {
    const Handle<SlingshotMagnetComponent> cow = targetMagnet;
    cow->StopPanicking();
    cow->GetTaken(nullptr);
    cow->ResetChildren();
    const Vec3 startPosition = cow->Owner().Position();
    const Quat startRotation = cow->Owner().LocalRotation();
    // 4 units at the default 8 a second take 0.5 s. A cow still in its place gives 0, and the loop
    // condition then avoids dividing by it.
    const float time = Distance(startPosition, startMagnetPosition) / replaceMagnetSpeed;

    for (float elapsed = 0; time > 0 && elapsed <= time; elapsed += Time().delta) {
        const float progress = replaceCurve.Evaluate(elapsed / time);
        cow->GetTaken(nullptr);
        cow->Owner().SetPosition(Lerp(startPosition, startMagnetPosition, progress));
        cow->Owner().SetLocalRotation(Slerp(startRotation, startTargetMagnetLocalRot, progress));
        co_await NextFrame{};
    }
    // Has to be cleared first, or ReleaseMagnet() would return at once and leave targetMagnet set,
    // which blocks later attempts. That release also puts the cow exactly in place, as the loop
    // can stop short of it.
    lockReleaseMagnet = false;
    cow->Reset();
    ReleaseMagnet(false, false);
}

} // namespace Tarvo
