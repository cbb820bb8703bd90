#pragma once

#include "ui/popups/UIFreezingPopup.h"

namespace Tarvo {

class ICameraProvider;
class ISceneFlowProvider;
class IWagerlyProvider;
class UIButton;

/// The choice between resuming and quitting a paused game. It disposes of itself outside the world step.
class UIResumeOrQuitPopup : public UIFreezingPopup {
public:
    void Appear(bool animate) override;
    void Disappear(bool animate) override;
    void OnTouchContinue() { Disappear(true); }
    void OnTouchRetry() { Disappear(true); }
    void OnTouchQuit();

    void Describe(Fields& fields) override;
    void onWake() override;
    void onDestroy() override;

protected:
    UIResumeOrQuitPopup() : UIFreezingPopup(0.5f) {}
    void onCoreGameReady() override;
    /// Closes it and gives the game up.
    virtual void quit();

    /// Whether closing lets the game run again.
    bool resumeAction = true;

private:
    void acceptTouches(bool accept);
    Routine resumeSoon();
    void resume();
    void onChangeStep();
    void switchCameraEffectsOff();

    Handle<UIButton> resumeButton;
    Handle<UIButton> quitButton;
    Handle<ICameraProvider> cameraProvider;
    Handle<ISceneFlowProvider> sceneFlowProvider;
};

/// Asks whether a game that is played for stakes is really to be given up.
class UIQuitBetConfirm final : public UIResumeOrQuitPopup {};

/// The pause menu. While a partner's bet is pending it offers only to quit.
class UIPauseMenu final : public UIResumeOrQuitPopup {
public:
    void Disappear(bool animate) override;
    void Describe(Fields& fields) override;

private:
    void onCoreGameReady() override;
    void quit() override;
    void checkUI();

    Handle<SceneObject> resumeContainer;
    Handle<SceneObject> quitContainer;
    Handle<SceneObject> soundsContainer;
    Handle<SceneObject> messageContainer;
    Handle<IWagerlyProvider> wagerlyProvider;
};

} // namespace Tarvo
