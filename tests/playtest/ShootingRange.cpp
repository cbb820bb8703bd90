/*
 * Plays the real game up to a started match and then gives a test direct control of targets and
 * shots. The constructor has to finish first, as it finds the gameplay root and slingshot that the
 * other methods use. Hang places a target through the spawner and holds it from the input phase,
 * while Draw, Shoot and ShootAt act through the simulated finger of the playtest.
 */
#include "playtest/ShootingRange.h"

#include "engine/scene/Scenes.h"
#include "playtest/Bot.h"
#include "services/api/IBackupProvider.h"
#include "services/api/IScoreProvider.h"

namespace Tarvo {

ShootingRange::ShootingRange(PlaytestOptions options, std::string_view atTheHub) : playtest(std::move(options)) {
    using Tags = UserBackupTags;
    playtest.Run("include " TARVO_PLAYTEST_PARTS "/reach_hub.play");
    // These flags go into the profile before the match starts, and after the script has reached
    // the hub.
    for (const std::string_view toast :
         {Tags::TOAST_FIRST_GAME_1, Tags::TOAST_ABDUCTION_RAY_1, Tags::TOAST_FIRST_MOTHERSHIP_1,
          Tags::TOAST_FIRST_BOSS_1, Tags::TOAST_ONE_LIFE_REMAINING_1, Tags::TOAST_EXPERT_MODE_1,
          Tags::TOAST_EXPERT_MODE_2})
        Service<IBackupProvider>()->SaveDataToBackup(true, toast, UserBackupFiles::USER_PROFILE_BACKUP);
    playtest.Run(std::string(atTheHub));
    playtest.Run("tap PlayButton\nstep WORLD");

    root = The<Scenes>().FindComponent<SlingshotGameplayRoot>();
    slingshot = &root->Slingshot();
    playtest.WaitUntil([&] { return root->IsGameOn(); }, 5, "a game");
    root->Spawner().EnableSpawning(false, false, false, 1, nullptr, false, 0);
    playtest.Wait(2);
}

Handle<SlingshotTarget> ShootingRange::Hang(TargetTemplateNames::Index index, Vec2 place) {
    const Handle<SlingshotTarget> target = root->Spawner().SpawnTarget(index, SpawnSource::TOP, 0);
    const Vec3 position = slingshot->MidPointPosition() + Vec3(place, 0);
    // The lambda is copied when it is registered, so the flag lives behind a shared pointer: both
    // copies see the same hit.
    const auto pin = [target, position, hit = std::make_shared<bool>()] {
        *hit = *hit || !target || !target->Owner().IsActive() || target->IsBeingExpulsed() || target->IsExploding();
        if (*hit)
            return;
        target->Owner().SetPosition(position);
        target->Owner().Get<Body>()->SetVelocity(Vec3(0));
    };
    // Pins it at once too, so it does not stay at the spawn point until the next input phase.
    pin();
    Engine::Current().On(Phase::Input).Add({&playtest, pin});
    return target;
}

void ShootingRange::Draw(Vec2 pull) {
    const Vec2 pressed = playtest.ToPixels(Vec2(0.5f));
    playtest.Press(pressed);
    for (int frame = 0; frame < 4; ++frame)
        playtest.Move(pressed + FingerTravelFor(pull));
}

Handle<SlingshotProjectileBase> ShootingRange::Shoot() {
    Draw({0, -slingshot->MaxRopeTension()});
    playtest.Release();
    // The newest projectile is the last in the list; null means that the pull did not shoot.
    return root->CurrentProjectiles().empty() ? nullptr : root->CurrentProjectiles().back();
}

void ShootingRange::ShootAndWait() {
    Shoot();
    playtest.Wait(1);
}

void ShootingRange::ShootAt(const SceneObject& victim) {
    const Vec2 pressed = playtest.ToPixels(Vec2(0.5f));
    Vec2 before(victim.Position());
    playtest.Press(pressed);
    for (int frame = 0; frame < 4; ++frame) {
        const Vec2 now(victim.Position());
        // The movement since the previous pass serves as prediction: a victim that moved 0.05 is
        // aimed at 0.05 further on, with a velocity of 0.05 times FRAME_RATE.
        const Vec2 step = now - std::exchange(before, now);
        const std::optional<Shot> shot = AimAt(*slingshot, {now + step, step * float{Playtest::FRAME_RATE}});
        // Without a solution the finger goes back to where it pressed, which is no pull. The last
        // pass decides the shot.
        playtest.Move(pressed + (shot ? FingerTravelFor(shot->pull) : Vec2(0)));
    }
    playtest.Release();
}

int ShootingRange::Score() const {
    return Service<IScoreProvider>()->GetLastScoreForCurrentSession(TarvoGameMode::NORMAL);
}

} // namespace Tarvo
