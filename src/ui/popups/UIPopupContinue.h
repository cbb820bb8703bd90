#pragma once

#include "ui/popups/UIFreezingPopup.h"

namespace Tarvo {

class IContinueManager;
class IWalletProvider;
class Label;
class UIButton;

/// The offer to buy the cows back with medals. Paying and quitting are the only ways out.
class UIPopupContinue final : public UIFreezingPopup {
public:
    UIPopupContinue() : UIFreezingPopup(1) {}

    void Appear(bool animate) override;
    /// Counts the medals down; they are only debited when that is over.
    void OnTouchPay();
    void OnTouchQuit();

    void Describe(Fields& fields) override;
    void onWake() override;

private:
    void onCoreGameReady() override;
    void fill();
    void close(bool destroy);
    void applyContinue();

    Handle<UIButton> payButton;
    Handle<UIButton> quitButton;
    Handle<Label> medalsCount;
    Handle<Label> paramsMedalsPrice;
    Handle<Label> paramsContinueCount;
    Handle<SceneObject> enoughMedals;
    Handle<SceneObject> notEnoughMedals;

    Handle<IContinueManager> continueManager;
    Handle<IWalletProvider> walletProvider;
};

} // namespace Tarvo
