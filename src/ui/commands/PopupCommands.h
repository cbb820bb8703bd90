#pragma once

#include "core/commands/GameCommand.h"

namespace Tarvo {

class UIPauseMenu;
class UIPopupBase;

/// An asset command that needs no service.
class PopupCommand : public GameCommand {
public:
    void Init() override {}
    void Dispose() override {}
};

/// Opens the pause menu, unless one is open.
class GCmdEnterPause final : public PopupCommand {
public:
    void HandleEvent(std::string_view type, IEventData* data) override;
    void Dispose() override { forgetMenu(); }

private:
    void forgetMenu();

    Handle<UIPauseMenu> uiPause;
};

/// Shows a waiting popup during a game-services sign-in that asks for one.
class GCmdManageAuthentication final : public PopupCommand {
public:
    void HandleEvent(std::string_view type, IEventData* data) override;

private:
    Handle<UIPopupBase> gameServicesLoading;
};

/// Opens the account panel as a popup.
class GCmdOpenAccountDetailsPopup final : public PopupCommand {
public:
    void HandleEvent(std::string_view type, IEventData* data) override;
};

/// Opens the leaderboard popup.
class GCmdOpenLeaderboardPopup final : public PopupCommand {
public:
    void HandleEvent(std::string_view type, IEventData* data) override;
};

/// Opens the info popup with the message of a UIEvent.
class GCmdShowInfoPopup final : public PopupCommand {
public:
    void HandleEvent(std::string_view type, IEventData* data) override;
};

} // namespace Tarvo
