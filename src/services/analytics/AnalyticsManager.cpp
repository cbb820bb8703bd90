/*
 * Passes app events to the platform's journal and carries out two commands. An AnalyticsEvent
 * reaches CmdSendAnalyticsEvent, which turns its kind into a name, gathers the parameters for that
 * kind and calls SendCustomEvent. The FB methods skip that path and log under fixed names.
 * InitGameActor has to run before the tutorial event is sent, because it loads the flag that stops
 * a repeat and stores the provider that saves it.
 */
#include "services/analytics/AnalyticsManager.h"

#include "core/config/CoreGameConfig.h"
#include "engine/scene/Engine.h"
#include "engine/text/Translations.h"
#include "flow/api/ISceneFlowProvider.h"
#include "platform/Platform.h"
#include "runner/api/IRunnerGameplayManager.h"
#include "runner/api/IRunnersManager.h"
#include "services/api/IAchievementsProvider.h"
#include "services/api/IBackupProvider.h"

namespace Tarvo {

void AnalyticsManager::InitGameActor(Handle<IBackupProvider> backup) {
    backupProvider = backup;
    // Reads the flag under the tag and file that SendFBEndTutorialEvent writes. If only one side
    // changed them, the event could go out again in a later run.
    didDispatchEndTutoEvent =
        backup->GetBackupPreloadedData(UserBackupTags::USER_DID_DISPATCH_ANALYTICS_TUTO,
                                       UserBackupFiles::USER_PROFILE_BACKUP, didDispatchEndTutoEvent);
    finishInit();
}

void AnalyticsManager::SendFBSoftPurchaseEvent(std::string_view currencyId, float count) {
    The<Platform>().journal.LogAppEvent("fb_mobile_spent_credits", count,
                                        {{"mygame_purchased_item", std::string(currencyId)}});
}

void AnalyticsManager::SendFBEndTutorialEvent(bool success) {
    // Tests and sets the flag in one step, before anything is logged. The first call wins whatever
    // its argument: if false has logged 0, a later true logs nothing.
    if (std::exchange(didDispatchEndTutoEvent, true))
        return;
    The<Platform>().journal.LogAppEvent("fb_mobile_tutorial_completion", success ? 1 : 0);
    // Without this write the flag would last only for the current run.
    backupProvider->SaveDataToBackup(true, UserBackupTags::USER_DID_DISPATCH_ANALYTICS_TUTO,
                                     UserBackupFiles::USER_PROFILE_BACKUP);
}

void AnalyticsManager::SendFBCompletedRegistrationEvent() {
    The<Platform>().journal.LogAppEvent("fb_mobile_complete_registration");
}

void AnalyticsManager::SendFBEndLevelEvent() {
    The<Platform>().journal.LogAppEvent("fb_mobile_level_achieved");
}

void AnalyticsManager::SendCustomEvent(std::string_view name, JournalParameters parameters) {
    // An event without a name is dropped silently, along with its parameters.
    if (!name.empty())
        The<Platform>().journal.SendCustomEvent(name, std::move(parameters));
}

void CmdSendAnalyticsEvent::HandleEvent(std::string_view, IEventData* data) {
    using enum AnalyticsCustomEvent;
    using enum AnalyticsCustomEventParam;

    const auto* event = As<AnalyticsEvent>(data);
    if (!event)
        return;
    JournalParameters parameters;
    // With the runner off, a game over matches no branch and is still sent, with an empty
    // parameter list. The same goes for kinds not named here, such as EVENT_FIRST_DEVICE_AUTH.
    if (event->CustomEvent == EVENT_GAME_OVER && CoreGameConfig::Instance()->IsKeshRunnerEnabled()) {
        // The runners handle may itself be null, so it is tested before it is asked for the main
        // gameplay.
        const Handle<IRunnerGameplayManager> main = runners ? runners->MainGameplayMutable() : nullptr;
        if (!main)
            return;
        parameters.emplace_back(NameOf(PARAM_NB_SEGMENTS), std::int64_t{main->SegmentRunCount()});
        parameters.emplace_back(NameOf(PARAM_GAME_OVER_REASON), std::string(NameOf(main->GameOverReason())));
        parameters.emplace_back(NameOf(PARAM_TRAP_ID), main->GameOverTrapId());
        parameters.emplace_back(NameOf(PARAM_SEGMENT_DB_ID), main->LastSegmentDbId());
    } else if (event->CustomEvent == EVENT_GO_TO_WORLD || event->CustomEvent == EVENT_SHOW_LEADERBOARD)
        parameters.emplace_back(NameOf(PARAM_SCENE_FLOW_STEP), std::string(NameOf(sceneFlow->CurrentStep())));
    else if (event->CustomEvent == EVENT_CHANGE_LANGUAGE)
        parameters.emplace_back(NameOf(PARAM_GAME_LANGUAGE), std::string(The<Translations>().Current().code));
    analytics->SendCustomEvent(NameOf(event->CustomEvent), std::move(parameters));
}

void CmdRateThisApp::HandleEvent(std::string_view, IEventData*) {
    // Passes a fixed 1 instead of adding to a count, so rating again asks for the same value. The
    // store page is opened last, once the achievement and the review prompt have been told.
    achievements->SetCompletionValue(UserBackupTags::ACH_HEY_THANKS, 1);
    The<Platform>().reviewPrompt.OnRated();
    The<Platform>().links.OpenStorePage();
}

} // namespace Tarvo
