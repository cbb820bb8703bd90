/*
 * Turns signals from the platform and the game into things drawn over the game. An ad signal makes
 * or destroys the ad's object, and an achievements signal opens a popup. Completed achievements
 * and storage notices go through post() into one queue, which a single routine shows card by card.
 * When an ad or the achievements view cannot be made, the platform is told so, and does not go on
 * as if it were showing.
 */
#include "ui/overlay/UIPlatformOverlay.h"

#include "core/config/CoreGameConfig.h"
#include "core/game/CoreGame.h"
#include "engine/animation/Animator.h"
#include "engine/assets/Fields.h"
#include "engine/canvas/Label.h"
#include "engine/canvas/Picture.h"
#include "engine/canvas/Sprite.h"
#include "engine/canvas/UiRect.h"
#include "engine/scene/Engine.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Template.h"
#include "flow/api/ISceneFlowProvider.h"
#include "platform/Platform.h"
#include "services/api/AchievementData.h"
#include "ui/framework/UITemplates.h"
#include "ui/overlay/UIAchievementsView.h"

namespace Tarvo {

void UIPlatformOverlay::Describe(Fields& fields) {
    CoreGameScript::Describe(fields);
    fields("adTemplate", adTemplate);
    fields("noticeSlot", noticeSlot);
    fields("noticeCard", noticeCard);
    fields("noticeTitle", noticeTitle);
    fields("noticeText", noticeText);
    fields("noticePicture", noticePicture);
    fields("warningPicture", warningPicture);
    fields("noticeSeconds", noticeSeconds);
}

void UIPlatformOverlay::onWake() {
    Owner().KeepAcrossLoads();
    The<Platform>().ads.showingChanged.Add({this, &UIPlatformOverlay::onAdShowingChanged});
    The<Platform>().gameServices.achievementsViewChanged.Add({this, &UIPlatformOverlay::onAchievementsViewChanged});
    CoreGameScript::onWake();
}

void UIPlatformOverlay::onCoreGameReady() {
    CoreGameScript::onCoreGameReady();
    // Not before now: the language is set, and saved achievements have been restored.
    for (const auto& achievement : CoreGameConfig::Instance()->AchievementsMutable())
        achievement->AddEventListener(AchievementsEvent::EVT_ACHIEVEMENT_COMPLETED, this,
                                      &UIPlatformOverlay::onAchievementCompleted);
    The<Platform>().dataFolder.noticeRaised.Add({this, &UIPlatformOverlay::onStorageNotice});
    // Notices raised before the listener was added are still waiting in the data folder, so they
    // are fetched once by hand.
    onStorageNotice();
}

void UIPlatformOverlay::onAdShowingChanged(bool isShowing) {
    // An ad that is still there goes first, so two never stand on top of each other.
    if (ad)
        ad->Destroy();
    ad = isShowing && adTemplate ? adTemplate->Instantiate(&Owner()) : nullptr;
    if (isShowing && !ad)
        The<Platform>().ads.Fail();
}

void UIPlatformOverlay::onAchievementsViewChanged(bool isShowing) {
    if (!isShowing)
        return;
    // As a popup it lives on the root canvas.
    if (const auto view = OpenUI<UIAchievementsView>("UIAchievementsView"))
        view->Appear(true);
    else
        The<Platform>().gameServices.CloseAchievementsView();
}

void UIPlatformOverlay::onAchievementCompleted(IEventData* data) {
    const std::string& id = As<AchievementsEvent>(data)->AchievementData->AchievementId();
    post({"LABEL_ACHIEVEMENT_UNLOCKED", id + "_TITLE", LoadBadge(id)});
}

void UIPlatformOverlay::onStorageNotice() {
    // One signal may stand for several notices, so they are taken until none is left.
    while (const auto textKey = The<Platform>().dataFolder.TakeNotice())
        post({"TITLE_ERROR", *textKey, warningPicture});
}

void UIPlatformOverlay::post(Notice notice) {
    notices.push_back(std::move(notice));
    // A notice stays in the queue while it is on screen, so a size of 1 means that the queue was
    // empty and no routine is running. With 2 or more, the running routine will reach the new one
    // by itself.
    if (notices.size() == 1)
        StartRoutine(showNotices());
}

Routine UIPlatformOverlay::showNotices() {
    constexpr RealSeconds LEAVING_TIME{0.4f};
    constexpr float HUB_BAR_HEIGHT = 58;

    const Handle<ISceneFlowProvider> flow = coreGame->GetGameActor<ISceneFlowProvider>();
    // The front is removed after its card has gone, not before; post() relies on this to tell
    // whether a routine is running.
    for (; !notices.empty(); notices.pop_front()) {
        // During a game the card would hide the score and the aliens.
        while (flow && flow->CurrentStep() == SceneFlowStep::WORLD)
            co_await NextFrame{};
        // Read after the wait, since the step may have changed meanwhile. At the hub the card sits
        // 58 units lower, clear of the bar; elsewhere it sits at 0.
        const bool isAtHub = flow && flow->CurrentStep() == SceneFlowStep::HUB;
        noticeSlot->SetAnchoredPosition({0, isAtHub ? -HUB_BAR_HEIGHT : 0});
        noticeTitle->SetKey(notices.front().titleKey);
        noticeText->SetKey(notices.front().textKey);
        noticePicture->SetSprite(notices.front().picture);
        noticeCard->Owner().SetActive(true);
        co_await RealSeconds{noticeSeconds};
        noticeCard->SetTrigger("Disappear");
        // The leaving animation needs this time before the card is switched off. The waits count
        // real seconds, so a frozen game does not hold a card on screen.
        co_await LEAVING_TIME;
        noticeCard->Owner().SetActive(false);
    }
}

} // namespace Tarvo
