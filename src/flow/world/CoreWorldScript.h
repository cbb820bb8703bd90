#pragma once

#include "flow/machine/StepLogic.h"

#include <set>

namespace Tarvo {

class IBackupProvider;
class IGameModeProvider;
class IPlayerStatsProvider;
class UIHUD;

/// The world step: owns the one HUD that serves every game, and teaches a new player with story toasts.
class CoreWorldScript final : public StepLogic {
public:
    /// Empty before the first arrival, and when its template is missing.
    Handle<UIHUD> HUD() const { return uiHUD; }

    void OnDidGoToSceneFlowStep() override { Appear(true); }
    void OnWillLeaveStep() override;
    void OnDestroyStep() override;
    void Update() override {}

private:
    /// A toast's text keys. The first also names its saved flag.
    using ToastKeys = std::span<const std::string_view>;

    void init() override;
    void getCoreGameManagers() override;
    void registerToEvents() override;
    void unregisterToEvents() override;
    /// The game shows the HUD when it starts.
    void appearUI(bool) override {}
    void disappearUI(bool animate) override;
    void onAppear() override;
    void onDisappear() override {}

    Routine checkFirstGameToast(float delay);
    void onGameEvent(std::string_view type);
    void onPopupContinue();
    void openContinuePopup();

    bool isStored(std::string_view key) const;
    bool hasSeen(ToastKeys keys) const;
    /// Only the normal mode teaches, and each lesson once.
    bool shouldTeach(ToastKeys keys) const;
    bool showToast(ToastKeys keys);
    void onDestroyToast(std::string_view key);

    Handle<UIHUD> uiHUD;
    /// By their first keys: the toasts on the screen, and those dismissed in this run.
    std::map<std::string_view, Handle<Component>> openToasts;
    std::set<std::string_view> seenToasts;
    Handle<IBackupProvider> backupProvider;
    Handle<IPlayerStatsProvider> playerStats;
    Handle<IGameModeProvider> gameModeProvider;
};

} // namespace Tarvo
