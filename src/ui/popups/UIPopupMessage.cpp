/*
 * Shows a message that is closed by confirming it or by signing in. onWake finds the confirm
 * button in the panel, and Appear sets up the text and the buttons. Both buttons share isAnswered,
 * so only the first answer counts. Confirming closes after a short wait, while signing in sends
 * the request and closes without animation.
 */
#include "ui/popups/UIPopupMessage.h"

#include "engine/assets/Fields.h"
#include "engine/base/Log.h"
#include "engine/canvas/Label.h"
#include "presentation/api/Keys.h"
#include "services/api/AuthenticationEvent.h"
#include "ui/framework/UIButton.h"

namespace Tarvo {

namespace {

constexpr Seconds STAMP_TIME{0.5f};

// Gives null when there is no panel or nothing at the path, so callers test the result.
template <class T>
Handle<T> findPart(SceneObject* panel, std::string_view path) {
    const Handle<SceneObject> part = panel ? panel->FindChild(path) : nullptr;
    return part ? part->Get<T>() : nullptr;
}

} // namespace

void UIPopupMessage::Describe(Fields& fields) {
    UIPopupBase::Describe(fields);
    fields("hasFBButton", hasFBButton);
    fields("FBButtonContainer", FBButtonContainer);
    fields("message", message);
    fields("messageLocalizedKey", messageLocalizedKey);
    fields.Handler("OnTouchFB", {this, &UIPopupMessage::OnTouchFB});
}

void UIPopupMessage::onWake() {
    UIPopupBase::onWake();
    button = findPart<UIButton>(popupTransform, "ButtonContainer/PostItButton");
    if (button)
        button->SetOnClick({this, &UIPopupMessage::onTouchStamp});
}

void UIPopupMessage::Appear(bool animate) {
    // Cleared so that a popup shown again can be answered again.
    isAnswered = false;
    // A label found in the panel takes the place of the one from the fields, which otherwise
    // stays.
    if (const Handle<Label> found = findPart<Label>(popupTransform, "Message"))
        message = found;
    if (FBButtonContainer) {
        FBButtonContainer->SetActive(hasFBButton);
        if (const Handle<UIButton> signIn = FBButtonContainer->GetInChildren<UIButton>(); signIn && hasFBButton)
            signIn->ForceCanDispatchTouch(true);
    }
    if (button)
        button->ForceCanDispatchTouch(true);
    // Without a key the label is left alone, and a text given through SetMessage stays.
    if (message && !messageLocalizedKey.empty()) {
        message->SetKey(messageLocalizedKey);
        message->SetFontKey(Keys::GAME_FONT);
    }
    UIPopupBase::Appear(animate);
}

void UIPopupMessage::SetMessage(std::string_view text) {
    if (message)
        message->SetText(text);
}

void UIPopupMessage::onTouchStamp() {
    if (!std::exchange(isAnswered, true))
        StartRoutine(closeAfterStamp());
}

Routine UIPopupMessage::closeAfterStamp() {
    co_await STAMP_TIME;
    Disappear(true);
}

void UIPopupMessage::OnTouchFB() {
    // Tested before isAnswered is set, so a touch that fails here leaves the popup open to an
    // answer.
    if (!commandDispatcher) {
        Log::Error("front dispatcher null");
        return;
    }
    if (isDisappearing || std::exchange(isAnswered, true))
        return;
    AuthenticationEvent event;
    event.FromMessagePopup = true;
    event.NeedLoadingScreen = true;
    sendRequest(AuthenticationEvent::EVT_CTR_START_AUTH_FLOW, &event);
    Disappear(false);
}

} // namespace Tarvo
