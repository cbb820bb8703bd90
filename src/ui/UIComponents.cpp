/*
 * Hands the UI's component types to the registry, grouped by where they are used. The groups are
 * for the reader only: all the calls go to the same registry, without conditions, each time the
 * function runs. A new component needs its header among the includes and its type in one of the
 * lists.
 */
#include "ui/UIComponents.h"

#include "engine/scene/Registry.h"
#include "ui/account/UIAuthenticationPanel.h"
#include "ui/commands/PopupCommands.h"
#include "ui/commands/StepCommands.h"
#include "ui/devtools/SegmentQueueMonitor.h"
#include "ui/devtools/SegmentQueueMonitorData.h"
#include "ui/devtools/UILogPanel.h"
#include "ui/devtools/UILogPanelSelectionToggle.h"
#include "ui/devtools/UILogSegmentQueueElement.h"
#include "ui/framework/UIBesideColumn.h"
#include "ui/framework/UIButton.h"
#include "ui/framework/UIByLanguage.h"
#include "ui/framework/UIFillsWindow.h"
#include "ui/framework/UIFitHeight.h"
#include "ui/framework/UIFitsText.h"
#include "ui/framework/UIFullScreenLoader.h"
#include "ui/framework/UILoader.h"
#include "ui/framework/UILoading.h"
#include "ui/framework/UIMainCanvas.h"
#include "ui/framework/UIPopupBase.h"
#include "ui/framework/UIProgress.h"
#include "ui/framework/UIStamp.h"
#include "ui/framework/UIText.h"
#include "ui/framework/UITextEffects.h"
#include "ui/hud/UIFloatingPerfect.h"
#include "ui/hud/UIFloatingText.h"
#include "ui/hud/UIHUD.h"
#include "ui/hud/UITensionBar.h"
#include "ui/leaderboard/UILeaderboard.h"
#include "ui/leaderboard/UILeaderboardCell.h"
#include "ui/leaderboard/UIPopupLeaderboard.h"
#include "ui/overlay/UIAchievementsView.h"
#include "ui/overlay/UIAdPlayer.h"
#include "ui/overlay/UIPlatformOverlay.h"
#include "ui/popups/UICredits.h"
#include "ui/popups/UIPauseMenu.h"
#include "ui/popups/UIPopupAdWatched.h"
#include "ui/popups/UIPopupContinue.h"
#include "ui/popups/UIPopupFeedback.h"
#include "ui/popups/UIPopupLanguage.h"
#include "ui/popups/UIPopupMedals.h"
#include "ui/popups/UIPopupMessage.h"
#include "ui/popups/UIPopupPrivacy.h"
#include "ui/popups/UIPopupRateThisApp.h"
#include "ui/popups/UIPopupRewards.h"
#include "ui/popups/UIPopupSettings.h"
#include "ui/popups/UISoundPanel.h"
#include "ui/popups/UIWatchAdPanel.h"
#include "ui/popups/WebPages.h"
#include "ui/toasts/UIFloatingLocalizedMessage.h"
#include "ui/toasts/UIToast.h"

namespace Tarvo {

void RegisterUIComponents(Registry& registry) {
    // Framework
    registry.Add<UIMainCanvas, UIPopupBase, UIButton, UIText, UIProgress, UILoader, UIFitHeight, UIBesideColumn,
                 UIFitsText, UIByLanguage, UIFillsWindow>();
    // UIStampZone, UIShadowOutline and UIShinyNeonText have no header of their own name in the
    // includes. They are declared by one of the others, so an include that seems unused may still
    // be needed.
    registry.Add<UIStamp, UIStampZone, UIShadowOutline, UIShinyNeonText, UILoading, UIFullScreenLoader>();
    registry.Add<UIToast, UIFloatingLocalizedMessage, UIPopupMessage>();

    // Asset commands
    registry.Add<GCmdWillGoToSceneFlowStep, GCmdDidGoToSceneFlowStep, GCmdOnCounterattackEnded, GCmdEnterPause>();
    // These commands also come from shared headers, not from one header per command.
    registry.Add<GCmdManageAuthentication, GCmdOpenAccountDetailsPopup, GCmdOpenLeaderboardPopup, GCmdShowInfoPopup>();

    // In a game
    registry.Add<UIHUD, UITensionBar, UIFloatingText, UIFloatingPerfect>();
    // UIQuitBetConfirm is a type of its own in this list, though no include bears its name.
    registry.Add<UIPauseMenu, UIQuitBetConfirm, UIPopupContinue, UIPopupMedals>();

    // At the hub
    registry.Add<UIPopupRewards, UIWatchAdPanel, UIPopupAdWatched>();
    registry.Add<UIPopupSettings, UIPopupLanguage, UIPopupPrivacy, UIPopupRateThisApp, UIPopupFeedback, UICredits>();
    // The authentication panel is a component in its own right, which the settings and leaderboard
    // popups both use. Its SignsCounter is absent because it is a plain struct that the panel
    // describes among its own fields.
    registry.Add<UIAuthenticationPanel, UISoundPanel, UIPopupLeaderboard, UILeaderboard, UILeaderboardCell, WebPages>();

    // Over everything
    registry.Add<UIPlatformOverlay, UIAdPlayer, UIAchievementsView, UIAchievementRow>();
    // The developer tools are registered like the rest, with no build switch around them.
    registry.Add<UILogPanel, UILogPanelSelectionToggle, UILogSegmentQueueElement>();
    // The monitor's data is a separate registered type, so both have to stay listed.
    registry.Add<SegmentQueueMonitor, SegmentQueueMonitorData>();
}

} // namespace Tarvo
