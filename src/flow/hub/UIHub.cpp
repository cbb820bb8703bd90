/*
 * Shows the main menu and turns its touches into events, commands and popups. Appear sets the menu
 * up for the current game mode and, when animated, opens the panels first and the buttons half a
 * second later; both ways end in dispatchDidAppear, which opens the menu to touches and tells the
 * listeners. Disappear undoes this and clears the state in onEndDisappear. The flag didAppear ties
 * these together: it stays true until a disappearance has ended, so the buttons are also switched
 * off on their own. Providers must have been fetched in onCoreGameReady before the menu is shown.
 */
#include "flow/hub/UIHub.h"

#include "core/game/CoreGame.h"
#include "engine/canvas/Label.h"
#include "flow/api/ISceneFlowProvider.h"
#include "flow/api/IntroEvent.h"
#include "flow/api/MemoryEvent.h"
#include "platform/Platform.h"
#include "presentation/api/AudioNames.h"
#include "presentation/audio/AudioManager.h"
#include "presentation/localization/Localizer.h"
#include "services/api/Countdown.h"
#include "services/api/IAchievementsProvider.h"
#include "services/api/IAdsProvider.h"
#include "services/api/IAuthenticationProvider.h"
#include "services/api/IBackupProvider.h"
#include "services/api/IDailyCountdownProvider.h"
#include "services/api/IGameModeProvider.h"
#include "services/api/IPlayerStatsProvider.h"
#include "services/api/IWagerlyProvider.h"
#include "services/api/IWalletProvider.h"
#include "ui/api/UIEvent.h"
#include "ui/framework/SingleView.h"
#include "ui/framework/UIButton.h"
#include "ui/framework/UIPopupBase.h"
#include "ui/popups/UIWatchAdPanel.h"

namespace Tarvo {
namespace {

// How long the panels have to open before the buttons around them come in.
constexpr float APPEAR_SECONDS = 0.5f;
// How long after an animated Disappear the menu still counts as having appeared.
constexpr float DISAPPEAR_SECONDS = 1;

} // namespace

// The result can be empty, which CoreHubScript::init allows for.
Handle<UIHub> UIHub::Instance() {
    return The<SingleView<UIHub>>().Get("UIShop");
}

// Pairs members and touch handlers with names given as text. The compiler does not notice a
// missing or misspelt entry, so a new button or handler needs its own line here.
void UIHub::Describe(Fields& fields) {
    UICoreGameAbstractBehaviour::Describe(fields);
    fields("popupHub", popupHub);
    fields("playButton", playButton);
    fields("leaderboardButton", leaderboardButton);
    fields("settingsButton", settingsButton);
    fields("introButton", introButton);
    fields("achievementsButton", achievementsButton);
    fields("rewardsButton", rewardsButton);
    fields("updateButton", updateButton);
    fields("rewardsButtonContainer", rewardsButtonContainer);
    fields("leftContainer", leftContainer);
    fields("displayNameText", displayNameText);
    fields("topBar", topBar);
    fields("medalText", medalText);
    fields("adPanel", adPanel);
    describeCarousel(fields);
    fields.Handler("OnTouchPlayButton", {this, &UIHub::OnTouchPlayButton});
    fields.Handler("OnTouchLeaderboardButton", {this, &UIHub::OnTouchLeaderboardButton});
    fields.Handler("OnTouchSettingsButton", {this, &UIHub::OnTouchSettingsButton});
    fields.Handler("OnTouchIntroButton", {this, &UIHub::OnTouchIntroButton});
    fields.Handler("OnTouchAchievementsButton", {this, &UIHub::OnTouchAchievementsButton});
    fields.Handler("OnTouchRewardsButton", {this, &UIHub::OnTouchRewardsButton});
    fields.Handler("OnTouchUpdateButton", {this, &UIHub::OnTouchUpdateButton});
    fields.Handler("OnTouchWagerly", {this, &UIHub::OnTouchWagerly});
    fields.Handler("OnTouchRightArrow", {this, &UIHub::OnTouchRightArrow});
    fields.Handler("OnTouchLeftArrow", {this, &UIHub::OnTouchLeftArrow});
    fields.Handler("DEV_onTouchAdsRewarded", {this, &UIHub::DEV_onTouchAdsRewarded});
    fields.Handler("DEV_onTouchAdsCyclic", {this, &UIHub::DEV_onTouchAdsCyclic});
    fields.Handler("DEV_onTouchLanguage", {this, &UIHub::DEV_onTouchLanguage});
}

void UIHub::onWake() {
    UICoreGameAbstractBehaviour::onWake();
    wakeCarousel();
    // Disappear closes this popup and the next Appear opens the same one again, so it must outlive
    // its closing.
    popupHub->destroyOnDisappear = false;
    // These stay hidden until appearAnimated has let the panels open, or they would stand on
    // screen before the menu does.
    for (const auto& button : {settingsButton, introButton, achievementsButton, rewardsButton, leftArrow, rightArrow})
        button->Owner().SetActive(false);
    leftContainer->SetActive(false);
    rewardsButtonContainer->SetActive(false);
    displayNameText->Owner().SetActive(false);
    // One hub view at a time: one whose claim is refused disposes of itself.
    if (!The<SingleView<UIHub>>().Claim(*this))
        Dispose();
}

void UIHub::onCoreGameReady() {
    UICoreGameAbstractBehaviour::onCoreGameReady();
    playerStatsProvider = coreGame->GetGameActor<IPlayerStatsProvider>();
    adsProvider = coreGame->GetGameActor<IAdsProvider>();
    commandDispatcher = coreGame->CoreGameCommandDispatcher();
    achievementsProvider = coreGame->GetGameActor<IAchievementsProvider>();
    gameModeProvider = coreGame->GetGameActor<IGameModeProvider>();
    backupProvider = coreGame->GetGameActor<IBackupProvider>();
    dateProvider = coreGame->GetGameActor<IDateProvider>();
    dailyCountdownProvider = coreGame->GetGameActor<IDailyCountdownProvider>();
    walletProvider = coreGame->GetGameActor<IWalletProvider>();
    wagerlyProvider = coreGame->GetGameActor<IWagerlyProvider>();
    sceneFlowProvider = coreGame->GetGameActor<ISceneFlowProvider>();
    coreGame->RegisterLifeCycleAware(this);

    if (dailyCountdownProvider) {
        dailyCountdownProvider->AddEventListener(DailyEvent::EVT_TOMORROW_COUNTDOWN_STARTED, this,
                                                 &UIHub::onTomorrowCountdownStarted);
        // Called directly as well, for a countdown that started before the listener was there.
        onTomorrowCountdownStarted();
    }
    if (wagerlyProvider)
        wagerlyProvider->AddEventListener(WagerlyEvent::EVT_IS_BET_PENDING_CHANGED, this, &UIHub::applyBetStatus);
    // Sets the first state, and runs even without a provider.
    applyBetStatus();
}

// Gives up the claim made in onWake. It is also reached from there after a refused claim.
void UIHub::Dispose() {
    The<SingleView<UIHub>>().Release(*this);
    UICoreGameAbstractBehaviour::Dispose();
}

void UIHub::onDestroy() {
    if (dailyCountdownProvider) {
        // There may be no countdown. If there is one, it belongs to the provider and would go on
        // holding a listener bound to this view.
        if (const Handle<Countdown> countdown = dailyCountdownProvider->TomorrowCountdown())
            countdown->RemoveTickListener({this, &UIHub::onCounterAttackCountdownTick});
        dailyCountdownProvider->RemoveEventListener(DailyEvent::EVT_TOMORROW_COUNTDOWN_STARTED, this,
                                                    &UIHub::onTomorrowCountdownStarted);
    }
    if (wagerlyProvider)
        wagerlyProvider->RemoveEventListener(WagerlyEvent::EVT_IS_BET_PENDING_CHANGED, this, &UIHub::applyBetStatus);
    UICoreGameAbstractBehaviour::onDestroy();
}

void UIHub::onFrame() {
    for (const PopupSlot* popup : popupSlots())
        if (*popup)
            (*popup)->canDisappear = !didAppear;
    // isShown() has the last word each frame, so what Appear and Disappear set on the name and the
    // top bar holds only until then.
    displayNameText->Owner().SetActive(isShown());
    if (topBar)
        topBar->SetActive(isShown());
    updategameModeMenuAnimation();
    updateCounterAttackPanel();
}

// Called when the hub step is entered, and undone by RemoveListeners when it is left. The
// countdown and bet listeners are separate and last until onDestroy. Ads are optional here; the
// wallet and the game mode are not.
void UIHub::AddListeners() {
    if (adsProvider) {
        adsProvider->AddEventListener(MonetizationEvent::EVT_DID_COLLECT, this, &UIHub::onDidCollectAdReward);
        adsProvider->AddEventListener(MonetizationEvent::EVT_AD_WILL_START, this, &UIHub::onAdWillStart);
        adsProvider->AddEventListener(MonetizationEvent::EVT_AD_ENDED, this, &UIHub::onAdEnded);
    }
    walletProvider->AddEventListener(CurrencyEvent::EVT_DID_REFRESH_CURRENCIES_FROM_SERVER, this,
                                     &UIHub::onMedalsUpdate);
    gameModeProvider->AddEventListener(GameModeEvent::EVT_DID_SWITCH_GAME_MODE, this, &UIHub::onDidSwitchGameMode);
}

void UIHub::RemoveListeners() {
    if (adsProvider) {
        adsProvider->RemoveEventListener(MonetizationEvent::EVT_DID_COLLECT, this, &UIHub::onDidCollectAdReward);
        adsProvider->RemoveEventListener(MonetizationEvent::EVT_AD_WILL_START, this, &UIHub::onAdWillStart);
        adsProvider->RemoveEventListener(MonetizationEvent::EVT_AD_ENDED, this, &UIHub::onAdEnded);
    }
    // appearRewardButton is not among the listeners added above: it adds itself while it waits for
    // rewards, so it has to be removed here too.
    for (const auto listener : {&UIHub::onMedalsUpdate, &UIHub::appearRewardButton})
        walletProvider->RemoveEventListener(CurrencyEvent::EVT_DID_REFRESH_CURRENCIES_FROM_SERVER, this, listener);
    gameModeProvider->RemoveEventListener(GameModeEvent::EVT_DID_SWITCH_GAME_MODE, this, &UIHub::onDidSwitchGameMode);
    // A popup still open when the step is left must no longer report its closing to this view.
    for (const PopupSlot* popup : popupSlots()) {
        if (!*popup)
            continue;
        (*popup)->RemoveEventListener(UIEvent::EVT_WILL_DISAPPEAR, this, &UIHub::onPopupWillDisappear);
        (*popup)->RemoveEventListener(UIEvent::EVT_DID_DISAPPEAR, this, &UIHub::onPopupDidDisappear);
    }
}

// A status that comes before the menu has appeared is dropped. CoreHubScript sends it again on
// EVT_DID_APPEAR, when didAppear is already true. An empty name shows the default one.
void UIHub::OnStatusChanged(bool, bool, bool, std::string_view displayName) {
    if (!didAppear)
        return;
    if (displayName.empty())
        displayNameText->SetKey(IAuthenticationProvider::DEFAULT_NAME_KEY);
    else
        displayNameText->SetText(Localizer::Instance()->LocalizePlayerName(displayName));
}

void UIHub::Appear(bool animate) {
    // The end of a disappearance that this cuts short would leave the menu deaf.
    CancelCall({this, &UIHub::onEndDisappear});
    // A routine left from an earlier Appear would otherwise finish as well and announce the menu
    // twice.
    appearRoutine.Stop();
    // Until dispatchDidAppear sets didAppear again, takesTouchOf refuses touches.
    didAppear = willDisappear = false;
    invokeEndDisappear = true;

    const TarvoGameMode mode = gameModeProvider->CurrentGameMode();
    resetArrowContainer();
    updateMenuWithGameMode(mode);
    udpateButtonsWithGameMode(mode);
    updateGameModePastille(mode);
    onMedalsUpdate();
    if (animate)
        appearRoutine = StartRoutine(appearAnimated());
    else
        dispatchDidAppear();
}

Routine UIHub::appearAnimated() {
    displayNameText->Owner().SetActive(false);
    for (const auto& panel : {popupHub, Handle<UIPopupBase>(adPanel)}) {
        // A close that is still running would end by hiding it again.
        if (panel->IsDisappearing())
            panel->Disappear(false);
        panel->Appear(true);
    }
    udpateButtonsWithGameMode(gameModeProvider->CurrentGameMode());
    // An Appear or Disappear during this wait stops the routine here, so the buttons below do not
    // come up over a closing menu.
    co_await Seconds{APPEAR_SECONDS};

    appearRewardButton();
    leftContainer->SetActive(true);
    displayNameText->Owner().SetActive(true);
    if (topBar)
        topBar->SetActive(true);
    for (const auto& button : {settingsButton, introButton, achievementsButton, leftArrow, rightArrow})
        button->Appear(true);
    dispatchDidAppear();
    applyBetStatus();
}

// Shows the rewards button, or hides its container and waits for the next wallet refresh to look
// again. It removes its own listener first, so repeated calls leave one registration at most. With
// no rewards now and some after the refresh, the second run shows the button and leaves no
// listener behind.
void UIHub::appearRewardButton() {
    constexpr std::string_view REFRESHED = CurrencyEvent::EVT_DID_REFRESH_CURRENCIES_FROM_SERVER;
    walletProvider->RemoveEventListener(REFRESHED, this, &UIHub::appearRewardButton);
    rewardsButtonContainer->SetActive(walletProvider->HasRewards());
    if (walletProvider->HasRewards())
        rewardsButton->Appear(true);
    else
        walletProvider->AddEventListener(REFRESHED, this, &UIHub::appearRewardButton);
}

void UIHub::dispatchDidAppear() {
    // The flag and the touches come before the event, because CoreHubScript answers it at once
    // with the account status, which is dropped while didAppear is false.
    didAppear = true;
    acceptTouches(true);
    for (const auto& button : {settingsButton, introButton, achievementsButton})
        button->Owner().SetAsLastSibling();
    rewardsButtonContainer->SetAsLastSibling();
    commandDispatcher->DispatchEvent(MemoryEvent::EVT_CTR_CLEAN_MEMORY);
    DispatchEvent(UIEvent::EVT_DID_APPEAR);
    // Reads the flag and clears it in one step, so a pending switch to the new mode is made once
    // and not at the next appearance too.
    if (std::exchange(needSwitchToNewMode, false))
        turnToCounterAttack();
    shakeArrows();
}

void UIHub::Disappear(bool animate) {
    if (coreGame)
        coreGame->UnregisterLifeCycleAware(this);
    // Stopped first, or the routine could wake after its wait and show the buttons again.
    appearRoutine.Stop();
    // Rewards that arrive now must not put their button on a hidden menu.
    walletProvider->RemoveEventListener(CurrencyEvent::EVT_DID_REFRESH_CURRENCIES_FROM_SERVER, this,
                                        &UIHub::appearRewardButton);
    resetArrowContainer();
    willDisappear = true;
    acceptTouches(false);

    adPanel->Disappear(animate);
    popupHub->Disappear(animate);
    leftContainer->SetActive(false);
    displayNameText->Owner().SetActive(false);
    for (const auto& button : {settingsButton, achievementsButton, introButton, leftArrow, rightArrow})
        button->Disappear(animate);
    // Closed without animation, since its container is switched off on the next line and would cut
    // one short.
    rewardsButton->Disappear(false);
    rewardsButtonContainer->SetActive(false);

    // Drops an end still pending, so the wait counts from the latest call: a second animated call
    // 0.4 seconds after the first ends 1.4 seconds after the first. With invokeEndDisappear false,
    // an animated call sets no end, and the flags stay as they are until an Appear or an
    // unanimated Disappear.
    CancelCall({this, &UIHub::onEndDisappear});
    if (!animate)
        onEndDisappear();
    else if (invokeEndDisappear)
        CallAfter(DISAPPEAR_SECONDS, {this, &UIHub::onEndDisappear});
}

void UIHub::onEndDisappear() {
    didAppear = willDisappear = false;
}

// A button missing from this list would keep its own touch state while the menu goes away.
void UIHub::acceptTouches(bool accept) {
    for (const auto& button : {updateButton, playButton, leaderboardButton, settingsButton, introButton,
                               achievementsButton, rewardsButton, leftArrow, rightArrow})
        button->ForceCanDispatchTouch(accept);
}

// Both tests are needed: during an animated Disappear didAppear is still true, and it is the
// button's own switch that refuses the touch.
bool UIHub::takesTouchOf(const UIButton& button) const {
    return didAppear && button.CanDispatchTouch();
}

// False means the touch has been spent on opening the privacy popup, and the caller must do
// nothing more.
bool UIHub::passesPrivacyGate() {
    if (playerStatsProvider->DidAcceptPrivacy())
        return true;
    ShowPopupPrivacy();
    return false;
}

void UIHub::onMedalsUpdate() {
    // Without a wallet the text keeps what it showed before.
    if (const IWallet* wallet = walletProvider->PlayerWallet())
        medalText->SetText(std::to_string(wallet->GetBalance(0)));
}

void UIHub::OnTouchPlayButton() {
    // The gate is asked first, so until privacy is accepted a touch here opens its popup even
    // where takesTouchOf would refuse.
    if (!passesPrivacyGate() || !takesTouchOf(*playButton))
        return;
    // A second touch would ask for a second game. The buttons take touches again at the next
    // dispatchDidAppear.
    acceptTouches(false);
    adPanel->Disappear(true);
    DispatchEvent(UIEvent::EVT_ON_TOUCH_BUTTON_1);
}

void UIHub::OnTouchIntroButton() {
    if (!takesTouchOf(*introButton))
        return;
    // Disappear also switches the touches off, so the intro cannot be asked for twice.
    Disappear(true);
    AudioManager::Instance()->PlaySound(AudioGroups::CLOSE_POPUP);
    commandDispatcher->DispatchEvent(IntroEvent::EVT_CTR_GO_TO_INTRO);
}

void UIHub::OnTouchAchievementsButton() {
    if (!passesPrivacyGate() || !achievementsButton->CanDispatchTouch())
        return;
    achievementsButton->Appear(true);
    achievementsProvider->ShowGameServicesView();
}

void UIHub::OnTouchUpdateButton() {
    if (takesTouchOf(*updateButton))
        The<Platform>().links.OpenStorePage();
}

// No button is passed in to be asked, so the menu's own state decides. Without the provider the
// touch does nothing.
void UIHub::OnTouchWagerly() {
    if (didAppear && wagerlyProvider)
        wagerlyProvider->OpenWagerly();
}

void UIHub::DEV_onTouchAdsRewarded() {
    requestAd(PlacementIds::REWARDED_VIDEO_HUB);
}

void UIHub::DEV_onTouchAdsCyclic() {
    requestAd(PlacementIds::CYCLIC_SKIPABLE_VIDEO);
}

// Sends a request and returns at once; the ad's progress comes back through the listeners of
// AddListeners. When an ad for CYCLIC_SKIPABLE_VIDEO ends, CoreHubScript::onAdEnded makes the menu
// appear again, while the end of one for REWARDED_VIDEO_HUB is left to this view.
void UIHub::requestAd(std::string_view placement) {
    if (!CoreGame::IS_STARTED())
        return;
    MonetizationEvent request;
    request.ZoneId = placement;
    commandDispatcher->DispatchEvent(MonetizationEvent::EVT_CTR_SHOW_AD, request);
}

} // namespace Tarvo
