#pragma once

#include "flow/hub/MenuStepLogic.h"

namespace Tarvo {

class IBackupProvider;
class IPlayerStatsProvider;
class IScoreProvider;
class ISceneFlowProvider;
class UIHub;

/// The hub step: shows the main menu, offers the popups that come unasked, and starts a game on Play.
class CoreHubScript final : public MenuStepLogic {
public:
    void OnDidGoToSceneFlowStep() override;
    void OnWillLeaveStep() override;
    void OnDestroyStep() override;

private:
    void init() override;
    void getCoreGameManagers() override;
    void appearUI(bool animate) override;
    void disappearUI(bool animate) override;
    void onAppear() override;
    void onStatusChanged() override;
    void unregisterToEvents() override;
    void onUIDidAppear();
    void onTouchStart() { goToWorld(); }
    void onAdEnded(IEventData* data);
    void onAdFailed();
    void onGameModeChanged() {}
    /// After a first game, to a player who has not found the other modes alone.
    bool needsGameModesExplained() const;
    /// What the game that the player comes back from, through its report, won in medals.
    int medalsWonByLastGame() const;

    Handle<UIHub> uiShop;
    Handle<IPlayerStatsProvider> playerStatsProvider;
    Handle<IBackupProvider> backupProvider;
    Handle<IScoreProvider> scoreProvider;
    Handle<ISceneFlowProvider> flowProvider;
    bool needRateThisApp = true;
    int medalsToCount = 0;
};

} // namespace Tarvo
