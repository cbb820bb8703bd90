#pragma once

#include "runner/run/RunnerSounds.h"
#include "services/levels/LevelBehaviour.h"

#include <optional>

namespace Tarvo {

class IGameModeProvider;
class ISceneFlowProvider;
class INaturalRoadsProvider;
class IRunnerChallengeProvider;
class IRunnerGameplayProvider;
class ISegmentCoinsProvider;
class IRunnersProvider;
class IScoreManager;
class ITensionProvider;
class Animator;
class Label;
class Picture;
class RunnerComponent;
class UIHUD;
class UIPopupBase;
class UIProgress;
class UITensionBar;

/// The ministry run's level script: the HUD shows the distance run in whole metres, with the pause button, and the
/// coin counter the run's coins. In NORMAL the distance is the running score; CHALLENGE scores at the game over, so
/// there the HUD shows the metres left to the exit in its place, with the coins' multiplier step and how close the
/// crowd has come.
class RunnerLevel final : public LevelBehaviour {
public:
    void Describe(Fields& fields) override;
    void onFrame() override;
    void onDestroy() override;

    /// Whole metres from the road's start; -1 before the run.
    int ShownDistance() const { return shownDistance; }

protected:
    void init() override {}
    void getCoreGameManagers() override;
    void registerToEvents() override {}
    void unregisterToEvents() override {}
    void enableGameplay() override;
    void disableGameplay() override;
    void resetLevel() override;

private:
    Handle<UIHUD> hud() const;
    Handle<Label> findCoinsLabel();
    /// The coin counter, and in CHALLENGE its multiplier and the chase, show while the run is played, and after a run
    /// lost on the way until its report comes (`holdCoins`).
    void showCoins(bool shown);
    /// Keeps the coins, and the HUD with them, on screen through the fade to a lost run's report.
    void holdCoins(bool held);
    void onDidGoToStep();
    /// The arrival's banner, over the lower half of the view while the citizen cheers, until the report comes.
    void showArrivalBanner(bool shown);
    void onArrivalLeft();
    bool isChallenge() const;
    /// Found by name once the HUD is open, and kept.
    template <class T>
    Handle<T> findInHud(Handle<T>& kept, const std::string& name) const;
    /// Metres from the road's start to the arrival, where a challenge's run ends; none without a designer's challenge.
    std::optional<float> exitDistance() const;
    /// In CHALLENGE, the metres left to the exit in whole metres, or the distance run without an exit to count to.
    void showChallengeDistance(float distance);
    void showMultiplier();
    void showChase();
    /// In CHALLENGE, from 0 while the crowd's clerks are far behind to 1 once they are just behind the citizen.
    float crowdCloseness() const;
    /// In CHALLENGE, the metres from the citizen back to the crowd's clerks; 0 without them.
    float crowdMetresBehind() const;
    Handle<RunnerComponent> crowdInChallenge() const;
    void showChaseCaption(const UITensionBar& bar, bool isClosing);
    void stopSounds();
    /// The readings fade while the citizen is behind them, as he is at the top of a jump on a rise.
    void revealCitizen(const IRunnerGameplayProvider& main);

    Handle<IScoreManager> scores;
    Handle<IGameModeProvider> gameModes;
    Handle<IRunnersProvider> runners;
    /// None before the road's objects are there.
    Handle<ISegmentCoinsProvider> coins;
    Handle<ITensionProvider> tension;
    Handle<IRunnerChallengeProvider> challenge;
    Handle<INaturalRoadsProvider> roads;
    Handle<ISceneFlowProvider> sceneFlow;
    bool isHoldingCoins = false;
    int shownCoins = -1;
    /// The HUD's coin counter, found by name once the HUD is open.
    std::string coinsLabelName = "RunCoins";
    Handle<Label> coinsLabel;
    /// In CHALLENGE: the coins' multiplier step, as "x2" and the way to the next step.
    std::string multiplierName = "CoinMultiplier";
    std::string multiplierTextName = "CoinTimes";
    std::string multiplierStepName = "CoinStep";
    /// In CHALLENGE: the crowd's place behind the citizen.
    std::string chaseBarName = "ChaseBar";
    int shownMultiplier = -1;
    Handle<Label> multiplierText;
    Handle<UIProgress> multiplierStep;
    Handle<UITensionBar> chaseBar;
    /// Under the bar, how far behind the clerks are; it pulses in red while they close in.
    Handle<SceneObject> chaseCaption;
    Handle<Label> chaseText;
    Handle<Picture> chasePlate;
    Handle<Animator> chasePulse;
    std::string chaseCaptionName = "ChaseCaption";
    /// The plate's colour while the clerks close in; its own, from the template, while they keep their distance.
    Color chaseClosingColor = Color::FromRgb(0xD6402F);
    Color chaseCalmColor;
    int shownMetresBehind = -1;
    bool wasChaseClosing = false;
    Handle<Label> distanceLabel;
    /// The HUD's score, which shows a challenge's distance, and its best, which a challenge hides.
    std::string distanceLabelName = "Score";
    std::string bestName = "Best";
    /// In CHALLENGE, under the score: it says that the metres are those left to the exit.
    std::string toExitName = "ToExit";
    std::string arrivalBannerName = "ArrivalBanner";
    Handle<UIPopupBase> arrivalBanner;
    bool isShowingArrival = false;
    int shownDistance = -1;
    int shownChallengeDistance = -1;
    bool isPlaying = false;
    RunnerSounds sounds;
};

} // namespace Tarvo
