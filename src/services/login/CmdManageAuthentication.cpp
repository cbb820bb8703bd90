/*
 * Translates authentication events into calls on the authentication manager, and passes some of
 * them on to the game. A login begins here only if privacy was accepted and the scene flow is at
 * the hub or the game-over step; account changes need a finished login. Once the player is fully
 * authenticated, the score, wallet and rewards are brought up to date.
 */
#include "services/login/CmdManageAuthentication.h"

#include "engine/base/Log.h"
#include "flow/api/ISceneFlowProvider.h"
#include "services/api/IAchievementsProvider.h"
#include "services/api/IBackendCallsProvider.h"
#include "services/api/IPlayerStatsProvider.h"
#include "services/api/IScoreProvider.h"
#include "services/api/IWalletProvider.h"

namespace Tarvo {

void CmdManageAuthentication::HandleEvent(std::string_view type, IEventData* data) {
    using Event = AuthenticationEvent;

    const auto* event = As<Event>(data);
    if (type == Event::EVT_CTR_START_AUTH_FLOW) {
        startLogin(event);
    } else if (type == Event::EVT_CTR_LOG_OUT) {
        // Without an event the log-out is a soft one.
        authentication->LogOut(event && event->HardLogOut);
    } else if (type == Event::EVT_CTR_UPDATE_ACCOUNT_DETAILS) {
        changeName(event);
    } else if (type == Event::EVT_CTR_OPEN_UPDATE_ACCOUNT_POPUP) {
        if (requireLogin(type))
            redispatchToGame(type, data);
    } else if (type == Event::EVT_ON_AUTH_CHANGED) {
        // The event also reports failed logins and log-outs, so the state decides.
        if (authentication->IsFullyAuthenticated())
            catchUp();
    } else if (type == Event::EVT_CTR_DID_AUTH_GAME_SERVICES_NATIVE) {
        redispatchToGame(type, data);
        achievements->SynchronizeGameServices();
    } else if (type == Event::EVT_CTR_GAME_SERVICES_AUTH_FAILED) {
        redispatchToGame(type, data);
    } else if (type == Event::EVT_CTR_AUTHENTICATE_GAME_SERVICES && !authentication->IsGameServicesAuthenticated()) {
        // In hard log-out mode the game is not told; AuthenticateGameServices can answer with its
        // own event and toast when no login is running.
        if (!authentication->IsHardLogoutMode())
            redispatchToGame(type, data);
        authentication->AuthenticateGameServices();
    }
}

void CmdManageAuthentication::startLogin(const AuthenticationEvent* event) {
    if (!stats->DidAcceptPrivacy() || authentication->IsFullyAuthenticated() || !sceneFlow)
        return;
    if (const SceneFlowStep step = sceneFlow->CurrentStep();
        step != SceneFlowStep::HUB && step != SceneFlowStep::GAME_OVER)
        return;
    // Set before StartLogin, whose device leg reads both flags. A missing event means no popup, a
    // loading screen and no lifting of the hard log-out.
    authentication->SetLoggingUIFlag(event && event->FromMessagePopup);
    authentication->SetNeedAuthLoadingScreen(!event || event->NeedLoadingScreen);
    authentication->StartLogin(event && event->CancelHardLogOut);
}

void CmdManageAuthentication::changeName(const AuthenticationEvent* event) {
    if (requireLogin(AuthenticationEvent::EVT_CTR_UPDATE_ACCOUNT_DETAILS)) {
        // An empty name ends quietly, and an accepted request is answered through
        // UserDetailsHandler; a refused one falls through to the failure event, as a missing login
        // does.
        if (!event || event->DisplayName.empty() ||
            calls->ChangeUserDetailsRequest(event->DisplayName, authentication->UserDetailsHandler()))
            return;
    }
    authentication->DispatchEvent(AuthenticationEvent::EVT_ACCOUNT_DETAILS_UPDATE_FAILED);
}

void CmdManageAuthentication::catchUp() {
    coreGameCommandDispatcher->DispatchEvent(ScoreEvent::EVT_CTR_POST_LEADERBOARD_SCORE);
    wallet->SyncPlayerWallet();
    wallet->RequestRewards();
}

bool CmdManageAuthentication::requireLogin(std::string_view request) const {
    if (!authentication->IsFullyAuthenticated())
        Log::Error("{} cannot work if player is not authenticated", request);
    return authentication->IsFullyAuthenticated();
}

} // namespace Tarvo
