#pragma once

#include "core/actors/IGameActor.h"
#include "core/lifecycle/ILifeCycleAware.h"
#include "ui/framework/UIPopupBase.h"

namespace Tarvo {

class IAdsProvider;
class IAuthenticationProvider;
class IDateProvider;
class IPlayerStatsProvider;
class Label;
class UIButton;

/// The hub's offer of a rewarded video: a button, the time until the next one, or word that there is none. While the
/// terms wait for the player's answer, or the sign-in for the backend's, it asks to stand by in place of the latter.
class UIWatchAdPanel final : public UIPopupBase, public ILifeCycleAware {
public:
    void Appear(bool animate) override;
    void Disappear(bool animate) override;
    void OnTouchWatchAd();

    int DidBecomActiveCycleRank() const override { return DEFAULT_RANK; }
    int WillResignActiveCycleRank() const override { return DEFAULT_RANK; }
    void OnAppDidBecomeActive() override { showStatus(false, false, false); }
    void OnAppWillResignActive() override { showStatus(false, false, false); }

    void Describe(Fields& fields) override;
    void onEnable() override;
    void onDisable() override { statusRoutine.Stop(); }
    void onDestroy() override;

private:
    void onCoreGameReady() override;
    Routine pollStatus();
    void checkStatus();
    bool isSignedIn() const;
    bool isStandingBy() const;
    void showStatus(bool isAdReady, bool canWatch, bool signedIn);

    Handle<SceneObject> connectedPanel;
    Handle<SceneObject> disconnectedPanel;
    Handle<SceneObject> standByPanel;
    Handle<SceneObject> adWatched;
    Handle<UIButton> watchAdButton;
    Handle<Label> countdownLabel;

    Handle<IAdsProvider> adsProvider;
    Handle<IDateProvider> dateProvider;
    Handle<IAuthenticationProvider> authProvider;
    Handle<IPlayerStatsProvider> playerStatsProvider;
    RoutineHandle statusRoutine;
};

} // namespace Tarvo
