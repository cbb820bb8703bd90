#pragma once

#include "services/api/Countdown.h"

#include <memory>
#include <span>

namespace Tarvo {

TARVO_ENUM(RewardedAction, NONE, CONTINUE);
TARVO_ENUM(CollectibleType, NONE);
TARVO_ENUM(ItemType, NONE);

struct PlacementIds {
    static constexpr std::string_view REWARDED_VIDEO_HUB = "rewardedVideoHub";
    static constexpr std::string_view CYCLIC_SKIPABLE_VIDEO = "video";
};

/// What watching an ad to its end earns.
class IReward : public virtual IEventDispatcher {
public:
    /// Soft and hard currency.
    virtual int SC() const = 0;
    virtual int HC() const = 0;
    virtual std::span<const CollectibleType> Collectibles() const = 0;
    virtual std::span<const ItemType> Items() const = 0;
    virtual std::span<const RewardedAction> Actions() const = 0;
    virtual void FinishCollecting() = 0;
};

struct MonetizationEvent : IEventData {
    static constexpr std::string_view EVT_CTR_SHOW_AD = "EVT_CTR_SHOW_AD";
    static constexpr std::string_view EVT_CTR_ON_SERVICE_IS_NOT_READY = "EVT_CTR_ON_SERVICE_IS_NOT_READY";
    static constexpr std::string_view EVT_CTR_ON_SKIP_AD = "EVT_CTR_ON_SKIP_AD";
    static constexpr std::string_view EVT_CTR_ON_AD_FAILED = "EVT_CTR_ON_AD_FAILED";
    static constexpr std::string_view EVT_CTR_COLLECT_REWARD = "EVT_CTR_COLLECT_REWARD";
    static constexpr std::string_view EVT_AD_SERVICE_READY = "EVT_AD_SERVICE_READY";
    static constexpr std::string_view EVT_AD_WILL_START = "EVT_AD_WILL_START";
    static constexpr std::string_view EVT_AD_ENDED = "EVT_AD_ENDED";
    static constexpr std::string_view EVT_DID_COLLECT = "EVT_DID_COLLECT";
    static constexpr std::string_view EVT_DID_PURCHASE_CONTINUE = "EVT_DID_PURCHASE_CONTINUE";
    static constexpr std::string_view EVT_CONTINUE_AD_COUNTDOWN_STARTED = "EVT_CONTINUE_AD_COUNTDOWN_STARTED";
    static constexpr std::string_view EVT_CONTINUE_AD_COUNTDOWN_ENDED = "EVT_CONTINUE_AD_COUNTDOWN_ENDED";

    std::string ZoneId;
    /// Shared, since a request hands it over to the service and it is dropped inside its own event.
    std::shared_ptr<IReward> Reward;
};

/// The hub's rewarded video (the "continue" ad) and the skippable one between steps (the "normal" or "cyclic" ad).
class IAdsProvider : public virtual IEventDispatcher {
public:
    /// An empty placement is the default one.
    virtual bool ServiceIsReady(std::string_view placement = {}) const = 0;
    /// While the service is getting ready, as it does for a moment after each launch.
    virtual bool IsStartingUp() const = 0;
    virtual IReward* CurrentReward() const = 0;
    virtual bool CanWatchContinueAd() const = 0;
    /// Shows the rewarded video.
    virtual void PurchaseContinue() = 0;
    virtual bool IsContinueAdCountdownStarted() const = 0;
    virtual std::int64_t EndContinueAdDateTimestampUTC() const = 0;
    virtual bool HasContinueAdCountdown() const = 0;
    virtual Handle<Countdown> ContinueAdCountdown() const = 0;
    virtual void ShowCyclicAd() = 0;
    virtual bool CanWatchNormalAd() const = 0;
};

class IAdsManager : public virtual IAdsProvider {
public:
    virtual void Initialize() = 0;
    virtual bool ShowAd(std::string_view placement, std::shared_ptr<IReward> reward) = 0;
    virtual void StartContinueAdCountdown(DateTime end) = 0;
    virtual void OnContinueAd() = 0;
};

} // namespace Tarvo
