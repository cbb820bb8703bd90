/*
 * Runs the choice between resuming and quitting on top of the freezing popup. Both ways out go
 * through Disappear(), which blocks further touches and, if resumeAction is set, starts a short
 * delay before the time runs and the gameplay ticks are asked to resume. Destruction makes up for
 * a resume that has not happened yet. The pause menu adds the bet rules: it hides resuming while a
 * bet is pending, and in bet mode it opens a confirmation instead of ending the game.
 */
#include "ui/popups/UIPauseMenu.h"

#include "core/game/CoreGame.h"
#include "engine/assets/Fields.h"
#include "engine/scene/Engine.h"
#include "flow/api/GameOverEvent.h"
#include "flow/api/ISceneFlowProvider.h"
#include "flow/api/SceneFlowEvent.h"
#include "presentation/api/ICameraManager.h"
#include "services/api/CountdownEvent.h"
#include "services/api/IWagerlyProvider.h"
#include "ui/framework/UIButton.h"
#include "ui/framework/UITemplates.h"

namespace Tarvo {

namespace {

constexpr RealSeconds RESUME_DELAY{0.3f};

} // namespace

void UIResumeOrQuitPopup::Describe(Fields& fields) {
    UIFreezingPopup::Describe(fields);
    fields("resumeButton", resumeButton);
    fields("quitButton", quitButton);
    fields.Handler("OnTouchContinue", {this, &UIResumeOrQuitPopup::OnTouchContinue});
    fields.Handler("OnTouchRetry", {this, &UIResumeOrQuitPopup::OnTouchRetry});
    fields.Handler("OnTouchQuit", {this, &UIResumeOrQuitPopup::OnTouchQuit});
}

void UIResumeOrQuitPopup::onWake() {
    destroyOnDisappear = true;
    UIFreezingPopup::onWake();
}

void UIResumeOrQuitPopup::onCoreGameReady() {
    UIFreezingPopup::onCoreGameReady();
    cameraProvider = coreGame->GetGameActor<ICameraProvider>();
    sceneFlowProvider = coreGame->GetGameActor<ISceneFlowProvider>();
    // The game may have left the world step before the popup was ready, and then no later step
    // change could be relied on to remove it.
    if (!sceneFlowProvider || sceneFlowProvider->CurrentStep() != SceneFlowStep::WORLD) {
        Dispose();
        return;
    }
    sceneFlowProvider->AddEventListener(SceneFlowEvent::EVT_CTR_SCENEFLOW_DID_GO_TO_NEXT_STEP, this,
                                        &UIResumeOrQuitPopup::onChangeStep);
    switchCameraEffectsOff();
    requestMemoryCleanUp();
}

void UIResumeOrQuitPopup::onChangeStep() {
    if (sceneFlowProvider->CurrentStep() != SceneFlowStep::WORLD)
        Dispose();
}

void UIResumeOrQuitPopup::Appear(bool animate) {
    resumeAction = true;
    acceptTouches(true);
    UIFreezingPopup::Appear(animate);
}

// A second call is ignored, so one closing starts at most one resume routine.
void UIResumeOrQuitPopup::Disappear(bool animate) {
    if (isDisappearing)
        return;
    acceptTouches(false);
    UIFreezingPopup::Disappear(animate);
    if (resumeAction)
        StartRoutine(resumeSoon());
}

void UIResumeOrQuitPopup::OnTouchQuit() {
    if (!isDisappearing)
        quit();
}

// The resumeAction flag stays set, so the frozen game is released here too and the game over can
// play out.
void UIResumeOrQuitPopup::quit() {
    Disappear(true);
    GameOverEvent event;
    event.Reason = GameOverReason::QUIT;
    sendRequest(GameOverEvent::EVT_CTR_START_GAME_OVER, &event);
}

// The delay counts real seconds, because the game's own time still stands while the popup holds
// it.
Routine UIResumeOrQuitPopup::resumeSoon() {
    co_await RESUME_DELAY;
    resume();
}

void UIResumeOrQuitPopup::resume() {
    // The order matters: when closing must not resume, thaw() is not called and the freeze stays.
    // Since thaw() answers true once per hold, the routine and onDestroy() cannot both send the
    // request.
    if (resumeAction && thaw())
        sendRequest(CountdownEvent::EVT_CTR_RESUME_GAMEPLAY_TICKS);
}

void UIResumeOrQuitPopup::onDestroy() {
    // This has to come before the base's onDestroy(), which thaws as well; after that resume()
    // would find nothing held and send no request.
    if (!Engine::Current().IsQuitting()) {
        // It may have been disposed of before it could.
        resume();
        switchCameraEffectsOff();
    }
    if (sceneFlowProvider)
        sceneFlowProvider->RemoveEventListener(SceneFlowEvent::EVT_CTR_SCENEFLOW_DID_GO_TO_NEXT_STEP, this,
                                               &UIResumeOrQuitPopup::onChangeStep);
    UIFreezingPopup::onDestroy();
}

void UIResumeOrQuitPopup::acceptTouches(bool accept) {
    resumeButton->ForceCanDispatchTouch(accept);
    quitButton->ForceCanDispatchTouch(accept);
}

void UIResumeOrQuitPopup::switchCameraEffectsOff() {
    if (!cameraProvider)
        return;
    cameraProvider->EnableBlackAndWhite(GameCameraType::GAME_MAIN, false);
    cameraProvider->EnableBlur(GameCameraType::GAME_MAIN, false);
}

void UIPauseMenu::Describe(Fields& fields) {
    UIResumeOrQuitPopup::Describe(fields);
    fields("resumeContainer", resumeContainer);
    fields("quitContainer", quitContainer);
    fields("soundsContainer", soundsContainer);
    fields("messageContainer", messageContainer);
}

void UIPauseMenu::onCoreGameReady() {
    UIResumeOrQuitPopup::onCoreGameReady();
    wagerlyProvider = coreGame->GetGameActor<IWagerlyProvider>();
    wagerlyProvider->AddEventListener(WagerlyEvent::EVT_IS_BET_PENDING_CHANGED, this, &UIPauseMenu::checkUI);
    checkUI();
}

// Runs once at the start and again whenever the pending state changes. A pending bet swaps the
// resume and sound parts for the message, while quitting stays on offer.
void UIPauseMenu::checkUI() {
    const bool pending = wagerlyProvider->IsBetPending();
    SetShown(resumeContainer, !pending);
    SetShown(quitContainer, true);
    SetShown(soundsContainer, !pending);
    SetShown(messageContainer, pending);
}

// Listening stops as the menu starts to leave, so a bet change no longer alters its buttons on the
// way out.
void UIPauseMenu::Disappear(bool animate) {
    if (wagerlyProvider)
        wagerlyProvider->RemoveEventListener(WagerlyEvent::EVT_IS_BET_PENDING_CHANGED, this, &UIPauseMenu::checkUI);
    UIResumeOrQuitPopup::Disappear(animate);
}

void UIPauseMenu::quit() {
    if (!wagerlyProvider || !wagerlyProvider->IsInBetMode()) {
        UIResumeOrQuitPopup::quit();
        return;
    }
    // Must be cleared before Disappear(), which reads it to decide on resuming. The confirmation
    // takes a hold of its own when it wakes, and its own closing resumes the game.
    resumeAction = false;
    Disappear(true);
    OpenUI<UIQuitBetConfirm>("UIQuitBetConfirm");
}

} // namespace Tarvo
