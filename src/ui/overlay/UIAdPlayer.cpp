/*
 * Copies the state of the platform's showing ad to the countdown, the ring and the skip button on
 * each frame, and hands a skip back to the platform.
 */
#include "ui/overlay/UIAdPlayer.h"

#include "engine/assets/Fields.h"
#include "engine/canvas/Label.h"
#include "engine/canvas/Picture.h"
#include "engine/scene/Engine.h"
#include "engine/scene/SceneObject.h"
#include "platform/Platform.h"

#include <cmath>

namespace Tarvo {

void UIAdPlayer::Describe(Fields& fields) {
    fields("secondsText", secondsText);
    fields("timeRing", timeRing);
    fields("skipButton", skipButton);
    fields.Handler("OnTouchSkip", {this, &UIAdPlayer::OnTouchSkip});
}

void UIAdPlayer::onFrame() {
    const std::optional<ShowingAd>& ad = The<Platform>().ads.Showing();
    if (!ad)
        return;
    // Rounded up, so 2.1 seconds left reads 3, and 0 appears only once the time has run out.
    secondsText->SetText(std::to_string(static_cast<int>(std::ceil(ad->secondsLeft))));
    timeRing->SetFillAmount(ad->secondsLeft / ad->duration);
    skipButton->SetActive(ad->isSkippable);
}

void UIAdPlayer::OnTouchSkip() {
    The<Platform>().ads.Skip();
}

} // namespace Tarvo
