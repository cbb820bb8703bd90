/*
 * Opens the menu's popups and runs its rewarded ad, and sees that the menu returns after each.
 * presentPopup fills a slot, listens to the popup and sends the menu away; the popup's
 * EVT_WILL_DISAPPEAR brings the menu back or hands over to the credits or the medals, and
 * EVT_DID_DISAPPEAR empties the slot. An ad follows its own path through onAdWillStart, and its
 * reward ends in the same medals popup.
 */
#include "flow/hub/UIHub.h"
#include "presentation/api/AudioNames.h"
#include "presentation/audio/AudioManager.h"
#include "services/api/IAdsProvider.h"
#include "services/api/IScoreProvider.h"
#include "services/api/IWalletProvider.h"
#include "services/api/Transaction.h"
#include "ui/api/UIEvent.h"
#include "ui/framework/UIButton.h"
#include "ui/framework/UITemplates.h"
#include "ui/leaderboard/UIPopupLeaderboard.h"
#include "ui/popups/UIPopupMedals.h"
#include "ui/popups/UIPopupRewards.h"
#include "ui/popups/UIPopupSettings.h"

namespace Tarvo {

// Pointers, so that onPopupDidDisappear can empty the slot itself. popupMedals is left out because
// onMedalsWillDisappear clears it.
std::array<UIHub::PopupSlot*, 7> UIHub::popupSlots() {
    return {&popupLeaderboard, &popupSettings, &credits, &rateThisApp, &popupRewards, &popupPrivacy, &popupGameModes};
}

void UIHub::ShowPopupPrivacy() {
    if (isShown())
        openPopup(popupPrivacy, "UIPopupPrivacy");
}

void UIHub::ShowPopupRateThisApp() {
    if (isShown())
        openPopup(rateThisApp, "UIPopupRateThisApp");
}

void UIHub::ShowPopupGameModes() {
    if (isShown())
        openPopup(popupGameModes, "UIPopupGameModes");
}

void UIHub::OnTouchSettingsButton() {
    if (takesTouchOf(*settingsButton))
        openPopup(popupSettings, "UIPopupSettings");
}

void UIHub::OnTouchRewardsButton() {
    // The gate comes first, so the terms can appear even when the button would not take the touch.
    if (passesPrivacyGate() && takesTouchOf(*rewardsButton))
        openPopup(popupRewards, "UIPopupRewards");
}

void UIHub::OnTouchLeaderboardButton() {
    // The slot is checked here because this popup comes from Instance() and does not pass through
    // openPopup.
    if (!passesPrivacyGate() || !takesTouchOf(*leaderboardButton) || popupLeaderboard)
        return;
    const Handle<UIPopupLeaderboard> leaderboard = UIPopupLeaderboard::Instance();
    if (!leaderboard)
        return;
    // Reads and clears the flag in one step. It comes after the check above, so a leaderboard that
    // could not be had leaves the refresh due.
    if (std::exchange(needRefreshLeaderboard, false)) {
        leaderboard->ClearCells();
        leaderboard->ForceRefreshDate();
        ScoreEvent request;
        request.ClearLeaderboardData = true;
        commandDispatcher->DispatchEvent(ScoreEvent::EVT_CTR_POST_LEADERBOARD_SCORE, request);
    }
    presentPopup(popupLeaderboard, leaderboard);
}

// Takes no slot and leaves the menu in place; only the popup's WILL_DISPOSE is passed on.
void UIHub::DEV_onTouchLanguage() {
    const Handle<UIPopupBase> popup = InstantiateUI<UIPopupBase>("UIPopupLanguage");
    if (!popup)
        return;
    popup->AddEventListener(BasicEventTypes::WILL_DISPOSE, this, &UIHub::redispatchEvent);
    AddToMainCanvas(*popup);
}

void UIHub::openPopup(PopupSlot& slot, std::string_view templateName) {
    // A slot stays filled until its popup has fully gone, so a second request in the meantime is
    // ignored.
    if (!slot)
        presentPopup(slot, InstantiateUI<UIPopupBase>(templateName));
}

void UIHub::presentPopup(PopupSlot& slot, Handle<UIPopupBase> popup) {
    // A popup that could not be made leaves the slot empty and the menu on screen.
    if (!popup)
        return;
    slot = popup;
    AddToMainCanvas(*popup);
    // Both listeners are in place before Appear, so no event of this showing is missed.
    popup->AddEventListener(UIEvent::EVT_DID_DISAPPEAR, this, &UIHub::onPopupDidDisappear);
    popup->AddEventListener(UIEvent::EVT_WILL_DISAPPEAR, this, &UIHub::onPopupWillDisappear);
    // The credits follow the settings, with the menu gone already.
    if (isShown())
        Disappear(true);
    popup->Appear(true);
    AudioManager::Instance()->PlaySound(AudioGroups::OPEN_POPUP);
}

void UIHub::onPopupWillDisappear(IEventDispatcher& target) {
    // Added anew at each showing. The leaderboard is used again, so without the removal its
    // listeners would pile up.
    target.RemoveEventListener(UIEvent::EVT_WILL_DISAPPEAR, this, &UIHub::onPopupWillDisappear);
    auto* popup = dynamic_cast<UIPopupBase*>(&target);

    if (const auto* settings = dynamic_cast<UIPopupSettings*>(popup)) {
        if (settings->ShowCredits())
            openPopup(credits, "UICredits");
        // With the credits open, the menu waits for them to leave. If they could not be made, it
        // returns at once, or nothing would bring it back.
        if (!credits)
            Appear(true);
        return;
    }
    if (popupGameModes == popup)
        needSwitchToNewMode = true;
    const auto* rewards = dynamic_cast<UIPopupRewards*>(popup);
    // After a collected reward the medals popup takes over and brings the menu back when it
    // leaves. An amount of 0 goes straight to the menu.
    if (rewards && rewards->DidCollect() && rewards->RewardAmount() > 0)
        showMedals(rewards->RewardAmount());
    else
        Appear(true);
    AudioManager::Instance()->PlaySound(popupPrivacy == popup ? AudioGroups::SIR_YES_SIR : AudioGroups::CLOSE_POPUP);
}

void UIHub::onPopupDidDisappear(IEventDispatcher& target) {
    target.RemoveEventListener(UIEvent::EVT_DID_DISAPPEAR, this, &UIHub::onPopupDidDisappear);
    auto* popup = dynamic_cast<UIPopupBase*>(&target);
    // Switched off for later use by Instance(). This has to come before the loop, which empties
    // the slot it is compared with.
    if (popupLeaderboard == popup)
        popup->Owner().SetActive(false);
    for (PopupSlot* slot : popupSlots())
        if (*slot == popup)
            *slot = nullptr;
}

void UIHub::onAdWillStart(IEventData* data) {
    const auto* ad = As<MonetizationEvent>(data);
    if (!ad || ad->ZoneId != PlacementIds::REWARDED_VIDEO_HUB)
        return;
    // Tells onAdEnded that this ad hid the menu; ads of other placements leave the flag alone.
    invokeEndDisappear = false;
    Disappear(true);
}

void UIHub::onAdEnded() {
    // An ad that earned nothing has no medals popup to bring the menu back.
    if (!invokeEndDisappear && !popupMedals)
        Appear(true);
}

void UIHub::onDidCollectAdReward() {
    Transaction reward;
    reward.InitGameElement(CurrencyIds::MEDALS, 0, 1);
    // Paid before showMedals, which takes the balance as already including the reward.
    walletProvider->DoTransaction(&reward, true);
    showMedals(1);
}

void UIHub::showMedals(int amount) {
    const Handle<UIPopupMedals> medals = InstantiateUI<UIPopupMedals>("UIPopupMedals");
    // The menu is hidden by now, so a popup that could not be made must not keep it away.
    if (!medals) {
        Appear(true);
        return;
    }
    popupMedals = medals;
    medals->AddEventListener(UIEvent::EVT_WILL_DISAPPEAR, this, &UIHub::onMedalsWillDisappear);
    AddToMainCanvas(*medals);
    const int balance = walletProvider->GetPlayerBalance(0);
    // Counts up from the balance before the reward: with 8 medals now and an amount of 1, it runs
    // from 7 to 8.
    medals->SetValues(balance - amount, balance, true);
    medals->Appear(true);
}

void UIHub::onMedalsWillDisappear(IEventDispatcher& popup) {
    popup.RemoveEventListener(UIEvent::EVT_WILL_DISAPPEAR, this, &UIHub::onMedalsWillDisappear);
    popupMedals = nullptr;
    Appear(true);
}

} // namespace Tarvo
