/*
 * Holds what an ad pays out and announces when it has been collected. The content is set once
 * through InitGameElement and then only read, until Reset or Dispose empties it.
 */
#pragma once

#include "services/api/IAdsProvider.h"

namespace Tarvo {

/// A reward that is filled once. Make it with `std::make_shared`.
class Reward final : public GameElement, public IReward {
public:
    using GameElement::InitGameElement;
    void InitGameElement(int sc, int hc, std::vector<CollectibleType> collectibles, std::vector<ItemType> items,
                         std::vector<RewardedAction> actions) {
        // The exchange marks the reward as filled and tests the old mark in one step, so a second
        // call changes nothing.
        if (!std::exchange(isInit, true))
            content = {sc, hc, std::move(collectibles), std::move(items), std::move(actions)};
    }

    int SC() const override { return content.sc; }
    int HC() const override { return content.hc; }
    // The spans point into the content and must not be used after Reset.
    std::span<const CollectibleType> Collectibles() const override { return content.collectibles; }
    std::span<const ItemType> Items() const override { return content.items; }
    std::span<const RewardedAction> Actions() const override { return content.actions; }
    // Hands out nothing itself: VideoAdsManager listens for this event and then drops the reward.
    void FinishCollecting() override { DispatchEvent(MonetizationEvent::EVT_DID_COLLECT); }

    void Reset() override {
        content = {};
        GameElement::Reset();
    }

    void Dispose() override {
        Reset();
        GameElement::Dispose();
    }

private:
    struct {
        int sc;
        int hc;
        std::vector<CollectibleType> collectibles;
        std::vector<ItemType> items;
        std::vector<RewardedAction> actions;
    } content{};
};

} // namespace Tarvo
