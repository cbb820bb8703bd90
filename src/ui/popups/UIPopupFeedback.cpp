/*
 * Collects a yes or no answer, two slider marks and an optional text, and posts them as analytics
 * events. The input handlers call refreshSendButton, so the send button follows canSend while the
 * player answers. OnTouchSend marks the survey as sent and starts send, which posts the events,
 * waits and closes the popup. The analytics manager is fetched in onCoreGameReady, which must have
 * run before anything is sent.
 */
#include "ui/popups/UIPopupFeedback.h"

#include "core/game/CoreGame.h"
#include "engine/canvas/Control.h"
#include "engine/canvas/MeshEffect.h"
#include "engine/canvas/Slider.h"
#include "engine/canvas/TextInput.h"
#include "services/api/IAnalyticsProvider.h"
#include "ui/framework/UIButton.h"

namespace Tarvo {

namespace {

constexpr Seconds CLOSE_DELAY{1};

} // namespace

void UIPopupFeedback::Rating::Describe(Fields& fields) {
    fields("slider", slider);
    fields("valueText", valueText);
    fields("outline", outline);
}

void UIPopupFeedback::Describe(Fields& fields) {
    UIPopupBase::Describe(fields);
    fields("yesToggle", yesToggle);
    fields("noToggle", noToggle);
    fields("sliderControls", sliderControls);
    fields("sliderDifficulty", sliderDifficulty);
    fields("verboseInput", verboseInput);
    fields("maximumSigns", maximumSigns);
    counter.Describe(fields);
    fields("sendButton", sendButton);
    fields.Handler("OnToggleYes", {this, [this] { onAnswer(*yesToggle, *noToggle); }});
    fields.Handler("OnToggleNo", {this, [this] { onAnswer(*noToggle, *yesToggle); }});
    fields.Handler("OnSlideControls", {this, [this] { onSlide(sliderControls); }});
    fields.Handler("OnSlideDifficulty", {this, [this] { onSlide(sliderDifficulty); }});
    fields.Handler("OnTextChanged", {this, &UIPopupFeedback::onTextChanged});
    fields.Handler("OnTouchSend", {this, &UIPopupFeedback::OnTouchSend});
    fields.Handler("OnTouchBackground", {this, &UIPopupFeedback::OnTouchBackground});
}

void UIPopupFeedback::onWake() {
    UIPopupBase::onWake();
    yesToggle->SetOn(false);
    noToggle->SetOn(false);
    verboseInput->SetCharacterLimit(maximumSigns);
    // Called by hand so that the counter and the send button are right before the first key is
    // pressed.
    onTextChanged();
}

void UIPopupFeedback::onCoreGameReady() {
    UIPopupBase::onCoreGameReady();
    analyticsManager = coreGame->GetGameActor<IAnalyticsManager>();
}

// Yes and no exclude each other. Turning the lit one off again leaves neither on, and canSend then
// fails.
void UIPopupFeedback::onAnswer(const Toggle& changed, Toggle& other) {
    if (changed.IsOn())
        other.SetOn(false);
    refreshSendButton();
}

void UIPopupFeedback::onSlide(Rating& rating) {
    if (isDisappearing)
        return;
    rating.valueText->SetColor(Colors::WHITE);
    rating.valueText->SetText(fmt::format("{}", rating.slider->Value()));
    rating.outline->SetEnabled(true);
    // A slider counts only once it has been moved, so a starting value nobody chose is not sent as
    // an answer.
    rating.didInteract = true;
    refreshSendButton();
}

void UIPopupFeedback::onTextChanged() {
    counter.Show(verboseInput->Length(), maximumSigns);
    refreshSendButton();
}

// The text is left out of the test because it is optional.
bool UIPopupFeedback::canSend() const {
    return (yesToggle->IsOn() || noToggle->IsOn()) && sliderControls.didInteract && sliderDifficulty.didInteract;
}

void UIPopupFeedback::refreshSendButton() {
    sendButton->SetButtonActive(canSend());
}

void UIPopupFeedback::OnTouchSend() {
    if (isDisappearing || didTouchSend || !canSend())
        return;
    canQuitNatively = false;
    // Set before the routine starts, so a second touch during the wait cannot send the events
    // twice.
    didTouchSend = true;
    StartRoutine(send());
}

Routine UIPopupFeedback::send() {
    analyticsManager->SendCustomEvent("EVENT_FEEDBACK", {{"PLAYED_RUNNERS", yesToggle->IsOn()},
                                                         {"CONTROLS", double(sliderControls.slider->Value())},
                                                         {"DIFFICULTY", double(sliderDifficulty.slider->Value())}});
    // The text travels in an event of its own, and an empty one is not sent.
    if (!verboseInput->Text().empty())
        analyticsManager->SendCustomEvent("EVENT_FEEDBACK_V", {{"VERBOSE", verboseInput->Text()}});
    co_await CLOSE_DELAY;
    Disappear(true);
}

void UIPopupFeedback::OnTouchBackground() {
    // Once the survey is sent, the delay in send closes the popup, not a touch beside it.
    if (!didTouchSend)
        OnTouchCross();
}

} // namespace Tarvo
