/*
 * Runs the hub as a step of the scene flow, between the main menu view and the game's services.
 * init fetches the view once and keeps its listeners until OnDestroyStep, while entering and
 * leaving the step add and remove the view's own service listeners. When the view reports that it
 * has appeared, the step sends it the account status and opens at most one popup. A touch on Play
 * comes back as an event and becomes a request for a game.
 */
#include "flow/hub/CoreHubScript.h"

#include "core/game/CoreGame.h"
#include "flow/hub/UIHub.h"
#include "platform/Platform.h"
#include "presentation/api/AudioNames.h"
#include "presentation/audio/AudioManager.h"
#include "services/api/IAdsProvider.h"
#include "services/api/IAuthenticationProvider.h"
#include "services/api/IBackupProvider.h"
#include "services/api/IGameModeProvider.h"
#include "services/api/IPlayerStatsProvider.h"
#include "services/api/UserBackupTags.h"
#include "ui/api/UIEvent.h"
#include "ui/framework/UITemplates.h"

namespace Tarvo {
namespace {

// The two popup marks are read from this file and one is written to it, so reading and writing
// must name the same one.
constexpr std::string_view PROFILE = UserBackupFiles::USER_PROFILE_BACKUP;

} // namespace

void CoreHubScript::getCoreGameManagers() {
    MenuStepLogic::getCoreGameManagers();
    playerStatsProvider = CoreGame::Instance()->GetGameActor<IPlayerStatsProvider>();
    backupProvider = CoreGame::Instance()->GetGameActor<IBackupProvider>();
}

void CoreHubScript::init() {
    Disappear(false);
    uiShop = UIHub::Instance();
    // Without a view the step still runs: the other methods check uiShop, and onUIDidAppear can be
    // reached only through the view's own event.
    if (!uiShop)
        return;
    AddToMainCanvas(*uiShop);
    uiShop->AddEventListener(UIEvent::EVT_ON_TOUCH_BUTTON_1, this, &CoreHubScript::onTouchStart);
    uiShop->AddEventListener(UIEvent::EVT_DID_APPEAR, this, &CoreHubScript::onUIDidAppear);
}

// The view's AddListeners uses its wallet and game mode providers unchecked, so its
// onCoreGameReady must have run by now.
void CoreHubScript::OnDidGoToSceneFlowStep() {
    if (uiShop)
        uiShop->AddListeners();
    if (adsProvider) {
        adsProvider->AddEventListener(MonetizationEvent::EVT_CTR_ON_AD_FAILED, this, &CoreHubScript::onAdFailed);
        adsProvider->AddEventListener(MonetizationEvent::EVT_AD_ENDED, this, &CoreHubScript::onAdEnded);
    }
    if (gameModeProvider)
        gameModeProvider->AddEventListener(GameModeEvent::EVT_DID_SWITCH_GAME_MODE, this,
                                           &CoreHubScript::onGameModeChanged);
    Appear(true);
}

// The listeners go before the menu does: an ad that ended during the exit would otherwise call
// Appear and bring the menu back.
void CoreHubScript::OnWillLeaveStep() {
    if (adsProvider)
        adsProvider->RemoveEventListener(MonetizationEvent::EVT_AD_ENDED, this, &CoreHubScript::onAdEnded);
    if (gameModeProvider)
        gameModeProvider->RemoveEventListener(GameModeEvent::EVT_DID_SWITCH_GAME_MODE, this,
                                              &CoreHubScript::onGameModeChanged);
    if (uiShop)
        uiShop->RemoveListeners();
    Disappear(true);
}

void CoreHubScript::OnDestroyStep() {
    if (uiShop) {
        uiShop->RemoveAllListeners();
        uiShop->Owner().Destroy();
    }
    uiShop = nullptr;
    playerStatsProvider = nullptr;
    backupProvider = nullptr;
    // Last, because the base calls the virtual unregisterToEvents, whose override here still needs
    // adsProvider. The base then clears that handle itself.
    MenuStepLogic::OnDestroyStep();
}

void CoreHubScript::unregisterToEvents() {
    MenuStepLogic::unregisterToEvents();
    if (adsProvider)
        adsProvider->RemoveEventListener(MonetizationEvent::EVT_CTR_ON_AD_FAILED, this, &CoreHubScript::onAdFailed);
}

void CoreHubScript::appearUI(bool animate) {
    if (uiShop)
        uiShop->Appear(animate);
}

void CoreHubScript::disappearUI(bool animate) {
    if (uiShop)
        uiShop->Disappear(animate);
}

void CoreHubScript::onAppear() {
    AudioManager::Instance()->PlaySound(AudioGroups::OPEN_POPUP);
    needRateThisApp = true;
    // The view ignores a status while its didAppear is false, so onUIDidAppear sends it again.
    onStatusChanged();
}

void CoreHubScript::onStatusChanged() {
    if (authProvider && uiShop)
        uiShop->OnStatusChanged(authProvider->IsFullyAuthenticated(), false, false, authProvider->DisplayName());
}

// One popup at most per appearance, in order of weight: privacy, then the review, then the game
// modes. A popup passed over gets its chance at a later appearance.
void CoreHubScript::onUIDidAppear() {
    onStatusChanged();
    if (!playerStatsProvider->DidAcceptPrivacy()) {
        uiShop->ShowPopupPrivacy();
    } else if (needRateThisApp && The<Platform>().reviewPrompt.CanAskForReview()) {
        uiShop->ShowPopupRateThisApp();
        needRateThisApp = false;
    } else if (needsGameModesExplained()) {
        // Marked as seen before it opens, so a player who quits with the popup open has the mark
        // already.
        backupProvider->SaveDataToBackup(true, UserBackupTags::USER_DID_SEE_POPUP_GAME_MODES, PROFILE);
        uiShop->ShowPopupGameModes();
    }
}

// With 0 endless runs this is false. With 3 runs and neither mark set it is true, and either mark
// alone makes it false again.
bool CoreHubScript::needsGameModesExplained() const {
    return playerStatsProvider->GetIncrementalStatValue(UserBackupTags::USER_ENDLESS_RUNS_COUNT) >= 1 &&
           !backupProvider->LoadBoolFromBackup(UserBackupTags::USER_DID_SEE_POPUP_GAME_MODES, PROFILE) &&
           !backupProvider->LoadBoolFromBackup(UserBackupTags::USER_DID_TOUCH_ARROWS, PROFILE);
}

void CoreHubScript::onAdEnded(IEventData* data) {
    // The view sees to the end of its own ad.
    const auto* ad = As<MonetizationEvent>(data);
    // Data of another type, or none, leaves ad empty and is ignored.
    if (ad && ad->ZoneId != PlacementIds::REWARDED_VIDEO_HUB)
        Appear(true);
}

// adsProvider needs no check, since it is the sender of this event.
void CoreHubScript::onAdFailed() {
    if (adsProvider->CurrentReward())
        Appear(true);
}

} // namespace Tarvo
