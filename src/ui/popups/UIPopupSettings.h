#pragma once

#include "ui/framework/UIPopupBase.h"

namespace Tarvo {

class IAuthenticationProvider;
class IBackendCallsProvider;
class IPlayerStatsManager;
class Toggle;
class UIAuthenticationPanel;
class UIButton;
class WebPages;

/// The hub's settings: the account, the privacy terms, the language, and the way to the credits.
class UIPopupSettings final : public UIPopupBase {
public:
    void Appear(bool animate) override;
    /// Does nothing unless `canDisappear` is set.
    void Disappear(bool animate) override;

    /// Whether it was closed to make way for the credits.
    bool ShowCredits() const { return showCredits; }

    void OnTouchBack() { Disappear(true); }
    void OnTouchBackground() { Disappear(true); }
    void OnTouchCredits();
    void OnTogglePrivacy();
    void OnTouchPrivacyLink();
    void OnTouchArabic();
    void OnTouchEnglishLanguage();
    void OnTouchFrenchLanguage();

    void Describe(Fields& fields) override;
    void onWake() override;

private:
    void onCoreGameReady() override;
    void onPopupDidAppear() override;
    void onAuthChanged(std::string_view type);
    void changeLanguage(std::string_view language);
    void refreshLanguageToggles();

    Handle<UIAuthenticationPanel> namePanel;
    Handle<UIButton> backButton;
    Handle<Toggle> privacyToggle;
    Handle<Toggle> arabicToggle;
    Handle<Toggle> englishToggle;
    Handle<Toggle> frenchToggle;
    Handle<WebPages> webPages;

    Handle<IAuthenticationProvider> authProvider;
    Handle<IBackendCallsProvider> callsProvider;
    Handle<IPlayerStatsManager> playerStatsManager;
    bool showCredits = false;
    bool didSwitchLanguage = false;
};

} // namespace Tarvo
