#pragma once

#include "services/levels/LevelBehaviour.h"

namespace Tarvo {

class IGameModeProvider;
class ISegmentCoinsProvider;
class IRunnersProvider;
class IScoreManager;
class Label;
class UIHUD;

/// The ministry run's level script: in NORMAL the running score is the distance run, in whole metres, which the HUD
/// shows with the pause button; the coin counter shows the run's coins. CHALLENGE scores at the game over.
class RunnerLevel final : public LevelBehaviour {
public:
    void Describe(Fields& fields) override;
    void onFrame() override;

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
    /// The coin counter shows only while the run is played.
    void showCoins(bool shown);

    Handle<IScoreManager> scores;
    Handle<IGameModeProvider> gameModes;
    Handle<IRunnersProvider> runners;
    /// None before the road's objects are there.
    Handle<ISegmentCoinsProvider> coins;
    int shownCoins = -1;
    /// The HUD's coin counter, found by name once the HUD is open.
    std::string coinsLabelName = "RunCoins";
    Handle<Label> coinsLabel;
    int shownDistance = -1;
    bool isPlaying = false;
};

} // namespace Tarvo
