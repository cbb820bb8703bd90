#pragma once

#include "services/api/AuthenticationEvent.h"
#include "ui/account/SignsCounter.h"
#include "ui/framework/UICoreGameAbstractBehaviour.h"

#include <array>

namespace Tarvo {

class IAuthenticationProvider;
class TextInput;
class UIButton;
class UILoader;

/// The account block of the settings and leaderboard popups: connection state, display name, sign-in and sign-out.
/// Its owner tells it of each change of status, and shows and hides its object.
class UIAuthenticationPanel final : public UICoreGameAbstractBehaviour {
public:
    /// The authentication service's notices after which the status may differ.
    static constexpr std::array STATUS_EVENTS{
        AuthenticationEvent::EVT_ACCOUNT_DETAILS_UPDATED, AuthenticationEvent::EVT_ON_AUTH_CHANGED,
        AuthenticationEvent::EVT_DID_HARD_LOG_OUT, AuthenticationEvent::EVT_DID_START_LOGIN};

    /// From one to the other, going to the background does not log the player out.
    void Appear(bool) override { preventLogOut(true); }
    void Disappear(bool) override { preventLogOut(false); }

    /// Ignored once the success label is shown.
    void OnStatusChanged(const IAuthenticationProvider& account, bool isConnected);

    void OnTouchOk();
    void OnTouchLogOut();
    void OnTouchGameServicesButton();
    void OnInputValueChanged();

    void Describe(Fields& fields) override;
    void onWake() override;
    void onDestroy() override;

private:
    void onCoreGameReady() override;
    void preventLogOut(bool prevent);
    bool isShowingSuccess() const;
    void showSuccess(bool show);
    void readDisplayName();
    void endRequest();
    void onAccountDetailsUpdated();
    void onAccountDetailsUpdateFailed();

    Handle<SceneObject> connectedPanel;
    Handle<SceneObject> preAuthOnlyPanel;
    Handle<SceneObject> fullAuthPanel;
    Handle<SceneObject> disconnectedPanel;
    /// The sign-in buttons of this platform's game services, and of the other's.
    Handle<SceneObject> GP;
    Handle<SceneObject> GC;
    Handle<UILoader> loader;
    SignsCounter counter;
    Handle<Label> remainingSignsTitle;
    Handle<SceneObject> successLabel;
    Handle<TextInput> nameInput;
    int maxSigns = 20;
    Handle<UIButton> okButton;

    Handle<IAuthenticationProvider> authprovider;
    Handle<IEventDispatcher> commandDispatcher;
    std::string currentDisplayName;
    bool isRequestingData = false;
    bool isPreventingLogOut = false;
};

} // namespace Tarvo
