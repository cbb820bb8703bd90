#pragma once

#include "core/lifecycle/ILifeCycleAware.h"
#include "engine/canvas/Sprite.h"
#include "presentation/interpolation/Interpolators.h"
#include "services/api/TarvoGameMode.h"
#include "ui/framework/UICoreGameAbstractBehaviour.h"

namespace Tarvo {

class AlphaGroup;
class Countdown;
class IAchievementsProvider;
class IAdsProvider;
class IBackupProvider;
class IDailyCountdownProvider;
class IDateProvider;
class IGameModeProvider;
class IPlayerStatsProvider;
class ISceneFlowProvider;
class IWagerlyProvider;
class IWalletProvider;
class Label;
class Picture;
class UIButton;
class UIPopupBase;
class UIWatchAdPanel;
class UiRect;

/// The main menu. It steps aside for each popup that it opens and comes back as that leaves. It announces
/// UIEvent::EVT_DID_APPEAR, and EVT_ON_TOUCH_BUTTON_1 for Play.
class UIHub final : public UICoreGameAbstractBehaviour, public virtual ILifeCycleAware {
public:
    /// Found in the loaded scenes, or else made from its template. Empty, with an error logged, when that fails.
    static Handle<UIHub> Instance();

    void Appear(bool animate) override;
    void Disappear(bool animate) override;
    void AddListeners();
    void RemoveListeners();
    void OnStatusChanged(bool loggedIn, bool connected, bool hasCompletedAuthentication, std::string_view displayName);

    // These do nothing unless the menu is shown.
    void ShowPopupPrivacy();
    void ShowPopupRateThisApp();
    void ShowPopupGameModes();

    void OnTouchPlayButton();
    void OnTouchLeaderboardButton();
    void OnTouchSettingsButton();
    void OnTouchIntroButton();
    void OnTouchAchievementsButton();
    void OnTouchRewardsButton();
    void OnTouchUpdateButton();
    void OnTouchWagerly();
    void OnTouchRightArrow();
    void OnTouchLeftArrow();
    void DEV_onTouchAdsRewarded();
    void DEV_onTouchAdsCyclic();
    void DEV_onTouchLanguage();

    int DidBecomActiveCycleRank() const override { return 1000; }
    void OnAppDidBecomeActive() override { applyBetStatus(); }
    int WillResignActiveCycleRank() const override { return 1000; }
    void OnAppWillResignActive() override {}

    void Describe(Fields& fields) override;
    void Dispose() override;
    void onWake() override;
    void onFrame() override;
    void onDestroy() override;

private:
    using PopupSlot = Handle<UIPopupBase>;

    void onCoreGameReady() override;
    Routine appearAnimated();
    void appearRewardButton();
    void dispatchDidAppear();
    void onEndDisappear();
    void acceptTouches(bool accept);
    bool isShown() const { return didAppear && !willDisappear; }
    bool takesTouchOf(const UIButton& button) const;
    /// Shows the terms instead when the player has not accepted them.
    bool passesPrivacyGate();
    void onMedalsUpdate();
    void requestAd(std::string_view placement);

    // Popups and ads, in UIHubPopups.cpp.
    std::array<PopupSlot*, 7> popupSlots();
    void openPopup(PopupSlot& slot, std::string_view templateName);
    void presentPopup(PopupSlot& slot, Handle<UIPopupBase> popup);
    void onPopupWillDisappear(IEventDispatcher& popup);
    void onPopupDidDisappear(IEventDispatcher& popup);
    void onAdWillStart(IEventData* data);
    void onAdEnded();
    void onDidCollectAdReward();
    void showMedals(int amount);
    void onMedalsWillDisappear(IEventDispatcher& popup);

    // The mode carousel, in UIHubCarousel.cpp.
    void describeCarousel(Fields& fields);
    void wakeCarousel();
    float updateMenuWithGameMode(TarvoGameMode mode);
    void udpateButtonsWithGameMode(TarvoGameMode mode);
    void updateGameModePastille(TarvoGameMode mode);
    void activatePastille(const Handle<Picture>& lit);
    void updateTitlesWithGameMode(TarvoGameMode mode);
    /// The mode's own title first.
    std::vector<Handle<AlphaGroup>> getTitlesListForGameMode(TarvoGameMode mode) const;
    Handle<AlphaGroup> getTitleForGameMode(TarvoGameMode mode) const;
    float getGameModeU(TarvoGameMode mode) const;
    bool isBetPending() const;
    bool arrowsAreLocked() const;
    void onRightArrow() { turnCarousel(*rightArrow, +1); }
    void onLeftArrow() { turnCarousel(*leftArrow, -1); }
    void turnCarousel(const UIButton& arrow, int direction);
    void turnToCounterAttack();
    void animateMenu(float startU, float finalU);
    void updategameModeMenuAnimation();
    void updateGameModeUVRect(float u);
    void updateTransitionFxUV();
    void onEndAnimationScroll();
    Routine endAnimationScrollRoutine();
    void updateCounterAttackPanel();
    void applyBetStatus();
    void onDidSwitchGameMode();
    void onTomorrowCountdownStarted();
    void onCounterAttackCountdownTick(Countdown& countdown);
    void shakeArrows();
    Routine shakeTremloRoutine();
    void resetArrowContainer();

    Handle<UIPopupBase> popupHub;
    Handle<UIButton> playButton, leaderboardButton, settingsButton, introButton, achievementsButton, rewardsButton,
        updateButton;
    Handle<SceneObject> rewardsButtonContainer, leftContainer;
    Handle<Label> displayNameText, medalText;
    /// The name's tag and the medals beside it: they show only with the name and the settings button, so that the
    /// top of the hub is never seen half made, nor an empty tag.
    Handle<SceneObject> topBar;
    Handle<UIWatchAdPanel> adPanel;

    PopupSlot popupLeaderboard, popupSettings, credits, rateThisApp, popupRewards, popupPrivacy, popupGameModes;
    PopupSlot popupMedals;
    RoutineHandle appearRoutine;
    /// Clear while the menu is hidden by its rewarded ad.
    bool invokeEndDisappear = true;
    /// Stays set until a disappearance has ended.
    bool didAppear = false;
    bool willDisappear = false;
    bool needRefreshLeaderboard = false;
    bool needSwitchToNewMode = false;

    Handle<IPlayerStatsProvider> playerStatsProvider;
    Handle<IAdsProvider> adsProvider;
    Handle<IEventDispatcher> commandDispatcher;
    Handle<IAchievementsProvider> achievementsProvider;
    Handle<IGameModeProvider> gameModeProvider;
    Handle<IBackupProvider> backupProvider;
    Handle<IDateProvider> dateProvider;
    Handle<IDailyCountdownProvider> dailyCountdownProvider;
    Handle<IWalletProvider> walletProvider;
    Handle<IWagerlyProvider> wagerlyProvider;
    Handle<ISceneFlowProvider> sceneFlowProvider;

    // The carousel's fields. Its strip shows the modes side by side, in the order of `modes`, and repeats.
    /// What the arrows turn through, from left to right; a mode that has no game of its own is left out.
    std::vector<TarvoGameMode> modes;
    /// One mode's share of the strip's width: how far a turn scrolls it.
    float modeWidth = 0.3333f;
    Handle<Picture> gameModeImage, transitionMenuImage;
    Handle<Sprite> gameModeMenuTexture, activeButtonSprite;
    float battlefieldUCoord = 0, expertUCoord = 0, counterAttackUCoord = 0;
    bool enableTransitionFx = false;
    float menuAnimationTime = 0.5f;
    float menuDeformationValue = 0.1f;
    float fxScrollSpeed = 1;
    Curve uvScrollCurve;
    /// Must come back to 0, or the strip stays stretched.
    Curve textureRectDeformCurve;
    Handle<AlphaGroup> normalTitles, expertTitles, counterAttackTitles, betTitles;
    Handle<UIButton> rightArrow, leftArrow;
    Handle<UiRect> arrowsContainer;
    std::vector<Handle<SceneObject>> arrowsScaleContainers;
    Handle<Picture> pastilleLeft, pastilleCenter, pastilleRight;
    Color gameModeSelectedColor = Colors::WHITE;
    Color gameModeUnselectedColor = Colors::BLACK;
    Handle<SceneObject> leaderboardButtonTextNormal, leaderboardButtonTextExpert, leaderboardButtonTextCounterAttack;
    Handle<SceneObject> counterAttackCountdownRoot, buttonsRoot, waitingForCounterAttackRoot, betPendingRoot,
        needUpdateRoot;
    Handle<Label> counterAttackCountdown;
    float shakeTremloDuration = 1.2f;
    float shakeTremloPower = 3.5f;

    // The carousel's state.
    FloatInterpolator uScrollInterploator, wScrollInterploator, currentTitleInterpolator, nextTitleInterpolator;
    Handle<AlphaGroup> currentTitle, nextTitle;
    float animationFxSpeed = 0;
    bool canSwitchToMode = true;
    Vec2 initialArrowsLocalPosition{0};
    Vec3 initialArrowsLocalScale{1};
    Vector3_Interpolator arrowsScaleInterpolator{Vec3(1)};
    RoutineHandle endScrollRoutine, shakeRoutine;
};

} // namespace Tarvo
