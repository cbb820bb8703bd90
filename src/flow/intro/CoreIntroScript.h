#pragma once

#include "flow/machine/StepLogic.h"
#include "presentation/interpolation/Interpolators.h"

namespace Tarvo {

class IPlayerStatsManager;
class UIIntro;

/// The intro step: shows the story, notes that it has been seen, and then asks for the hub.
class CoreIntroScript final : public StepLogic {
public:
    void OnDidGoToSceneFlowStep() override;
    void OnWillLeaveStep() override;
    void OnDestroyStep() override;
    void Update() override;

private:
    void init() override;
    void getCoreGameManagers() override;
    void registerToEvents() override {}
    void unregisterToEvents() override {}
    void appearUI(bool animate) override;
    void disappearUI(bool) override {}
    void onAppear() override;
    void onDisappear() override {}
    void loadShop();

    Handle<UIIntro> uiIntro;
    Handle<IPlayerStatsManager> playerStatsManager;
    Handle<IEventDispatcher> commandDispatcher;
    Vector3_Interpolator cameraPositionInterpolator;
};

} // namespace Tarvo
