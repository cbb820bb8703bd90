/*
 * Opens the world step's HUD and answers game events with toasts that are each taught once. An
 * event passes from onGameEvent through shouldTeach to showToast, and the toast's dismissal comes
 * back to onDestroyToast, which records the lesson under the toast's first text key. The continue
 * toast stands in front of the continue offer, so that offer is finished either at once or when
 * the toast goes.
 */
#include "flow/world/CoreWorldScript.h"

#include "core/config/CoreGameConfig.h"
#include "core/game/CoreGame.h"
#include "services/api/IBackupProvider.h"
#include "services/api/IGameModeProvider.h"
#include "services/api/ILevelProvider.h"
#include "services/api/IPlayerStatsProvider.h"
#include "slingshot/api/IContinueOffer.h"
#include "slingshot/api/SlingshotEvent.h"
#include "ui/api/UIEvent.h"
#include "ui/framework/UITemplates.h"
#include "ui/hud/UIHUD.h"
#include "ui/toasts/UIToast.h"

namespace Tarvo {
namespace {

using Tags = UserBackupTags;

constexpr float FIRST_GAME_TOAST_DELAY = 2;

constexpr std::array FIRST_GAME{Tags::TOAST_FIRST_GAME_1, Tags::TOAST_FIRST_GAME_2, Tags::TOAST_FIRST_GAME_3,
                                Tags::TOAST_FIRST_GAME_4};
constexpr std::array LAST_COW{Tags::TOAST_ONE_LIFE_REMAINING_1};
constexpr std::array FIRST_MOTHERSHIP{Tags::TOAST_FIRST_MOTHERSHIP_1, Tags::TOAST_FIRST_MOTHERSHIP_2,
                                      Tags::TOAST_FIRST_MOTHERSHIP_3};
constexpr std::array FIRST_BOSS{Tags::TOAST_FIRST_BOSS_1, Tags::TOAST_FIRST_BOSS_2, Tags::TOAST_FIRST_BOSS_3};
constexpr std::array ABDUCTION_RAY{Tags::TOAST_ABDUCTION_RAY_1, Tags::TOAST_ABDUCTION_RAY_2,
                                   Tags::TOAST_ABDUCTION_RAY_3};
constexpr std::array CONTINUE{Tags::TOAST_CONTINUE_1, Tags::TOAST_CONTINUE_2};

// Adding and removing listeners both walk this list, so an event entered here is covered by both.
constexpr std::array GAME_EVENTS{SlingshotEvent::EVT_WILL_OPEN_MOTHERSHIP, SlingshotEvent::EVT_ONE_LIFE_REMAINING,
                                 SlingshotEvent::EVT_BOSS_ENTERED, SlingshotEvent::EVT_DID_TRIGGER_ABDUCTION_RAY,
                                 SlingshotEvent::EVT_WILL_SHOW_POPUP_CONTINUE};

} // namespace

void CoreWorldScript::getCoreGameManagers() {
    backupProvider = coreGame()->GetGameActor<IBackupProvider>();
    playerStats = coreGame()->GetGameActor<IPlayerStatsProvider>();
    gameModeProvider = coreGame()->GetGameActor<IGameModeProvider>();
}

void CoreWorldScript::init() {
    // The HUD is opened once and kept for later games. If its template was missing, the handle is
    // still empty and the next call tries again.
    if (uiHUD)
        return;
    uiHUD = OpenUI<UIHUD>("UIHUD");
    disappearUI(false);
}

void CoreWorldScript::registerToEvents() {
    if (levelBehaviour)
        for (const std::string_view type : GAME_EVENTS)
            levelBehaviour->AddEventListener(type, this, &CoreWorldScript::onGameEvent);
}

void CoreWorldScript::unregisterToEvents() {
    if (levelBehaviour)
        for (const std::string_view type : GAME_EVENTS)
            levelBehaviour->RemoveEventListener(type, this, &CoreWorldScript::onGameEvent);
}

void CoreWorldScript::disappearUI(bool animate) {
    if (uiHUD)
        uiHUD->Disappear(animate);
}

void CoreWorldScript::onAppear() {
    StartRoutine(checkFirstGameToast(FIRST_GAME_TOAST_DELAY));
}

void CoreWorldScript::OnWillLeaveStep() {
    // A first-game toast still in its delay would otherwise open over the next step.
    StopAllRoutines();
    Disappear(true);
}

void CoreWorldScript::OnDestroyStep() {
    // onDestroyToast tests this handle, so a toast dismissed from here on is neither saved nor
    // followed by the continue offer.
    backupProvider = nullptr;
    playerStats = nullptr;
}

Routine CoreWorldScript::checkFirstGameToast(float delay) {
    // The farm's story is not the ministry run's.
    if (!shouldTeach(FIRST_GAME) || CoreGameConfig::Instance()->IsKeshRunnerEnabled())
        co_return;
    co_await Seconds{delay};
    showToast(FIRST_GAME);
}

void CoreWorldScript::onGameEvent(std::string_view type) {
    const auto teach = [this](ToastKeys keys) {
        if (shouldTeach(keys))
            showToast(keys);
    };
    // The boss lesson is held back until the first mothership toast has been saved. The last-life
    // lesson is for players whose endless run count is below 1: a count of 0 passes, 1 does not.
    if (type == SlingshotEvent::EVT_WILL_SHOW_POPUP_CONTINUE)
        onPopupContinue();
    else if (type == SlingshotEvent::EVT_WILL_OPEN_MOTHERSHIP)
        teach(FIRST_MOTHERSHIP);
    else if (type == SlingshotEvent::EVT_DID_TRIGGER_ABDUCTION_RAY)
        teach(ABDUCTION_RAY);
    else if (type == SlingshotEvent::EVT_BOSS_ENTERED && isStored(FIRST_MOTHERSHIP.front()))
        teach(FIRST_BOSS);
    else if (type == SlingshotEvent::EVT_ONE_LIFE_REMAINING &&
             playerStats->GetIncrementalStatValue(Tags::USER_ENDLESS_RUNS_COUNT) < 1)
        teach(LAST_COW);
}

void CoreWorldScript::onPopupContinue() {
    // This asks hasSeen and not shouldTeach, so the game mode plays no part. If the toast was seen
    // before or cannot open, the offer is finished here; otherwise onDestroyToast does it.
    if (hasSeen(CONTINUE) || !showToast(CONTINUE))
        openContinuePopup();
}

void CoreWorldScript::openContinuePopup() {
    if (const auto game = levelBehaviour.As<IContinueOffer>())
        game->FinishPopupContinue();
}

bool CoreWorldScript::isStored(std::string_view key) const {
    return backupProvider->LoadBoolFromBackup(key, UserBackupFiles::USER_PROFILE_BACKUP);
}

bool CoreWorldScript::hasSeen(ToastKeys keys) const {
    // The set answers for toasts dismissed in this run, and the backup for those of earlier runs.
    return seenToasts.contains(keys.front()) || isStored(keys.front());
}

bool CoreWorldScript::shouldTeach(ToastKeys keys) const {
    const TarvoGameMode mode = gameModeProvider->CurrentGameMode();
    return mode != TarvoGameMode::CHALLENGE && mode != TarvoGameMode::SPECIAL_0 && !hasSeen(keys);
}

bool CoreWorldScript::showToast(ToastKeys keys) {
    // The view points to a constant key that lives as long as the program, so the map and the
    // listener may keep it.
    const std::string_view key = keys.front();
    // Looking up a new key leaves an empty handle in the map. That counts as not open, so after a
    // failed OpenUI the same toast can be tried again.
    if (openToasts[key])
        return true;
    const Handle<UIToast> toast = OpenUI<UIToast>("UIToast");
    if (!toast)
        return false;
    openToasts[key] = toast;
    toast->AddEventListener(UIEvent::EVT_WILL_DISAPPEAR, this, [this, key] { onDestroyToast(key); });
    // The toast receives the whole list, four keys for FIRST_GAME, while only TOAST_FIRST_GAME_1
    // names the flag.
    toast->SetTextKeys({keys.begin(), keys.end()});
    return true;
}

void CoreWorldScript::onDestroyToast(std::string_view key) {
    // An erase count of 0 means that this toast's dismissal was already handled, so a repeated
    // notice does not finish the offer twice.
    if (openToasts.erase(key) == 0 || !backupProvider)
        return;
    // Entered before the offer is finished, so a continue event raised from there already finds
    // the toast seen, although the save comes last.
    seenToasts.insert(key);
    if (key == CONTINUE.front())
        openContinuePopup();
    backupProvider->SaveDataToBackup(true, key, UserBackupFiles::USER_PROFILE_BACKUP, true);
}

} // namespace Tarvo
