/*
 * Runs the account panel, the privacy consent, the language choice and the links of the settings.
 * onCoreGameReady fetches the providers and listens for sign-in and connection changes, which
 * arrive in onAuthChanged. That method is also called directly with an empty type, just to refresh
 * the panel and the back button. The toggles are set from the stored consent and the current
 * language, so they show what is in force rather than what was touched.
 */
#include "ui/popups/UIPopupSettings.h"

#include "core/game/CoreGame.h"
#include "engine/canvas/Control.h"
#include "platform/Platform.h"
#include "presentation/api/Languages.h"
#include "presentation/localization/Localizer.h"
#include "services/api/AuthenticationEvent.h"
#include "services/api/IAnalyticsProvider.h"
#include "services/api/IAuthenticationProvider.h"
#include "services/api/IBackendCallsProvider.h"
#include "services/api/IPlayerStatsProvider.h"
#include "ui/account/UIAuthenticationPanel.h"
#include "ui/framework/UIButton.h"
#include "ui/popups/LanguageChoice.h"
#include "ui/popups/WebPages.h"

namespace Tarvo {

void UIPopupSettings::Describe(Fields& fields) {
    UIPopupBase::Describe(fields);
    fields("namePanel", namePanel);
    fields("backButton", backButton);
    fields("privacyToggle", privacyToggle);
    fields("arabicToggle", arabicToggle);
    fields("englishToggle", englishToggle);
    fields("frenchToggle", frenchToggle);
    fields("webPages", webPages);
    fields.Handler("OnTouchBack", {this, &UIPopupSettings::OnTouchBack});
    fields.Handler("OnTouchBackground", {this, &UIPopupSettings::OnTouchBackground});
    fields.Handler("OnTouchCredits", {this, &UIPopupSettings::OnTouchCredits});
    fields.Handler("OnTogglePrivacy", {this, &UIPopupSettings::OnTogglePrivacy});
    fields.Handler("OnTouchPrivacyLink", {this, &UIPopupSettings::OnTouchPrivacyLink});
    fields.Handler("OnTouchArabic", {this, &UIPopupSettings::OnTouchArabic});
    fields.Handler("OnTouchEnglishLanguage", {this, &UIPopupSettings::OnTouchEnglishLanguage});
    fields.Handler("OnTouchFrenchLanguage", {this, &UIPopupSettings::OnTouchFrenchLanguage});
}

void UIPopupSettings::onWake() {
    destroyOnDisappear = true;
    refreshLanguageToggles();
    UIPopupBase::onWake();
}

void UIPopupSettings::onCoreGameReady() {
    UIPopupBase::onCoreGameReady();
    authProvider = coreGame->GetGameActor<IAuthenticationProvider>();
    callsProvider = coreGame->GetGameActor<IBackendCallsProvider>();
    playerStatsManager = coreGame->GetGameActor<IPlayerStatsManager>();
    // The consent can only be shown from here on, as the stats are not known in onWake.
    privacyToggle->SetOn(playerStatsManager->DidAcceptPrivacy());
    for (const std::string_view type : UIAuthenticationPanel::STATUS_EVENTS)
        authProvider->AddEventListener(type, this, &UIPopupSettings::onAuthChanged);
    callsProvider->AddEventListener(CallsEvent::EVT_CONNEXION_STATUS_CHANGED, this, &UIPopupSettings::onAuthChanged);
    onAuthChanged({});
}

void UIPopupSettings::Appear(bool animate) {
    // Cleared at each showing, so that it is set only if the credits are touched this time.
    showCredits = false;
    Owner().SetActive(true);
    Owner().SetAsLastSibling();
    namePanel->Appear(false);
    UIPopupBase::Appear(animate);
}

void UIPopupSettings::onPopupDidAppear() {
    // A touch that came too early to count may have flipped it.
    if (playerStatsManager)
        privacyToggle->SetOn(playerStatsManager->DidAcceptPrivacy());
    onAuthChanged({});
    Localizer::Instance()->RefreshSystemLanguage();
    refreshLanguageToggles();
}

void UIPopupSettings::Disappear(bool animate) {
    // Stands before everything else, so a refused closing keeps the panel open and the language
    // switch unreported.
    if (!canDisappear || isDisappearing)
        return;
    // Reported at the closing and not at the touch, so several switches in one visit make one
    // event. The exchange clears the mark for the next visit.
    if (std::exchange(didSwitchLanguage, false)) {
        AnalyticsEvent event(AnalyticsCustomEvent::EVENT_CHANGE_LANGUAGE);
        sendRequest(AnalyticsEvent::EVT_CTR_SEND_ANALYTICS_EVENT, &event);
    }
    namePanel->Disappear(false);
    backButton->ForceCanDispatchTouch(false);
    UIPopupBase::Disappear(animate);
}

void UIPopupSettings::OnTouchCredits() {
    if (!didAppear || !canDisappear)
        return;
    // Set before Disappear, so it already holds when the closing begins.
    showCredits = true;
    Disappear(true);
}

void UIPopupSettings::OnTogglePrivacy() {
    const bool isAccepted = privacyToggle->IsOn();
    // A flip before the popup has appeared is ignored, and onPopupDidAppear sets the toggle back.
    // A call that matches the stored consent changes nothing, so setting the toggle from code
    // cannot start a sign-in or a log-out.
    if (!didAppear || isAccepted == playerStatsManager->DidAcceptPrivacy())
        return;
    // Stored before the requests, because onAuthChanged reads it and may be called while they are
    // handled.
    playerStatsManager->SetDidAcceptPrivacy(isAccepted);
    if (isAccepted) {
        sendRequest(AuthenticationEvent::EVT_CTR_START_AUTH_FLOW);
    } else {
        // While it is shown, the account panel holds log-outs back.
        namePanel->Disappear(false);
        sendRequest(AuthenticationEvent::EVT_CTR_LOG_OUT);
        namePanel->Appear(false);
    }
    onAuthChanged({});
}

void UIPopupSettings::OnTouchPrivacyLink() {
    The<Platform>().links.Open(webPages->privacyPolicyUrl);
}

void UIPopupSettings::OnTouchArabic() {
    changeLanguage(Languages::ARABIC);
}

void UIPopupSettings::OnTouchEnglishLanguage() {
    changeLanguage(Languages::ENGLISH);
}

void UIPopupSettings::OnTouchFrenchLanguage() {
    changeLanguage(Languages::FRENCH);
}

void UIPopupSettings::onAuthChanged(std::string_view type) {
    // onPopupDidAppear may call this before the providers are fetched.
    if (!authProvider)
        return;
    backButton->ForceCanDispatchTouch(canDisappear);
    // The panel is told that it can be used only when the terms are accepted and the backend is
    // connected. Either one missing gives false.
    namePanel->OnStatusChanged(*authProvider, playerStatsManager->DidAcceptPrivacy() && callsProvider->IsConnected());
    // After this log-out the panel is shown afresh and a new sign-in starts at once.
    if (type == AuthenticationEvent::EVT_DID_HARD_LOG_OUT) {
        namePanel->Appear(false);
        sendRequest(AuthenticationEvent::EVT_CTR_START_AUTH_FLOW);
    }
}

void UIPopupSettings::changeLanguage(std::string_view language) {
    // Only a switch that ChooseLanguage confirms is reported later. The toggles are refreshed
    // either way, so a touch without effect does not leave the wrong one lit.
    if (ChooseLanguage(language, commandDispatcher))
        didSwitchLanguage = true;
    refreshLanguageToggles();
}

void UIPopupSettings::refreshLanguageToggles() {
    const std::string_view current = Localizer::Instance()->CurrentLanguageName();
    arabicToggle->SetOn(current == Languages::ARABIC);
    englishToggle->SetOn(current == Languages::ENGLISH);
    // French stands in for whatever is neither Arabic nor English, so exactly one toggle is on.
    frenchToggle->SetOn(current != Languages::ARABIC && current != Languages::ENGLISH);
}

} // namespace Tarvo
