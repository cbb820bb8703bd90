/*
 * Runs the leaderboard popup: it chooses between the account panel and the list, asks for scores,
 * and sizes the sheet to what it shows. onAuthChanged is the gate; once the account is ready and
 * the popup has appeared, it requests the data. The answer arrives at onDidRefreshLeaderboard,
 * which fills uiLeaderboard, and the event sent when the rows are done sets the panels beside
 * them. onFrame picks the loader, the no-answer or the empty notice from isWaitingForAnswer and
 * the rows. Listeners are added in Appear and removed in Disappear, while the rows and the last
 * mode outlast a hiding.
 */
#include "ui/leaderboard/UIPopupLeaderboard.h"

#include "core/game/CoreGame.h"
#include "engine/base/Log.h"
#include "engine/canvas/Canvas.h"
#include "presentation/localization/Localizer.h"
#include "services/api/IAnalyticsProvider.h"
#include "services/api/IAuthenticationProvider.h"
#include "services/api/IBackendCallsProvider.h"
#include "services/api/IDailyCountdownProvider.h"
#include "services/api/IGameModeProvider.h"
#include "services/api/ILeaderboardProvider.h"
#include "services/api/IScoreProvider.h"
#include "ui/account/UIAuthenticationPanel.h"
#include "ui/framework/SingleView.h"
#include "ui/framework/UIButton.h"
#include "ui/leaderboard/UILeaderboard.h"

#include <algorithm>
#include <cmath>

namespace Tarvo {

Handle<UIPopupLeaderboard> UIPopupLeaderboard::Instance() {
    return The<SingleView<UIPopupLeaderboard>>().Get("UIPopupLeaderboard");
}

void UIPopupLeaderboard::Describe(Fields& fields) {
    UIPopupBase::Describe(fields);
    fields("uiLeaderboard", uiLeaderboard);
    fields("activeContainer", activeContainer);
    fields("inactive", inactive);
    fields("backButton", backButton);
    fields("topButton", topButton);
    fields("playerButton", playerButton);
    fields("titleNormal", titleNormal);
    fields("titleExpert", titleExpert);
    fields("titleCounterAttack", titleCounterAttack);
    fields("counterAttackContainer", counterAttackContainer);
    fields("normalContainer", normalContainer);
    fields("notInLeaderboardContainer", notInLeaderboardContainer);
    fields("aloneContainer", aloneContainer);
    fields("countdownText", countdownText);
    fields("activeLoaderContainer", activeLoaderContainer);
    fields("emptyContainer", emptyContainer);
    fields("noAnswerContainer", noAnswerContainer);
    fields("answerPatience", answerPatience);
    fields("listArea", listArea);
    fields("listRows", listRows);
    fields("emptyListHeight", emptyListHeight);
    fields("accountSheetHeight", accountSheetHeight);
    fields("heightAround", heightAround);
    fields("normalScoreKey", normalScoreKey);
    fields("challengeScoreKey", challengeScoreKey);
    fields("refreshRate", refreshRate);
    fields.Handler("OnTouchBack", {this, &UIPopupLeaderboard::OnTouchBack});
    fields.Handler("OnTouchBackground", {this, &UIPopupLeaderboard::OnTouchBackground});
    fields.Handler("OnTop3", {this, &UIPopupLeaderboard::OnTop3});
    fields.Handler("OnPlayerPosition", {this, &UIPopupLeaderboard::OnPlayerPosition});
}

void UIPopupLeaderboard::onWake() {
    destroyOnDisappear = false;
    activeContainer->SetActive(false);
    inactive->Owner().SetActive(false);
    // Measured before fitSheet changes either size; their difference is the height of everything
    // around the list.
    fullSheetHeight = rectTransform()->Size().y;
    fullListHeight = listArea->Size().y;
    UIPopupBase::onWake();
}

void UIPopupLeaderboard::onCoreGameReady() {
    UIPopupBase::onCoreGameReady();
    scoreProvider = coreGame->GetGameActor<ILeaderboardProvider>();
    authProvider = coreGame->GetGameActor<IAuthenticationProvider>();
    callsProvider = coreGame->GetGameActor<IBackendCallsProvider>();
    gameModeProvider = coreGame->GetGameActor<IGameModeProvider>();
    dateProvider = coreGame->GetGameActor<IDateProvider>();
    dailyCountdownProvider = coreGame->GetGameActor<IDailyCountdownProvider>();
    // Calls made before the providers were set returned at once, so the state is worked out here.
    onAuthChanged();
}

void UIPopupLeaderboard::Appear(bool) {
    isShown = true;
    secondsWaited = 0;
    didRequestData = false;
    listen(true);
    if (uiLeaderboard)
        uiLeaderboard->Owner().SetActive(true);
    layOutForMode();
    Owner().SetActive(true);
    Owner().SetAsLastSibling();
    UIPopupBase::Appear(true);
    // The account may have changed while it was hidden.
    onAuthChanged();
}

void UIPopupLeaderboard::onPopupDidAppear() {
    AnalyticsEvent event(AnalyticsCustomEvent::EVENT_SHOW_LEADERBOARD);
    sendRequest(AnalyticsEvent::EVT_CTR_SEND_ANALYTICS_EVENT, &event);
    onAuthChanged();
    // Shows the entries that the provider already holds while the request is on its way. When no
    // request was made, because the refresh was not yet due, the rows stay as they were.
    if (didRequestData)
        showCurrentEntries();
}

void UIPopupLeaderboard::onFrame() {
    UIPopupBase::onFrame();
    const bool isEmpty = !uiLeaderboard || !uiLeaderboard->HasData();
    // A request that fails is never reported.
    secondsWaited = isWaitingForAnswer && activeContainer->IsActiveSelf() ? secondsWaited + Time().realDelta : 0;
    // The clock runs only while an answer is awaited with the list side on, and falls back to 0
    // otherwise. With a patience of 0 or more, overdue therefore implies waiting, and at most one
    // of the three notices below shows. An answer that comes late still ends the wait and fills
    // the list.
    const bool isOverdue = secondsWaited > answerPatience;
    activeLoaderContainer->SetActive(isEmpty && isWaitingForAnswer && !isOverdue);
    noAnswerContainer->SetActive(isEmpty && isOverdue);
    emptyContainer->SetActive(isEmpty && !isWaitingForAnswer);
    fitSheet();
}

void UIPopupLeaderboard::fitSheet() {
    // The rows' column follows its rows, each of which may still be on its way in: the sheet eases to its new height.
    constexpr float EASE_PER_SECOND = 10;
    constexpr float ROWS_MARGIN = 12;
    // With a full sheet of 1600 and a full list of 1100, 500 lies around the list; rows of 400
    // then ask for 500 + 412 = 912. Longer rows stop at the full list height, or at what the
    // canvas leaves once heightAround is taken off.
    const float aroundList = fullSheetHeight - fullListHeight;
    float wanted = accountSheetHeight;
    const float tallest = Canvas::Size().y / Owner().LocalScale().y - heightAround;
    if (activeContainer->IsActiveSelf() && uiLeaderboard && uiLeaderboard->HasData())
        wanted = std::min(aroundList + std::min(listRows->LocalRect().size.y + ROWS_MARGIN, fullListHeight), tallest);
    else if (activeContainer->IsActiveSelf())
        wanted = aroundList + emptyListHeight;
    const Vec2 sheet = rectTransform()->Size();
    // The factor is capped at 1, so a frame longer than 0.1 seconds lands on the target instead of
    // passing it. The last half unit is jumped, since easing by a fraction alone would never quite
    // arrive.
    const float eased = std::lerp(sheet.y, wanted, std::min(1.0f, Time().realDelta * EASE_PER_SECOND));
    const float height = std::abs(eased - wanted) < 0.5f ? wanted : eased;
    rectTransform()->SetSize({sheet.x, height});
    listArea->SetSize({listArea->Size().x, height - aroundList});
}

void UIPopupLeaderboard::Disappear(bool animate) {
    // canDisappear is tested first, so a refused call leaves isShown true; the exchange makes a
    // second call do nothing.
    if (!canDisappear || !std::exchange(isShown, false))
        return;
    if (uiLeaderboard)
        uiLeaderboard->Owner().SetActive(false);
    listen(false);
    // Nobody will hear that answer, so the next showing has to ask again.
    if (isWaitingForAnswer)
        ForceRefreshDate();
    didRequestData = false;
    for (const auto& button : {backButton, topButton, playerButton})
        button->ForceCanDispatchTouch(false);
    inactive->Disappear(false);
    UIPopupBase::Disappear(animate);
}

void UIPopupLeaderboard::listen(bool on) {
    const auto set = [&](IEventDispatcher* source, std::string_view type, void (UIPopupLeaderboard::*handler)()) {
        if (source && on)
            source->AddEventListener(type, this, handler);
        else if (source)
            source->RemoveEventListener(type, this, handler);
    };
    set(scoreProvider, ScoreEvent::EVT_DID_REFRESH_LEADERBOARD, &UIPopupLeaderboard::onDidRefreshLeaderboard);
    for (const std::string_view type : UIAuthenticationPanel::STATUS_EVENTS)
        set(authProvider, type, &UIPopupLeaderboard::onAuthChanged);
    set(callsProvider, CallsEvent::EVT_CONNEXION_STATUS_CHANGED, &UIPopupLeaderboard::onAuthChanged);
    set(uiLeaderboard, ScoreEvent::EVT_DID_REFRESH_LEADERBOARD_CELLS,
        &UIPopupLeaderboard::onDidRefreshLeaderboardCells);
    // Only switching on depends on the mode. Switching off always goes on to remove the countdown
    // listeners, as the mode may have changed since the popup appeared.
    if (on && !isCounterAttack())
        return;
    set(dailyCountdownProvider, DailyEvent::EVT_TOMORROW_COUNTDOWN_STARTED,
        &UIPopupLeaderboard::onTomorrowCountdownStarted);
    if (on)
        onTomorrowCountdownStarted();
    else if (dailyCountdownProvider && dailyCountdownProvider->HasTomorrowCountdown())
        dailyCountdownProvider->TomorrowCountdown()->RemoveTickListener(
            {this, &UIPopupLeaderboard::onCounterAttackCountdownTick});
}

bool UIPopupLeaderboard::isCounterAttack() const {
    return gameModeProvider && gameModeProvider->CurrentGameMode() == TarvoGameMode::SPECIAL_0;
}

void UIPopupLeaderboard::layOutForMode() {
    const TarvoGameMode mode = gameModeProvider ? gameModeProvider->CurrentGameMode() : TarvoGameMode::NONE;
    if (mode == TarvoGameMode::NONE)
        return;
    // On a change of mode the rows still held belong to the other mode: they are cleared, and the
    // refresh date is forced so that the new mode's scores can be asked for. With the same mode
    // the rows stay.
    if (std::exchange(shownMode, mode) != mode) {
        ClearCells();
        ForceRefreshDate();
    }
    // Set before any new row is built, as a row takes its key at that moment.
    if (uiLeaderboard)
        uiLeaderboard->SetScoreKey(mode == TarvoGameMode::NORMAL      ? normalScoreKey
                                   : mode == TarvoGameMode::CHALLENGE ? challengeScoreKey
                                                                      : std::string());
    titleNormal->SetActive(mode == TarvoGameMode::NORMAL);
    titleExpert->SetActive(mode == TarvoGameMode::CHALLENGE);
    titleCounterAttack->SetActive(mode == TarvoGameMode::SPECIAL_0);
    counterAttackContainer->SetActive(mode == TarvoGameMode::SPECIAL_0);
    onDidRefreshLeaderboardCells();
}

void UIPopupLeaderboard::onAuthChanged() {
    if (!authProvider)
        return;
    const bool isConnected = callsProvider->IsConnected();
    const bool isReady = isConnected && authProvider->IsFullyAuthenticated() && authProvider->HasSetDisplayName();
    if (isShown && isReady)
        inactive->Disappear(false);
    else if (isShown)
        inactive->Appear(false);
    inactive->Owner().SetActive(!isReady);
    activeContainer->SetActive(isReady);
    backButton->ForceCanDispatchTouch(isReady && canDisappear);
    topButton->ForceCanDispatchTouch(isReady);
    playerButton->ForceCanDispatchTouch(isReady);
    // A ready account still requests nothing until the popup has appeared, nor once it is on its
    // way out, which is why onPopupDidAppear calls this method again.
    if (!isReady)
        inactive->OnStatusChanged(*authProvider, isConnected);
    else if (didAppear && !isDisappearing)
        requestData();
}

void UIPopupLeaderboard::requestData() {
    const auto now = static_cast<float>(Time().now);
    // At most one request goes out per showing, and none before the refresh date.
    // isWaitingForAnswer is not set here, so a repeated request in the same mode keeps the present
    // rows in view until the answer comes.
    if (!authProvider->IsFullyAuthenticated() || !commandDispatcher || didRequestData || nextRefreshDate > now)
        return;
    sendRequest(ScoreEvent::EVT_CTR_REFRESH_LEADERBOARD);
    didRequestData = true;
    nextRefreshDate = now + refreshRate;
}

void UIPopupLeaderboard::onDidRefreshLeaderboard() {
    // Cleared first, because SetLeaderboardData updates the side panels for an empty answer only
    // when nothing is awaited.
    isWaitingForAnswer = false;
    showCurrentEntries();
}

void UIPopupLeaderboard::showCurrentEntries() {
    if (scoreProvider && activeContainer->IsActiveSelf())
        SetLeaderboardData(scoreProvider->LeaderboardData());
}

void UIPopupLeaderboard::SetLeaderboardData(std::span<const Handle<LeaderboardDataEntry>> entries) {
    if (!uiLeaderboard)
        return;
    uiLeaderboard->SetLeaderboardData(entries);
    // An empty list announces nothing.
    if (entries.empty() && !isWaitingForAnswer)
        onDidRefreshLeaderboardCells();
}

void UIPopupLeaderboard::ClearCells() {
    // Set first, so that the empty list passed below is taken as a wait and does not trigger
    // onDidRefreshLeaderboardCells.
    isWaitingForAnswer = true;
    normalContainer->SetActive(false);
    notInLeaderboardContainer->SetActive(false);
    if (aloneContainer)
        aloneContainer->SetActive(false);
    counterAttackContainer->SetActive(isCounterAttack());
    SetLeaderboardData({});
}

void UIPopupLeaderboard::onDidRefreshLeaderboardCells() {
    const bool hasSides = uiLeaderboard && !isCounterAttack();
    // At most one of three panels shows: alone, ranked, or not ranked. Without an aloneContainer a
    // lone player counts as ranked, and an empty list counts as not ranked. The counter-attack
    // mode shows none of them.
    const bool isAlone = hasSides && aloneContainer && uiLeaderboard->IsPlayerAlone();
    normalContainer->SetActive(hasSides && uiLeaderboard->HasPlayer() && !isAlone);
    notInLeaderboardContainer->SetActive(hasSides && !uiLeaderboard->HasPlayer());
    topButton->Owner().SetActive(!isAlone);
    if (aloneContainer)
        aloneContainer->SetActive(isAlone);
}

void UIPopupLeaderboard::OnTop3() {
    if (uiLeaderboard)
        uiLeaderboard->ScrollToFirstCell();
}

void UIPopupLeaderboard::OnPlayerPosition() {
    if (uiLeaderboard)
        uiLeaderboard->ScrollToPlayer();
}

void UIPopupLeaderboard::onTomorrowCountdownStarted() {
    // Serves both a countdown already under way at Appear, which will not announce its start
    // again, and one that starts while the popup is shown.
    if (dailyCountdownProvider && dailyCountdownProvider->HasTomorrowCountdown())
        dailyCountdownProvider->TomorrowCountdown()->AddTickListener(
            {this, &UIPopupLeaderboard::onCounterAttackCountdownTick});
}

void UIPopupLeaderboard::onCounterAttackCountdownTick(Countdown& countdown) {
    countdownText->SetText(Localizer::Instance()->LocalizeTimeSpan(
        dateProvider->GetTimeSpanToLocalizedString(countdown.GetTimeSpanToEnd())));
}

} // namespace Tarvo
