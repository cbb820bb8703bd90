/*
 * Offers to continue a lost game for medals while the game stays frozen. Paying hides the offer
 * but keeps it alive: the medals popup shows the balance going down, and its closing calls
 * applyContinue(), which uses the continue and destroys the offer, and with it the freeze. Giving
 * up sends the game over request and lets the popup destroy itself. Meanwhile, particle bursts
 * that were in the air play out on real time, and are put back on the game's clock when the offer
 * closes.
 */
#include "ui/popups/UIPopupContinue.h"

#include "core/game/CoreGame.h"
#include "engine/assets/Fields.h"
#include "engine/canvas/Label.h"
#include "engine/render/ParticleSystem.h"
#include "engine/scene/Scenes.h"
#include "flow/api/GameOverEvent.h"
#include "presentation/api/AudioNames.h"
#include "presentation/audio/AudioManager.h"
#include "presentation/camera/HubCameraAside.h"
#include "services/api/IContinueProvider.h"
#include "services/api/IWalletProvider.h"
#include "ui/framework/UIButton.h"
#include "ui/framework/UITemplates.h"
#include "ui/popups/UIPopupMedals.h"

namespace Tarvo {

namespace {

constexpr int MEDALS_INDEX = 0;

/// The fight's camera stands aside under the offer in a wide window, as the report's does, so that giving up does not
/// swing the farm from behind the card to beside it; paying lets it back while the medals are counted.
void holdFightCameraAside(bool held) {
    for (const Handle<HubCameraAside>& aside : The<Scenes>().FindComponents<HubCameraAside>())
        if (aside->onlyHeld)
            aside->SetHeld(held);
}

} // namespace

void UIPopupContinue::Describe(Fields& fields) {
    UIFreezingPopup::Describe(fields);
    fields("payButton", payButton);
    fields("quitButton", quitButton);
    fields("medalsCount", medalsCount);
    fields("paramsMedalsPrice", paramsMedalsPrice);
    fields("paramsContinueCount", paramsContinueCount);
    fields("enoughMedals", enoughMedals);
    fields("notEnoughMedals", notEnoughMedals);
    fields.Handler("OnTouchPay", {this, &UIPopupContinue::OnTouchPay});
    fields.Handler("OnTouchQuit", {this, &UIPopupContinue::OnTouchQuit});
}

void UIPopupContinue::onWake() {
    // After paying, the hidden popup must outlive its disappearing to receive the medals popup's
    // event. Giving up turns this on in close().
    destroyOnDisappear = false;
    UIFreezingPopup::onWake();
}

void UIPopupContinue::onCoreGameReady() {
    UIFreezingPopup::onCoreGameReady();
    requestMemoryCleanUp();
    continueManager = coreGame->GetGameActor<IContinueManager>();
    walletProvider = coreGame->GetGameActor<IWalletProvider>();
}

void UIPopupContinue::onDestroy() {
    // Covers a popup that is destroyed without close(). After close() the list is empty and
    // nothing happens.
    putBurstsBackOnTheGamesClock();
    UIFreezingPopup::onDestroy();
}

void UIPopupContinue::Appear(bool animate) {
    AudioManager::Instance()->PlaySound(AudioGroups::OPEN_POPUP);
    if (continueManager && walletProvider)
        fill();
    letBurstsPlayOut();
    holdFightCameraAside(true);
    UIFreezingPopup::Appear(animate);
}

void UIPopupContinue::letBurstsPlayOut() {
    // What loops and still emits, as a ship's exhaust or a fire, belongs to something that stands still with the game,
    // and stays. A loop that has stopped, as the smoke trail of an alien that has gone, is left puffs in the air.
    for (const Handle<ParticleSystem>& system : The<Scenes>().FindComponents<ParticleSystem>())
        if ((!system->settings.loop || !system->IsEmitting()) && !system->settings.realTime && system->IsPlaying()) {
            system->settings.realTime = true;
            // Systems that already ran on real time are left out of this list, so putting the
            // others back does not change them.
            playingOut.push_back(system);
        }
}

void UIPopupContinue::putBurstsBackOnTheGamesClock() {
    // The list is emptied before the loop, so a second call does nothing. A system may have been
    // destroyed while it played out, hence the check on the handle.
    for (const Handle<ParticleSystem>& system : std::exchange(playingOut, {}))
        if (system)
            system->settings.realTime = false;
}

void UIPopupContinue::fill() {
    const bool canPay = continueManager->CanPayContinue();
    medalsCount->SetText(std::to_string(walletProvider->GetPlayerBalance(MEDALS_INDEX)));
    SetShown(notEnoughMedals, !canPay);
    SetShown(enoughMedals, canPay);
    paramsContinueCount->SetParameter("CYCLE_POS", std::to_string(continueManager->RemainingContinuesInCycle()));
    paramsContinueCount->SetParameter("CYCLE_TOTAL", std::to_string(continueManager->TotalContinuesInCycle()));
    // The price and the pay button are prepared only when the player can pay; otherwise the text
    // for too few medals stands in.
    if (canPay) {
        payButton->Appear(false);
        paramsMedalsPrice->SetParameter("NB_MEDALS", std::to_string(continueManager->CurrentContinuePrice()));
    }
}

void UIPopupContinue::OnTouchPay() {
    // Asked again at the touch, since the balance may have changed after fill(). Once the continue
    // is used, the manager is null and the touch does nothing.
    if (isDisappearing || !continueManager || !continueManager->CanPayContinue())
        return;
    if (const auto medals = OpenUI<UIPopupMedals>("UIPopupMedals")) {
        // Added before the medals appear, so that their closing cannot be missed.
        medals->AddEventListener(UIEvent::EVT_WILL_DISAPPEAR, this, &UIPopupContinue::applyContinue);
        const int balance = walletProvider->GetPlayerBalance(MEDALS_INDEX);
        // These figures are for show, worked out before UseContinue() runs: a balance of 12 and a
        // price of 5 count from 12 to 7.
        medals->SetValues(balance, balance - continueManager->CurrentContinuePrice(), false);
        medals->Appear(true);
    } else {
        // Without the medals popup no event would come, so the continue is applied at once.
        applyContinue();
    }
    holdFightCameraAside(false);
    close(false);
}

void UIPopupContinue::applyContinue() {
    // Taking the manager out of the field first means that a repeated event cannot use a second
    // continue.
    if (const Handle<IContinueManager> manager = std::exchange(continueManager, nullptr))
        manager->UseContinue();
    Owner().Destroy();
}

void UIPopupContinue::OnTouchQuit() {
    if (isDisappearing)
        return;
    GameOverEvent event;
    // Declining the offer ends the game with the collision as its reason, not as a quit from the
    // pause menu.
    event.Reason = GameOverReason::COLLIDE_OBSTACLE;
    sendRequest(GameOverEvent::EVT_CTR_START_GAME_OVER, &event);
    close(true);
}

void UIPopupContinue::close(bool destroy) {
    putBurstsBackOnTheGamesClock();
    payButton->ForceCanDispatchTouch(false);
    quitButton->ForceCanDispatchTouch(false);
    // Set before Disappear(), so that this closing already follows it: true when giving up, false
    // when applyContinue() destroys the popup later.
    destroyOnDisappear = destroy;
    Disappear(true);
}

} // namespace Tarvo
