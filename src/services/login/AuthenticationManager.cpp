/*
 * Runs the login as a chain of callbacks: StartLogin raises isLoggingIn, connectToBackend picks
 * the first leg, and the answers start further legs or end the login. isLoggingIn is the shared
 * guard: whatever ends a login lowers it, and a backend success or auth code that arrives later
 * finds it false and is dropped. A hard log-out is a saved mode that stops the chain until
 * StartLogin is told to skip it. InitGameActor has to run first, since it supplies the managers
 * and reads the saved flags and name.
 */
#include "services/login/AuthenticationManager.h"

#include "core/config/CoreGameConfig.h"
#include "engine/scene/Engine.h"
#include "engine/text/Translations.h"
#include "flow/api/PreloadEvent.h"
#include "platform/Platform.h"
#include "services/api/IAnalyticsProvider.h"
#include "services/api/IBackupProvider.h"
#include "ui/api/ErrorEvent.h"
#include "ui/api/IErrorProvider.h"

namespace Tarvo {

namespace {

using Tags = UserBackupTags;

constexpr std::string_view FILE = UserBackupFiles::USER_PROFILE_BACKUP;
constexpr std::string_view REDIRECT_URI = "https://tarvo.example/oauth2callback";

static_assert(AuthenticationManager::FORBIDDEN_NAME.size() > Protocol::MaxNameCharacters, "No player may choose it");

GameServices& gameServices() {
    return The<Platform>().gameServices;
}

} // namespace

bool& AuthenticationManager::PREVENT_LOG_OUT() {
    return The<AuthenticationState>().PREVENT_LOG_OUT;
}

void AuthenticationManager::InitGameActor(Handle<IErrorProvider> errors, Handle<IBackupProvider> backup,
                                          ILifeCycleEventsProvider* lifeCycle, Handle<IBackendCallsManager> calls,
                                          Handle<IAnalyticsProvider> analytics) {
    if (isInit)
        return;
    errorProvider = errors;
    backupProvider = backup;
    backendCalls = calls;
    analyticsProvider = analytics;
    lifeCycle->RegisterLifeCycleAware(this);
    Owner().SetName("AuthenticationManager");
    preAuthenticateWithDevice = CoreGameConfig::Instance()->PreAuthenticateDevice();
    authenticationMode = CoreGameConfig::Instance()->AuthenticationMode();
    // The saved state is read before finishInit. With nothing saved, the defaults apply: not
    // connected before, no name and no hard log-out.
    didAuthenticateBackendGameServicesOnce =
        backup->GetBackupPreloadedData(Tags::USER_DID_CONNECT_GAME_SERVICES_ONCE, FILE, false);
    displayName = backup->GetBackupPreloadedData(Tags::USER_PROFILE_DISPLAY_NAME, FILE, std::string());
    isHardLogOutMode = backup->GetBackupPreloadedData(Tags::USER_IS_HARD_LOGOUT_MODE, FILE, false);
    finishInit();
}

void AuthenticationManager::OnGameInit() {
    AuthenticationEvent event;
    DispatchEventToController(AuthenticationEvent::EVT_CTR_START_AUTH_FLOW, event);
}

void AuthenticationManager::Reset() {
    isNewPlayer = false;
    ComponentService::Reset();
}

bool AuthenticationManager::IsGameServicesAuthenticated() const {
    return gameServices().IsSignedIn();
}

void AuthenticationManager::StartLogin(bool skipHardLogOut) {
    if (isFullyAuthenticated || isLoggingIn)
        return;
    // With the mode left on, the later legs would cancel this login.
    if (skipHardLogOut && isHardLogOutMode)
        setHardLogOutMode(false);
    // Raised before connectToBackend, because cancelLoginOnError ignores a failure and
    // onAuthenticationSuccess drops an answer while it is false.
    isLoggingIn = true;
    DispatchEvent(AuthenticationEvent::EVT_DID_START_LOGIN);
    connectToBackend();
}

void AuthenticationManager::connectToBackend() {
    if (!usesGameServices()) {
        // Without the device leg there is nothing to send: no social network supplies a token.
        if (authenticationMode == BackendAuthenticationMode::NONE && preAuthenticateWithDevice)
            authenticateDevice();
        else
            cancelLoginOnError();
    } else if (!preAuthenticateWithDevice || (didAuthenticateBackendGameServicesOnce && !isHardLogOutMode)) {
        // Taken without preauthentication, or by a player who connected before: a first launch
        // sends the device request below, and a launch after a successful connection skips it.
        onThirdPartyLoggedIn();
    } else if (!didAuthenticateBackendGameServicesOnce && isDeviceAuthenticated) {
        // The device leg was already done, for example before a game-services sign-in that failed,
        // so the login resumes after it.
        onDevicePreAuthentication();
    } else {
        authenticateDevice();
    }
}

void AuthenticationManager::authenticateDevice() {
    if (!backendCalls->DeviceAuthenticationRequest(&authenticationHandler))
        cancelLoginOnError();
    else if (isLoggingFromPopup && needLoadingAuthScreen)
        DispatchEventToController(PreloadEvent::EVT_CTR_SHOW_FULLSCREEN_LOADER);
}

// After a hard log-out the login stops here as cancelled, although the device stays authenticated.
void AuthenticationManager::onDevicePreAuthentication() {
    if (usesGameServices() && !isHardLogOutMode)
        AuthenticateGameServices();
    else
        cancelLoginOnError();
}

// Serves a running login as well as direct requests. It starts the platform sign-in or, if the
// player is signed in already, moves a running login on to the backend; a direct request then has
// nothing left to do.
void AuthenticationManager::AuthenticateGameServices() {
    if (isAuthenticatingGameServices)
        return;
    if (isHardLogOutMode) {
        if (!isLoggingIn) {
            DispatchEvent(AuthenticationEvent::EVT_TRIED_GAME_SERVICES_AUTH_ON_HARD_LOGOUT);
            errorProvider->ShowToastError(ToastErrorType::GAME_SERVICES_NOT_LOGGED_IN);
        }
    } else if (!IsGameServicesAuthenticated()) {
        isAuthenticatingGameServices = true;
        // A log-out is refused while the sign-in is open. onGameServicesSignIn lowers both flags
        // on success and on failure.
        PREVENT_LOG_OUT() = true;
        gameServices().SignIn({this, &AuthenticationManager::onGameServicesSignIn});
    } else if (isLoggingIn) {
        onThirdPartyLoggedIn();
    }
}

void AuthenticationManager::onGameServicesSignIn(bool success, const std::string&) {
    PREVENT_LOG_OUT() = false;
    isAuthenticatingGameServices = false;
    // A sign-in requested outside a login still reports its outcome below, but does not touch the
    // backend or the name.
    const bool isPartOfLogin = isLoggingIn && usesGameServices();
    if (!success) {
        if (isPartOfLogin)
            cancelLoginOnError();
        errorProvider->ShowToastError(ToastErrorType::GAME_SERVICES_GENERIC);
        AuthenticationEvent event;
        event.NeedErrorMessage = true;
        DispatchEventToControllerAndFromHere(AuthenticationEvent::EVT_CTR_GAME_SERVICES_AUTH_FAILED, event);
        return;
    }
    if (isPartOfLogin) {
        // A name already set is reloaded from the backup. Otherwise the game services' name is
        // taken, or the translated default if that is empty.
        if (HasSetDisplayName()) {
            loadDisplayName();
        } else {
            displayName = gameServices().UserName();
            // In the player's language, since it ends up on their screens before they choose another.
            if (displayName.empty())
                displayName = The<Translations>().Translate(DEFAULT_NAME_KEY);
            saveToBackup();
        }
        // Each of these means that the device leg is done or not needed. Otherwise its answer
        // leads through onDevicePreAuthentication to AuthenticateGameServices, which finds the
        // player signed in and goes on to onThirdPartyLoggedIn.
        if (didAuthenticateBackendGameServicesOnce || !preAuthenticateWithDevice || isDeviceAuthenticated)
            onThirdPartyLoggedIn();
        else
            authenticateDevice();
    }
    DispatchEventToControllerAndFromHere(AuthenticationEvent::EVT_CTR_DID_AUTH_GAME_SERVICES_NATIVE);
}

void AuthenticationManager::onThirdPartyLoggedIn() {
    if (isHardLogOutMode) {
        cancelLoginOnError();
    } else if (authenticationMode == BackendAuthenticationMode::FACEBOOK) {
        if (!backendCalls->FacebookConnectRequest(CurrentFBToken(), UserEmail(), &authenticationHandler))
            cancelLoginOnError();
    } else if (usesGameServices() && isLoggingIn) {
        // This method and AuthenticateGameServices call each other but cannot circle: this one
        // goes there only when the player is not signed in, and that one comes back only when the
        // player is.
        if (IsGameServicesAuthenticated())
            gameServices().RequestAuthCode({this, &AuthenticationManager::onAuthCode});
        else
            AuthenticateGameServices();
    }
}

void AuthenticationManager::onAuthCode(const std::optional<std::string>& code) {
    if (!isLoggingIn)
        return;
    // The saved name goes with the request, since LogOut may have emptied the one in memory.
    if (code)
        loadDisplayName();
    if (!code || !backendCalls->GooglePlayConnectRequest(*code, displayName, REDIRECT_URI, &authenticationHandler))
        cancelLoginOnError();
}

void AuthenticationManager::onAuthenticationSuccess(const BackendResponse& response) {
    if (!isLoggingIn) {
        // A log-out overtook the answer, which must not sign the player in again.
        if (!canPerformAuthenticatedServerCalls)
            backendCalls->ResetLogin();
        return;
    }
    canPerformAuthenticatedServerCalls = true;
    // One handler serves the three requests, so the last action id picks the branch; an id other
    // than these two counts as the game-services connection.
    if (authenticationHandler.LastActionId() == ActionId::DEVICE_AUTENTICATION_REQUEST)
        onDeviceAuthenticated(response);
    else if (authenticationHandler.LastActionId() == ActionId::FACEBOOK_CONNECT_REQUEST)
        onSocialConnected(response);
    else
        onGameServicesConnected(response);
}

void AuthenticationManager::onDeviceAuthenticated(const BackendResponse& response) {
    // With a further leg to come, its answer and not this one decides whether the player is new.
    const bool isOnlyLeg = authenticationMode == BackendAuthenticationMode::NONE;
    if (isOnlyLeg)
        isNewPlayer = response.newPlayer;
    if (isNewPlayer) {
        AnalyticsEvent event(AnalyticsCustomEvent::EVENT_FIRST_DEVICE_AUTH);
        DispatchEventToController(AnalyticsEvent::EVT_CTR_SEND_ANALYTICS_EVENT, event);
        if (isOnlyLeg)
            analyticsProvider->SendFBCompletedRegistrationEvent();
    }
    // Raised before the next leg, since onGameServicesSignIn would otherwise send the device
    // request again.
    isDeviceAuthenticated = true;
    userId = response.userId;
    displayName = response.displayName;
    saveToBackup();
    if (isOnlyLeg && !isHardLogOutMode)
        finishLogin();
    else
        onDevicePreAuthentication();
}

void AuthenticationManager::onGameServicesConnected(const BackendResponse& response) {
    if (response.newPlayer)
        analyticsProvider->SendFBCompletedRegistrationEvent();
    isNewPlayer = response.newPlayer;
    userId = response.userId;
    displayName = response.displayName;
    // Raised before finishLogin, which saves it and so lets the next launch skip the device leg.
    didAuthenticateBackendGameServicesOnce = true;
    finishLogin();
}

void AuthenticationManager::onSocialConnected(const BackendResponse& response) {
    ++sessionFullLoginCount;
    if (HasSetDisplayName()) {
        userId = response.userId;
        displayName = response.displayName;
        hideLoader();
        saveToBackup();
    }
    if (isNewPlayer) {
        AnalyticsEvent event(AnalyticsCustomEvent::EVENT_END_FIRST_AUTH_FLOW);
        DispatchEventToController(AnalyticsEvent::EVT_CTR_SEND_ANALYTICS_EVENT, event);
    }
    isLoggingIn = false;
    dispatchAuthChanged(true);
    if (!HasSetDisplayName()) {
        AuthenticationEvent event;
        event.DisplayName = DisplayName();
        DispatchEventToController(AuthenticationEvent::EVT_CTR_UPDATE_ACCOUNT_DETAILS, event);
    }
}

void AuthenticationManager::onAuthenticationError(const BackendResponse&) {
    cancelLoginOnError();
    hideLoader();
}

void AuthenticationManager::onUserDetailsSuccess(const BackendResponse& response) {
    // An answer without one of the keys leaves that value unchanged.
    if (const auto* id = response.scriptData.Find<std::string>("USER_ID"))
        userId = *id;
    if (const auto* name = response.scriptData.Find<std::string>("DISPLAY_NAME"))
        displayName = *name;
    saveToBackup();
    DispatchEventToController(PreloadEvent::EVT_CTR_HIDE_FULLSCREEN_LOADER);
    DispatchEvent(AuthenticationEvent::EVT_ACCOUNT_DETAILS_UPDATED);
}

void AuthenticationManager::onUserDetailsError(const BackendResponse&) {
    hideLoader();
    DispatchEvent(AuthenticationEvent::EVT_ACCOUNT_DETAILS_UPDATE_FAILED);
}

void AuthenticationManager::finishLogin() {
    ++sessionFullLoginCount;
    hideLoader();
    saveToBackup();
    // Lowered before the events go out, so a listener sees the login as over.
    isLoggingIn = false;
    dispatchAuthChanged(true);
}

void AuthenticationManager::cancelLoginOnError() {
    // The exchange lowers the flag and tells whether a login was running, so a second failure of
    // the same login sends nothing.
    if (!std::exchange(isLoggingIn, false))
        return;
    // Only a login from a popup can have put the loader up.
    if (isLoggingFromPopup)
        hideLoader();
    dispatchAuthChanged(false);
    PREVENT_LOG_OUT() = false;
    // A login starts unauthenticated, so dispatchAuthChanged found no change and sent nothing.
    // This event tells listeners that the login has failed.
    DispatchEventToControllerAndFromHere(AuthenticationEvent::EVT_ON_AUTH_CHANGED);
}

void AuthenticationManager::dispatchAuthChanged(bool authenticated) {
    if (std::exchange(isFullyAuthenticated, authenticated) == authenticated)
        return;
    if (isNewPlayer)
        DispatchEvent(AuthenticationEvent::EVT_NEW_PLAYER_AUTHENTICATED);
    if (!authenticated)
        isNewPlayer = false;
    DispatchEventToControllerAndFromHere(AuthenticationEvent::EVT_ON_AUTH_CHANGED);
}

void AuthenticationManager::LogOut(bool hard) {
    if (PREVENT_LOG_OUT() || !isInit)
        return;
    backendCalls->ResetLogin();
    userId.clear();
    displayName.clear();
    canPerformAuthenticatedServerCalls = false;
    isDeviceAuthenticated = false;
    // Lowering isLoggingIn also makes a late auth code or backend success be ignored.
    if (std::exchange(isLoggingIn, false) && isLoggingFromPopup)
        hideLoader();
    dispatchAuthChanged(false);
    if (!hard)
        return;
    sessionFullLoginCount = 0;
    setHardLogOutMode(true);
    if (usesGameServices()) {
        didAuthenticateBackendGameServicesOnce = false;
        saveToBackup();
        SignOutGameServices();
    }
    DispatchEvent(AuthenticationEvent::EVT_DID_HARD_LOG_OUT);
}

void AuthenticationManager::SignOutGameServices() {
    if (IsGameServicesAuthenticated())
        gameServices().SignOut();
}

// Saved as well as set, because InitGameActor reads it back and a hard log-out has to outlast a
// restart.
void AuthenticationManager::setHardLogOutMode(bool hard) {
    isHardLogOutMode = hard;
    backupProvider->SaveDataToBackup(hard, Tags::USER_IS_HARD_LOGOUT_MODE, FILE, true);
}

void AuthenticationManager::hideLoader() {
    isLoggingFromPopup = false;
    DispatchEventToController(PreloadEvent::EVT_CTR_HIDE_FULLSCREEN_LOADER);
}

void AuthenticationManager::loadDisplayName() {
    displayName = backupProvider->LoadStringFromBackup(Tags::USER_PROFILE_DISPLAY_NAME, FILE);
}

void AuthenticationManager::saveToBackup() {
    backupProvider->SaveDataToBackup(didAuthenticateBackendGameServicesOnce, Tags::USER_DID_CONNECT_GAME_SERVICES_ONCE,
                                     FILE);
    // LogOut empties the name in memory; skipping it here keeps the saved one for loadDisplayName.
    if (!displayName.empty())
        backupProvider->SaveDataToBackup(displayName, Tags::USER_PROFILE_DISPLAY_NAME, FILE, true);
}

} // namespace Tarvo
