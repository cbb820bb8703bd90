/*
 * Shows the medals waiting in the wallet and has the wallet provider collect them. OnTouchCollect
 * puts up the loader, listens for both outcomes and starts the collection. onCollected or
 * onCollectError then takes the loader down, stores the outcome and closes the popup. The outcome
 * is stored before Disappear, because it may be read as soon as the closing begins.
 */
#include "ui/popups/UIPopupRewards.h"

#include "core/game/CoreGame.h"
#include "engine/assets/Fields.h"
#include "engine/canvas/Label.h"
#include "engine/canvas/Picture.h"
#include "flow/api/PreloadEvent.h"
#include "services/api/IAuthenticationProvider.h"
#include "services/api/IWalletProvider.h"
#include "services/api/Transaction.h"
#include "ui/api/IErrorProvider.h"

namespace Tarvo {

namespace {

constexpr float FRAME_FADE_TIME = 0.2f;

} // namespace

void UIPopupRewards::Describe(Fields& fields) {
    UIPopupBase::Describe(fields);
    fields("frameEffect", frameEffect);
    fields("medalsCount", medalsCount);
    fields.Handler("OnTouchCollect", {this, &UIPopupRewards::OnTouchCollect});
}

void UIPopupRewards::onWake() {
    destroyOnDisappear = true;
    // Hides the frame at once, with no fade time, so that onPopupWillAppear can fade it in.
    fadeFrame(0, 0);
    UIPopupBase::onWake();
}

void UIPopupRewards::onCoreGameReady() {
    UIPopupBase::onCoreGameReady();
    walletProvider = coreGame->GetGameActor<IWalletProvider>();
    authProvider = coreGame->GetGameActor<IAuthenticationProvider>();
    errorProvider = coreGame->GetGameActor<IErrorProvider>();
}

void UIPopupRewards::onDestroy() {
    UIPopupBase::onDestroy();
    requestMemoryCleanUp();
}

// Reads the wallet, so onCoreGameReady must have run before.
void UIPopupRewards::Appear(bool animate) {
    UIPopupBase::Appear(animate);
    // Signed, so that it reads as what is won and not as the new balance.
    medalsCount->SetText("+" + std::to_string(walletProvider->GetRewardAmount(CurrencyIds::MEDALS)));
}

void UIPopupRewards::onPopupWillAppear() {
    fadeFrame(1, FRAME_FADE_TIME);
}

void UIPopupRewards::Disappear(bool animate) {
    if (!canDisappear)
        return;
    fadeFrame(0, FRAME_FADE_TIME);
    UIPopupBase::Disappear(animate);
}

void UIPopupRewards::fadeFrame(float alpha, float seconds) {
    // The frame is made of several pictures, which fade together on the real clock and so do not
    // depend on game time.
    for (const Handle<Picture>& picture : frameEffect)
        picture->CrossFadeAlpha(alpha, seconds, FadeClock::Real);
}

void UIPopupRewards::OnTouchCollect() {
    // A collection already under way is not started again by another touch.
    if (!canDisappear || isDisappearing || walletProvider->IsCollectingReward())
        return;
    // Without a full sign-in this ends like a failed collection, before the wallet is asked or a
    // listener added.
    if (!authProvider->IsFullyAuthenticated()) {
        onCollectError();
        return;
    }
    sendRequest(PreloadEvent::EVT_CTR_SHOW_FULLSCREEN_LOADER);
    // Both listeners are added before the collection starts, so an answer that comes during the
    // call is not missed.
    walletProvider->AddEventListener(CurrencyEvent::EVT_COLLECT_REWARD_ERROR, this, &UIPopupRewards::onCollectError);
    walletProvider->AddEventListener(CurrencyEvent::EVT_DID_COLLECT_REWARD, this, &UIPopupRewards::onCollected);
    Transaction transaction;
    transaction.InitGameElement(CurrencyIds::MEDALS, 0, walletProvider->GetRewardAmount(CurrencyIds::MEDALS));
    walletProvider->CollectReward(&transaction);
}

void UIPopupRewards::onCollectError() {
    sendRequest(PreloadEvent::EVT_CTR_HIDE_FULLSCREEN_LOADER);
    errorProvider->ShowToastError(ToastErrorType::ERROR_CONNECTION);
    didCollect = false;
    rewardAmount = 0;
    Disappear(true);
}

void UIPopupRewards::onCollected() {
    sendRequest(PreloadEvent::EVT_CTR_HIDE_FULLSCREEN_LOADER);
    const ITransaction* reward = walletProvider->CollectedReward();
    // The amount comes from the collected transaction, not from the label. Without a transaction
    // it is 0.
    rewardAmount = reward ? reward->GetCredit(CurrencyIds::MEDALS) : 0;
    didCollect = true;
    Disappear(true);
}

} // namespace Tarvo
