#pragma once

#include "flow/hub/MenuStepLogic.h"

namespace Tarvo {

class IScoreProvider;
class UIGameOver;

/// The game-over step: shows the last game's report, and leads on to another game or to the hub.
class CoreGameOverScript final : public MenuStepLogic {
public:
    void OnDidGoToSceneFlowStep() override;
    void OnWillLeaveStep() override;
    void OnDestroyStep() override;

private:
    void init() override;
    void getCoreGameManagers() override;
    void appearUI(bool animate) override;
    void disappearUI(bool animate) override;
    void onAppear() override { onStatusChanged(); }
    void onStatusChanged() override;
    void onUIDidAppear() { onStatusChanged(); }
    void onTouchStart() { goToWorld(); }
    void onTouchQuit() { goToHub(); }
    void goToHub();
    void onAdWillStart() {}
    void onAdEnded();

    Handle<UIGameOver> uiGameOver;
    Handle<IScoreProvider> scoreProvider;
};

} // namespace Tarvo
