/*
 * Turns the state of the ads, the sign-in and the privacy terms into one of three views:
 * connected, disconnected or standing by. onCoreGameReady fetches the providers and subscribes to
 * ad events, and a routine polls every half second while the panel is enabled; both lead through
 * checkStatus to showStatus, which does the switching. A touch on the button asks adsProvider for
 * the ad, and the view follows from later checks.
 */
#include "ui/popups/UIWatchAdPanel.h"

#include "core/game/CoreGame.h"
#include "engine/assets/Fields.h"
#include "engine/canvas/Label.h"
#include "presentation/localization/Localizer.h"
#include "services/api/Countdown.h"
#include "services/api/IAdsProvider.h"
#include "services/api/IAuthenticationProvider.h"
#include "services/api/IDateProvider.h"
#include "services/api/IPlayerStatsProvider.h"
#include "ui/framework/UIButton.h"
#include "ui/framework/UITemplates.h"

namespace Tarvo {

namespace {

constexpr Seconds waitForUpdateStatus{0.5f};

} // namespace

void UIWatchAdPanel::Describe(Fields& fields) {
    UIPopupBase::Describe(fields);
    fields("connectedPanel", connectedPanel);
    fields("disconnectedPanel", disconnectedPanel);
    fields("standByPanel", standByPanel);
    fields("adWatched", adWatched);
    fields("watchAdButton", watchAdButton);
    fields("countdownLabel", countdownLabel);
    fields.Handler("OnTouchWatchAd", {this, &UIWatchAdPanel::OnTouchWatchAd});
}

void UIWatchAdPanel::onCoreGameReady() {
    UIPopupBase::onCoreGameReady();
    coreGame->RegisterLifeCycleAware(this);
    adsProvider = coreGame->GetGameActor<IAdsProvider>();
    dateProvider = coreGame->GetGameActor<IDateProvider>();
    authProvider = coreGame->GetGameActor<IAuthenticationProvider>();
    playerStatsProvider = coreGame->GetGameActor<IPlayerStatsProvider>();
    for (const std::string_view type :
         {MonetizationEvent::EVT_DID_PURCHASE_CONTINUE, MonetizationEvent::EVT_CONTINUE_AD_COUNTDOWN_ENDED,
          MonetizationEvent::EVT_CONTINUE_AD_COUNTDOWN_STARTED})
        adsProvider->AddEventListener(type, this, &UIWatchAdPanel::checkStatus);
    showStatus(adsProvider->ServiceIsReady(PlacementIds::REWARDED_VIDEO_HUB), adsProvider->CanWatchContinueAd(),
               isSignedIn());
}

void UIWatchAdPanel::onEnable() {
    // Keeps a single poll going, however often the panel is enabled.
    if (!statusRoutine.IsRunning())
        statusRoutine = StartRoutine(pollStatus());
}

void UIWatchAdPanel::onDestroy() {
    if (coreGame)
        coreGame->UnregisterLifeCycleAware(this);
    UIPopupBase::onDestroy();
}

void UIWatchAdPanel::Appear(bool animate) {
    Owner().SetActive(true);
    UIPopupBase::Appear(animate);
}

void UIWatchAdPanel::Disappear(bool animate) {
    // Stopped first, so that no poll reaches showStatus and brings the button back while the panel
    // closes.
    statusRoutine.Stop();
    watchAdButton->ForceCanDispatchTouch(false);
    UIPopupBase::Disappear(animate);
}

void UIWatchAdPanel::OnTouchWatchAd() {
    if (!watchAdButton->CanDispatchTouch() || !playerStatsProvider->DidAcceptPrivacy())
        return;
    // Locked before the request goes out, so a second touch ends at the check above instead of
    // asking for another ad.
    watchAdButton->ForceCanDispatchTouch(false);
    adsProvider->PurchaseContinue();
}

Routine UIWatchAdPanel::pollStatus() {
    while (true) {
        checkStatus();
        co_await waitForUpdateStatus;
    }
}

void UIWatchAdPanel::checkStatus() {
    // The poll can run before onCoreGameReady. playerStatsProvider is assigned last there, so once
    // it is set, authProvider has been fetched too, which isSignedIn dereferences without a test.
    if (adsProvider && playerStatsProvider)
        showStatus(playerStatsProvider->DidAcceptPrivacy() &&
                       adsProvider->ServiceIsReady(PlacementIds::REWARDED_VIDEO_HUB),
                   adsProvider->CanWatchContinueAd(), isSignedIn());
}

bool UIWatchAdPanel::isSignedIn() const {
    return authProvider->IsFullyAuthenticated() || authProvider->IsDeviceAuthenticated();
}

bool UIWatchAdPanel::isStandingBy() const {
    // A missing standByPanel gives false, so showStatus falls back to the disconnected panel.
    return standByPanel && playerStatsProvider && authProvider &&
           (!playerStatsProvider->DidAcceptPrivacy() || authProvider->IsLoggingIn() || adsProvider->IsStartingUp());
}

// A signed-in player who can watch gets the connected panel once the ad is ready; one who can't
// gets it only while a countdown exists, with the time left. Otherwise standby is tried before the
// disconnected panel, so exactly one of the three is chosen. With (false, false, false), as on app
// activation changes, the signedIn test fails first and the countdown isn't read.
void UIWatchAdPanel::showStatus(bool isAdReady, bool canWatch, bool signedIn) {
    const bool isOffered = signedIn && canWatch;
    const bool isWaiting = signedIn && !canWatch && adsProvider->HasContinueAdCountdown();
    const bool isConnected = isOffered ? isAdReady : isWaiting;
    const bool isStandby = !isConnected && isStandingBy();
    SetShown(connectedPanel, isConnected);
    SetShown(disconnectedPanel, !isConnected && !isStandby);
    SetShown(standByPanel, isStandby);
    // An offer whose ad isn't ready hides the connected panel and leaves the button, adWatched and
    // the countdown text as they were.
    if (isOffered && !isAdReady)
        return;
    SetShown(adWatched, isWaiting);
    if (isOffered)
        watchAdButton->Appear(false);
    else
        watchAdButton->Disappear(false);
    if (isWaiting)
        countdownLabel->SetText(Localizer::Instance()->LocalizeTimeSpan(
            dateProvider->GetTimeSpanToLocalizedString(adsProvider->ContinueAdCountdown()->GetTimeSpanToEnd())));
}

} // namespace Tarvo
