/*
 * Asks for a rating and passes the answer on, either as a request to rate or as a reminder for
 * later to the platform's review prompt. Both buttons are switched on when the popup has appeared
 * and off when it starts to close.
 */
#include "ui/popups/UIPopupRateThisApp.h"

#include "engine/assets/Fields.h"
#include "engine/scene/Engine.h"
#include "engine/scene/SceneObject.h"
#include "platform/Platform.h"
#include "services/api/IAnalyticsProvider.h"
#include "ui/framework/UIButton.h"

namespace Tarvo {

void UIPopupRateThisApp::Describe(Fields& fields) {
    UIPopupBase::Describe(fields);
    fields("rateButton", rateButton);
    fields("backButton", backButton);
    fields.Handler("OnTouchRate", {this, &UIPopupRateThisApp::OnTouchRate});
    fields.Handler("OnTouchLater", {this, &UIPopupRateThisApp::OnTouchLater});
}

void UIPopupRateThisApp::onWake() {
    destroyOnDisappear = true;
    UIPopupBase::onWake();
}

// The object is made active before the base shows it, and the animation is skipped whatever the
// caller asks for.
void UIPopupRateThisApp::Appear(bool) {
    Owner().SetActive(true);
    Owner().SetAsLastSibling();
    UIPopupBase::Appear(false);
}

void UIPopupRateThisApp::Disappear(bool animate) {
    if (!canDisappear || isDisappearing)
        return;
    // Comes after the guard, so a refused closing leaves the buttons working.
    acceptTouches(false);
    UIPopupBase::Disappear(animate);
}

void UIPopupRateThisApp::OnTouchRate() {
    if (isDisappearing)
        return;
    Disappear(true);
    sendRequest(AnalyticsEvent::EVT_CTR_RATE_THIS_APP);
}

void UIPopupRateThisApp::OnTouchLater() {
    The<Platform>().reviewPrompt.OnRemindLater();
    Disappear(true);
}

void UIPopupRateThisApp::acceptTouches(bool accept) {
    rateButton->ForceCanDispatchTouch(accept);
    backButton->ForceCanDispatchTouch(accept);
}

} // namespace Tarvo
