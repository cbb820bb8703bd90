#pragma once

#include "core/game/CoreGameScript.h"
#include "engine/math/Geometry.h"
#include "services/api/IDifficultyProvider.h"
#include "services/api/TarvoGameMode.h"
#include "slingshot/api/MagnetList.h"
#include "slingshot/api/SlingshotEvent.h"
#include "targets/api/SpawnMode.h"
#include "targets/spawner/SpawnPlaces.h"
#include "targets/spawner/WaveSchedule.h"

#include <memory>

namespace Tarvo {

class Camera;
class Countdown;
class CounterAttackSchedule;
class IGameModeProvider;
class MothershipComponent;
class ObjectPool;
class UIHUD;

/// Creates, tracks and retires every target of a game, and passes on the events of targets and mothership that the game
/// needs. What comes when is up to its two schedules: the farm's waves, and the counter-attack's batches.
class CoreTargetSpawner final : public CoreGameScript {
public:
    CoreTargetSpawner();
    ~CoreTargetSpawner() override;

    void Describe(Fields& fields) override;

    // For the game

    void SetHUD(Handle<UIHUD> value) { hud = std::move(value); }
    Handle<UIHUD> HUD() const { return hud; }
    /// Whether, in the last frame, the HUD's readings hid some of an alien that could be hit.
    bool HudHidesWhatCanBeHit() const { return hudHidesWhatCanBeHit; }
    /// Targets in flight end on their own.
    void Reset();
    /// Its view, under the strip that the HUD's readings take at the top, is the play area: what can be hit is there.
    void SetWorldCamera(Camera* camera);
    /// `difficultyEvolutionIndex`, in 0..1, is how seasoned the player is.
    void EnableSpawning(bool enable, bool enableMothership, bool allowBoss, std::int32_t seed, Countdown* countdown,
                        bool betMode, float difficultyEvolutionIndex);
    /// Eases the game after a continue.
    void LowerGameTime();
    void EnableMothership(bool enable);
    /// A blast: it spares only its source, the boss and traps.
    void ExpulseAllLivingCreatures(SlingshotProjectileBase* projectile, SlingshotTarget* source, float forceMultiplier);
    void EnableEnnemyBounciness();
    void DisableEnnemyBounciness();
    void EnableEnnemyVulnerability();
    void DisableEnnemyVulnerability();

    int MothershipSuccessCount() const;
    Vec3 MothershipPosition() const;
    int BossKill() const;
    bool HasMothership() const;
    bool HasRequestedMothership() const;
    const std::vector<Handle<SlingshotTarget>>& AliveTargets() const { return aliveTargets; }
    bool IsTestingCounterAttack() const {
        return forceTestSpawnMode == SpawnMode::TIMING || forceTestSpawnMode == SpawnMode::AIMING;
    }
    bool IsLastBatch() const;

    /// Null between games.
    SharedMagnetList remainingLives;
    /// For testers: a counter-attack of this kind of batch alone.
    SpawnMode forceTestSpawnMode = SpawnMode::NONE;

    // For the schedules

    /// By an index of TargetTemplateNames. Empty when the pool or the source has nothing to give.
    Handle<SlingshotTarget> SpawnTarget(int templateIndex, SpawnSource source, float fallSpeed);
    /// Clears the field, unless that is the mode already.
    void SwitchSpawnMode(SpawnMode mode);
    SpawnMode CurrentSpawnMode() const { return currentSpawnMode; }
    /// Sends off the aliens that are in view and still fighting, and despawns whatever is out of view.
    void DismissLivingTargets();

    /// Seconds of play at full speed: what the difficulty grows with.
    float GameTime() const { return gameTime; }
    TarvoGameMode GameMode() const;
    float Factor(DifficultyFactorType type) const { return difficultyProvider->GetFactorEvolutionValue(type); }
    /// A whole number below a bound that goes from `easiest` to `hardest` with the difficulty.
    int DrawByDifficulty(float easiest, float hardest) const;
    bool CanHaveBoss() const { return canHaveBoss; }
    bool IsInBetMode() const { return isInBetMode; }
    bool IsInMaxiWave() const { return waves.IsInMaxiWave(); }
    Handle<Countdown> GameCountdown() const { return gameCountdown; }
    Handle<Camera> WorldCamera() const { return worldCamera; }
    Handle<CoreGame> Game() const { return coreGame; }
    MothershipComponent& Mothership() const { return *mothership; }
    CounterAttackSchedule& CounterAttack() const { return *counterAttack; }
    SpawnPlaces& Places() { return places; }

private:
    /// A height that depends on the shape of the screen.
    struct ScreenHeight {
        float tallest = 0;
        float widest = 0;

        float At(float screenT) const { return Lerp(tallest, widest, screenT); }
    };

    void onWake() override;
    void onCoreGameReady() override;
    void onFrame() override;
    void onDestroy() override;

    /// Lets the HUD fade while an alien is behind it, which may be one coming in over the play area's top.
    /// Makes `playAreaTop` again when the readings' band has changed since; whether it did.
    bool refreshPlayAreaTop();
    void revealWhatTheHudHides();
    /// Fades each life bar, the boss's too, while another alien that can be hit is behind it.
    void revealWhatLifeBarsHide();
    void beginGame(std::int32_t seed, float difficultyEvolutionIndex);
    void setBonusState(bool& state, bool on, void (SlingshotTarget::*apply)());
    void listenToMothership(bool listen);
    void onRemoteSettingsUpdated();
    void onMothershipOpened() { waves.OnMothershipOpened(); }
    void onMothershipGone() { waves.OnMothershipGone(); }
    void onBossHit();

    // CoreTargetSpawnerTargets.cpp
    void enlist(SlingshotTarget& target);
    void armRay(SlingshotTarget& target);
    void launch(SlingshotTarget& target, SpawnSource source, float fallSpeed);
    void onTargetWillDespawn(std::string_view type, IEventData* data);
    void onTargetDestroyed(IEventDispatcher& sender);

    Handle<ObjectPool> targetsPool;
    Handle<MothershipComponent> mothership;
    SpawnPlaces places;
    ScreenHeight runawayHeight;
    ScreenHeight tooLowForMagnetHeight;
    ScreenHeight offScreenHeight;
    ScreenHeight topAccelerationLimit;

    WaveSchedule waves{*this};
    std::unique_ptr<CounterAttackSchedule> counterAttack;

    Handle<IDifficultyProvider> difficultyProvider;
    Handle<IEventDispatcher> commandDispatcher;
    Handle<IGameModeProvider> gameModeProvider;
    Handle<UIHUD> hud;
    Handle<Countdown> gameCountdown;
    Handle<Camera> worldCamera;
    /// Of the view.
    std::optional<Frustum> frustumPlanes;
    /// Under the HUD's readings, which take the top of the view.
    std::optional<Plane> playAreaTop;
    /// The share of the view's height that the readings take, from which `playAreaTop` was made.
    float playAreaBand = 0;
    bool hudHidesWhatCanBeHit = false;

    std::vector<Handle<SlingshotTarget>> aliveTargets;
    SlingshotEvent evt;
    SpawnMode currentSpawnMode = SpawnMode::NONE;
    float gameTime = 0;
    /// How fast the game time runs.
    float remoteDifficultyIndex = 1;
    bool canSpawn = false;
    bool canHaveBoss = false;
    bool isInBetMode = false;
    bool hasBounciness = false;
    bool isVulnerable = false;
};

} // namespace Tarvo
