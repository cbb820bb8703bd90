/*
 * Plays a list of text lines one at a time in a popup that holds the game frozen. SetTextKeys
 * queues the keys, takes the freeze and shows the first line; a line stays locked until the
 * delayed unlock brings up the ok button. Back and background touches go to Disappear, which
 * advances while lines remain and closes after the last. The optional keys is the shared state:
 * set from SetTextKeys until closing, it also tells onFrame and onDestroy whether the toast is
 * still speaking.
 */
#include "ui/toasts/UIToast.h"

#include "core/routines/Invoker.h"
#include "engine/assets/Fields.h"
#include "engine/canvas/Canvas.h"
#include "engine/canvas/Label.h"
#include "engine/canvas/Picture.h"
#include "engine/canvas/UiRect.h"
#include "engine/scene/Engine.h"
#include "engine/text/Translations.h"
#include "presentation/api/AudioNames.h"
#include "presentation/audio/AudioManager.h"
#include "ui/framework/GameFreeze.h"
#include "ui/framework/UIButton.h"
#include "ui/framework/UITemplates.h"
#include "ui/toasts/ArabicToastFixer.h"

namespace Tarvo {

namespace {

constexpr float LOCK_TIME = 2.5f;
constexpr float GLOW_IN_TIME = 0.5f;
constexpr float GLOW_OUT_TIME = 0.2f;

} // namespace

void UIToast::Describe(Fields& fields) {
    UIPopupBase::Describe(fields);
    fields("okButton", okButton);
    fields("skipButton", skipButton);
    fields("textLocalizer", textLocalizer);
    fields("frameEffect", frameEffect);
    fields("lineLimitScale", lineLimitScale);
    fields("illustration", illustration);
    fields("illustrations", illustrations);
    fields("clearOfField", clearOfField);
    fields("speaker", speaker);
    fields("tail", tail);
    fields("bubble", bubble);
    fields("buttons", buttons);
    fields("raisedBubble", raisedBubble);
    fields("raisedButtons", raisedButtons);
    fields.Handler("OnTouchBack", {this, &UIToast::OnTouchBack});
    fields.Handler("OnTouchBackground", {this, &UIToast::OnTouchBackground});
    fields.Handler("OnTouchSkip", {this, &UIToast::OnTouchSkip});
}

void UIToast::onWake() {
    destroyOnDisappear = true;
    canDisappear = false;
    ignoreTimeScale = true;
    frameEffect->SetFadeAlpha(0);
    skipButton->Disappear(false);
    // Read once here, since showLine moves the bubble and measures each move from this spot.
    if (bubble)
        bubbleAt = bubble->AnchoredPosition();
    UIPopupBase::onWake();
}

void UIToast::SetTextKeys(const std::vector<std::string>& lines) {
    keys.emplace(lines.begin(), lines.end());
    initialCount = lines.size();
    The<GameFreeze>().Hold(*this);
    Appear(true);
    showNextLine();
}

void UIToast::Appear(bool animate) {
    Owner().SetActive(true);
    Owner().SetAsLastSibling();
    okButton->Disappear(false);
    canDisappear = false;
    AudioManager::Instance()->PauseBus(AudioBuses::SOUND_EFFECTS);
    AudioManager::Instance()->PlaySound(AudioGroups::BRANNOCK_BUBBLE);
    UIPopupBase::Appear(animate);
}

void UIToast::onPopupDidAppear() {
    // Timed on the real clock, because game time is held while the toast is up.
    frameEffect->CrossFadeAlpha(1, GLOW_IN_TIME, FadeClock::Real);
}

void UIToast::showNextLine() {
    isUnlocked = false;
    // An empty list shows no text but still gets its unlock, after which the toast can be closed.
    if (keys && !keys->empty()) {
        showLine(keys->front());
        okButton->Disappear(false);
        keys->pop_front();
    }
    Invoker::InvokeDelayed({this, &UIToast::unlock}, LOCK_TIME);
}

void UIToast::showLine(const std::string& key) {
    textLocalizer->SetKey(key);
    // SetKey above has put the translation in the label, and this replaces it with a wrapped copy.
    // The scaled limit is cut to a whole number: 15 with a scale of 1.5 gives 22.
    if (const int limit = ArabicToastFixer::GetMaxLineLength(key);
        limit > 0 && The<Translations>().Current().isRightToLeft)
        textLocalizer->SetText(ArabicToastFixer::BreakLines(
            textLocalizer->Text(), static_cast<int>(static_cast<float>(limit) * lineLimitScale)));

    const bool keepsClear = std::ranges::find(clearOfField, key) != clearOfField.end();
    if (speaker)
        speaker->SetAlpha(keepsClear ? 0 : 1);
    if (tail)
        tail->SetActive(!keepsClear);
    // Both positions below are set outright, not added to the current ones, so an ordinary line
    // puts them back. With raisedBubble 200 and raisedButtons 40, the bubble sits 200 above
    // bubbleAt and the buttons at y 240.
    const float raised = keepsClear ? raisedBubble : 0;
    if (bubble)
        bubble->SetAnchoredPosition(bubbleAt + Vec2(0, raised));
    if (buttons)
        buttons->SetAnchoredPosition({0, keepsClear ? raised + raisedButtons : 0});

    const auto drawing = illustrations.find(key);
    SetShown(illustration, drawing != illustrations.end());
    if (illustration && drawing != illustrations.end())
        illustration->SetSprite(The<Assets>().Load<Sprite>(drawing->second));
}

void UIToast::unlock() {
    const size_t remaining = keys ? keys->size() : 0;
    const bool hasSkip = initialCount >= 2;
    // Holds only during the first line: of three lines, two remain once the first is taken.
    // hasSkip is tested first, so the unsigned initialCount - 1 can't wrap around.
    if (hasSkip && remaining == initialCount - 1) {
        skipButton->Appear(true);
        skipButton->ForceCanDispatchTouch(true);
    }
    isUnlocked = true;
    okButton->Appear(true);
    AudioManager::Instance()->PlaySound(AudioGroups::BRANNOCK_BUTTON_APPEAR);
    if (remaining == 0) {
        canDisappear = true;
        if (hasSkip)
            skipButton->Disappear(true);
    }
}

void UIToast::Disappear(bool animate) {
    if (!isUnlocked || !didAppear)
        return;
    AudioManager& audio = *AudioManager::Instance();
    if (!canDisappear) {
        audio.PlaySound(AudioGroups::RELOAD);
        showNextLine();
        return;
    }
    // A skip can arrive while a later line is still locked; its pending unlock would otherwise
    // bring the ok button back during the closing.
    Invoker::CancelAll();
    audio.UnpauseBus(AudioBuses::SOUND_EFFECTS);
    audio.PlaySound(AudioGroups::SIR_YES_SIR);
    frameEffect->CrossFadeAlpha(0, GLOW_OUT_TIME, FadeClock::Real);
    okButton->ForceCanDispatchTouch(false);
    skipButton->ForceCanDispatchTouch(false);
    UIPopupBase::Disappear(animate);
}

void UIToast::OnTouchSkip() {
    if (!skipButton->CanDispatchTouch())
        return;
    // Both flags are set so that Disappear gets past its lock check and takes the closing branch
    // with lines still queued.
    isUnlocked = true;
    canDisappear = true;
    Disappear(true);
}

void UIToast::onPopupWillDisappear() {
    keys.reset();
    The<GameFreeze>().Release(*this);
}

void UIToast::onFrame() {
    if (!keys)
        The<GameFreeze>().Release(*this);
}

void UIToast::onDestroy() {
    // Still set if the toast is destroyed without closing; the freeze would then outlast it.
    if (keys)
        The<GameFreeze>().Release(*this);
    UIPopupBase::onDestroy();
}

} // namespace Tarvo
