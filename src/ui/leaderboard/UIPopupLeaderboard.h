#pragma once

#include "services/api/TarvoGameMode.h"
#include "ui/framework/UIPopupBase.h"

#include <span>

namespace Tarvo {

class Countdown;
class IAuthenticationProvider;
class IBackendCallsProvider;
class IDailyCountdownProvider;
class IDateProvider;
class IGameModeProvider;
class ILeaderboardProvider;
class Label;
class LeaderboardDataEntry;
class UIAuthenticationPanel;
class UIButton;
class UILeaderboard;

/// The current mode's leaderboard, or the account panel until the player is connected, signed in and named.
/// There is one, which is kept with its rows between showings.
class UIPopupLeaderboard final : public UIPopupBase {
public:
    /// Found in the loaded scenes or else made from its template. Empty, with an error logged, when that fails.
    static Handle<UIPopupLeaderboard> Instance();

    void Appear(bool animate) override;
    /// Does nothing unless `canDisappear` is set.
    void Disappear(bool animate) override;

    /// Empties the list, which then waits for the next answer.
    void ClearCells();
    void SetLeaderboardData(std::span<const Handle<LeaderboardDataEntry>> entries);
    /// The next request is not held back.
    void ForceRefreshDate() { nextRefreshDate = 0; }

    void OnTouchBack() { Disappear(true); }
    void OnTouchBackground() { Disappear(true); }
    void OnTop3();
    void OnPlayerPosition();

    void Describe(Fields& fields) override;
    void onWake() override;
    void onFrame() override;

    /// Seconds of game time between two requests.
    float refreshRate = 40;
    /// The game time before which no request is sent.
    float nextRefreshDate = 0;

private:
    void onCoreGameReady() override;
    void onPopupDidAppear() override;
    void listen(bool on);
    void layOutForMode();
    bool isCounterAttack() const;
    void onAuthChanged();
    void requestData();
    void onDidRefreshLeaderboard();
    void showCurrentEntries();
    void onDidRefreshLeaderboardCells();
    void onTomorrowCountdownStarted();
    void onCounterAttackCountdownTick(Countdown& countdown);
    void fitSheet();

    Handle<UILeaderboard> uiLeaderboard;
    Handle<SceneObject> activeContainer;
    Handle<UIAuthenticationPanel> inactive;
    Handle<UIButton> backButton;
    Handle<UIButton> topButton;
    Handle<UIButton> playerButton;
    Handle<SceneObject> titleNormal;
    Handle<SceneObject> titleExpert;
    Handle<SceneObject> titleCounterAttack;
    Handle<SceneObject> counterAttackContainer;
    Handle<SceneObject> normalContainer;
    Handle<SceneObject> notInLeaderboardContainer;
    /// Shown in the Top and Me buttons' place while the player is alone on the board, where they had nobody to go to.
    Handle<SceneObject> aloneContainer;
    Handle<Label> countdownText;
    Handle<SceneObject> activeLoaderContainer;
    /// Takes the loader's place when the answer has no rows.
    Handle<SceneObject> emptyContainer;
    Handle<SceneObject> noAnswerContainer;
    /// Seconds after which the spinner gives way to an apology.
    float answerPatience = 10;
    /// The tray with the list and what stands in for it, as tall as the rows, up to its height in the template, and
    /// the rows' column. The sheet grows and shrinks with the tray, so that a short board is a short page.
    Handle<UiRect> listArea;
    Handle<UiRect> listRows;
    /// The tray's height while there are no rows, for the loader and the messages that take their place.
    float emptyListHeight = 250;
    /// The sheet's height while the account panel stands in for the board.
    float accountSheetHeight = 570;
    /// Kept free above and below the sheet for its banner and back button: the list grows no taller than the canvas
    /// holds at the popup's scale, and scrolls beyond that.
    float heightAround = 0;
    /// The texts that give the scores of the NORMAL and CHALLENGE boards their unit, as the report writes them; none
    /// shows the bare figures.
    std::string normalScoreKey, challengeScoreKey;

    Handle<ILeaderboardProvider> scoreProvider;
    Handle<IAuthenticationProvider> authProvider;
    Handle<IBackendCallsProvider> callsProvider;
    Handle<IGameModeProvider> gameModeProvider;
    Handle<IDateProvider> dateProvider;
    Handle<IDailyCountdownProvider> dailyCountdownProvider;
    /// The mode that the rows belong to.
    TarvoGameMode shownMode = TarvoGameMode::NONE;
    bool isShown = false;
    /// During this showing.
    bool didRequestData = false;
    bool isWaitingForAnswer = true;
    float secondsWaited = 0;
    /// The heights of the sheet and of the tray in the template, which a list of full length has.
    float fullSheetHeight = 0;
    float fullListHeight = 0;
};

} // namespace Tarvo
