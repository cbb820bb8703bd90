#pragma once

#include "flow/hub/MenuStepLogic.h"

namespace Tarvo {

class IBackupProvider;
class IPlayerStatsProvider;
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

    Handle<UIHub> uiShop;
    Handle<IPlayerStatsProvider> playerStatsProvider;
    Handle<IBackupProvider> backupProvider;
    bool needRateThisApp = true;
};

} // namespace Tarvo
