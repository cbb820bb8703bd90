/*
 * Shows the account's state and lets the player change the display name, sign in or log out. The
 * owner reports status changes, which pick the visible sub-panel and refresh the name. OK sends
 * the typed name as a command and waits for one of two provider events, and both end in
 * endRequest. While that request runs the typed name is protected from refreshes, and once the
 * success label shows, status changes are ignored until log-out hides it. Nothing is sent before
 * onCoreGameReady has supplied the dispatcher and the provider.
 */
#include "ui/account/UIAuthenticationPanel.h"

#include "core/game/CoreGame.h"
#include "engine/canvas/TextInput.h"
#include "services/api/IAuthenticationProvider.h"
#include "services/api/IScoreProvider.h"
#include "ui/framework/UIButton.h"
#include "ui/framework/UILoader.h"

namespace Tarvo {

namespace {

// A shorter name is ignored without a message.
constexpr int MIN_SIGNS = 2;

} // namespace

void UIAuthenticationPanel::Describe(Fields& fields) {
    UICoreGameAbstractBehaviour::Describe(fields);
    fields("connectedPanel", connectedPanel);
    fields("preAuthOnlyPanel", preAuthOnlyPanel);
    fields("fullAuthPanel", fullAuthPanel);
    fields("disconnectedPanel", disconnectedPanel);
    fields("GP", GP);
    fields("GC", GC);
    fields("loader", loader);
    // The counter's fields are described beside the panel's own, under keys without a prefix.
    counter.Describe(fields);
    fields("remainingSignsTitle", remainingSignsTitle);
    fields("successLabel", successLabel);
    fields("nameInput", nameInput);
    fields("maxSigns", maxSigns);
    fields("okButton", okButton);
    fields.Handler("OnTouchOk", {this, &UIAuthenticationPanel::OnTouchOk});
    fields.Handler("OnTouchLogOut", {this, &UIAuthenticationPanel::OnTouchLogOut});
    fields.Handler("OnTouchGameServicesButton", {this, &UIAuthenticationPanel::OnTouchGameServicesButton});
    fields.Handler("OnInputValueChanged", {this, &UIAuthenticationPanel::OnInputValueChanged});
}

void UIAuthenticationPanel::onWake() {
    GP->SetActive(true);
    if (GC)
        GC->SetActive(false);
    loader->Disappear(false);
    // The input, its counter and the check in OnTouchOk all work from maxSigns.
    nameInput->SetCharacterLimit(maxSigns);
    OnInputValueChanged();
    if (successLabel)
        successLabel->SetActive(false);
    UICoreGameAbstractBehaviour::onWake();
}

void UIAuthenticationPanel::onCoreGameReady() {
    UICoreGameAbstractBehaviour::onCoreGameReady();
    // The touch handlers test only the dispatcher before they use the provider too, so both have
    // to be set together here.
    commandDispatcher = coreGame->CoreGameCommandDispatcher();
    authprovider = coreGame->GetGameActor<IAuthenticationProvider>();
    readDisplayName();
}

void UIAuthenticationPanel::onDestroy() {
    // The flag sits in shared state that outlives the panel. Without this, a panel destroyed while
    // shown would leave log-out blocked.
    if (isPreventingLogOut)
        preventLogOut(false);
    UICoreGameAbstractBehaviour::onDestroy();
}

void UIAuthenticationPanel::preventLogOut(bool prevent) {
    // Remembers that this panel set the shared flag, so onDestroy does not clear one it has not
    // set.
    isPreventingLogOut = prevent;
    The<AuthenticationState>().PREVENT_LOG_OUT = prevent;
}

// The label's own visibility is the state, with no separate flag to keep in step.
bool UIAuthenticationPanel::isShowingSuccess() const {
    return successLabel && successLabel->IsActiveSelf();
}

// Label and input take turns. Without a label nothing is hidden, and the input stays usable after
// a success.
void UIAuthenticationPanel::showSuccess(bool show) {
    if (!successLabel)
        return;
    successLabel->SetActive(show);
    counter.remainingSigns->Owner().SetActive(!show);
    if (remainingSignsTitle)
        remainingSignsTitle->Owner().SetActive(!show);
    nameInput->Owner().SetActive(!show);
}

void UIAuthenticationPanel::readDisplayName() {
    if (!authprovider)
        return;
    // Stored before the text is compared, so OnInputValueChanged finds both equal and hides the OK
    // button.
    currentDisplayName = authprovider->DisplayName();
    nameInput->SetText(currentDisplayName);
    OnInputValueChanged();
}

// A device-only account gets the connected panel with the pre-auth part, a full one gets the full
// part, and a login under way counts as disconnected. If the panel becomes visible with a full
// account while a name is pending, that name is sent again.
void UIAuthenticationPanel::OnStatusChanged(const IAuthenticationProvider& account, bool isConnected) {
    if (isShowingSuccess())
        return;
    const bool isFullyIn = account.IsFullyAuthenticated();
    const bool isShown = isConnected && (isFullyIn || account.IsDeviceAuthenticated()) && !account.IsLoggingIn();
    // Read before SetActive overwrites it, since the resend below depends on the change from
    // hidden to shown.
    const bool wasShown = connectedPanel->IsActiveSelf();
    connectedPanel->SetActive(isShown);
    fullAuthPanel->SetActive(isShown && isFullyIn);
    preAuthOnlyPanel->SetActive(isShown && !isFullyIn);
    disconnectedPanel->SetActive(!isShown);

    // A name on its way stays in the input, or it would be the old one that is sent again.
    if (!isRequestingData)
        readDisplayName();
    else if (isShown && !wasShown && isFullyIn)
        OnTouchOk();
}

void UIAuthenticationPanel::OnTouchOk() {
    const int length = nameInput->Length();
    // With maxSigns 20, names of 2 to 19 characters pass. At 20 the counter stands at 0 in the
    // textNo colour and the touch is ignored.
    if (!commandDispatcher || length < MIN_SIGNS || length >= maxSigns || isShowingSuccess())
        return;
    // Has to come before isRequestingData is set below: the argument is true for a first send and
    // false for a resend.
    okButton->Disappear(!isRequestingData);
    loader->Appear(true);
    nameInput->SetReadOnly(true);
    // Listeners and flag are in place before the command goes out, so an answer that arrives
    // during the dispatch is not missed.
    authprovider->AddEventListener(AuthenticationEvent::EVT_ACCOUNT_DETAILS_UPDATED, this,
                                   &UIAuthenticationPanel::onAccountDetailsUpdated);
    authprovider->AddEventListener(AuthenticationEvent::EVT_ACCOUNT_DETAILS_UPDATE_FAILED, this,
                                   &UIAuthenticationPanel::onAccountDetailsUpdateFailed);
    isRequestingData = true;

    AuthenticationEvent event;
    event.DisplayName = nameInput->Text();
    commandDispatcher->DispatchEvent(AuthenticationEvent::EVT_CTR_UPDATE_ACCOUNT_DETAILS, event);
}

// Also ends the wait begun by OnTouchGameServicesButton, which adds only the first of these
// listeners.
void UIAuthenticationPanel::endRequest() {
    isRequestingData = false;
    authprovider->RemoveEventListener(AuthenticationEvent::EVT_ACCOUNT_DETAILS_UPDATED, this,
                                      &UIAuthenticationPanel::onAccountDetailsUpdated);
    authprovider->RemoveEventListener(AuthenticationEvent::EVT_ACCOUNT_DETAILS_UPDATE_FAILED, this,
                                      &UIAuthenticationPanel::onAccountDetailsUpdateFailed);
    loader->Disappear(loader->Owner().IsActive());
    nameInput->SetReadOnly(false);
}

void UIAuthenticationPanel::onAccountDetailsUpdated() {
    // Ends the request before the name is read back and the success label replaces the input. The
    // score is posted last, when the new name is in place.
    endRequest();
    readDisplayName();
    showSuccess(true);
    commandDispatcher->DispatchEvent(ScoreEvent::EVT_CTR_POST_LEADERBOARD_SCORE);
}

void UIAuthenticationPanel::onAccountDetailsUpdateFailed() {
    endRequest();
    // The typed name is kept and still differs from the stored one, so the OK button returns for
    // another try.
    OnInputValueChanged();
}

// The button depends only on whether the text differs from the stored name. Length is checked when
// it is touched.
void UIAuthenticationPanel::OnInputValueChanged() {
    counter.Show(nameInput->Length(), maxSigns);
    if (nameInput->Text() != currentDisplayName)
        okButton->Appear(false);
    else
        okButton->Disappear(false);
}

void UIAuthenticationPanel::OnTouchLogOut() {
    if (!commandDispatcher)
        return;
    // Under the note the panel would not follow the change.
    showSuccess(false);
    // Lifted before the command below asks for the log-out.
    preventLogOut(false);
    AuthenticationEvent event;
    event.HardLogOut = true;
    commandDispatcher->DispatchEvent(AuthenticationEvent::EVT_CTR_LOG_OUT, event);
}

void UIAuthenticationPanel::OnTouchGameServicesButton() {
    if (!commandDispatcher)
        return;
    // The success label will follow the next account update. No name is pending here, so status
    // changes keep refreshing the input.
    authprovider->AddEventListener(AuthenticationEvent::EVT_ACCOUNT_DETAILS_UPDATED, this,
                                   &UIAuthenticationPanel::onAccountDetailsUpdated);
    AuthenticationEvent event;
    event.CancelHardLogOut = true;
    commandDispatcher->DispatchEvent(AuthenticationEvent::EVT_CTR_START_AUTH_FLOW, event);
}

} // namespace Tarvo
