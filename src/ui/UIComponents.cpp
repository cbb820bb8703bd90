#include "ui/UIComponents.h"

#include "engine/scene/Registry.h"
#include "ui/account/UIAuthenticationPanel.h"
#include "ui/devtools/UILogPanel.h"
#include "ui/devtools/UILogPanelSelectionToggle.h"
#include "ui/framework/UIButton.h"
#include "ui/framework/UILoader.h"
#include "ui/framework/UIMainCanvas.h"
#include "ui/framework/UIPopupBase.h"
#include "ui/framework/UIProgress.h"
#include "ui/framework/UIText.h"
#include "ui/leaderboard/UILeaderboard.h"
#include "ui/leaderboard/UILeaderboardCell.h"
#include "ui/leaderboard/UIPopupLeaderboard.h"
#include "ui/overlay/UIAchievementsView.h"
#include "ui/overlay/UIAdPlayer.h"
#include "ui/overlay/UIPlatformOverlay.h"
#include "ui/popups/UICredits.h"
#include "ui/popups/UIPopupFeedback.h"
#include "ui/popups/UIPopupLanguage.h"
#include "ui/popups/UIPopupPrivacy.h"
#include "ui/popups/UIPopupRateThisApp.h"
#include "ui/popups/UIPopupSettings.h"
#include "ui/popups/UISoundPanel.h"
#include "ui/popups/WebPages.h"

namespace Tarvo {

void RegisterUIComponents(Registry& registry) {
    // Framework
    registry.Add<UIMainCanvas, UIPopupBase, UIButton, UIText, UIProgress, UILoader>();

    // In a game

    // At the hub
    registry.Add<UIPopupSettings, UIPopupLanguage, UIPopupPrivacy, UIPopupRateThisApp, UIPopupFeedback, UICredits>();
    registry.Add<UIAuthenticationPanel, UISoundPanel, UIPopupLeaderboard, UILeaderboard, UILeaderboardCell, WebPages>();

    // Over everything
    registry.Add<UIPlatformOverlay, UIAdPlayer, UIAchievementsView, UIAchievementRow>();
    registry.Add<UILogPanel, UILogPanelSelectionToggle>();
}

} // namespace Tarvo
