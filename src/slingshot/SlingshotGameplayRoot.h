#pragma once

#include "services/levels/LevelBehaviour.h"
#include "slingshot/api/IContinueOffer.h"
#include "slingshot/api/MagnetList.h"
#include "slingshot/api/SlingshotEvent.h"
#include "slingshot/game/BonusBags.h"
#include "slingshot/game/DragSound.h"
#include "slingshot/game/FloatingTexts.h"
#include "slingshot/game/GameplayServices.h"
#include "slingshot/game/PlayerRecord.h"

namespace Tarvo {

class CoreTargetSpawner;
class Countdown;
class DecorSwitchAnimationComponent;
class PlayZoneComponent;
class SlingshotComponent;
class UIHUD;
class UIPopupContinue;

/// The game of the world step. It starts and stops a game in each mode, and joins the slingshot, the lives, the zone
/// and the spawner. Shooting, scoring, bonuses and the end of a game each have a source file under game/.
class SlingshotGameplayRoot final : public LevelBehaviour, public IContinueOffer {
public:
    /// Taken from the pool and not yet returned.
    const std::vector<Handle<SlingshotProjectileBase>>& CurrentProjectiles() const { return aliveProjectiles; }
    const MagnetList& RemainingLives() const { return *remainingLives; }
    SlingshotComponent& Slingshot() const { return *slingshot; }
    CoreTargetSpawner& Spawner() const { return *targetSpawner; }
    /// A game is running: it is neither waiting for a continue nor over.
    bool IsGameOn() const { return gameisOn; }

    /// Opens the continue popup, once EVT_WILL_SHOW_POPUP_CONTINUE has been dealt with.
    void FinishPopupContinue() override;

    /// Replaces the running bonus, on the slingshot, the lives and the targets. NONE only ends it.
    void startBonus(BonusType type, float duration);
    void startScoreBonus(ScoreBonusType type, float duration);
    /// Eases the time scale down to the target and back, over so many real seconds.
    static Routine slowmoRoutine(float time, float targetTimeScale);

    void Describe(Fields& fields) override;
    void onWake() override;
    void onFrame() override;
    void onDestroy() override;

private:
    void getCoreGameManagers() override;
    void init() override;
    void registerToEvents() override { listenToGame(true); }
    void unregisterToEvents() override { listenToGame(false); }
    void enableGameplay() override;
    void disableGameplay() override;
    void resetLevel() override {}

    void listenToGame(bool listen);
    void listenToPlayer(bool listen);
    /// What the play zone's fit depends on: the screen's aspect and the play plane's Z.
    Vec2 currentView() const;
    void fitPlayZone();
    void resetLives();
    void refillLives();
    void enableSpawning(bool enable, bool enableMothership, bool canHaveBoss);
    void onTargetSpawned(IEventData* data);
    void onStepChanged();

    // game/Shooting.cpp
    Vec3 touchWorldPoint() const;
    void onDragBegan();
    void updateDrag();
    void fireMachineGun();
    void onDragEnded();
    Routine shootTwoMore(float power, Vec3 direction);
    Handle<SlingshotProjectileBase> getProjectile(int index, bool lockZ);
    void onProjectileDone(IEventDispatcher& sender, IEventData* data);
    void onShotRequested(IEventDispatcher& sender, IEventData* data);

    // game/Scoring.cpp
    void onTargetWillDespawn(IEventData* data);
    void scoreKill(const SlingshotEvent& event);
    void answerKillingShot(int touches, bool isPenalty);
    void onMothershipRepelled();
    void onBossDestroyed();
    void scoreVictory(int basePoints, int count, std::string_view textName);
    void onScoreChanged(IEventData* data);
    int scoreMultiplier() const;
    void shakeCamera() const;

    // game/Bonuses.cpp
    void openScoreCrate(const Vec3& position);
    void openGameplayCrate(const Vec3& position);
    void giveMedal();
    Routine showMedalPopup(float delay);
    void onMedalPopupLeaving(IEventDispatcher& popup);
    void onBonusEnded(IEventData* data);
    void undoBonusOnTargets(BonusType type);
    void protectLives(bool protect);
    void checkForceFields();
    void clearBonuses();

    // game/EndOfGame.cpp
    void checkRemainingLives();
    Routine continueFlow();
    void onContinueApplied();
    void startCounterAttackCountdown();
    void onCountdownTick(Countdown& countdown);
    void showCountdown();
    void disposeCountdown();
    void onCounterAttackEnded();
    void requestGameOver(bool isScoreWithheld = false);

    Handle<SlingshotComponent> slingshot;
    Handle<PlayZoneComponent> playZone;
    Handle<DecorSwitchAnimationComponent> decorAnimation;
    Handle<ObjectPool> projectilePool;
    Handle<CoreTargetSpawner> targetSpawner;
    MagnetList earthLives;
    MagnetList bonusMagnets;
    /// No drag begins this soon after a projectile was taken.
    float shotCoolDownTime = 0.1f;

    GameplayServices services;
    PlayerRecord record{services};
    FloatingTexts texts;
    BonusBags bags;
    DragSound dragSound;
    Handle<Camera> worldCamera;
    Handle<UIHUD> hud;

    bool isDragging = false;
    /// From the finger to the pouch.
    Vec3 dragOffset{0};
    double lastShotDate = 0;
    Vec2 fittedView{0};
    double nextMachineGunShoot = 0;
    std::vector<Handle<SlingshotProjectileBase>> aliveProjectiles;

    bool gameisOn = false;
    /// Games started since the scene was loaded.
    int nbGamesTmp = 0;
    /// In the counter-attack, the end of the day on which it began.
    std::int64_t gameSeed = 0;
    const SharedMagnetList remainingLives = std::make_shared<MagnetList>();
    bool didTriggerOneLife = false;
    /// Gameplay crates that the player has ever broken.
    int bonusBreakCount = 0;
    Handle<UIPopupContinue> popupContinue;
    Handle<Countdown> gameCountdown;
    bool didDispatchLastSeconds = false;
};

} // namespace Tarvo
