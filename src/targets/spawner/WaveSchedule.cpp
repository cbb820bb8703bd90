/*
 * Decides on each Update whether a maxi-wave, a mothership visit or an ordinary wave is due. A
 * maxi-wave runs as a routine and suspends the rest of the timetable until it ends or is
 * cancelled. The mothership's course comes back through the OnMothership methods, which set the
 * dates and flags that Update tests. PlanMaxiWave has to come before the first Update, because the
 * initial date of 0 is already due.
 */
#include "targets/spawner/WaveSchedule.h"

#include "engine/scene/Engine.h"
#include "presentation/api/AudioNames.h"
#include "presentation/audio/AudioManager.h"
#include "targets/mothership/MothershipComponent.h"
#include "targets/spawner/CoreTargetSpawner.h"
#include "ui/hud/UIHUD.h"

namespace Tarvo {

void WaveSchedule::Reset() {
    composer.Reset();
    didTriggerMothership = false;
    // Makes an ordinary wave due at once.
    nextSpawnDate = 0;
    nextMothershipDate = mothershipEndDate = 0;
    mothershipNormalCount = 0;
}

void WaveSchedule::Update() {
    MothershipComponent& ship = spawner.Mothership();
    ship.SetBossMagnets(spawner.remainingLives);
    checkMaxiWave();
    if (isInMaxiWave)
        return;

    const float gameTime = spawner.GameTime();
    if (gameTime > nextMothershipDate && !didTriggerMothership && !spawner.HasMothership() &&
        !spawner.HasRequestedMothership())
        callMothership();
    // The flag is cleared before the ship is sent off, so one opening leads to one departure. A
    // ship with a boss stays past its end date.
    if (gameTime > mothershipEndDate && didOpenMothership && !ship.HasBoss()) {
        didOpenMothership = false;
        ship.FlyAway(false, false);
    }
    // While the ship flies away, or during a maxi-wave, the date stays where it is, so an overdue
    // wave comes as soon as the way is free. The SPAWN_FREQUENCY factor is added as seconds: a
    // larger value means rarer waves.
    if (Time().now >= nextSpawnDate && !ship.IsFlyingAway()) {
        nextSpawnDate = Time().now + spawner.Factor(DifficultyFactorType::SPAWN_FREQUENCY);
        composer.SpawnWave(static_cast<int>(spawner.Factor(DifficultyFactorType::ENNEMY_SPAWN_COUNT)));
    }
}

void WaveSchedule::callMothership() {
    MothershipComponent& ship = spawner.Mothership();
    const MothershipSchedule& schedule = ship.Schedule();
    // The boss grows likelier with each visit without one. With visitsToBoss 4, bossOdds 9 and two
    // such visits, visits is 0.5 and the odds are one in 5. At four visits they reach 1.
    const float visits =
        schedule.visitsToBoss > 0 ? static_cast<float>(mothershipNormalCount) / schedule.visitsToBoss : 1.f;
    const auto bossOdds = static_cast<int>(Lerp(schedule.bossOdds, 1.f, visits));
    const bool withBoss = spawner.CanHaveBoss() && SharedRandom().Range(0, bossOdds) == 0;
    if (withBoss)
        ship.InitBossLifeBar(spawner.WorldCamera(), spawner.HUD());
    mothershipNormalCount = withBoss ? 0 : mothershipNormalCount + 1;
    ship.SetHUD(spawner.HUD());
    ship.BringMothershipToGameplay(withBoss);
    // Keeps Update from calling a second ship before this one counts as present.
    didTriggerMothership = true;
}

void WaveSchedule::planMothership() {
    const MothershipSchedule& schedule = spawner.Mothership().Schedule();
    nextMothershipDate = spawner.GameTime() + SharedRandom().Range(schedule.callAfterMin, schedule.callAfterMax);
}

void WaveSchedule::OnMothershipEnabled(bool enabled) {
    if (enabled)
        planMothership();
    didTriggerMothership = false;
}

void WaveSchedule::OnMothershipOpened() {
    if (const Handle<UIHUD> hud = spawner.HUD())
        hud->DisappearWarningRed();
    didOpenMothership = true;
    mothershipEndDate = spawner.GameTime() + spawner.Mothership().Schedule().stayOpen;
}

void WaveSchedule::OnMothershipGone() {
    // With the mothership's gameplay off no new visit is planned. OnMothershipEnabled does that
    // when it is turned on again.
    if (!spawner.Mothership().GameplayisEnabled())
        return;
    planMothership();
    didTriggerMothership = didOpenMothership = false;
    mothershipEndDate = 0;
}

void WaveSchedule::PlanMaxiWave(float after) {
    nextMaxiWaveDate = spawner.GameTime() + after;
}

void WaveSchedule::checkMaxiWave() {
    if (isInMaxiWave || spawner.GameTime() < nextMaxiWaveDate)
        return;
    // A maxi-wave and a mothership never start together: a ship that is present, leaving or
    // already called puts the wave off by 20 to 50 seconds.
    if (spawner.HasMothership() || spawner.Mothership().IsFlyingAway() || didTriggerMothership) {
        PlanMaxiWave(SharedRandom().Range(20.f, 50.f));
        return;
    }
    isInMaxiWave = true;
    maxiWaveRoutine = spawner.StartRoutine(maxiWave());
}

// The sizes are fractions of one factor, in whole numbers: 10 asks for 2, 2, 5, 10, 2, 2 and 5
// targets, and the composer may place fewer. The waits add up to 19.5 seconds, and the alarm ends
// with the full-sized wave.
Routine WaveSchedule::maxiWave() {
    const Handle<UIHUD> hud = spawner.HUD();
    if (hud) {
        hud->AppearWarningSign(1.5f);
        hud->AppearWarningRed(0);
    }
    warningSound.Stop();
    warningSound = AudioManager::Instance()->PlayAndGetSound(AudioGroups::MOTHERSHIP_ALARM_LOOP);
    spawner.DismissLivingTargets();
    co_await Seconds{1};

    const auto size = static_cast<int>(spawner.Factor(DifficultyFactorType::SPECIAL_SPAWN_COUNT));
    composer.SpawnWave(size / 4);
    co_await Seconds{1.5f};
    // An extra slot outside SpawnWave, so no places are restocked for it. As the first of its own
    // Slots it stays empty if no bonus is due.
    composer.SpawnSlots(1, SpawnSource::BONUS);
    composer.SpawnWave(size / 4);
    co_await Seconds{2};
    composer.SpawnWave(size / 2);
    co_await Seconds{4};

    composer.SpawnWave(size);
    if (hud)
        hud->DisappearWarningRed();
    warningSound.Stop();
    co_await Seconds{4};

    composer.SpawnWave(size / 4);
    co_await Seconds{2};
    composer.SpawnWave(size / 4);
    co_await Seconds{2};
    composer.SpawnWave(size / 2);
    co_await Seconds{3};

    // Planned first, because CancelMaxiWave stops this very routine.
    PlanMaxiWave(SharedRandom().Range(60.f, 120.f));
    CancelMaxiWave();
}

// Serves both the normal end and an early stop. It sets no new date, so after an early stop the
// old one is still due and the caller has to use PlanMaxiWave, or the next Update starts again.
void WaveSchedule::CancelMaxiWave() {
    if (const Handle<UIHUD> hud = spawner.HUD())
        hud->DisappearWarningRed();
    // Emptying the member leaves the fading sound out of reach of a later Stop.
    std::exchange(warningSound, {}).FadeOut(1);
    maxiWaveRoutine.Stop();
    isInMaxiWave = false;
}

} // namespace Tarvo
