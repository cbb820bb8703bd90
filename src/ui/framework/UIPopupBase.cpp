/*
 * Runs a popup's opening and closing as routines over parts that onWake finds by name. Appear
 * registers the popup with the main canvas, then fades the background in and starts the animators
 * one after another. Disappear unregisters it, then either plays the closing sequence or hides it
 * at once. Whether the object is destroyed or only deactivated at the end depends on
 * destroyOnDisappear, and ignoreTimeScale picks the clock for the fades and the waits between
 * animators.
 */
#include "ui/framework/UIPopupBase.h"

#include "core/game/CoreGame.h"
#include "engine/animation/Animator.h"
#include "engine/assets/Fields.h"
#include "engine/canvas/Control.h"
#include "engine/canvas/Picture.h"
#include "flow/api/MemoryEvent.h"
#include "ui/framework/UIMainCanvas.h"

namespace Tarvo {

namespace {

constexpr std::string_view POPUP = "Popup";
constexpr std::string_view BACKGROUND = "Background";
constexpr std::string_view CLOSE_BUTTON = "CloseButton";
constexpr std::string_view BACKGROUND_PAPER_1 = "BackgroundPaper1";
constexpr std::string_view BACKGROUND_PAPER_2 = "BackgroundPaper2";
constexpr std::string_view TRIGGER_DISAPPEAR = "Trigger_Disappear";

// Seconds between two animators, on the way in and out.
constexpr float smallTime = 0.08f;
constexpr float tinyTime = 0.02f;
constexpr float FADE_IN_TIME = 0.1f;
constexpr float SETTLE_TIME = 0.6f;
// Serves both as the length of the background's fade and as the last wait before the popup is
// hidden. The fade starts first, so at normal speed it is over by then.
constexpr float CLOSE_TIME = 0.5f;

} // namespace

void UIPopupBase::Describe(Fields& fields) {
    UICoreGameAbstractBehaviour::Describe(fields);
    fields("backgroundFadeTime", backgroundFadeTime);
    fields("hasCloseButton", hasCloseButton);
    fields("ignoreTimeScale", ignoreTimeScale);
    fields("nestedCanvas", nestedCanvas);
    fields("canDisappear", canDisappear);
    fields("destroyOnDisappear", destroyOnDisappear);
    fields("playSounds", playSounds);
    fields("forceToFront", forceToFront);
    fields("forceToBack", forceToBack);
    fields.Handler("OnTouchCross", {this, &UIPopupBase::OnTouchCross});
    fields.Handler("Appear", {this, [this] { Appear(true); }});
}

void UIPopupBase::onWake() {
    UICoreGameAbstractBehaviour::onWake();
    // A part that was set before the wake is kept; only an empty handle is looked up.
    if (!popupTransform)
        popupTransform = Owner().FindChild(POPUP);
    findCloseButton();
    if (!background)
        background = Owner().FindChild(BACKGROUND);
    // A fade of no length, so that the first Appear starts from a transparent background.
    fadeBackground(0, 0);
    findAnimators();
    Owner().SetAsLastSibling();
}

void UIPopupBase::findCloseButton() {
    if (popupTransform && !closeButtonContainer)
        closeButtonContainer = popupTransform->FindChild(CLOSE_BUTTON);
    if (!closeButtonContainer)
        return;
    closeButtonContainer->SetActive(hasCloseButton);
    if (const Handle<Button> button = closeButtonContainer->Get<Button>(); button && hasCloseButton) {
        // Describe also offers OnTouchCross as a handler, so a template may have wired it already.
        // Clearing first keeps one touch from calling it twice, but also drops any listener added
        // before the wake.
        button->clicked.Clear();
        button->clicked.Add({this, &UIPopupBase::OnTouchCross});
    }
}

void UIPopupBase::findAnimators() {
    // The optional tells "not searched yet" from "searched and found none". An empty list still
    // counts as searched, and Disappear relies on the difference.
    if (anim)
        return;
    anim.emplace();
    for (const Handle<SceneObject>& part :
         {Owner().FindChild(BACKGROUND_PAPER_1), Owner().FindChild(BACKGROUND_PAPER_2), popupTransform}) {
        if (const Handle<Animator> animator = part ? part->Get<Animator>() : nullptr) {
            animator->SetUseRealTime(ignoreTimeScale);
            // Hidden until appearSequence reaches it. A part without an Animator is left as it is
            // and takes no turn.
            part->SetActive(false);
            anim->push_back(animator);
        }
    }
}

void UIPopupBase::onCoreGameReady() {
    UICoreGameAbstractBehaviour::onCoreGameReady();
    commandDispatcher = coreGame->CoreGameCommandDispatcher();
}

void UIPopupBase::onFrame() {
    // Repeated each frame, so it overrides the order that the main canvas gives its popups. With
    // both flags set, the back wins.
    if (forceToBack)
        Owner().SetAsFirstSibling();
    else if (forceToFront)
        Owner().SetAsLastSibling();
}

void UIPopupBase::sendRequest(std::string_view type, IEventData* data) {
    if (commandDispatcher)
        commandDispatcher->DispatchEvent(type, data);
}

void UIPopupBase::requestMemoryCleanUp() {
    sendRequest(MemoryEvent::EVT_CTR_CLEAN_MEMORY);
}

void UIPopupBase::fadeBackground(float alpha, float seconds) {
    if (!background)
        return;
    // A painting behind a popup comes with the surround that carries it to a wide window's sides: they fade as one.
    for (const Handle<Picture>& picture : background->GetAllInChildren<Picture>(Search::All))
        picture->CrossFadeAlpha(alpha, seconds, ignoreTimeScale ? FadeClock::Real : FadeClock::Scaled);
}

Wait UIPopupBase::wait(float seconds) const {
    return ignoreTimeScale ? Wait(RealSeconds{seconds}) : Wait(Seconds{seconds});
}

void UIPopupBase::Appear(bool /*animate*/) {
    didAppear = false;
    // The closing routine sets this flag and never clears it, so a popup that is shown again gets
    // its close button back here.
    isDisappearing = closing.IsRunning();
    if (background)
        background->SetActive(true);
    if (const Handle<UIMainCanvas> canvas = UIMainCanvas::Instance())
        canvas->RegisterPopup(this);
    Owner().SetActive(true);
    StartRoutine(appearSequence());
}

Routine UIPopupBase::appearSequence() {
    onPopupWillAppear();
    if (background) {
        fadeBackground(1, FADE_IN_TIME);
        co_await wait(smallTime);
    }
    // Does nothing after a wake; otherwise it fills the list that the loop dereferences.
    findAnimators();
    for (const Handle<Animator>& animator : *anim) {
        // Reset before it is activated, so that a popup shown again plays from the start. With a
        // background and three animators the waits are 0.08 + 3 x 0.08 + 0.6, about 0.92 seconds,
        // before the popup counts as shown.
        animator->Reset();
        animator->Owner().SetActive(true);
        co_await wait(smallTime);
    }
    // In real time whatever ignoreTimeScale says, unlike the waits above.
    co_await RealSeconds{SETTLE_TIME};
    didAppear = true;
    DispatchEvent(UIEvent::EVT_DID_APPEAR);
    onPopupDidAppear();
}

void UIPopupBase::Disappear(bool animate) {
    didAppear = false;
    if (const Handle<UIMainCanvas> canvas = UIMainCanvas::Instance())
        canvas->UnregisterPopup(this);
    // Without a list of animators there is nothing to play, so an animated request also closes at
    // once. That path runs in full before this method returns, whereas the sequence ends some
    // frames later.
    if (!animate) {
        disappearAtOnce();
    } else if (!anim) {
        isDisappearing = true;
        disappearAtOnce();
    } else if (!closing.IsRunning()) {
        fadeBackground(0, CLOSE_TIME);
        closing = StartRoutine(disappearSequence());
    }
}

Routine UIPopupBase::disappearSequence() {
    isDisappearing = true;
    if (commandDispatcher) {
        requestMemoryCleanUp();
        co_await NextFrame{};
    }
    for (const Handle<Animator>& animator : *anim) {
        animator->SetTrigger(TRIGGER_DISAPPEAR);
        co_await wait(tinyTime);
    }
    // Sent when the papers have been triggered but are still on screen. With three of them it
    // comes about 0.06 seconds after the first trigger, and the popup is hidden 0.5 seconds later.
    DispatchEvent(UIEvent::EVT_WILL_DISAPPEAR);
    onPopupWillDisappear();
    co_await RealSeconds{CLOSE_TIME};
    if (background)
        background->SetActive(false);
    // Sent before the object is destroyed or deactivated, so listeners can still reach the popup.
    DispatchEvent(UIEvent::EVT_DID_DISAPPEAR);
    if (destroyOnDisappear)
        Owner().Destroy();
    else
        Owner().SetActive(false);
}

void UIPopupBase::disappearAtOnce() {
    DispatchEvent(UIEvent::EVT_WILL_DISAPPEAR);
    // Hidden between the two notices: listeners to the first still find it active, and listeners
    // to the second find it inactive but not yet destroyed.
    Owner().SetActive(false);
    DispatchEvent(UIEvent::EVT_DID_DISAPPEAR);
    if (destroyOnDisappear)
        Owner().Destroy();
}

void UIPopupBase::OnTouchCross() {
    // A second touch during the animated close stops here.
    if (isDisappearing || !canQuitNatively)
        return;
    // Cleared before Disappear, so that whatever runs during the close already sees it false.
    stampOnQuit = false;
    Disappear(true);
}

} // namespace Tarvo
