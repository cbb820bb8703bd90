#pragma once

#include "core/lifecycle/ILifeCycleAware.h"
#include "ui/framework/UICoreGameAbstractBehaviour.h"

#include <vector>

namespace Tarvo {

class IGameModeProvider;
class ILastScoreData;
class IScoreProvider;
class IWagerlyProvider;
class Label;
class Picture;
class Sprite;
class UIButton;
class UIPopupBase;

/// The report after a game. It announces UIEvent::EVT_DID_APPEAR, EVT_ON_TOUCH_BUTTON_1 for another game and
/// EVT_ON_TOUCH_BUTTON_2 for the hub. After a partner game it hands the score over, and leaves when the player is back.
class UIGameOver final : public UICoreGameAbstractBehaviour, public virtual ILifeCycleAware {
public:
    /// Found in the loaded scenes, or else made from its template. Empty, with an error logged, when that fails.
    static Handle<UIGameOver> Instance();

    void SetData(const ILastScoreData* data);
    void Appear(bool animate) override;
    void Disappear(bool animate) override;
    /// Behind the leaderboard.
    bool IsInBackground() const { return static_cast<bool>(popupLeaderboard); }
    /// The report shows nothing of the account.
    void OnStatusChanged(bool /*loggedIn*/, bool /*connected*/, bool /*hasCompletedAuthentication*/,
                         std::string_view /*displayName*/) {}

    void OnTouchPlayButton();
    void OnTouchQuitButton();
    void OnTouchLeaderboardButton();

    int DidBecomActiveCycleRank() const override { return 1000; }
    void OnAppDidBecomeActive() override;
    int WillResignActiveCycleRank() const override { return 1000; }
    void OnAppWillResignActive() override {}

    void Describe(Fields& fields) override;
    void Dispose() override;
    void onWake() override;
    void onFrame() override;

private:
    void onCoreGameReady() override;
    bool isPartnerGame() const;
    void showTitle();
    void showCause(const ILastScoreData& data);
    void showScore(const Handle<Label>& label, int score) const;
    void showExitTime(const ILastScoreData& data);
    void checkLeaderboardButonWithMode();
    void activateScoreUIWithMode();
    void closeUpWhenBare();
    Routine appearAnimated();
    void dispatchDidAppear();
    Routine waitAndSendWagerlyScore();
    void acceptTouches(bool accept);
    void leaveWith(std::string_view request);
    void onDidDisappear() { didAppear = false; }
    void onDestroyLeaderboard(std::string_view type);

    Handle<UIPopupBase> popupGameOver;
    Handle<UIButton> retryButton, quitWagButton, quitButton, leaderboardButton;
    Handle<Label> bestScoreLabel, scoreLabel, wagScoreLabel, rankText;
    Handle<SceneObject> normalTitle, wagerlyTitle;
    Handle<SceneObject> leaderboardButtonTextNormal, leaderboardButtonTextExpert;
    Handle<SceneObject> yourScoreTitleContainer, highScoreContainer, rankContainer;
    Handle<Picture> counterAttackBrannock, normalBrannock;
    Handle<SceneObject> normalContainer, wagContainer;
    /// Shown, and the farm's officer proud, when the score is a new best.
    Handle<SceneObject> newRecord;
    /// A decoration beside the best score that, where given, shows only with a new best too.
    Handle<SceneObject> recordStamp;
    Handle<Sprite> proudSprite;
    Handle<Sprite> sadSprite;
    /// In canvas units, how much shorter the sheet grows while nothing stands under the officer (neither a new best
    /// nor a rank, which a counter-attack always awaits), so that no empty band parts the scores from the buttons: the
    /// sheet keeps its top, what `closeUpStaying` names keeps its place and what `closeUpRising` names rises with the
    /// sheet's bottom. 0 keeps the layout as it is.
    float closeUpHeight = 0;
    std::vector<Handle<SceneObject>> closeUpStaying, closeUpRising;
    float closedUpBy = 0;
    /// The ministry run's report only: the captions that say what the score counts in NORMAL (the distance run) and in
    /// CHALLENGE (distance and time), and the coins.
    Handle<SceneObject> distanceCaption, challengeCaption;
    Handle<Label> coinsLabel;
    /// The ministry run's report only: the texts that give the score and the best their unit in NORMAL (metres) and
    /// in CHALLENGE (points), with the figure as their SCORE. Without one a figure stands bare.
    std::string distanceScoreKey, exitScoreKey;
    /// The ministry run's report only: a new best is marked only over a best from an earlier game, never on a first
    /// one, where the farm's marks any score that is the best.
    bool recordOverEarlierBestOnly = false;
    /// The ministry run's report only: how long a run that reached the exit took, as its text's TIME.
    Handle<Label> exitTimeLabel;
    /// The ministry run's report only: a run that reached the exit has its own title, a cheering runner and its form
    /// stamped.
    std::string arrivalTitle;
    Handle<Picture> runnerPicture;
    Handle<Sprite> arrivalSprite;
    Handle<SceneObject> arrivalStamp;
    Handle<Sprite> runnerSprite;
    bool reachedExit = false;
    /// The ministry run's report only: what ended a lost run, the trap it ran into or the hole it fell through.
    Handle<Label> causeLabel;

    Handle<UIPopupBase> popupLeaderboard;
    RoutineHandle appearRoutine;
    /// Stays set until a disappearance has ended.
    bool didAppear = false;
    /// A button has been obeyed, or the view was sent away: further touches would ask twice.
    bool isLeaving = false;
    bool invokeEndDidDisappear = true;
    bool needReturnHub = false;
    Handle<IGameModeProvider> gameModeProvider;
    Handle<IScoreProvider> scoreProvider;
    Handle<IWagerlyProvider> wagerlyProvider;
};

} // namespace Tarvo
