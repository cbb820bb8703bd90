/*
 * Runs the slingshot game inside its scene. enableGameplay prepares the zone, the lives, the
 * listeners and the spawner, after waiting for a cut scene if one is playing; onFrame then keeps
 * the zone, the slingshot and the lives up to date, and disableGameplay takes it all down again.
 * Listeners are mostly added and removed by the same functions, told which by a flag. The list of
 * remaining lives is shared with the spawner and handed to each new target.
 */
#include "slingshot/SlingshotGameplayRoot.h"

#include "core/game/CoreGame.h"
#include "engine/base/Log.h"
#include "engine/render/Camera.h"
#include "engine/scene/ObjectPool.h"
#include "flow/api/ISceneFlowProvider.h"
#include "flow/api/SceneFlowEvent.h"
#include "flow/world/CoreWorldScript.h"
#include "presentation/api/IInputManager.h"
#include "presentation/camera/CameraRootComponent.h"
#include "services/api/IBackupProvider.h"
#include "services/api/IContinueProvider.h"
#include "services/api/IDailyCountdownProvider.h"
#include "services/api/IScoreProvider.h"
#include "services/api/IWagerlyProvider.h"
#include "services/date/DateManager.h"
#include "slingshot/launcher/SlingshotComponent.h"
#include "slingshot/lives/SlingshotMagnetComponent.h"
#include "slingshot/zone/DecorSwitchAnimationComponent.h"
#include "slingshot/zone/PlayZoneComponent.h"
#include "targets/aliens/SlingshotTarget.h"
#include "targets/spawner/CoreTargetSpawner.h"
#include "ui/hud/UIHUD.h"

namespace Tarvo {
namespace {

using Root = SlingshotGameplayRoot;

// Serves both directions, so that a listener is removed with the same arguments that added it.
void setListening(bool listen, IEventDispatcher& source, std::string_view type, const Listener& listener) {
    if (listen)
        source.AddEventListener(type, listener);
    else
        source.RemoveEventListener(type, listener);
}

} // namespace

void SlingshotGameplayRoot::Describe(Fields& fields) {
    fields("slingshot", slingshot);
    fields("playZone", playZone);
    fields("decorAnimation", decorAnimation);
    fields("projectilePool", projectilePool);
    fields("targetSpawner", targetSpawner);
    fields("earthLives", earthLives);
    fields("bonusMagnets", bonusMagnets);
    // The name given here differs from the member's: scoreIncPool goes with texts.pool.
    fields("scoreIncPool", texts.pool);
    fields("shotCoolDownTime", shotCoolDownTime);
}

void SlingshotGameplayRoot::onWake() {
    LevelBehaviour::onWake();
    fitPlayZone();
}

void SlingshotGameplayRoot::onDestroy() {
    // The handle is empty if getCoreGameManagers never ran. The listener has to go before services
    // is cleared, since that drops the way to reach the dispatcher.
    if (services.sceneFlow)
        services.sceneFlow->RemoveEventListener(SceneFlowEvent::EVT_CTR_SCENEFLOW_DID_GO_TO_NEXT_STEP, this,
                                                &Root::onStepChanged);
    services = {};
    targetSpawner = nullptr;
    LevelBehaviour::onDestroy();
}

void SlingshotGameplayRoot::getCoreGameManagers() {
    services = GameplayServices::Of(*CoreGame::Instance());
    // Lasts until onDestroy rather than for one game, because the return to the hub happens
    // outside a game.
    services.sceneFlow->AddEventListener(SceneFlowEvent::EVT_CTR_SCENEFLOW_DID_GO_TO_NEXT_STEP, this,
                                         &Root::onStepChanged);
}

void SlingshotGameplayRoot::init() {
    bonusBreakCount =
        services.backup->LoadIntFromBackup(UserBackupTags::SCORE_BONUS_CRATE_BREAK, UserBackupFiles::SCORING_BACKUP);
    // Without a camera or a world script the members keep what they had. enableGameplay copes with
    // a missing HUD.
    if (const Handle<CameraRootComponent> camera = CurrentCamera())
        texts.camera = worldCamera = camera->EngineCamera();
    if (const auto world = stepLogicProvider.As<CoreWorldScript>())
        hud = world->HUD();
}

void SlingshotGameplayRoot::listenToGame(bool listen) {
    using Event = SlingshotEvent;
    if (targetSpawner) {
        IEventDispatcher& spawner = *targetSpawner;
        setListening(listen, spawner, Event::EVT_DID_SPAWN_TARGET, {this, &Root::onTargetSpawned});
        setListening(listen, spawner, Event::EVT_DID_LIGHT_MOTHERSHIP_BULBS, {this, &Root::onMothershipRepelled});
        setListening(listen, spawner, Event::EVT_BOSS_DESTROY, {this, &Root::onBossDestroyed});
        // These are not acted on here, only passed on through redispatchEvent.
        for (const std::string_view passedOn :
             {Event::EVT_WILL_OPEN_MOTHERSHIP, Event::EVT_BOSS_ENTERED, Event::EVT_DID_TRIGGER_ABDUCTION_RAY})
            setListening(listen, spawner, passedOn, {this, &Root::redispatchEvent});
    }
    setListening(listen, *slingshot, Event::EVT_BONUS_ENDED, {this, &Root::onBonusEnded});
}

// Attached for the length of a game only: enableGameplay turns it on and disableGameplay turns it
// off.
void SlingshotGameplayRoot::listenToPlayer(bool listen) {
    setListening(listen, *services.input, InputEvent::EVT_INPUT_DRAG_BEGAN, {this, &Root::onDragBegan});
    setListening(listen, *services.input, InputEvent::EVT_INPUT_DRAG_ENDED, {this, &Root::onDragEnded});
    setListening(listen, *services.score, ScoreEvent::EVT_DID_CHANGE_LAST_SCORE, {this, &Root::onScoreChanged});
}

void SlingshotGameplayRoot::enableGameplay() {
    const bool mustWait = decorAnimation->IsInCutSceneMode();
    // While the cut scene plays, this method waits as the listener for its end and then runs again
    // from the top. On that run mustWait is false, and the same line removes the listener.
    setListening(mustWait, *decorAnimation, SlingshotEvent::EVT_SPACE_CUT_SCENE_ENDED, {this, &Root::enableGameplay});
    if (mustWait)
        return;

    fitPlayZone();
    if (services.IsCounterAttack())
        startCounterAttackCountdown();
    else
        playZone->StartSpecialWall();
    if (services.wagerly->IsBetPending())
        services.wagerly->StartBet();
    if (hud)
        hud->Appear(true);
    else
        Log::Warning("The game has no HUD");
    services.continues->ResetContinueCycle();
    record.RestartLastStand();
    record.RestartFairConflict();
    targetSpawner->SetHUD(hud);
    targetSpawner->Reset();
    // The old count is compared, so the first game skips the reset and every later one makes it.
    if (nbGamesTmp++ >= 1)
        resetLives();
    // Comes after the reset, and puts all of earthLives back into the shared list.
    refillLives();
    listenToPlayer(true);

    // No boss before the player has been told about the mothership.
    const bool canHaveBoss = services.backup->LoadBoolFromBackup(UserBackupTags::TOAST_FIRST_MOTHERSHIP_1,
                                                                 UserBackupFiles::USER_PROFILE_BACKUP);
    for (const auto& magnet : bonusMagnets) {
        magnet->Reset();
        magnet->SetAttractedEnemiesLimit(1);
    }
    bags.Fill();
    targetSpawner->SetWorldCamera(worldCamera);
    // The spawner gets its HUD, its reset and its camera before it is switched on here.
    enableSpawning(true, true, canHaveBoss);
    if (hud)
        hud->SetSlingshot(slingshot);
    gameisOn = true;
}

void SlingshotGameplayRoot::disableGameplay() {
    // What is still waiting would otherwise end or start a game from the hub.
    StopAllRoutines();
    decorAnimation->RemoveEventListener(SlingshotEvent::EVT_SPACE_CUT_SCENE_ENDED, this, &Root::enableGameplay);
    services.score->RemoveEventListener(ScoreEvent::EVT_DID_APPLY_CONTINUE, this, &Root::onContinueApplied);

    playZone->Reset();
    targetSpawner->RemoveEventListener(SlingshotEvent::EVT_COUNTER_ATTACK_LAST_BATCH, this,
                                       &Root::onCounterAttackEnded);
    disposeCountdown();
    // From here no drag or score change reaches this object, while the rest is being cleared.
    listenToPlayer(false);
    didTriggerOneLife = false;
    targetSpawner->Reset();
    enableSpawning(false, false, false);
    clearBonuses();
    dragSound.Stop();
    // Must follow enableSpawning, which sets a new seed even when it switches spawning off.
    gameSeed = 0;
    isDragging = false;
    gameisOn = false;
}

void SlingshotGameplayRoot::enableSpawning(bool enable, bool enableMothership, bool canHaveBoss) {
    // The clock gives the seed unless a counter attack replaces it below.
    gameSeed = static_cast<std::int32_t>(DateManager::SafeNowTimestampUTC());
    bool isBet = false;
    if (services.IsCounterAttack()) {
        // All players of a day, or of a bet, meet the same formations.
        if (services.dailyCountdown->HasTomorrowCountdown())
            gameSeed = services.dailyCountdown->TomorrowTimestampUtc();
        // Checked after the daily seed, so that a bet's own seed wins over it.
        isBet = services.wagerly->IsInBetMode();
        if (isBet)
            gameSeed = services.wagerly->CurrentSeed();
        // A counter attack has neither mothership nor boss, whatever the caller asked for.
        enableMothership = canHaveBoss = false;
    }
    // The record sets the difficulty in NORMAL mode only. Every other mode passes 1.
    const float difficultyIndex = services.Mode() == TarvoGameMode::NORMAL ? record.DifficultyIndex() : 1;
    targetSpawner->EnableSpawning(enable, enableMothership, canHaveBoss, static_cast<std::int32_t>(gameSeed),
                                  gameCountdown, isBet, difficultyIndex);

    // The spawner shares the list while it is on, and lets go of it when it is switched off.
    targetSpawner->remainingLives = enable ? remainingLives : nullptr;
    setListening(enable, *targetSpawner, SlingshotEvent::EVT_WILL_DESPAWN_ENEMY, {this, &Root::onTargetWillDespawn});
    if (!enable)
        targetSpawner->RemoveEventListener(SlingshotEvent::EVT_DID_TRIGGER_ABDUCTION_RAY, this, &Root::redispatchEvent);
}

void SlingshotGameplayRoot::onFrame() {
    updateDrag();
    showCountdown();
    if (slingshot) {
        // A resize, or a trip, moves the play plane.
        if (fittedView != currentView())
            fitPlayZone();
        // The trajectory shows only during a drag in a running game, and never in CHALLENGE mode.
        slingshot->SetTrajectoryActive(gameisOn && isDragging && services.Mode() != TarvoGameMode::CHALLENGE);
        // Follows the check of the view, so the slingshot gets the bounds of a zone already fitted
        // for this frame.
        slingshot->SetPlayZoneBounds(playZone->Bounds());
        slingshot->UpdateValues();
        checkForceFields();
    }
    checkRemainingLives();
}

// Packs the two values that the fit depends on, the screen's aspect and the slingshot's depth,
// into one, so that a single comparison notices a change in either.
Vec2 SlingshotGameplayRoot::currentView() const {
    return {Engine::Current().screen.Aspect(), slingshot->Owner().Position().z};
}

void SlingshotGameplayRoot::fitPlayZone() {
    // Remembered so that onFrame fits the zone again only after a change.
    fittedView = currentView();
    playZone->InitLocationsWithPlayZone(slingshot->Owner().Position().z);
}

// Resets the life objects themselves. Which of them still count is refillLives' concern.
void SlingshotGameplayRoot::resetLives() {
    for (const auto& life : earthLives)
        life->Reset();
}

// Assigns into the existing list instead of replacing it, so that whoever holds it sees the
// refill.
void SlingshotGameplayRoot::refillLives() {
    didTriggerOneLife = false;
    *remainingLives = earthLives;
}

void SlingshotGameplayRoot::onTargetSpawned(IEventData* data) {
    if (const auto* event = As<SlingshotEvent>(data); event && event->Target) {
        // A target gets the bounds as they are when it spawns.
        event->Target->SetPlayZoneBounds(playZone->Bounds());
        event->Target->SetMagnets(remainingLives);
    }
}

void SlingshotGameplayRoot::onStepChanged() {
    if (services.sceneFlow->CurrentStep() == SceneFlowStep::HUB)
        resetLives();
}

// Spends half the time slowing down and half speeding up again. With a time of 2 and a target of
// 0.5, the scale is 0.75 after half a second, nears 0.5 after one, and is back at 1 after two.
Routine SlingshotGameplayRoot::slowmoRoutine(float time, float targetTimeScale) {
    const float slowest = Clamp01(targetTimeScale);
    const float half = time / 2;
    for (const Vec2& ramp : {Vec2(1, slowest), Vec2(slowest, 1)}) {
        for (float passed = 0; passed < half;) {
            Time().scale = Lerp(ramp.x, ramp.y, passed / half);
            // Counts real time. Scaled time would stretch the ramp as it slows, and would stand
            // still at a scale of 0.
            passed += Time().realDelta;
            co_await NextFrame{};
        }
    }
    // The loop stops just short of its end value, so the exact 1 is set here. For a time of 0 both
    // ramps are skipped and only this line acts.
    Time().scale = 1;
}

} // namespace Tarvo
