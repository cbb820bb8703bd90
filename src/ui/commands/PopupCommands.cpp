/*
 * Opens popups in answer to events and makes them appear. The pause and sign-in commands keep a
 * handle, which stops a second popup while the first is up and must be emptied before another can
 * open. The other commands keep nothing between requests. The account popup also connects its
 * panel to the authentication provider, so that the status goes on being updated after the command
 * has returned.
 */
#include "ui/commands/PopupCommands.h"

#include "core/game/CoreGame.h"
#include "engine/base/Log.h"
#include "services/api/AuthenticationEvent.h"
#include "services/api/IAuthenticationProvider.h"
#include "services/api/IBackendCallsProvider.h"
#include "ui/account/UIAuthenticationPanel.h"
#include "ui/framework/UITemplates.h"
#include "ui/leaderboard/UIPopupLeaderboard.h"
#include "ui/popups/UIPauseMenu.h"
#include "ui/popups/UIPopupMessage.h"

namespace Tarvo {

void GCmdEnterPause::HandleEvent(std::string_view, IEventData*) {
    if (uiPause)
        return;
    // It shows itself.
    uiPause = OpenUI<UIPauseMenu>("UIPauseMenu");
    // This listener empties uiPause when the menu goes. Without it the test above would refuse
    // every later pause.
    if (uiPause)
        uiPause->AddEventListener(UIEvent::EVT_WILL_DISAPPEAR, this, &GCmdEnterPause::forgetMenu);
}

void GCmdEnterPause::forgetMenu() {
    // Emptying the member first makes a second call harmless, as when Dispose follows a menu that
    // has already gone. The local handle still reaches the menu to take the listener off.
    if (const Handle<UIPauseMenu> menu = std::exchange(uiPause, nullptr))
        menu->RemoveEventListener(UIEvent::EVT_WILL_DISAPPEAR, this, &GCmdEnterPause::forgetMenu);
}

void GCmdManageAuthentication::HandleEvent(std::string_view type, IEventData* data) {
    if (type == AuthenticationEvent::EVT_CTR_AUTHENTICATE_GAME_SERVICES) {
        const auto* event = As<AuthenticationEvent>(data);
        // A sign-in that wants no loading screen leaves the handle empty, so its end below has
        // nothing to hide.
        if (gameServicesLoading || !event || !event->NeedLoadingScreen)
            return;
        gameServicesLoading = OpenUI<UIPopupBase>("UILoadingGameServices");
        if (gameServicesLoading)
            gameServicesLoading->Appear(true);
    } else if (type == AuthenticationEvent::EVT_CTR_DID_AUTH_GAME_SERVICES_NATIVE ||
               type == AuthenticationEvent::EVT_CTR_GAME_SERVICES_AUTH_FAILED) {
        // Success and failure end the wait in the same way.
        if (const Handle<UIPopupBase> popup = std::exchange(gameServicesLoading, nullptr))
            popup->Disappear(true);
    }
}

void GCmdOpenAccountDetailsPopup::HandleEvent(std::string_view, IEventData*) {
    const auto popup = OpenUI<UIPopupBase>("UIPopupAccountDetails");
    if (!popup)
        return;
    popup->Appear(true);
    const auto panel = popup->Owner().GetInChildren<UIAuthenticationPanel>(Search::All);
    if (!panel)
        return;
    const auto account = CoreGame::Instance()->GetGameActor<IAuthenticationProvider>();
    const auto calls = CoreGame::Instance()->GetGameActor<IBackendCallsProvider>();
    // One callback serves all the status events: it reads the account and the connection afresh at
    // each call, so it needs nothing from the event itself.
    const Callback<> showStatus{panel, [=] { panel->OnStatusChanged(*account, calls->IsConnected()); }};
    for (const std::string_view type : UIAuthenticationPanel::STATUS_EVENTS)
        account->AddEventListener(type, showStatus);
    // Called once by hand, because the listeners only report later changes and the panel needs the
    // present status before it appears.
    showStatus();
    panel->Appear(true);
}

void GCmdOpenLeaderboardPopup::HandleEvent(std::string_view, IEventData*) {
    // The single-instance access makes the popup when there is none.
    if (const auto popup = UIPopupLeaderboard::Instance(); popup && AddToMainCanvas(*popup))
        popup->Appear(true);
}

void GCmdShowInfoPopup::HandleEvent(std::string_view, IEventData* data) {
    const auto popup = OpenUI<UIPopupMessage>("UIPopupInfo");
    if (!popup) {
        Log::Error("Error : could not load popup.");
        return;
    }
    // Without a UIEvent, or with an empty key, the popup appears with the message it already has.
    if (const auto* event = As<UIEvent>(data); event && !event->LocalizedKey.empty())
        popup->SetLocalizedMessageKey(event->LocalizedKey);
    popup->Appear(false);
}

} // namespace Tarvo
