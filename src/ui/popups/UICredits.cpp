/*
 * Shows the credits with the application's version, and fades the grass in and out around the
 * popup's own appearing and disappearing.
 */
#include "ui/popups/UICredits.h"

#include "engine/canvas/Label.h"
#include "engine/canvas/Picture.h"
#include "engine/scene/Engine.h"
#include "engine/scene/SceneObject.h"
#include "platform/Platform.h"
#include "presentation/api/AudioNames.h"
#include "presentation/audio/AudioManager.h"
#include "ui/framework/UIButton.h"
#include "ui/popups/WebPages.h"

namespace Tarvo {

namespace {

constexpr float GRASS_FADE_SECONDS = 0.5f;

} // namespace

void UICredits::Describe(Fields& fields) {
    UIPopupBase::Describe(fields);
    fields("backButton", backButton);
    fields("grass", grass);
    fields("versionText", versionText);
    fields("webPages", webPages);
    fields.Handler("OnTouchBack", {this, &UICredits::OnTouchBack});
    fields.Handler("OnTouchSocialPage", {this, &UICredits::OnTouchSocialPage});
}

void UICredits::onWake() {
    destroyOnDisappear = true;
    UIPopupBase::onWake();
}

// The animate argument is ignored: the base appears at once, and the grass fade is the entrance.
void UICredits::Appear(bool) {
    versionText->SetText("v" + The<Platform>().device.ApplicationVersion());
    Owner().SetActive(true);
    Owner().SetAsLastSibling();
    // The fade starts from the current alpha, so it is set to 0 first.
    grass->SetFadeAlpha(0);
    grass->CrossFadeAlpha(1, GRASS_FADE_SECONDS, FadeClock::Real);
    UIPopupBase::Appear(false);
}

void UICredits::onFrame() {
    UIPopupBase::onFrame();
    // Repeated on each frame, so that a sibling added later does not end up drawn over the
    // credits.
    Owner().SetAsLastSibling();
}

void UICredits::Disappear(bool animate) {
    // Checked before the button is switched off; a refused call would otherwise leave the popup
    // open with a dead back button.
    if (!canDisappear || isDisappearing)
        return;
    backButton->ForceCanDispatchTouch(false);
    grass->CrossFadeAlpha(0, GRASS_FADE_SECONDS, FadeClock::Real);
    UIPopupBase::Disappear(animate);
}

void UICredits::OnTouchSocialPage() {
    AudioManager::Instance()->PlaySound(AudioGroups::TAP_BUTTON_DEFAULT);
    The<Platform>().links.Open(webPages->socialPageUrl);
}

} // namespace Tarvo
