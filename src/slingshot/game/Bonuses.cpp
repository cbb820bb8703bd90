/*
 * Turns broken crates into bonuses or medals, and keeps the slingshot, the lives and the targets
 * in step with the running bonus. A crate draws its kind from the bags, then goes through
 * startBonus or startScoreBonus, or through giveMedal and its delayed popup. startBonus undoes
 * what the previous bonus did to the targets before it hands the new one to the slingshot.
 * onBonusEnded does the same undoing for the kind named in its event.
 */
#include "services/api/IBackupProvider.h"
#include "services/api/IWalletProvider.h"
#include "slingshot/SlingshotGameplayRoot.h"
#include "slingshot/launcher/SlingshotComponent.h"
#include "slingshot/lives/SlingshotMagnetComponent.h"
#include "targets/spawner/CoreTargetSpawner.h"
#include "ui/api/UIEvent.h"
#include "ui/framework/UITemplates.h"
#include "ui/popups/UIPopupMedals.h"

namespace Tarvo {
namespace {

struct GameplayBonus {
    BonusType type;
    /// Shots, or seconds.
    float duration;
    std::string_view textName;
};

// NONE has no row, so the lookup in openGameplayCrate fails for it, and that is how a crate comes
// to give a medal.
constexpr GameplayBonus GAMEPLAY_BONUSES[] = {
    {BonusType::BOMB, 1, FloatingTexts::BOMB},
    {BonusType::MACHINE_GUN, 50, FloatingTexts::MACHINE_GUN},
    {BonusType::STACKS_X_3, 10, FloatingTexts::STACKS_X_3},
    {BonusType::BOUNCY, 20, FloatingTexts::BOUNCY},
    {BonusType::FORCE_FIELD, 20, FloatingTexts::FORCE_FIELD},
    {BonusType::KING_SIZE, 15, FloatingTexts::KING_SIZE},
};
constexpr float SCORE_BONUS_SECONDS = 20;

constexpr float MEDAL_POPUP_DELAY = 0.2f;
/// Not 0, which would refuse the pause menu.
constexpr float MEDAL_POPUP_TIME_SCALE = 0.001f;

} // namespace

void SlingshotGameplayRoot::openScoreCrate(const Vec3& position) {
    const ScoreBonusType type = bags.DrawScoreBonus();
    startScoreBonus(type, SCORE_BONUS_SECONDS);
    texts.ShowBonus(type == ScoreBonusType::SCORE_X3 ? FloatingTexts::SCORE_X3 : FloatingTexts::SCORE_X2, position);
    // Refilled after the draw so that the next crate finds something: a score bag may have held a
    // single entry.
    bags.RefillEmpty();
}

void SlingshotGameplayRoot::openGameplayCrate(const Vec3& position) {
    // A player's very first crate holds a medal.
    const BonusType type = bonusBreakCount == 0 ? BonusType::NONE : bags.DrawGameplayBonus();
    if (const auto* bonus = std::ranges::find(GAMEPLAY_BONUSES, type, &GameplayBonus::type);
        bonus != std::end(GAMEPLAY_BONUSES)) {
        startBonus(type, bonus->duration);
        texts.ShowBonus(bonus->textName, position);
    } else {
        giveMedal();
    }
    bags.RefillEmpty();
    // Saves the count already raised: the first crate stores 1, so the next one draws from the
    // bag.
    services.backup->SaveDataToBackup(++bonusBreakCount, UserBackupTags::SCORE_BONUS_CRATE_BREAK,
                                      UserBackupFiles::SCORING_BACKUP);
    record.CountCrate();
}

void SlingshotGameplayRoot::giveMedal() {
    Transaction medal;
    medal.InitGameElement(CurrencyIds::MEDALS, 0, 1);
    services.wallet->DoTransaction(&medal, false);
    StartRoutine(showMedalPopup(MEDAL_POPUP_DELAY));
}

Routine SlingshotGameplayRoot::showMedalPopup(float delay) {
    co_await Seconds{delay};
    const auto popup = OpenUI<UIPopupMedals>("UIPopupMedals");
    if (!popup)
        co_return;
    popup->AddEventListener(UIEvent::EVT_WILL_DISAPPEAR, this, &SlingshotGameplayRoot::onMedalPopupLeaving);
    // The medal was paid in by giveMedal before the delay, so a balance of 5 is shown going from 4
    // to 5.
    const int balance = services.wallet->GetPlayerBalance(0);
    popup->SetValues(balance - 1, balance, true);
    popup->Owner().SetActive(true);
    popup->Appear(true);
    // A scale of 0 is a pause, and raising it to 0.001 would set the game moving again behind it.
    if (Time().scale != 0)
        Time().scale = MEDAL_POPUP_TIME_SCALE;
}

void SlingshotGameplayRoot::onMedalPopupLeaving(IEventDispatcher& popup) {
    popup.RemoveEventListener(UIEvent::EVT_WILL_DISAPPEAR, this, &SlingshotGameplayRoot::onMedalPopupLeaving);
    // A pause that began meanwhile restarts the time itself.
    if (Time().scale != 0)
        Time().scale = 1;
}

// The old bonus is read from the slingshot, so its effects must be undone before StartBonus
// replaces it. Restarting the same kind skips the undoing: a second KING_SIZE just enables the
// vulnerability again and starts its duration anew. A kind other than FORCE_FIELD, NONE included,
// takes the protection off the lives.
void SlingshotGameplayRoot::startBonus(BonusType type, float duration) {
    record.RestartFairConflict();
    protectLives(type == BonusType::FORCE_FIELD);
    if (type != slingshot->CurrentBonus())
        undoBonusOnTargets(slingshot->CurrentBonus());
    if (type == BonusType::KING_SIZE)
        targetSpawner->EnableEnnemyVulnerability();
    else if (type == BonusType::BOUNCY)
        targetSpawner->EnableEnnemyBounciness();
    slingshot->StartBonus(type, duration);
}

void SlingshotGameplayRoot::startScoreBonus(ScoreBonusType type, float duration) {
    slingshot->StartScoreBonus(type, duration);
}

void SlingshotGameplayRoot::clearBonuses() {
    startBonus(BonusType::NONE, 0);
    startScoreBonus(ScoreBonusType::NONE, 0);
}

void SlingshotGameplayRoot::onBonusEnded(IEventData* data) {
    const auto* event = As<SlingshotEvent>(data);
    if (!event)
        return;
    if (event->previousBonusType == BonusType::FORCE_FIELD)
        protectLives(false);
    undoBonusOnTargets(event->previousBonusType);
}

// The other kinds have nothing to undo on the targets; the force field is taken off by
// protectLives.
void SlingshotGameplayRoot::undoBonusOnTargets(BonusType type) {
    if (type == BonusType::BOUNCY) {
        targetSpawner->DisableEnnemyBounciness();
    } else if (type == BonusType::KING_SIZE) {
        targetSpawner->DisableEnnemyVulnerability();
        slingshot->DisableScaleBounce();
    }
}

void SlingshotGameplayRoot::protectLives(bool protect) {
    for (const auto& life : *remainingLives) {
        if (protect)
            life->StartProtection();
        else
            life->StopProtection();
    }
}

// Ends the force field bonus early, once none of the lives is protected. With no lives left,
// none_of is true as well, so the bonus ends then too.
void SlingshotGameplayRoot::checkForceFields() {
    if (slingshot->CurrentBonus() == BonusType::FORCE_FIELD &&
        std::ranges::none_of(*remainingLives, [](const auto& life) { return life->IsProtected(); }))
        startBonus(BonusType::NONE, 0);
}

} // namespace Tarvo
