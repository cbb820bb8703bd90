/*
 * Shows video ads, decides when the next may be watched and holds the reward on offer until it is
 * collected or lost. ShowAd stores the reward and starts the player, whose result comes back in
 * adHandler. A finished ad sends the reward to the controller for collection; collecting its
 * CONTINUE action calls OnContinueAd, which starts the wait for the next one, and the reward's own
 * event then leads to onCollectReward. Rewarded and cyclic ads have separate dates, both saved in
 * the user's backup, so their waits outlast a restart.
 */
#include "services/ads/VideoAdsManager.h"

#include "core/config/CoreGameConfig.h"
#include "engine/base/Log.h"
#include "engine/scene/Engine.h"
#include "platform/Platform.h"
#include "presentation/api/Keys.h"
#include "services/ads/Reward.h"
#include "services/api/IBackupProvider.h"
#include "services/date/DateManager.h"
#include "ui/api/ErrorEvent.h"
#include "ui/api/IErrorProvider.h"

namespace Tarvo {

namespace {

constexpr std::string_view FILE = UserBackupFiles::USER_PROFILE_BACKUP;
constexpr std::chrono::hours REWARDED_AD_WAIT{3};
constexpr int DEFAULT_REMOTE_AD_SECONDS = 60;

AdPlayer& adPlayer() {
    return The<Platform>().ads;
}

} // namespace

void VideoAdsManager::InitGameActor(Handle<IErrorProvider> errors, Handle<ICountdownProvider> countdowns,
                                    Handle<IBackupProvider> backup, Handle<IDateProvider> date,
                                    Handle<INotificationProvider> notifications) {
    if (isInit)
        return;
    errorProvider = errors;
    countdownProvider = countdowns;
    backupProvider = backup;
    dateProvider = date;
    continueAdCountdown.NotifyThrough(notifications, Keys::NOTIF_REWARDED_AD);
    date->AddEventListener(BasicEventTypes::COMPLETE, this, &VideoAdsManager::startContinueAdCountdown);
    The<Platform>().remoteSettings.Subscribe({this, &VideoAdsManager::onRemoteSettingsUpdated});
    gameId = CoreGameConfig::Instance()->androidAdsGameId;
    // With nothing saved the date is 0, long past, so the first rewarded ad has no wait.
    continueAdDateTimestampUTC =
        backup->GetBackupPreloadedData<std::int64_t>(UserBackupTags::USER_CONTINUE_AD_END_DATE, FILE, 0);
    // With nothing saved the first cyclic ad has to wait one full interval from now.
    normalAdDateTimestampUTC =
        backup->GetBackupPreloadedData(UserBackupTags::USER_NORMAL_AD_END_DATE, FILE, nextNormalAdDate());
    startContinueAdCountdown();
    finishInit();
}

void VideoAdsManager::Reset() {
    reward.reset();
    monetizationEvt.Reward.reset();
    ComponentService::Reset();
}

void VideoAdsManager::Dispose() {
    continueAdCountdown.Stop();
    // The provider is null if InitGameActor never ran.
    if (dateProvider)
        dateProvider->RemoveEventListener(BasicEventTypes::COMPLETE, this, &VideoAdsManager::startContinueAdCountdown);
    ComponentService::Dispose();
}

// Starts the ad player unless it is unsupported or already started. After the one-second delay it
// asks once a frame until the player is ready, with isStartingUp set for the whole time.
Routine VideoAdsManager::startAdService() {
    if (!adPlayer().IsSupported() || adPlayer().IsInitialized() || adPlayer().IsReady())
        co_return;
    isStartingUp = true;
    co_await Seconds{1};
    adPlayer().Initialize(gameId, false);
    if (adPlayer().IsReady()) {
        isStartingUp = false;
        co_return;
    }
    while (!adPlayer().IsReady())
        co_await NextFrame{};
    isStartingUp = false;
    DispatchEvent(MonetizationEvent::EVT_AD_SERVICE_READY);
}

void VideoAdsManager::onRemoteSettingsUpdated() {
    const RemoteSettings& remote = The<Platform>().remoteSettings;
    cycleAdsEnabled = remote.GetBool(CYCLE_AD_ENABLED, true);
    // A new interval counts from the next date worked out; a date already saved stays as it is.
    nbSecondsBetweenNormalAds = remote.GetInt(CYCLE_AD_SECONDS, DEFAULT_REMOTE_AD_SECONDS);
}

bool VideoAdsManager::ServiceIsReady(std::string_view placement) const {
    return adPlayer().IsReady(placement);
}

// Needs both the date to be reached and a video to be ready; the date itself already counts as
// reached.
bool VideoAdsManager::CanWatchContinueAd() const {
    return DateManager::SafeNowTimestampUTC() >= continueAdDateTimestampUTC &&
           ServiceIsReady(PlacementIds::REWARDED_VIDEO_HUB);
}

bool VideoAdsManager::CanWatchNormalAd() const {
    return DateManager::SafeNowTimestampUTC() >= normalAdDateTimestampUTC && cycleAdsEnabled &&
           ServiceIsReady(PlacementIds::CYCLIC_SKIPABLE_VIDEO);
}

// The wait does not start here but in OnContinueAd, when the reward is collected, so a failed or
// skipped ad costs the player nothing.
void VideoAdsManager::PurchaseContinue() {
    if (!CanWatchContinueAd())
        return;
    const auto offered = std::make_shared<Reward>();
    offered->InitGameElement(0, 0, {}, {}, {RewardedAction::CONTINUE});
    ShowAd(PlacementIds::REWARDED_VIDEO_HUB, offered);
}

void VideoAdsManager::ShowCyclicAd() {
    if (CanWatchNormalAd())
        ShowAd(PlacementIds::CYCLIC_SKIPABLE_VIDEO, nullptr);
}

bool VideoAdsManager::ShowAd(std::string_view placement, std::shared_ptr<IReward> newReward) {
    // Leaves before touching the reward, which still belongs to the ad on screen.
    if (adPlayer().IsShowing())
        return false;
    // A reward left from an earlier ad must not be paid out for this one.
    dropReward();
    reward = std::move(newReward);
    if (reward)
        reward->AddEventListener(MonetizationEvent::EVT_DID_COLLECT, this, &VideoAdsManager::onCollectReward);
    // Stays in the shared event, so the events sent when this ad ends name the same placement.
    monetizationEvt.ZoneId = placement;
    if (!ServiceIsReady(placement)) {
        dropReward();
        DispatchEventToControllerAndFromHere(MonetizationEvent::EVT_CTR_ON_SERVICE_IS_NOT_READY, monetizationEvt);
        return false;
    }
    adPlayer().Show(placement, {this, &VideoAdsManager::adHandler});
    DispatchEvent(MonetizationEvent::EVT_AD_WILL_START, monetizationEvt);
    return true;
}

void VideoAdsManager::adHandler(AdResult result) {
    // A failed ad leaves the cyclic date alone, so another can be tried at once. Skipped and
    // finished ads both move it on.
    if (result == AdResult::Failed) {
        Log::Info("I swear this has never happened to me before");
        DispatchEventToControllerAndFromHere(MonetizationEvent::EVT_CTR_ON_AD_FAILED, monetizationEvt);
        // Has to come before dropReward, which clears the pointer tested here. Without a reward
        // the player was promised nothing and sees no error.
        if (reward)
            errorProvider->ShowToastError(ToastErrorType::ADS_FAILURE);
        dropReward();
    } else {
        normalAdDateTimestampUTC = nextNormalAdDate();
        backupProvider->SaveDataToBackup(normalAdDateTimestampUTC, UserBackupTags::USER_NORMAL_AD_END_DATE, FILE);
        if (result == AdResult::Skipped) {
            dropReward();
            DispatchEventToControllerAndFromHere(MonetizationEvent::EVT_CTR_ON_SKIP_AD, monetizationEvt);
        } else if (reward) {
            // Only a finished ad puts the reward into the event. It is not dropped here, since
            // collecting it ends in onCollectReward.
            monetizationEvt.Reward = reward;
            DispatchEventToController(MonetizationEvent::EVT_CTR_COLLECT_REWARD, monetizationEvt);
        }
    }
    DispatchEvent(MonetizationEvent::EVT_AD_ENDED, monetizationEvt);
}

void VideoAdsManager::onCollectReward() {
    dropReward();
    DispatchEvent(MonetizationEvent::EVT_DID_COLLECT);
}

// Safe to call without a reward. The member is emptied before Dispose runs, so a call arriving
// meanwhile finds nothing left to drop.
void VideoAdsManager::dropReward() {
    monetizationEvt.Reward.reset();
    if (const std::shared_ptr<IReward> dropped = std::exchange(reward, nullptr)) {
        // It may be in the middle of its own event.
        Engine::Current().DeleteLater(dropped);
        dropped->Dispose();
    }
}

// With the default of 60 seconds, an ad that ends at 10:00:00 allows the next from 10:01:00.
std::int64_t VideoAdsManager::nextNormalAdDate() const {
    return DateUtils::GetTimestampUTC(DateManager::SafeNowUTC() + std::chrono::seconds(nbSecondsBetweenNormalAds));
}

void VideoAdsManager::OnContinueAd() {
    // Counted from the moment of collecting: a reward collected at 10:00 opens the next ad at
    // 13:00.
    StartContinueAdCountdown(DateManager::SafeNowUTC() + REWARDED_AD_WAIT);
    DispatchEvent(MonetizationEvent::EVT_DID_PURCHASE_CONTINUE);
}

void VideoAdsManager::StartContinueAdCountdown(DateTime end) {
    continueAdDateTimestampUTC = DateUtils::GetTimestampUTC(end);
    backupProvider->SaveDataToBackup(continueAdDateTimestampUTC, UserBackupTags::USER_CONTINUE_AD_END_DATE, FILE);
    startContinueAdCountdown();
}

// Runs towards the stored date, so it can be called again at any time after init, as it is when
// the date provider reports COMPLETE.
void VideoAdsManager::startContinueAdCountdown() {
    continueAdCountdown.Start(*countdownProvider, continueAdDateTimestampUTC);
}

void VideoAdsManager::onContinueAdCountdownEnded() {
    continueAdCountdown.Stop();
    DispatchEventToControllerAndFromHere(MonetizationEvent::EVT_CONTINUE_AD_COUNTDOWN_ENDED);
}

} // namespace Tarvo
