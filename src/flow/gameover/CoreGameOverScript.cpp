/*
 * Runs the game-over step around a single report view: init obtains the view and wires its
 * buttons, and entering the step fills it again, plays the sounds and shows it. The providers have
 * to be fetched before init, which already reads the last score through scoreProvider. The view
 * only reports touches; this class turns them into a new game or a trip to the hub. Ad listeners
 * live from entering the step to leaving it, while the view's own listeners last until the step is
 * destroyed.
 */
#include "flow/gameover/CoreGameOverScript.h"

#include "core/config/CoreGameConfig.h"
#include "core/game/CoreGame.h"
#include "flow/api/HubEvent.h"
#include "flow/gameover/UIGameOver.h"
#include "presentation/api/AudioNames.h"
#include "presentation/audio/AudioManager.h"
#include "services/api/IAdsProvider.h"
#include "services/api/IAuthenticationProvider.h"
#include "services/api/IBackendCallsProvider.h"
#include "services/api/IScoreProvider.h"
#include "ui/api/UIEvent.h"
#include "ui/framework/UITemplates.h"
#include "ui/leaderboard/UIPopupLeaderboard.h"

namespace Tarvo {
namespace {

/// The run's report of a run that got out chimes, where a lost one's sighs.
void playGameOverSounds(const IScoreProvider* scores) {
    AudioManager::Instance()->PlaySound(AudioGroups::OPEN_POPUP);
    const Handle<CoreGameConfig> config = CoreGameConfig::Instance();
    // Without a config the runner counts as off, and the plain game-over sound is the only one
    // after the popup's.
    if (!config || !config->IsKeshRunnerEnabled())
        return AudioManager::Instance()->PlaySound(AudioGroups::GAME_OVER);
    // No score provider or no last score counts as a lost run.
    const ILastScoreData* last = scores ? scores->LastScoreData() : nullptr;
    AudioManager::Instance()->PlaySound(last && last->ReachedEnd() ? AudioGroups::PERFECT : AudioGroups::RUN_GAME_OVER);
}

} // namespace

void CoreGameOverScript::getCoreGameManagers() {
    MenuStepLogic::getCoreGameManagers();
    scoreProvider = CoreGame::Instance()->GetGameActor<IScoreProvider>();
}

void CoreGameOverScript::init() {
    Disappear(false);
    uiGameOver = UIGameOver::Instance();
    if (!uiGameOver)
        return;
    AddToMainCanvas(*uiGameOver);
    uiGameOver->AddEventListener(UIEvent::EVT_ON_TOUCH_BUTTON_1, this, &CoreGameOverScript::onTouchStart);
    uiGameOver->AddEventListener(UIEvent::EVT_ON_TOUCH_BUTTON_2, this, &CoreGameOverScript::onTouchQuit);
    uiGameOver->AddEventListener(UIEvent::EVT_DID_APPEAR, this, &CoreGameOverScript::onUIDidAppear);
    // Fills the report early; OnDidGoToSceneFlowStep does it again, since a later game will have
    // changed the score by then.
    uiGameOver->SetData(scoreProvider->LastScoreData());
}

void CoreGameOverScript::OnDidGoToSceneFlowStep() {
    if (const Handle<UIPopupLeaderboard> leaderboard = UIPopupLeaderboard::Instance())
        leaderboard->ForceRefreshDate();
    // Added on entry and removed in OnWillLeaveStep with the same pairs, so an ad that ends in
    // another step does not bring this report back.
    if (adsProvider) {
        adsProvider->AddEventListener(MonetizationEvent::EVT_AD_WILL_START, this, &CoreGameOverScript::onAdWillStart);
        adsProvider->AddEventListener(MonetizationEvent::EVT_AD_ENDED, this, &CoreGameOverScript::onAdEnded);
    }
    if (uiGameOver)
        uiGameOver->SetData(scoreProvider->LastScoreData());
    playGameOverSounds(scoreProvider.Get());
    Appear(true);
}

void CoreGameOverScript::OnWillLeaveStep() {
    if (adsProvider) {
        adsProvider->RemoveEventListener(MonetizationEvent::EVT_AD_WILL_START, this,
                                         &CoreGameOverScript::onAdWillStart);
        adsProvider->RemoveEventListener(MonetizationEvent::EVT_AD_ENDED, this, &CoreGameOverScript::onAdEnded);
    }
    Disappear(true);
}

void CoreGameOverScript::OnDestroyStep() {
    if (uiGameOver) {
        // Listeners go before the view is destroyed, so that nothing calls back into a step being
        // torn down. The handles are cleared next, and the base class cleans up last.
        uiGameOver->RemoveAllListeners();
        uiGameOver->Owner().Destroy();
    }
    uiGameOver = nullptr;
    scoreProvider = nullptr;
    MenuStepLogic::OnDestroyStep();
}

void CoreGameOverScript::appearUI(bool animate) {
    if (uiGameOver)
        uiGameOver->Appear(animate);
}

void CoreGameOverScript::disappearUI(bool animate) {
    if (uiGameOver)
        uiGameOver->Disappear(animate);
}

void CoreGameOverScript::onStatusChanged() {
    // Without a calls provider the player is shown as not connected, whereas without an
    // authentication provider nothing is refreshed.
    if (authProvider && uiGameOver)
        uiGameOver->OnStatusChanged(authProvider->IsFullyAuthenticated(), callsProvider && callsProvider->IsConnected(),
                                    authProvider->HasSetDisplayName(), authProvider->DisplayName());
}

void CoreGameOverScript::goToHub() {
    if (commandDispatcher)
        commandDispatcher->DispatchEvent(HubEvent::EVT_CTR_GO_TO_HUB);
}

// The report makes its entrance again after an ad, sounds included, with the score data it already
// had.
void CoreGameOverScript::onAdEnded() {
    Appear(true);
    playGameOverSounds(scoreProvider.Get());
}

} // namespace Tarvo
