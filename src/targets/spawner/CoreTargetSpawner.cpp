/*
 * Runs a game's spawning: it starts and ends the game, keeps the clock that the difficulty
 * follows, and switches between spawn modes. EnableSpawning sets up a game, beginGame picks
 * durations and mode by the game mode, and onFrame then advances the clock and the waves. Each
 * frame also compares the living targets with the HUD and the life bars on the screen, so that
 * what covers an alien can fade. The providers come in onCoreGameReady, which has to run before a
 * game is enabled.
 */
#include "targets/spawner/CoreTargetSpawner.h"

#include "core/game/CoreGame.h"
#include "engine/assets/Fields.h"
#include "engine/render/Camera.h"
#include "engine/scene/Engine.h"
#include "engine/scene/ObjectPool.h"
#include "platform/Platform.h"
#include "presentation/api/CameraEvent.h"
#include "services/api/Countdown.h"
#include "services/api/IGameModeProvider.h"
#include "targets/api/SlingshotTargetEvent.h"
#include "targets/formations/CounterAttackSchedule.h"
#include "targets/mothership/MothershipComponent.h"
#include "ui/hud/UIHUD.h"

namespace Tarvo {

namespace {

constexpr float TOP_DIFFICULTY = 10;
/// The share of the game time that a continue leaves.
constexpr float GAME_TIME_AFTER_CONTINUE = 0.7f;

/// Where a target is on the screen, in pixels: its middle, and about an alien's size round it.
struct Circle {
    // Serves to tell a life bar's own carrier from the others; the circles are made anew each
    // frame and not kept.
    const SlingshotTarget* target;
    Vec2 center;
    float radius;
};

Circle onScreen(const Camera& camera, const SlingshotTarget& target) {
    constexpr float REACH = 0.5f;
    const Vec3 place = target.Owner().Position();
    const Vec2 center(camera.WorldToScreen(place));
    // A second point, half a unit to the camera's right, is projected as well, and its distance in
    // pixels from the middle is the radius. So the circle follows the target's distance and the
    // camera's zoom.
    const Vec2 side(camera.WorldToScreen(place + camera.Owner().Right() * REACH));
    return {&target, center, glm::distance(center, side)};
}

} // namespace

// The schedule has to exist before Describe runs, which dereferences it.
CoreTargetSpawner::CoreTargetSpawner() : counterAttack(std::make_unique<CounterAttackSchedule>(*this)) {}

// Defined here, where CounterAttackSchedule is a complete type: the header merely declares it, and
// unique_ptr could not delete it there.
CoreTargetSpawner::~CoreTargetSpawner() = default;

void CoreTargetSpawner::Describe(Fields& fields) {
    CoreGameScript::Describe(fields);
    fields("targetsPool", targetsPool);
    fields("mothership", mothership);
    fields("counterAttack", *counterAttack);
    places.Describe(fields);
    fields("runawayHeight1", runawayHeight.tallest);
    fields("runawayHeight2", runawayHeight.widest);
    fields("tooLowForMagnetHeight1", tooLowForMagnetHeight.tallest);
    fields("tooLowForMagnetHeight2", tooLowForMagnetHeight.widest);
    fields("offScreenHeight1", offScreenHeight.tallest);
    fields("offScreenHeight2", offScreenHeight.widest);
    fields("topAccelerationLimit1", topAccelerationLimit.tallest);
    fields("topAccelerationLimit2", topAccelerationLimit.widest);
}

void CoreTargetSpawner::onWake() {
    CoreGameScript::onWake();
    The<Platform>().remoteSettings.Subscribe({this, &CoreTargetSpawner::onRemoteSettingsUpdated});
    places.SetMothershipLocations(mothership->EnemySpawnLocations());
}

void CoreTargetSpawner::onCoreGameReady() {
    CoreGameScript::onCoreGameReady();
    difficultyProvider = coreGame->GetGameActor<IDifficultyProvider>();
    commandDispatcher = coreGame->CoreGameCommandDispatcher();
    gameModeProvider = coreGame->GetGameActor<IGameModeProvider>();
}

void CoreTargetSpawner::onDestroy() {
    SetHUD(nullptr);
    waves.CancelMaxiWave();
    CoreGameScript::onDestroy();
}

void CoreTargetSpawner::onRemoteSettingsUpdated() {
    // Multiplies each frame's share of the game time: at 2 the difficulty grows twice as fast, at
    // 1 it keeps the pace of play.
    remoteDifficultyIndex = The<Platform>().remoteSettings.GetFloat("DIFFICULTY_INDEX", 1);
}

void CoreTargetSpawner::onFrame() {
    // What is on its way takes the new top too, so that none of it can be hit behind a strip that came.
    if (refreshPlayAreaTop())
        for (const Handle<SlingshotTarget>& target : aliveTargets)
            if (target)
                target->SetPlayAreaTop(playAreaTop);
    revealWhatTheHudHides();
    revealWhatLifeBarsHide();
    // Slow motion holds the schedule, as a pause does.
    if (!difficultyProvider || !canSpawn || Time().scale < 1)
        return;
    gameTime += Time().delta * remoteDifficultyIndex;
    difficultyProvider->SetDifficultyEvolutionValue(DifficultyEvolutionMode::TIME_ELAPSED, gameTime);
    if (currentSpawnMode == SpawnMode::NORMAL)
        waves.Update();
}

void CoreTargetSpawner::revealWhatTheHudHides() {
    // Cleared before the early return, so that without a HUD or a camera the game reads false and
    // not the last frame's answer.
    hudHidesWhatCanBeHit = false;
    if (!hud || !worldCamera)
        return;
    bool isHidden = false;
    const std::vector<UIHUD::ShownPicture> shown = hud->ShownPictures();
    for (const Handle<SlingshotTarget>& target : aliveTargets) {
        if (!target || target->IsExploding() || target->IsBeingExpulsed())
            continue;
        if (const Circle circle = onScreen(*worldCamera, *target); !hud->Hides(shown, circle.center, circle.radius))
            continue;
        isHidden = true;
        // A target that is not visible yet makes the HUD fade too, but it takes a visible one to
        // set the flag that the game reads.
        hudHidesWhatCanBeHit = hudHidesWhatCanBeHit || target->IsVisible();
    }
    hud->SetSeeThrough(isHidden);
}

void CoreTargetSpawner::revealWhatLifeBarsHide() {
    if (!worldCamera)
        return;
    // Over a quarter of a second.
    const float step = Time().realDelta * 4;
    // The aliens that a bar could hide, as for the HUD: the same for every bar.
    std::vector<Circle> circles;
    for (const Handle<SlingshotTarget>& target : aliveTargets)
        if (target && target->Owner().IsActive() && target->IsVisible() && !target->IsExploding() &&
            !target->IsBeingExpulsed())
            circles.push_back(onScreen(*worldCamera, *target));
    const auto reveal = [&](SlingshotTarget& carrier) {
        const bool isOver = std::ranges::any_of(circles, [&](const Circle& circle) {
            // A bar hangs near its own alien, which must not count as something behind it.
            return circle.target != &carrier && carrier.LifeBar().Covers(circle.center, circle.radius);
        });
        // Called with false as well, so that a bar can come back once nothing is behind it. A
        // frame of 0.05 seconds gives a step of 0.2, hence five frames for a whole fade.
        carrier.LifeBar().SeeThrough(isOver, step);
    };
    for (const Handle<SlingshotTarget>& target : aliveTargets)
        if (target)
            reveal(*target);
    if (mothership && mothership->HasBoss())
        reveal(mothership->Boss());
}

void CoreTargetSpawner::Reset() {
    // The bonus flags are cleared without telling the targets in flight; they decide what the next
    // ones start with. With canSpawn false, onFrame stops the clock and the waves.
    isVulnerable = hasBounciness = canSpawn = false;
    waves.Reset();
    worldCamera = nullptr;
    mothership->ResetMothershipSuccessCount();
    if (mothership->HasBoss())
        mothership->ResetBoss();
    gameTime = 0;
}

void CoreTargetSpawner::SetWorldCamera(Camera* camera) {
    worldCamera = camera;
    frustumPlanes.reset();
    playAreaTop.reset();
    if (!camera)
        return;
    frustumPlanes = camera->GetFrustum();
    // Zero goes with having no top plane. If the last camera's share stayed here, an equal one
    // would pass for unchanged, and the new camera would get no plane.
    playAreaBand = 0;
    refreshPlayAreaTop();
}

bool CoreTargetSpawner::refreshPlayAreaTop() {
    if (!worldCamera)
        return false;
    // The readings take this share of the view's height at its top: more while a wide window's batch strip hangs
    // under them. Stretching the rest of the view over the whole of it gives the play area's frustum, whose top plane
    // passes under them.
    const float band = hud ? hud->ReadingsBand() / worldCamera->PixelSize().y : 0;
    // An unchanged share spares the matrix work here, and spares onFrame from handing the plane to
    // every target again.
    if (band == playAreaBand)
        return false;
    playAreaBand = band;
    // When the band has gone, this stays empty and the view's own frustum is the limit.
    playAreaTop.reset();
    if (band > 0) {
        Mat4 underBand(1);
        // Maps a height y on the screen, from -1 to 1, to (y + band) / (1 - band). With a band of
        // 0.2 the scale is 1.25 and the shift 0.25: the band's lower edge at 0.6 becomes 0.75 +
        // 0.25 = 1, the new top, while the bottom stays at -1.25 + 0.25 = -1. The band has to be
        // less than 1.
        underBand[1][1] = 1 / (1 - band);
        underBand[3][1] = band / (1 - band);
        playAreaTop = Frustum::FromMatrix(underBand * worldCamera->Projection() * worldCamera->View()).Top();
    }
    return true;
}

void CoreTargetSpawner::EnableSpawning(bool enable, bool enableMothership, bool allowBoss, std::int32_t seed,
                                       Countdown* countdown, bool betMode, float difficultyEvolutionIndex) {
    isInBetMode = betMode;
    gameCountdown = countdown;
    gameTime = 0;
    // Drops what the last game planned, before beginGame may plan a maxi wave of its own.
    waves.CancelMaxiWave();
    counterAttack->Prepare(countdown);
    if (enable)
        beginGame(seed, difficultyEvolutionIndex);
    else
        SwitchSpawnMode(SpawnMode::NONE);
    // EnableMothership reads canSpawn to decide whether to listen. Set after it, the flag would
    // leave a first game deaf to the mothership.
    canSpawn = enable;
    EnableMothership(enable && enableMothership);
    canHaveBoss = allowBoss;
    if (!canHaveBoss)
        mothership->ResetBossKills();
}

void CoreTargetSpawner::beginGame(std::int32_t seed, float difficultyEvolutionIndex) {
    // Seeded before anything below draws, so that the same seed gives the same plan, the
    // challenge's maxi wave included.
    SharedRandom().Seed(seed);
    // The first wave must not be sized by where the last game ended.
    difficultyProvider->SetDifficultyEvolutionValue(DifficultyEvolutionMode::TIME_ELAPSED, 0);
    const auto reachTopDifficultyIn = [this](float seconds) {
        difficultyProvider->OverrideEvolutionValue(true, 0, seconds);
    };
    switch (GameMode()) {
    case TarvoGameMode::NORMAL:
        // A more seasoned player gets there sooner: an index of 0 gives 1000 seconds, 0.5 gives
        // 750 and 1 gives 500. The maxi wave's figure shrinks likewise, from 60 over 47.5 to 35.
        reachTopDifficultyIn(Lerp(1000.f, 500.f, difficultyEvolutionIndex));
        waves.PlanMaxiWave(Lerp(60.f, 35.f, difficultyEvolutionIndex));
        SwitchSpawnMode(SpawnMode::NORMAL);
        break;
    case TarvoGameMode::CHALLENGE:
        reachTopDifficultyIn(150);
        waves.PlanMaxiWave(SharedRandom().Range(25.f, 40.f));
        SwitchSpawnMode(SpawnMode::NORMAL);
        break;
    case TarvoGameMode::SPECIAL_0:
        // The difficulty is at its top almost at once here, and the counter-attack itself names
        // the mode to begin with.
        reachTopDifficultyIn(0.1f);
        SwitchSpawnMode(counterAttack->Begin(seed));
        break;
    default:
        break;
    }
    // A normal game is held to 0.8 of the difficulty, while the other modes may use all of it.
    difficultyProvider->ClampDifficultyToPercentage(GameMode() == TarvoGameMode::NORMAL ? 0.8f : 1);
}

void CoreTargetSpawner::SwitchSpawnMode(SpawnMode mode) {
    if (mode == currentSpawnMode)
        return;
    currentSpawnMode = mode;
    // The old batches stop before the field is cleared, and the new cycle starts after it, so that
    // its first targets are not dismissed with the old ones.
    counterAttack->StopBatches();
    DismissLivingTargets();
    counterAttack->StartCycle(mode);
}

void CoreTargetSpawner::LowerGameTime() {
    // Time beyond the end of the difficulty's growth is cut off first. With a maximum of 500, a
    // game time of 900 becomes 350; without the cut it would become 630, still past the maximum,
    // and the continue would ease nothing.
    gameTime = std::min(gameTime, difficultyProvider->MaxEvolutionValue()) * GAME_TIME_AFTER_CONTINUE;
}

void CoreTargetSpawner::EnableMothership(bool enable) {
    listenToMothership(canSpawn && enable);
    mothership->EnableMothershipGameplay(enable);
    waves.OnMothershipEnabled(enable);
}

void CoreTargetSpawner::listenToMothership(bool listen) {
    // The same table serves for adding and removing, so both name the same pairs. The opening is
    // in it twice: once to be passed on, and once for the waves.
    const Listener relay{this, &CoreTargetSpawner::redispatchEvent};
    const std::pair<std::string_view, Listener> listeners[]{
        {SlingshotTargetEvent::EVT_MOTHERSHIP_DID_FLY_AWAY, {this, &CoreTargetSpawner::onMothershipGone}},
        {SlingshotEvent::EVT_WILL_OPEN_MOTHERSHIP, relay},
        {SlingshotEvent::EVT_WILL_OPEN_MOTHERSHIP, {this, &CoreTargetSpawner::onMothershipOpened}},
        {SlingshotEvent::EVT_DID_LIGHT_MOTHERSHIP_BULBS, relay},
        {SlingshotEvent::EVT_DID_HIT_BOSS, {this, &CoreTargetSpawner::onBossHit}},
        {SlingshotEvent::EVT_BOSS_DESTROY, relay},
        {SlingshotEvent::EVT_BOSS_ENTERED, relay},
    };
    for (const auto& [type, listener] : listeners) {
        if (listen)
            mothership->AddEventListener(type, listener);
        else
            mothership->RemoveEventListener(type, listener);
    }
}

void CoreTargetSpawner::onBossHit() {
    if (!mothership->HasBoss())
        return;
    CameraEvent shake;
    shake.CameraEventType = GameCameraEventType::SHAKE_TREMLO;
    commandDispatcher->DispatchEvent(CameraEvent::EVT_CTR_HANDLE_CAMERA_EVENT, shake);
}

TarvoGameMode CoreTargetSpawner::GameMode() const {
    return gameModeProvider->CurrentGameMode();
}

int CoreTargetSpawner::DrawByDifficulty(float easiest, float hardest) const {
    // With bounds of 2 and 6 and a difficulty of 5, the blend is 4 and the draw gives 0 to 3. The
    // cast drops fractions, so a bound of 4.9 draws like 4.
    const float bound = Lerp(easiest, hardest, difficultyProvider->CurrentDifficulty() / TOP_DIFFICULTY);
    return SharedRandom().Range(0, static_cast<int>(bound));
}

bool CoreTargetSpawner::IsLastBatch() const {
    return counterAttack->IsLastBatch();
}

int CoreTargetSpawner::MothershipSuccessCount() const {
    return mothership->MothershipSuccessCount();
}

Vec3 CoreTargetSpawner::MothershipPosition() const {
    return mothership->Owner().Position();
}

int CoreTargetSpawner::BossKill() const {
    return mothership->BossKill();
}

bool CoreTargetSpawner::HasMothership() const {
    // The previous layer counts too, so a mothership that has just moved on from the gameplay
    // layer is still reported as there.
    return mothership->CurrentMothershipLayer() == MothershipLayer::GAMEPLAY ||
           mothership->PreviousLayer() == MothershipLayer::GAMEPLAY;
}

bool CoreTargetSpawner::HasRequestedMothership() const {
    return mothership->CurrentMothershipLayer() == MothershipLayer::GAMEPLAY_START;
}

} // namespace Tarvo
