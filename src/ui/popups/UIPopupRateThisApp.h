#pragma once

#include "ui/framework/UIPopupBase.h"

namespace Tarvo {

class UIButton;

/// Asks the player to rate the game, now or later.
class UIPopupRateThisApp final : public UIPopupBase {
public:
    void Appear(bool animate) override;
    /// Does nothing unless `canDisappear` is set.
    void Disappear(bool animate) override;

    void OnTouchRate();
    void OnTouchLater();

    void Describe(Fields& fields) override;
    void onWake() override;

private:
    void onPopupDidAppear() override { acceptTouches(true); }
    void acceptTouches(bool accept);

    Handle<UIButton> rateButton;
    Handle<UIButton> backButton;
};

} // namespace Tarvo
