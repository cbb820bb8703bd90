/*
 * Turns monetization events into calls on the ads manager: one command carries out the actions of
 * an earned reward and then closes it, the other starts ads and logs the ways they can fall
 * through.
 */
#include "services/ads/AdCommands.h"

#include "engine/base/Log.h"

namespace Tarvo {

void CmdCollectReward::HandleEvent(std::string_view, IEventData* data) {
    const auto* event = As<MonetizationEvent>(data);
    // A copy keeps the reward alive to the end, as FinishCollecting makes VideoAdsManager let go
    // of its own pointers.
    const std::shared_ptr<IReward> reward = event ? event->Reward : nullptr;
    if (!reward)
        return;
    // Two CONTINUE actions make two calls.
    for (auto continues = std::ranges::count(reward->Actions(), RewardedAction::CONTINUE); continues > 0; --continues)
        ads->OnContinueAd();
    reward->FinishCollecting();
}

void CmdManagerAdFlow::HandleEvent(std::string_view type, IEventData* data) {
    if (type == MonetizationEvent::EVT_CTR_SHOW_AD) {
        const auto* event = As<MonetizationEvent>(data);
        ads->ShowAd(event ? event->ZoneId : std::string(), event ? event->Reward : nullptr);
    } else if (type == MonetizationEvent::EVT_CTR_ON_SKIP_AD) {
        Log::Warning("TODO : handle ad skipping");
    } else if (type == MonetizationEvent::EVT_CTR_ON_SERVICE_IS_NOT_READY) {
        Log::Warning("TODO : handle sad ervice not ready");
    } else if (type == MonetizationEvent::EVT_CTR_ON_AD_FAILED) {
        Log::Warning("TODO : handle ad failed");
    }
}

} // namespace Tarvo
