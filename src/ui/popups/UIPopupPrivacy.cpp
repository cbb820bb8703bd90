/*
 * Keeps the privacy terms on screen until the player's stats record that they are accepted.
 * OnTouchAccept must store the acceptance before it calls Disappear, which refuses to close
 * without it. The frame has its own fade on the real clock, in once the popup is shown and out as
 * it closes.
 */
#include "ui/popups/UIPopupPrivacy.h"

#include "core/game/CoreGame.h"
#include "engine/canvas/Picture.h"
#include "platform/Platform.h"
#include "services/api/AuthenticationEvent.h"
#include "services/api/IPlayerStatsProvider.h"
#include "ui/popups/WebPages.h"

namespace Tarvo {

namespace {

constexpr float FRAME_FADE_SECONDS = 0.2f;

} // namespace

void UIPopupPrivacy::Describe(Fields& fields) {
    UIPopupBase::Describe(fields);
    fields("frameEffect", frameEffect);
    fields("webPages", webPages);
    fields.Handler("OnTouchAccept", {this, &UIPopupPrivacy::OnTouchAccept});
    fields.Handler("OnTouchPrivacyLink", {this, &UIPopupPrivacy::OnTouchPrivacyLink});
}

void UIPopupPrivacy::onWake() {
    destroyOnDisappear = true;
    // Starts the frame transparent, so that onPopupDidAppear has something to fade in.
    frameEffect->SetFadeAlpha(0);
    UIPopupBase::onWake();
}

void UIPopupPrivacy::onCoreGameReady() {
    UIPopupBase::onCoreGameReady();
    playerStatsManager = coreGame->GetGameActor<IPlayerStatsManager>();
}

void UIPopupPrivacy::onDestroy() {
    UIPopupBase::onDestroy();
    requestMemoryCleanUp();
}

// Shows without animation, whatever the caller asks for.
void UIPopupPrivacy::Appear(bool) {
    UIPopupBase::Appear(false);
}

void UIPopupPrivacy::onPopupDidAppear() {
    // A fade in started during the closing would work against the fade out.
    if (!isDisappearing)
        frameEffect->CrossFadeAlpha(1, FRAME_FADE_SECONDS, FadeClock::Real);
}

void UIPopupPrivacy::Disappear(bool animate) {
    // Until onCoreGameReady has fetched the stats, the terms count as not accepted.
    if (!canDisappear || isDisappearing || !playerStatsManager || !playerStatsManager->DidAcceptPrivacy())
        return;
    frameEffect->CrossFadeAlpha(0, FRAME_FADE_SECONDS, FadeClock::Real);
    UIPopupBase::Disappear(animate);
}

void UIPopupPrivacy::OnTouchAccept() {
    playerStatsManager->SetDidAcceptPrivacy(true);
    sendRequest(AuthenticationEvent::EVT_CTR_START_AUTH_FLOW);
    Disappear(true);
}

void UIPopupPrivacy::OnTouchPrivacyLink() {
    The<Platform>().links.Open(webPages->privacyPolicyUrl);
}

} // namespace Tarvo
