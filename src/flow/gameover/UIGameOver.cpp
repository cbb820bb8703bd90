/*
 * Shows the report of the last game: score, best, cause or exit time, and the buttons that lead
 * on. SetData fills in what depends on the game's result, and Appear what depends on the mode;
 * both end by fitting the sheet's height to what is visible. The flags didAppear and isLeaving
 * gate the touches, so that one showing sends at most one request to its listeners. The
 * leaderboard takes the report's place while open and brings it back as it closes. In a partner
 * game the report waits, stops the bet, and quits when the app becomes active again.
 */
#include "flow/gameover/UIGameOver.h"

#include "content/api/ISegmentCoinsProvider.h"
#include "core/game/CoreGame.h"
#include "engine/canvas/Label.h"
#include "engine/canvas/Picture.h"
#include "engine/text/Translations.h"
#include "flow/api/GameOverEvent.h"
#include "presentation/api/AudioNames.h"
#include "presentation/audio/AudioManager.h"
#include "services/api/IGameModeProvider.h"
#include "services/api/ILeaderboardProvider.h"
#include "services/api/IWagerlyProvider.h"
#include "ui/api/UIEvent.h"
#include "ui/framework/SingleView.h"
#include "ui/framework/UIButton.h"
#include "ui/framework/UITemplates.h"
#include "ui/leaderboard/UIPopupLeaderboard.h"

#include <fmt/format.h>

#include <algorithm>
#include <utility>

namespace Tarvo {
namespace {

// Touches are accepted only after this wait, which starts with the popup's entrance.
constexpr float APPEAR_SECONDS = 0.5f;
constexpr float DISAPPEAR_SECONDS = 1;
/// For the player to read the score before the partner app takes over.
constexpr float PARTNER_SCORE_SECONDS = 2;
constexpr std::string_view TITLE_GAME_OVER = "TITLE_GAME_OVER";
constexpr std::string_view TITLE_MISSION_REPORT = "TITLE_MISSION_REPORT";
/// A run's end as the report words it. Each lethal trap has a line of its own, after its id, and one that the texts
/// do not name is an obstacle.
constexpr std::string_view LABEL_RUN_HIT = "LABEL_RUN_HIT";

// Gives the text key for the way a run ended, or an empty string when there is no cause to show,
// as after a quit or an arrival.
std::string causeKey(GameOverReason reason, std::string_view trapId) {
    switch (reason) {
    case GameOverReason::COLLIDE_OBSTACLE:
        // A trap with the id SPIKES is looked up as LABEL_RUN_HIT_SPIKES, and falls back to
        // LABEL_RUN_HIT when the texts lack that key.
        if (std::string named = fmt::format("{}_{}", LABEL_RUN_HIT, trapId);
            !trapId.empty() && The<Translations>().Find(named))
            return named;
        return std::string(LABEL_RUN_HIT);
    case GameOverReason::FALL_IN_GAP:
        return "LABEL_RUN_FELL";
    case GameOverReason::ASSAILANTS_REACH:
        return "LABEL_RUN_CAUGHT";
    case GameOverReason::INTERSECTION:
        return "LABEL_RUN_MISSED_TURN";
    default:
        return {};
    }
}

void showNumber(const Handle<Label>& label, int number) {
    if (label)
        label->SetText(std::to_string(number));
}

/// A count with its noun, in the form that the language gives that number, when the label has a text of its own.
void showCount(const Handle<Label>& label, int number) {
    if (label && !label->Key().empty())
        label->SetParameter("COUNT", std::to_string(number));
    else
        showNumber(label, number);
}

/// A run's time as a stopwatch shows it: minutes and seconds, "00:13", and the hours before them past the hour.
std::string timeLabel(float seconds) {
    // Fractions are dropped and negative times count as 0. 3725.8 seconds become 3725: 62 minutes
    // leave 2 past the hour, with 1 hour and 5 seconds, so "1:02:05".
    const auto whole = static_cast<long>(std::max(seconds, 0.f));
    const long minutes = whole / 60 % 60, hours = whole / 3600;
    return hours > 0 ? fmt::format("{}:{:02}:{:02}", hours, minutes, whole % 60)
                     : fmt::format("{:02}:{:02}", minutes, whole % 60);
}

} // namespace

Handle<UIGameOver> UIGameOver::Instance() {
    return The<SingleView<UIGameOver>>().Get("UIGameOver");
}

// The strings tie the members and button handlers to the view's data by name, so a name changed
// here has to change there as well.
void UIGameOver::Describe(Fields& fields) {
    UICoreGameAbstractBehaviour::Describe(fields);
    fields("popupGameOver", popupGameOver);
    fields("retryButton", retryButton);
    fields("quitWagButton", quitWagButton);
    fields("quitButton", quitButton);
    fields("leaderboardButton", leaderboardButton);
    fields("bestScoreLabel", bestScoreLabel);
    fields("scoreLabel", scoreLabel);
    fields("wagScoreLabel", wagScoreLabel);
    fields("normalTitle", normalTitle);
    fields("wagerlyTitle", wagerlyTitle);
    fields("leaderboardButtonTextNormal", leaderboardButtonTextNormal);
    fields("leaderboardButtonTextExpert", leaderboardButtonTextExpert);
    fields("yourScoreTitleContainer", yourScoreTitleContainer);
    fields("highScoreContainer", highScoreContainer);
    fields("rankContainer", rankContainer);
    fields("rankText", rankText);
    fields("counterAttackBrannock", counterAttackBrannock);
    fields("normalBrannock", normalBrannock);
    fields("normalContainer", normalContainer);
    fields("wagContainer", wagContainer);
    fields("newRecord", newRecord);
    fields("recordStamp", recordStamp);
    fields("proudSprite", proudSprite);
    fields("closeUpHeight", closeUpHeight);
    fields("closeUpStaying", closeUpStaying);
    fields("closeUpRising", closeUpRising);
    fields("distanceCaption", distanceCaption);
    fields("challengeCaption", challengeCaption);
    fields("coinsLabel", coinsLabel);
    fields("distanceScoreKey", distanceScoreKey);
    fields("exitScoreKey", exitScoreKey);
    fields("recordOverEarlierBestOnly", recordOverEarlierBestOnly);
    fields("exitTimeLabel", exitTimeLabel);
    fields("arrivalTitle", arrivalTitle);
    fields("runnerPicture", runnerPicture);
    fields("arrivalSprite", arrivalSprite);
    fields("arrivalStamp", arrivalStamp);
    fields("causeLabel", causeLabel);
    fields.Handler("OnTouchPlayButton", {this, &UIGameOver::OnTouchPlayButton});
    fields.Handler("OnTouchQuitButton", {this, &UIGameOver::OnTouchQuitButton});
    fields.Handler("OnTouchLeaderboardButton", {this, &UIGameOver::OnTouchLeaderboardButton});
}

void UIGameOver::onWake() {
    UICoreGameAbstractBehaviour::onWake();
    // The popup has to outlive its disappearance, because the same report comes back after the
    // leaderboard.
    popupGameOver->destroyOnDisappear = false;
    // Only one report may hold the single-view slot; one that fails to claim it disposes of
    // itself.
    if (!The<SingleView<UIGameOver>>().Claim(*this))
        Dispose();
}

// Appear relies on these providers without checking the mode and score ones, so it must not be
// called earlier. SetData copes without them.
void UIGameOver::onCoreGameReady() {
    UICoreGameAbstractBehaviour::onCoreGameReady();
    gameModeProvider = coreGame->GetGameActor<IGameModeProvider>();
    scoreProvider = coreGame->GetGameActor<IScoreProvider>();
    wagerlyProvider = coreGame->GetGameActor<IWagerlyProvider>();
}

void UIGameOver::Dispose() {
    The<SingleView<UIGameOver>>().Release(*this);
    UICoreGameAbstractBehaviour::Dispose();
}

void UIGameOver::onFrame() {
    // Checked each frame while a leaderboard is held: it may close only when this report does not
    // count as having appeared.
    if (popupLeaderboard)
        popupLeaderboard->canDisappear = !didAppear;
}

// Asked anew at each use and not remembered. Without a provider the game is a normal one.
bool UIGameOver::isPartnerGame() const {
    return wagerlyProvider && wagerlyProvider->IsInBetMode();
}

// Fills the report from the last game. Without data it leaves everything as it was, so an earlier
// game's report would stay. It can be called repeatedly: each part is switched on or off afresh.
void UIGameOver::SetData(const ILastScoreData* data) {
    if (!data)
        return;
    const bool forStakes = isPartnerGame();
    normalContainer->SetActive(!forStakes);
    normalTitle->SetActive(!forStakes);
    wagContainer->SetActive(forStakes);
    wagerlyTitle->SetActive(forStakes);
    if (forStakes) {
        showNumber(wagScoreLabel, data->Score());
    } else {
        showScore(scoreLabel, data->Score());
        showScore(bestScoreLabel, data->PreviousHighScore());
        const auto caught = coreGame ? coreGame->GetGameActor<ISegmentCoinsProvider>() : nullptr;
        showCount(coinsLabel, caught ? caught->RunningCoinsCount() : 0);
    }
    // The best is read after this game's score was stored, so a new best equals the score.
    const bool isBest = data->HasPreviousHighScore() && data->Score() > 0 && data->Score() >= data->PreviousHighScore();
    // A score of 120 with a stored best of 120 is a best, and a score of 0 never is. With
    // recordOverEarlierBestOnly set, the score must also beat the best from before this game, so
    // equalling an old record earns no stamp. Partner games show no record.
    const bool isNewBest = !forStakes && (recordOverEarlierBestOnly ? isBest && data->BeatsEarlierBest() : isBest);
    if (newRecord)
        newRecord->SetActive(isNewBest);
    if (recordStamp)
        recordStamp->SetActive(isNewBest);
    if (normalBrannock && proudSprite) {
        // The picture's own sprite is remembered before the first swap. Taken any later, it could
        // be the proud one, and a poor game could no longer show the sad face.
        if (!sadSprite)
            sadSprite = normalBrannock->GetSprite();
        normalBrannock->SetSprite(isNewBest ? proudSprite : sadSprite);
    }
    // Set before the title and the exit time are shown, since both read it.
    reachedExit = !forStakes && data->ReachedEnd();
    if (runnerPicture && arrivalSprite) {
        // Remembered once, as the sad sprite is, so that a lost run after an arrival gets its
        // usual picture back.
        if (!runnerSprite)
            runnerSprite = runnerPicture->GetSprite();
        runnerPicture->SetSprite(reachedExit ? arrivalSprite : runnerSprite);
    }
    if (arrivalStamp)
        arrivalStamp->SetActive(reachedExit);
    showTitle();
    showCause(*data);
    showExitTime(*data);
    // Comes last, because the height depends on the parts switched on and off above.
    closeUpWhenBare();
}

// Words the score by mode: a normal game and a challenge each have a key of their own, and the
// score goes in as the SCORE parameter. Another mode, or an empty key, gives the bare number.
void UIGameOver::showScore(const Handle<Label>& label, int score) const {
    if (!label)
        return;
    const TarvoGameMode mode = gameModeProvider ? gameModeProvider->CurrentGameMode() : TarvoGameMode::NONE;
    const std::string_view key = mode == TarvoGameMode::NORMAL      ? distanceScoreKey
                                 : mode == TarvoGameMode::CHALLENGE ? exitScoreKey
                                                                    : std::string_view();
    if (key.empty())
        return label->SetText(std::to_string(score));
    label->SetKey(key);
    label->SetParameter("SCORE", std::to_string(score));
}

void UIGameOver::showExitTime(const ILastScoreData& data) {
    if (!exitTimeLabel)
        return;
    exitTimeLabel->Owner().SetActive(reachedExit);
    if (reachedExit)
        exitTimeLabel->SetParameter("TIME", timeLabel(data.Ending().runSeconds));
}

// Shortens the sheet when neither a record nor a rank fills its room, and restores it otherwise.
// closedUpBy holds how much is taken off now, and only the difference is applied, so that repeated
// calls do not shrink the sheet further. A closeUpHeight of 0 turns this off.
void UIGameOver::closeUpWhenBare() {
    if (closeUpHeight == 0)
        return;
    const auto shows = [](const Handle<SceneObject>& part) { return part && part->IsActiveSelf(); };
    // A counter-attack's rank may come after the report has appeared: its room is kept, so that nothing jumps then.
    const bool awaitsRank = gameModeProvider && gameModeProvider->CurrentGameMode() == TarvoGameMode::SPECIAL_0;
    const bool isBare = shows(normalContainer) && !shows(newRecord) && !shows(rankContainer) && !awaitsRank;
    // With a closeUpHeight of 60, a bare report gives 60 - 0 = 60; a second call gives 60 - 60 = 0
    // and stops; a later record gives 0 - 60 = -60, which undoes the first.
    const float change = (isBare ? closeUpHeight : 0) - closedUpBy;
    if (change == 0)
        return;
    closedUpBy += change;
    const auto move = [](const Handle<SceneObject>& part, float by) {
        if (UiRect* rect = part ? UiRect::Of(*part) : nullptr)
            rect->SetAnchoredPosition(rect->AnchoredPosition() + Vec2(0, by));
    };
    // The sheet's middle rises by half the change, and what hangs from it with it.
    UiRect& sheet = *UiRect::Of(popupGameOver->Owner());
    // For a change of 60 the sheet loses 60 in height and its middle rises by 30, so the top edge
    // stays and the bottom edge comes up by 60. The staying parts are moved down 30 to cancel the
    // rise, and the rising ones go up the full 60.
    sheet.SetSize(sheet.Size() - Vec2(0, change));
    move(Handle<SceneObject>(&popupGameOver->Owner()), change / 2);
    for (const Handle<SceneObject>& part : closeUpStaying)
        move(part, -change / 2);
    for (const Handle<SceneObject>& part : closeUpRising)
        move(part, change);
}

void UIGameOver::showCause(const ILastScoreData& data) {
    if (!causeLabel)
        return;
    const std::string key = isPartnerGame() ? "" : causeKey(data.Ending().reason, data.Ending().trapId);
    // The line is hidden when there is no cause, and always in a partner game.
    causeLabel->Owner().SetActive(!key.empty());
    if (!key.empty())
        causeLabel->SetKey(key);
}

void UIGameOver::Appear(bool animate) {
    // Needed for OnAppDidBecomeActive to be called, which takes the player on once the partner app
    // is done.
    if (isPartnerGame())
        coreGame->RegisterLifeCycleAware(this);
    // A report that returns within a second of leaving would otherwise still get the end of its
    // old disappearance.
    CancelCall({this, &UIGameOver::onDidDisappear});
    appearRoutine.Stop();
    // A fresh showing: touches do nothing until didAppear is set again, and the one request it may
    // send is available once more.
    didAppear = isLeaving = needReturnHub = false;
    checkLeaderboardButonWithMode();
    activateScoreUIWithMode();
    if (animate)
        appearRoutine = StartRoutine(appearAnimated());
    else
        dispatchDidAppear();
}

void UIGameOver::Disappear(bool animate) {
    coreGame->UnregisterLifeCycleAware(this);
    // Stopped first, or an entrance still under way would accept touches again and announce a
    // report that is leaving.
    appearRoutine.Stop();
    // An app that becomes active after the report has left must not send the player to the hub.
    needReturnHub = false;
    isLeaving = true;
    acceptTouches(false);
    popupGameOver->Disappear(animate);
    scoreProvider->RemoveEventListener(ScoreEvent::EVT_DID_DID_UPDATE_PLAYER_RANK, this,
                                       &UIGameOver::activateScoreUIWithMode);
    // The end follows at once without animation. With it, the end waits for the popup to go, and
    // Appear can still cancel it.
    if (!animate)
        onDidDisappear();
    else if (invokeEndDidDisappear)
        CallAfter(DISAPPEAR_SECONDS, {this, &UIGameOver::onDidDisappear});
}

void UIGameOver::checkLeaderboardButonWithMode() {
    const bool isExpert = gameModeProvider->CurrentGameMode() == TarvoGameMode::CHALLENGE;
    leaderboardButtonTextExpert->SetActive(isExpert);
    leaderboardButtonTextNormal->SetActive(!isExpert);
}

// Called from both SetData and activateScoreUIWithMode, since the title depends on the result as
// well as on the mode. An arrival without a title of its own falls back to the game-over one.
void UIGameOver::showTitle() {
    const Handle<Label> title = normalTitle ? normalTitle->Get<Label>() : nullptr;
    if (!title || !gameModeProvider)
        return;
    // A counter-attack is a mission with an end, not a game that was lost; nor is a run that got out.
    if (gameModeProvider->CurrentGameMode() == TarvoGameMode::SPECIAL_0)
        title->SetKey(TITLE_MISSION_REPORT);
    else if (reachedExit && !arrivalTitle.empty())
        title->SetKey(arrivalTitle);
    else
        title->SetKey(TITLE_GAME_OVER);
}

// Lays out the score area for the current mode. It is also the listener for a rank update, so it
// may run again while the report is visible and has to give the same layout each time it finds the
// same state.
void UIGameOver::activateScoreUIWithMode() {
    constexpr std::string_view RANK_UPDATED = ScoreEvent::EVT_DID_DID_UPDATE_PLAYER_RANK;
    const bool isInSpace = gameModeProvider->CurrentGameMode() == TarvoGameMode::SPECIAL_0;
    counterAttackBrannock->Owner().SetActive(isInSpace);
    normalBrannock->Owner().SetActive(!isInSpace);
    showTitle();
    // Removed before it is added, so that repeated calls leave one registration at most, and none
    // outside a counter-attack.
    scoreProvider->RemoveEventListener(RANK_UPDATED, this, &UIGameOver::activateScoreUIWithMode);
    if (isInSpace)
        scoreProvider->AddEventListener(RANK_UPDATED, this, &UIGameOver::activateScoreUIWithMode);

    const auto leaderboard = coreGame->GetGameActor<ILeaderboardProvider>();
    const bool isRanked = isInSpace && leaderboard && leaderboard->HasPlayerRank(TarvoGameMode::SPECIAL_0);
    if (isRanked)
        showNumber(rankText, leaderboard->GetPlayerRank(TarvoGameMode::SPECIAL_0));
    rankContainer->SetActive(isRanked);
    // A mode's own caption says what its score counts, where the report has one, in place of "Your score".
    const TarvoGameMode mode = gameModeProvider->CurrentGameMode();
    bool isCaptioned = false;
    for (const auto& [caption, captionMode] :
         {std::pair{distanceCaption, TarvoGameMode::NORMAL}, std::pair{challengeCaption, TarvoGameMode::CHALLENGE}}) {
        if (!caption)
            continue;
        // A rank takes precedence over the captions. In a normal game with a distanceCaption, that
        // caption shows and "Your score" is hidden; without the caption object, isCaptioned stays
        // false and "Your score" remains.
        const bool shown = mode == captionMode && !isRanked;
        caption->SetActive(shown);
        isCaptioned = isCaptioned || shown;
    }
    yourScoreTitleContainer->SetActive(!isRanked && !isCaptioned);
    highScoreContainer->SetActive(true);
    // The rank may just have come or gone, which changes whether the sheet is bare.
    closeUpWhenBare();
}

Routine UIGameOver::appearAnimated() {
    popupGameOver->Appear(true);
    co_await Seconds{APPEAR_SECONDS};
    acceptTouches(true);
    dispatchDidAppear();
}

void UIGameOver::dispatchDidAppear() {
    // Set before the event goes out, so that a listener already finds the report appeared.
    didAppear = true;
    DispatchEvent(UIEvent::EVT_DID_APPEAR);
    if (isPartnerGame())
        StartRoutine(waitAndSendWagerlyScore());
}

Routine UIGameOver::waitAndSendWagerlyScore() {
    co_await Seconds{PARTNER_SCORE_SECONDS};
    // Raised before the bet is stopped, because the partner app may take over from there and the
    // flag must be waiting when the player returns.
    needReturnHub = true;
    wagerlyProvider->StopBet();
}

void UIGameOver::OnAppDidBecomeActive() {
    // The exchange clears the flag, so one return quits once; becoming active before the bet was
    // stopped does nothing.
    if (isPartnerGame() && std::exchange(needReturnHub, false))
        OnTouchQuitButton();
}

void UIGameOver::acceptTouches(bool accept) {
    for (const auto& button : {retryButton, leaderboardButton, quitWagButton, quitButton})
        button->ForceCanDispatchTouch(accept);
}

void UIGameOver::OnTouchPlayButton() {
    leaveWith(UIEvent::EVT_ON_TOUCH_BUTTON_1);
}

void UIGameOver::OnTouchQuitButton() {
    leaveWith(UIEvent::EVT_ON_TOUCH_BUTTON_2);
}

// The first touch wins: play and quit tapped together send one request. A touch before the report
// has appeared returns ahead of the exchange, so it does not block the real one that follows.
void UIGameOver::leaveWith(std::string_view request) {
    if (!didAppear || std::exchange(isLeaving, true))
        return;
    AudioManager::Instance()->PlaySound(AudioGroups::CLOSE_POPUP);
    DispatchEvent(request);
}

void UIGameOver::OnTouchLeaderboardButton() {
    // A leaderboard still held, even one that is closing, keeps a second from being opened.
    if (!didAppear || isLeaving || popupLeaderboard)
        return;
    popupLeaderboard = UIPopupLeaderboard::Instance();
    if (!popupLeaderboard)
        return;
    AddToMainCanvas(*popupLeaderboard);
    AudioManager::Instance()->PlaySound(AudioGroups::CLOSE_POPUP);
    // One handler serves both events and tells them apart by type. They are registered before the
    // leaderboard appears, so its closing cannot be missed.
    for (const std::string_view type : {UIEvent::EVT_DID_DISAPPEAR, UIEvent::EVT_WILL_DISAPPEAR})
        popupLeaderboard->AddEventListener(type, this, &UIGameOver::onDestroyLeaderboard);
    Disappear(true);
    popupLeaderboard->Appear(true);
}

// Works in two stages. When the leaderboard starts to close, the report reappears while the handle
// is kept; when it has closed, the handle is given up. Each stage removes just its own listener,
// so the second still arrives after the first.
void UIGameOver::onDestroyLeaderboard(std::string_view type) {
    if (popupLeaderboard) {
        popupLeaderboard->RemoveEventListener(type, this, &UIGameOver::onDestroyLeaderboard);
        // The member is emptied before the leaderboard is switched off, and the object is
        // deactivated, not destroyed.
        if (type == UIEvent::EVT_DID_DISAPPEAR)
            std::exchange(popupLeaderboard, nullptr)->Owner().SetActive(false);
    }
    if (type == UIEvent::EVT_WILL_DISAPPEAR)
        Appear(true);
}

} // namespace Tarvo
