/*
 * Declares the service that shows a rewarded video and a skippable one and spaces them in time.
 * Initialize starts the ad service in a routine, ShowAd takes shared ownership of a reward, and
 * CurrentReward lends that reward out. The wait for the rewarded ad runs on a Deadline that calls
 * back into this class when it starts and ends, while the skippable ad has a timestamp, a number
 * of seconds and a switch.
 */
#pragma once

#include "platform/native/AdPlayer.h"
#include "services/Service.h"
#include "services/api/IAdsProvider.h"
#include "services/countdowns/Deadline.h"

namespace Tarvo {

class IBackupProvider;
class IErrorProvider;

/// Shows the two kinds of ad, turns their results into events, and keeps the waits between them across runs.
class VideoAdsManager final : public ComponentService, public IAdsManager {
public:
    static constexpr std::string_view CYCLE_AD_ENABLED = "CYCLE_AD_ENABLED";
    static constexpr std::string_view CYCLE_AD_SECONDS = "CYCLE_AD_SECONDS";

    void InitGameActor(Handle<IErrorProvider> errors, Handle<ICountdownProvider> countdowns,
                       Handle<IBackupProvider> backup, Handle<IDateProvider> date,
                       Handle<INotificationProvider> notifications);
    int OnGameInitHandlingRank() const override { return 3; }
    void Reset() override;
    void Dispose() override;

    // A default argument follows the caller's static type, so this one has to match the one in
    // IAdsProvider.
    bool ServiceIsReady(std::string_view placement = {}) const override;
    bool IsStartingUp() const override { return isStartingUp; }
    // Borrowed from the shared pointer: null without a reward, and not to be kept, since it
    // dangles once the last owner lets go.
    IReward* CurrentReward() const override { return reward.get(); }
    bool CanWatchContinueAd() const override;
    void PurchaseContinue() override;
    bool IsContinueAdCountdownStarted() const override { return continueAdCountdown.IsStarted(); }
    std::int64_t EndContinueAdDateTimestampUTC() const override { return continueAdDateTimestampUTC; }
    bool HasContinueAdCountdown() const override { return continueAdCountdown.IsRunning(); }
    Handle<Countdown> ContinueAdCountdown() const override { return continueAdCountdown.Get(); }
    void ShowCyclicAd() override;
    bool CanWatchNormalAd() const override;

    // The start-up is left to a routine, so a return from here does not mean that an ad can be
    // shown; ServiceIsReady tells that.
    void Initialize() override { StartRoutine(startAdService()); }
    bool ShowAd(std::string_view placement, std::shared_ptr<IReward> newReward) override;
    void StartContinueAdCountdown(DateTime end) override;
    void OnContinueAd() override;

private:
    Routine startAdService();
    void onRemoteSettingsUpdated();
    void adHandler(AdResult result);
    void onCollectReward();
    void dropReward();
    std::int64_t nextNormalAdDate() const;
    void startContinueAdCountdown();
    void onContinueAdCountdownStarted() { DispatchEvent(MonetizationEvent::EVT_CONTINUE_AD_COUNTDOWN_STARTED); }
    void onContinueAdCountdownEnded();

    Handle<IErrorProvider> errorProvider;
    Handle<ICountdownProvider> countdownProvider;
    Handle<IBackupProvider> backupProvider;
    Handle<IDateProvider> dateProvider;

    std::string gameId;
    std::shared_ptr<IReward> reward; ///< Of the ad being shown.
    // Has a shared reward of its own, so a reward left in it stays alive after the field above is
    // cleared.
    MonetizationEvent monetizationEvt;
    // Started comes first and ended second. Both have the same signature, so swapping them would
    // still compile.
    Deadline continueAdCountdown{{this, &VideoAdsManager::onContinueAdCountdownStarted},
                                 {this, &VideoAdsManager::onContinueAdCountdownEnded}};
    /// The safe times from which each kind may be shown again.
    std::int64_t continueAdDateTimestampUTC = 0;
    std::int64_t normalAdDateTimestampUTC = 0;
    int nbSecondsBetweenNormalAds = 20;
    bool cycleAdsEnabled = true;
    bool isStartingUp = false;
};

} // namespace Tarvo
