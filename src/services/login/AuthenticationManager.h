/*
 * Declares the login's state and the two handlers through which the backend answers. Several flags
 * look alike but move separately: canPerformAuthenticatedServerCalls rises with the first
 * successful backend answer of a login, isDeviceAuthenticated with the device's answer, and
 * isFullyAuthenticated when the whole login succeeds. LogOut lowers all three, whereas a cancelled
 * login leaves the first two as they are. The popup and loading-screen flags have to be set before
 * StartLogin, because the legs read them on the way.
 */
#pragma once

#include "core/lifecycle/ILifeCycleAware.h"
#include "services/Service.h"
#include "services/api/IAuthenticationProvider.h"
#include "services/backend/BackendCallhandler.h"

namespace Tarvo {

class IAnalyticsProvider;
class IBackupProvider;
class IErrorProvider;

/// Signs the player in, in up to three legs: the device with the backend, the player with the platform's game services,
/// and the game-services account with the backend. Every login ends, one way or the other, in EVT_ON_AUTH_CHANGED.
class AuthenticationManager final : public ComponentService, public IAuthenticationManager, public ILifeCycleAware {
public:
    /// A display name that stands for none.
    static constexpr std::string_view FORBIDDEN_NAME = "nonamechosenyet00000000000000000000000000000";

    /// While set, logging out does nothing.
    static bool& PREVENT_LOG_OUT();

    void InitGameActor(Handle<IErrorProvider> errors, Handle<IBackupProvider> backup,
                       ILifeCycleEventsProvider* lifeCycle, Handle<IBackendCallsManager> calls,
                       Handle<IAnalyticsProvider> analytics);
    int OnGameInitHandlingRank() const override { return 30; }
    void OnGameInit() override;
    void Reset() override;

    bool IsFullyAuthenticated() const override { return isFullyAuthenticated; }
    const std::string& UserId() const override { return userId; }
    // FORBIDDEN_NAME counts as unset, so DisplayName() returns an empty string for it, and a
    // game-services sign-in during a login replaces it.
    bool HasSetDisplayName() const override { return !displayName.empty() && displayName != FORBIDDEN_NAME; }
    std::string DisplayName() const override { return HasSetDisplayName() ? displayName : std::string(); }
    bool IsLoggingIn() const override { return isLoggingIn; }
    bool IsLoggingFromPopup() const override { return isLoggingFromPopup; }
    bool IsGameServicesAuthenticated() const override;
    bool IsDeviceAuthenticated() const override { return isDeviceAuthenticated; }
    bool PreAuthenticateDevice() const override { return preAuthenticateWithDevice; }
    BackendAuthenticationMode AuthenticationMode() const override { return authenticationMode; }
    bool IsHardLogoutMode() const override { return isHardLogOutMode; }
    int SessionFullLoginCount() const override { return sessionFullLoginCount; }
    bool CanPerformAuthenticatedServerCalls() const override { return canPerformAuthenticatedServerCalls; }

    void StartLogin(bool skipHardLogOut) override;
    IBackendCallhandler* ResponseHandler() override { return &authenticationHandler; }
    IBackendCallhandler* UserDetailsHandler() override { return &changeUserDetailsHandler; }
    void LogOut(bool hard) override;
    // hideLoader lowers the flag again, so it has to be set for each login.
    void SetLoggingUIFlag(bool fromPopup) override { isLoggingFromPopup = fromPopup; }
    void SetNeedAuthLoadingScreen(bool needed) override { needLoadingAuthScreen = needed; }
    void AuthenticateGameServices() override;
    void SignOutGameServices() override;

    int DidBecomActiveCycleRank() const override { return DEFAULT_RANK; }
    void OnAppDidBecomeActive() override {}
    int WillResignActiveCycleRank() const override { return DEFAULT_RANK; }
    void OnAppWillResignActive() override {}

private:
    bool usesGameServices() const { return authenticationMode == BackendAuthenticationMode::GAME_SERVICES; }

    // The legs.
    void connectToBackend();
    void authenticateDevice();
    // Goes on to the game services, or cancels the login when the mode has no such leg or a hard
    // log-out is in force.
    void onDevicePreAuthentication();
    void onGameServicesSignIn(bool success, const std::string& error);
    void onThirdPartyLoggedIn();
    void onAuthCode(const std::optional<std::string>& code);

    // The backend's answers.
    void onAuthenticationSuccess(const BackendResponse& response);
    void onDeviceAuthenticated(const BackendResponse& response);
    void onGameServicesConnected(const BackendResponse& response);
    void onSocialConnected(const BackendResponse& response);
    void onAuthenticationError(const BackendResponse& response);
    void onUserDetailsSuccess(const BackendResponse& response);
    void onUserDetailsError(const BackendResponse& response);

    void finishLogin();
    // Does nothing unless a login is running, so several failure paths may call it for the same
    // login.
    void cancelLoginOnError();
    // Sends events only when the state changes.
    void dispatchAuthChanged(bool authenticated);
    void setHardLogOutMode(bool hard);
    void hideLoader();
    void loadDisplayName();
    void saveToBackup();

    Handle<IErrorProvider> errorProvider;
    Handle<IBackupProvider> backupProvider;
    Handle<IBackendCallsManager> backendCalls;
    Handle<IAnalyticsProvider> analyticsProvider;
    // Shared by the login requests; onAuthenticationSuccess tells their answers apart by
    // LastActionId.
    BackendCallhandler authenticationHandler{this,
                                             {this, &AuthenticationManager::onAuthenticationSuccess},
                                             {this, &AuthenticationManager::onAuthenticationError}};
    // Kept apart from the login's handler, so a failed name change does not cancel a login.
    BackendCallhandler changeUserDetailsHandler{nullptr,
                                                {this, &AuthenticationManager::onUserDetailsSuccess},
                                                {this, &AuthenticationManager::onUserDetailsError}};

    // InitGameActor replaces this and the next setting with the config's values.
    BackendAuthenticationMode authenticationMode = BackendAuthenticationMode::NONE;
    bool preAuthenticateWithDevice = true;

    std::string userId;
    std::string displayName;
    bool isFullyAuthenticated = false;
    bool isLoggingIn = false;
    bool isLoggingFromPopup = false;
    bool needLoadingAuthScreen = false;
    // Comes from the backend's answer; lowered by Reset and on losing authentication.
    bool isNewPlayer = false;
    bool isDeviceAuthenticated = false;
    // Holds back a second sign-in until onGameServicesSignIn has reported on the first.
    bool isAuthenticatingGameServices = false;
    bool canPerformAuthenticatedServerCalls = false;
    // Counts successful logins; a soft log-out keeps the count and a hard one zeroes it.
    int sessionFullLoginCount = 0;

    // Saved.
    bool didAuthenticateBackendGameServicesOnce = false;
    // While true, logins end as cancelled until StartLogin(true) lifts it.
    bool isHardLogOutMode = false;
};

} // namespace Tarvo
