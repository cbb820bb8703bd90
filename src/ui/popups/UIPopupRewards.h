#pragma once

#include "ui/framework/UIPopupBase.h"

namespace Tarvo {

class IAuthenticationProvider;
class IErrorProvider;
class IWalletProvider;
class Label;

/// Shows the medals that wait in the reward wallet, and collects them.
class UIPopupRewards final : public UIPopupBase {
public:
    void Appear(bool animate) override;
    /// Does nothing unless `canDisappear` is set.
    void Disappear(bool animate) override;
    void OnTouchCollect();

    /// The outcome, from EVT_WILL_DISAPPEAR on.
    bool DidCollect() const { return didCollect; }
    int RewardAmount() const { return rewardAmount; }

    void Describe(Fields& fields) override;
    void onWake() override;
    void onDestroy() override;

private:
    void onCoreGameReady() override;
    void onPopupWillAppear() override;
    void fadeFrame(float alpha, float seconds);
    void onCollectError();
    void onCollected();

    std::vector<Handle<Picture>> frameEffect;
    Handle<Label> medalsCount;
    bool didCollect = false;
    int rewardAmount = 0;

    Handle<IWalletProvider> walletProvider;
    Handle<IAuthenticationProvider> authProvider;
    Handle<IErrorProvider> errorProvider;
};

} // namespace Tarvo
