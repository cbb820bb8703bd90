#pragma once

#include "ui/popups/UIFreezingPopup.h"

#include <vector>

namespace Tarvo {

class IContinueManager;
class IWalletProvider;
class Label;
class ParticleSystem;
class UIButton;

/// The offer to buy the cows back with medals. Paying and quitting are the only ways out. While it shows, the bursts
/// that were flying when the game froze, a blast's smoke and scraps, a hit's sparks or a gone alien's trail, play out
/// on the real clock rather than hang in the air; nothing in the game waits on them.
class UIPopupContinue final : public UIFreezingPopup {
public:
    UIPopupContinue() : UIFreezingPopup(1) {}

    void Appear(bool animate) override;
    /// Counts the medals down; they are only debited when that is over.
    void OnTouchPay();
    void OnTouchQuit();

    void Describe(Fields& fields) override;
    void onWake() override;
    void onDestroy() override;

private:
    void onCoreGameReady() override;
    void fill();
    void close(bool destroy);
    void applyContinue();
    void letBurstsPlayOut();
    void putBurstsBackOnTheGamesClock();

    Handle<UIButton> payButton;
    Handle<UIButton> quitButton;
    Handle<Label> medalsCount;
    Handle<Label> paramsMedalsPrice;
    Handle<Label> paramsContinueCount;
    Handle<SceneObject> enoughMedals;
    Handle<SceneObject> notEnoughMedals;

    Handle<IContinueManager> continueManager;
    Handle<IWalletProvider> walletProvider;
    std::vector<Handle<ParticleSystem>> playingOut;
};

} // namespace Tarvo
