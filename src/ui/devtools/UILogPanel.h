#pragma once

#include "ui/framework/UICoreGameAbstractBehaviour.h"

namespace Tarvo {

class DropDown;
class IAuthenticationProvider;
class IBackendCallsProvider;
class IGameModeManager;
class ISceneFlowProvider;
class IScoreManager;
class ITarvoSceneProvider;
class Label;
class Toggle;
class UIProgress;

/// The developers' overlay: frame rate, step, login, mode and score. Put its template on a canvas to use it.
/// A sub-panel is refreshed only while it is shown.
class UILogPanel final : public UICoreGameAbstractBehaviour {
public:
    void Appear(bool animate) override;
    void Disappear(bool animate) override;

    void OnTogglePress();
    void OnSelectionPanelToggle();
    void OnModeDropdownValueChanged();
    /// Logs in or out, whichever changes something.
    void OnLogOutPress();

    void Describe(Fields& fields) override;
    void onWake() override;
    void onFrame() override;

private:
    void onCoreGameReady() override;
    void showCurrentMode();
    void updateFlow();
    void updateLogin();
    void updateFps();
    void updateScore();

    Handle<Toggle> toggle;
    Handle<Toggle> selectionPanelToggle;
    Handle<SceneObject> rootPanel;
    Handle<SceneObject> selectionPanel;
    Handle<SceneObject> flowPanel;
    Handle<SceneObject> authPanel;
    Handle<SceneObject> gameModePanel;
    Handle<SceneObject> fpsPanel;
    Handle<SceneObject> scorePanel;
    Handle<SceneObject> coinScorePanel;

    Handle<Label> flowStep;
    Handle<Label> sceneName;
    Handle<Label> BackendConnectionStatus;
    Handle<Label> FBInitStatus;
    Handle<Label> FBLoginStatus;
    Handle<Label> FBBackendAuthStatus;
    Handle<Label> userId;
    Handle<Label> displayName;
    Handle<Label> countdownText;
    Handle<Label> logButtonText;
    Handle<Label> dbsLabel;
    Handle<Label> fpsLabel;
    Handle<Label> coinRatioLabel;
    Handle<Label> startCoinStepLabel;
    Handle<Label> endCoinStepLabel;
    Handle<Label> currCoinMulLabel;
    Handle<Label> nextCoinMulLabel;
    Handle<Label> distanceScoreLabel;
    Handle<Label> timeScoreLabel;
    Handle<Label> totalScoreLabel;
    Handle<DropDown> gameModeDropdown;
    Handle<UIProgress> coinProgress;
    /// The frame rate is smoothed over about this many frames.
    float frames = 5;

    Handle<ISceneFlowProvider> sceneFlowProvider;
    Handle<ITarvoSceneProvider> sceneProvider;
    Handle<IBackendCallsProvider> callsProvider;
    Handle<IAuthenticationProvider> authenticationProvider;
    Handle<IGameModeManager> gameModeManager;
    Handle<IScoreManager> scoreManager;
    Handle<IEventDispatcher> commandDispatcher;
    float currentFps = 0;
};

} // namespace Tarvo
