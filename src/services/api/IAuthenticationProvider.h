#pragma once

#include "core/events/IEventDispatcher.h"
#include "services/api/AuthenticationEvent.h"
#include "services/api/BackendSettings.h"

namespace Tarvo {

class IBackendCallhandler;
class Texture;

/// Reached as `The<AuthenticationState>()`.
struct AuthenticationState {
    /// While set, logging out does nothing.
    bool PREVENT_LOG_OUT = false;
};

/// The state of the player's account.
class IAuthenticationProvider : public virtual IEventDispatcher {
public:
    /// The text key of the name of a player who has not chosen one.
    static constexpr std::string_view DEFAULT_NAME_KEY = "LABEL_DEFAULT_NAME";

    virtual bool IsFullyAuthenticated() const = 0;
    virtual const std::string& UserId() const = 0;
    virtual bool HasSetDisplayName() const = 0;
    /// Empty while the player has none.
    virtual std::string DisplayName() const = 0;
    virtual bool IsLoggingIn() const = 0;
    virtual bool IsLoggingFromPopup() const = 0;
    virtual bool IsGameServicesAuthenticated() const = 0;
    virtual bool IsDeviceAuthenticated() const = 0;
    virtual bool PreAuthenticateDevice() const = 0;
    virtual BackendAuthenticationMode AuthenticationMode() const = 0;
    virtual bool IsHardLogoutMode() const = 0;
    virtual int SessionFullLoginCount() const = 0;
    virtual bool CanPerformAuthenticatedServerCalls() const = 0;

    // The game links no social-network account, so these answers are fixed.
    bool IsFBInitialized() const { return true; }
    bool IsFBLoggedIn() const { return true; }
    std::string CurrentFBToken() const { return {}; }
    std::string FBUserId() const { return {}; }
    std::string UserEmail() const { return {}; }
    Texture* ProfilePicture() const { return nullptr; }
    void FetchProfilePicture() {}
};

class IAuthenticationManager : public virtual IAuthenticationProvider {
public:
    virtual void StartLogin(bool skipHardLogOut) = 0;
    virtual IBackendCallhandler* ResponseHandler() = 0;
    virtual IBackendCallhandler* UserDetailsHandler() = 0;
    /// A hard log-out is remembered across runs, and stops automatic logins.
    virtual void LogOut(bool hard) = 0;
    virtual void SetLoggingUIFlag(bool fromPopup) = 0;
    virtual void SetNeedAuthLoadingScreen(bool needed) = 0;
    virtual void AuthenticateGameServices() = 0;
    virtual void SignOutGameServices() = 0;
};

} // namespace Tarvo
